// Lists: UL, MENU, OL, LI and LH, and definition lists (DL, DT, DD), with their
// closing tags. Ordered and unordered lists are plain counters, one per kind; at
// most one definition list is open at a time. With /MODERN the rows of
// nested_lists.h take the place of all but LI and the closing DT, DD and LI.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"
#include "tags/tag_support.h"

#include <span>
#include <string>

namespace quillon {

int handleUnorderedList(ConversionState& state, std::string& tagText); // UL and MENU
int handleUnorderedListEnd(ConversionState& state, std::string& tagText);
int handleOrderedList(ConversionState& state, std::string& tagText);
int handleOrderedListEnd(ConversionState& state, std::string& tagText);
int handleDefinitionList(ConversionState& state, std::string& tagText);
int handleDefinitionListEnd(ConversionState& state, std::string& tagText);
int handleDefinitionTerm(ConversionState& state, std::string& tagText);
int handleDefinitionDescription(ConversionState& state, std::string& tagText);

// The page ends: each list left open is reported and closed (ordered, then unordered,
// then the definition list), and the list state starts afresh.
void closeListsAtPageEnd(ConversionState& state);

// LI and LH write their mark wherever they stand, in a list or not.
inline constexpr FixedTag kListItemTag{{":li."}, kAsText, kAlsoInTables};
inline constexpr FixedTag kListHeadingTag{{":dthd."}, kAsText, kAlsoInTables};
inline constexpr TagHandler handleListItem = handleFixedTag<kListItemTag>;
inline constexpr TagHandler handleListHeading = handleFixedTag<kListHeadingTag>;

// /LI, /DT and /DD
inline constexpr TagHandler handleListItemEnd = handleRecognisedOnly;
inline constexpr TagHandler handleDefinitionTermEnd = handleRecognisedOnly;
inline constexpr TagHandler handleDefinitionDescriptionEnd = handleRecognisedOnly;

// The family's rows of the tag table.
std::span<const TagRow> listTags();

} // namespace quillon
