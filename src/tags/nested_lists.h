// The modern reading's lists: UL, MENU, OL and DL nest in one another to any depth,
// each closed where its closing tag closes it; DT and DD make terms and descriptions
// without a heading pair; LH is a part of its list. LI, /LI, /DT and /DD are the
// plain rows.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string_view>

namespace quillon {

// The mark of a paragraph where the lists stand: inside an unordered or ordered list
// a list part (":lp."), since the IPF compiler ends such a list at a ":p." that
// follows a list nested in an item, and ":p." anywhere else.
std::string_view paragraphMark(const ConversionState& state);

// The page ends: the lists left open are reported and closed, innermost first.
void closeNestedListsAtPageEnd(ConversionState& state);

// The family's rows of the tag table (modern reading); they take the place of the
// plain rows of the same names.
std::span<const TagRow> nestedListTags();

} // namespace quillon
