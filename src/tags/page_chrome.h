// DIV and NAV in the modern reading: the navigation bars of a page (its chrome) are
// left out of the book, while their links are still followed, since the book has
// contents, back and forward of its own.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string>

namespace quillon {

// A permalink (an A of class headerlink, as Sphinx puts after every heading, shown
// only under the pointer) is chrome from its A to its /A: its sign is not written.
void openPermalinkChrome(ConversionState& state, const std::string& tagText);
void closePermalinkChrome(ConversionState& state);

// Page chrome left open at the page's end ends there.
void endPageChromeAtPageEnd(ConversionState& state);

// The modern reading's rows for DIV, /DIV, NAV and /NAV.
std::span<const TagRow> pageChromeTags();

} // namespace quillon
