// /MAKEMAP: the start page's contents written as a topic map.
#pragma once

#include "conversion/conversion_state.h"

#include <string>

namespace quillon {

// Writes a line for the start page (named `startPageName` on the command line) and
// one for each page of its contents into the topic map `mapName`: its panel name,
// its file name relative to the start directory (its full path when it lies outside)
// and its level. The names a run would not read as pages (not HTML by their name,
// outside the site) are left out. A page whose file name no line holds gets a comment line instead,
// and is reported. The map is written whole into `map`, beside `mapName`, and put in
// its place; false, reported, when it cannot be written or is one of the run's inputs.
bool writeContentsMap(ConversionState& state, const std::string& startPageName, TemporaryFile& map,
                      const std::string& mapName);

} // namespace quillon
