// The modern reading's lists: UL, MENU, OL and DL nest in one another to any depth,
// each closed where its closing tag closes it; DT and DD make terms and descriptions
// without a heading pair; LI is an item and LH a part of an unordered or ordered
// list only. /LI, /DT and /DD are the plain rows. The lists opened in a table's cell
// end with the cell, and where the table is an IPF table they are written as text.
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

// A paragraph or a block starts: a term still owing its description gets its empty
// one first, since the IPF compiler ends a term at a block.
void endTermAtBlock(ConversionState& state);

// A block (lines, a table) is written where the page is. A term is ended first.
// Where the IPF compiler reads an unordered or ordered list outside its items
// (before the first, after a list nested in one), at which a block ends the list, a
// simple list without bullets is opened to hold the block and the rest of the item
// (the next item or the list's end closes it). In a table's cell, the cell is marked
// as holding a block (a term ends at one, and a column holding one is as wide as its
// longest line).
void startBlock(ConversionState& state);

// A list was written in the current item without the list tags (a table written as
// a definition list): the compiler then reads the item's list outside the item.
void noteListWrittenInItem(ConversionState& state);

// A table's cell ends: the lists opened in it end too, without a message, and the
// holder of a block after them.
void closeCellLists(ConversionState& state);

// A table starts: its cells have written no list yet.
void beginCellsItem(ConversionState& state);

// The page ends: the lists left open are reported and closed, innermost first; those
// of a table's cell before the table is written, and the page's after it, so that
// their endings are no part of its cells.
void closeCellListsAtPageEnd(ConversionState& state);
void closeNestedListsAtPageEnd(ConversionState& state);

// The family's rows of the tag table (modern reading); they take the place of the
// plain rows of the same names.
std::span<const TagRow> nestedListTags();

} // namespace quillon
