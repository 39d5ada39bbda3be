// UL, MENU, OL, DL, DT, DD and LH of the modern reading, with their closing tags.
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

// List marks are document text: a repeated line end among them is dropped.
void writeListText(ConversionState& state, std::string_view text) {
    writeIpf(state, text, false);
}

// The IPF compiler wants every term followed by a description: a term still owing
// one gets an empty description before the next term, a list opened inside it (the
// compiler ends a term at a list) or the end of its list.
void settleTerm(ConversionState& state, OpenList& list) {
    if (list.place != DefinitionPlace::AfterTerm) return;
    writeListText(state, kDescription);
    list.place = DefinitionPlace::AfterDescription;
}

void closeInnermost(ConversionState& state) {
    OpenList& list = *state.openLists.innermost();
    settleTerm(state, list);
    writeListText(state, marksOf(list.kind).ending);
    state.openLists.closeInnermost();
}

template <ListKind kind> int handleListOpening(ConversionState& state, std::string&) {
    if (OpenList* parent = state.openLists.innermost()) settleTerm(state, *parent);
    writeListText(state, marksOf(kind).opening);
    state.openLists.open(kind);
    return 0;
}

// Closes the innermost open list of its kind, and the lists opened inside it first;
// with no list of its kind open it does nothing.
template <ListKind kind> int handleListEnding(ConversionState& state, std::string&) {
    if (!state.openLists.holds(kind)) return 0;
    while (state.openLists.innermost()->kind != kind)
        closeInnermost(state);
    closeInnermost(state);
    return 0;
}

// DT and DD act on the innermost list when it is a definition list, and do nothing
// elsewhere (inside a list item, or outside every list).
OpenList* innermostDefinitionList(ConversionState& state) {
    OpenList* list = state.openLists.innermost();
    return list != nullptr && list->kind == ListKind::Definition ? list : nullptr;
}

int handleTerm(ConversionState& state, std::string&) {
    OpenList* list = innermostDefinitionList(state);
    if (list == nullptr) return 0;
    settleTerm(state, *list);
    writeListText(state, kTerm);
    list->place = DefinitionPlace::AfterTerm;
    return 0;
}

// A description without a term before it gets an empty term.
int handleDescription(ConversionState& state, std::string&) {
    OpenList* list = innermostDefinitionList(state);
    if (list == nullptr) return 0;
    if (list->place != DefinitionPlace::AfterTerm) writeListText(state, kTerm);
    writeListText(state, kDescription);
    list->place = DefinitionPlace::AfterDescription;
    return 0;
}

// A list heading is a part of its unordered or ordered list, unbulleted; anywhere
// else the IPF compiler takes no list part, and its text is plain text.
int handleListHeading(ConversionState& state, std::string&) {
    const OpenList* list = state.openLists.innermost();
    if (list != nullptr && list->kind != ListKind::Definition) writeListText(state, ":lp.");
    return 0;
}

} // namespace

std::string_view paragraphMark(const ConversionState& state) {
    const OpenList* list = state.openLists.innermost();
    return list != nullptr && list->kind != ListKind::Definition ? ":lp." : ":p.";
}

void closeNestedListsAtPageEnd(ConversionState& state) {
    while (const OpenList* list = state.openLists.innermost()) {
        reportAtLine(state, *marksOf(list->kind).leftOpen);
        closeInnermost(state);
    }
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
        {"LH", handleListHeading},
    };
    return kRows;
}

} // namespace quillon
