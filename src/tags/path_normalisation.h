// Turns a file reference of a page into the name under which the file is recorded
// and opened: relative references resolve against the referring page's directory.
#pragma once

#include "conversion/conversion_state.h"

#include <cstddef>
#include <string>

namespace quillon {

constexpr std::size_t kMaxPathBuffer = 255;  // a file part of a reference
constexpr std::size_t kMaxNamePart = 99;     // the name part, from its last separator on

enum class NormaliseResult { Done, TooLong };

// Rewrites `path` in place; `baseName` is the page holding the reference. Prints its
// progress ("\n<path> expanded to:<result>\n"). Nothing is printed or changed for a
// result that would be too long.
NormaliseResult normalisePath(ConversionState& state, const std::string& baseName, std::string& path);

} // namespace quillon
