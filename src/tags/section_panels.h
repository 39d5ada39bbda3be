// H1 to H6 and their closing tags in the modern reading: a page's first heading is
// written in its heading font in the page's panel; every later heading starts a
// section, a panel of its own one level or more below the page, titled with the
// heading's text; a heading inside a table or a list is bold text.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <cstddef>
#include <span>
#include <string>

namespace quillon {

// Bytes a section title keeps; the compiler's contents entry holds the title and a
// few fields in 255 bytes. A longer heading's text is written in full in its panel.
inline constexpr std::size_t kSectionTitleLimit = 200;
inline constexpr int kDeepestHeadingLevel = 6;

// The level of a section of heading rank `rank` after the panel before it, by the
// rules of the modern reading: the page's level plus the rank's distance from the
// page's first heading, at least one below the page, at most one below the panel
// before it, and no deeper than 6.
int sectionLevel(int pageLevel, int firstHeadingRank, int rank, int lastPanelLevel);

// The page ends with a heading open: it ends there.
void closeHeadingAtPageEnd(ConversionState& state);

// The family's rows of the tag table (modern reading).
std::span<const TagRow> sectionPanelTags();

} // namespace quillon
