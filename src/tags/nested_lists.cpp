// UL, MENU, OL, DL, DT, DD, LI and LH of the modern reading, with their closing tags.
#include "tags/nested_lists.h"

#include "conversion/ipf_writer.h"
#include "messages/message_catalogue.h"
#include "tags/tag_support.h"

#include <string_view>

namespace quillon {

namespace {

// What each kind of list writes, and the message of one left open at the page's end.
// Every list is written in its compact form; the attributes are never looked at.
struct ListMarks {
    ListKind kind;
    std::string_view opening;
    std::string_view ending;
    const PageMessage<>* leftOpen;
};

constexpr ListMarks kListMarks[] = {
    {ListKind::Unordered, ":ul compact.\n", ":eul.\n", &messages::kMissingUlSolved},
    {ListKind::Ordered, ":ol compact.\n", ":eol.\n", &messages::kMissingOlSolved},
    {ListKind::Definition, ":dl compact.\n", ":edl.\n", &messages::kMissingDlSolved},
};
static_assert(std::size(kListMarks) == kListKinds);

const ListMarks& marksOf(ListKind kind) {
    return kListMarks[static_cast<std::size_t>(kind)];
}

constexpr std::string_view kTerm = ":dt.\n";
constexpr std::string_view kDescription = ":dd.\n";
constexpr std::string_view kItem = ":li.";
constexpr std::string_view kListPart = ":lp.";
// Outside an item of its list (before the first, after a list nested in one) the IPF
// compiler takes no block; an item of a simple list, which has no bullet, holds the
// block and the rest of the item.
constexpr std::string_view kBlockHolder = ":sl compact.\n:li.";
constexpr std::string_view kBlockHolderEnd = ":esl.\n";

// The bullets of unordered items written as text in a table's cell, by the depth of
// their list, as the IPF compiler marks items by depth.
constexpr std::string_view kCellBullets[] = {"*", "-", "--"};

// What a list mark is in an IPF table's cell, which holds no list: a new line, then
// an item's bullet or number.
struct InCell {
    bool newLine = true;
    std::string_view bullet = {};
    std::uint32_t number = 0;
};

// The lists the list tags act on where the page is read: in a table's cell, those
// opened in the cell; anywhere else the page's.
OpenLists& listsHere(ConversionState& state) {
    return state.currentTable && state.currentTable->hasCurrentCell() ? state.cellLists : state.openLists;
}

// List marks are document text: a repeated line end among them is dropped. In a
// table's cell they are the cell's markup, marked as a list's, which the table
// writes as text where its cells cannot hold a list.
void writeListText(ConversionState& state, std::string_view text, const InCell& inCell = {}) {
    if (!state.currentTable || !state.currentTable->hasCurrentCell()) {
        writeIpf(state, text, false);
        return;
    }
    TableCell& cell = state.currentTable->currentCell();
    const std::size_t from = cell.text().size();
    writeIpf(state, text, true);
    cell.markListText(from, inCell.newLine, inCell.bullet, inCell.number);
}

// The IPF compiler wants every term followed by a description: a term still owing
// one gets an empty description before the next term, a list opened inside it (the
// compiler ends a term at a list) or the end of its list.
void settleTerm(ConversionState& state, OpenList& list) {
    if (list.place != DefinitionPlace::AfterTerm) return;
    writeListText(state, kDescription);
    list.place = DefinitionPlace::AfterDescription;
}

void endBlockHolder(ConversionState& state, OpenList& list) {
    if (!list.blockHolderOpen) return;
    writeListText(state, kBlockHolderEnd);
    list.blockHolderOpen = false;
}

// Ends the innermost list of `lists`; the compiler then reads the list around it
// outside its item (and a table's cells, around their lists, outside theirs).
void closeInnermost(ConversionState& state, OpenLists& lists) {
    OpenList& list = *lists.innermost();
    settleTerm(state, list);
    endBlockHolder(state, list);
    writeListText(state, marksOf(list.kind).ending);
    lists.closeInnermost();
    // The item around the list holds the list: a link after it begins nothing.
    state.itemAwaitsText = false;
    if (OpenList* parent = lists.innermost()) {
        parent->outsideItem = true;
    } else if (&lists == &state.cellLists) {
        state.cellsItem.outsideItem = true;
    }
}

template <ListKind kind> int handleListOpening(ConversionState& state, std::string&) {
    OpenLists& lists = listsHere(state);
    if (OpenList* parent = lists.innermost()) settleTerm(state, *parent);
    writeListText(state, marksOf(kind).opening);
    lists.open(kind);
    state.itemAwaitsText = true;
    return 0;
}

// Closes the innermost open list of its kind, and the lists opened inside it first;
// with no list of its kind open it does nothing.
template <ListKind kind> int handleListEnding(ConversionState& state, std::string&) {
    OpenLists& lists = listsHere(state);
    if (!lists.holds(kind)) return 0;
    while (lists.innermost()->kind != kind)
        closeInnermost(state, lists);
    closeInnermost(state, lists);
    return 0;
}

// DT and DD act on the innermost list when it is a definition list, and do nothing
// elsewhere (inside a list item, or outside every list).
OpenList* innermostDefinitionList(ConversionState& state) {
    OpenList* list = listsHere(state).innermost();
    return list != nullptr && list->kind == ListKind::Definition ? list : nullptr;
}

// LI and LH act on the innermost list when it is an unordered or ordered list; the
// IPF compiler takes no item and no list part anywhere else, so there their text is
// plain text.
OpenList* innermostItemList(OpenLists& lists) {
    OpenList* list = lists.innermost();
    return list != nullptr && list->kind != ListKind::Definition ? list : nullptr;
}

OpenList* innermostItemList(ConversionState& state) {
    return innermostItemList(listsHere(state));
}

// The item a block goes into: that of the innermost list where the page is read, or,
// in a table's cell outside its lists, the item the table is in, when that is an
// unordered or ordered list's.
OpenList* itemOfBlock(ConversionState& state) {
    const bool inCell = state.currentTable && state.currentTable->hasCurrentCell();
    if (!inCell || !state.cellLists.empty()) return innermostItemList(state);
    return innermostItemList(state.openLists) != nullptr ? &state.cellsItem : nullptr;
}

int handleTerm(ConversionState& state, std::string&) {
    OpenList* list = innermostDefinitionList(state);
    if (list == nullptr) return 0;
    settleTerm(state, *list);
    writeListText(state, kTerm);
    list->place = DefinitionPlace::AfterTerm;
    state.itemAwaitsText = true;
    return 0;
}

// A description without a term before it gets an empty term.
int handleDescription(ConversionState& state, std::string&) {
    OpenList* list = innermostDefinitionList(state);
    if (list == nullptr) return 0;
    if (list->place != DefinitionPlace::AfterTerm) writeListText(state, kTerm);
    writeListText(state, kDescription);
    list->place = DefinitionPlace::AfterDescription;
    state.itemAwaitsText = true;
    return 0;
}

// A new item ends the simple list that held the last one's blocks; in a table's
// cell it is a line with its bullet, or its number in an ordered list.
int handleItem(ConversionState& state, std::string&) {
    OpenList* list = innermostItemList(state);
    if (list == nullptr) return 0;
    endBlockHolder(state, *list);
    list->outsideItem = false;
    ++list->items;
    state.itemAwaitsText = true;
    InCell inCell;
    if (list->kind == ListKind::Ordered) {
        inCell.number = list->items;
    } else {
        inCell.bullet = kCellBullets[(listsHere(state).depth() - 1) % std::size(kCellBullets)];
    }
    writeListText(state, kItem, inCell);
    return 0;
}

// A list heading is a part of its unordered or ordered list, unbulleted.
int handleListHeading(ConversionState& state, std::string&) {
    if (innermostItemList(state) != nullptr) writeListText(state, kListPart);
    return 0;
}

void closeListsLeftOpen(ConversionState& state, OpenLists& lists) {
    while (const OpenList* list = lists.innermost()) {
        reportAtLine(state, *marksOf(list->kind).leftOpen);
        closeInnermost(state, lists);
    }
}

} // namespace

std::string_view paragraphMark(const ConversionState& state) {
    const OpenList* list = state.openLists.innermost();
    return list != nullptr && list->kind != ListKind::Definition ? ":lp." : ":p.";
}

void endTermAtBlock(ConversionState& state) {
    if (OpenList* list = innermostDefinitionList(state)) settleTerm(state, *list);
}

void startBlock(ConversionState& state) {
    // Page chrome writes nothing, so it opens no holder either.
    if (state.inPageChrome()) return;
    endTermAtBlock(state);
    if (state.currentTable && state.currentTable->hasCurrentCell()) state.currentTable->currentCell().markBlock();
    OpenList* list = itemOfBlock(state);
    if (list == nullptr || !list->outsideItem) return;
    endBlockHolder(state, *list);
    writeListText(state, kBlockHolder);
    list->blockHolderOpen = true;
    list->outsideItem = false;
}

void noteListWrittenInItem(ConversionState& state) {
    if (OpenList* list = listsHere(state).innermost()) list->outsideItem = true;
}

void closeCellLists(ConversionState& state) {
    while (state.cellLists.innermost() != nullptr)
        closeInnermost(state, state.cellLists);
    // A holder in the cells' item ends with the cell (a definition list's next term
    // follows), and is itself a list the next block follows.
    if (!state.cellsItem.blockHolderOpen) return;
    endBlockHolder(state, state.cellsItem);
    state.cellsItem.outsideItem = true;
}

void beginCellsItem(ConversionState& state) {
    state.cellsItem = OpenList{ListKind::Unordered};
    state.cellsItem.outsideItem = false;
}

void closeCellListsAtPageEnd(ConversionState& state) {
    closeListsLeftOpen(state, state.cellLists);
}

void closeNestedListsAtPageEnd(ConversionState& state) {
    closeListsLeftOpen(state, state.openLists);
}

std::span<const TagRow> nestedListTags() {
    static constexpr TagRow kRows[] = {
        {"UL", handleListOpening<ListKind::Unordered>},
        {"/UL", handleListEnding<ListKind::Unordered>},
        {"MENU", handleListOpening<ListKind::Unordered>},
        {"/MENU", handleListEnding<ListKind::Unordered>},
        {"OL", handleListOpening<ListKind::Ordered>},
        {"/OL", handleListEnding<ListKind::Ordered>},
        {"DL", handleListOpening<ListKind::Definition>},
        {"/DL", handleListEnding<ListKind::Definition>},
        {"DT", handleTerm},
        {"DD", handleDescription},
        {"LI", handleItem},
        {"LH", handleListHeading},
    };
    return kRows;
}

} // namespace quillon
