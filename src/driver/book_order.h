// The order of a book that follows a contents: with /MODERN, the start page's nested
// lists of links or the topic map. The pages the contents names are converted in its
// order, at its levels; every other page goes below a page that links to it.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

// After the start page, whose contents nest: converts the pages of its contents and
// every page they lead to. Leaves no input open.
void convertInContentsOrder(ConversionState& state);

// With the topic map's first page open: converts the mapped pages in map order, at
// the map's levels, and every page they lead to. Leaves no input open.
void convertInMapOrder(ConversionState& state);

} // namespace quillon
