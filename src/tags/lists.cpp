// UL, MENU, OL, LI, LH, DL, DT and DD with their closing tags.
#include "tags/lists.h"

#include "conversion/ipf_writer.h"
#include "messages/message_catalogue.h"
#include "tags/tag_support.h"

#include <array>
#include <string_view>

namespace quillon {

namespace {

// What a DT or DD writes in one state of the open definition list, and where the
// list stands afterwards. The first DT/DD pair becomes the list's headings.
struct DefinitionListStep {
    std::array<std::string_view, 2> texts;
    DefinitionListState next;
};

struct DefinitionListRow {
    DefinitionListState state;
    DefinitionListStep term;        // DT
    DefinitionListStep description; // DD
};

constexpr auto kDefinitionListSteps = std::to_array<DefinitionListRow>({
    {DefinitionListState::Start,
     {{":dthd.\n"}, DefinitionListState::HeadingTerm},
     {{":dt.\n", ":dd."}, DefinitionListState::Description}},
    {DefinitionListState::HeadingTerm,
     {{}, DefinitionListState::Term},
     {{":ddhd.\n"}, DefinitionListState::HeadingDescription}},
    {DefinitionListState::HeadingDescription,
     {{":dt.\n"}, DefinitionListState::Term},
     {{}, DefinitionListState::Description}},
    {DefinitionListState::Term,
     {{":dd.\n", ":dt."}, DefinitionListState::Term},
     {{":dd.\n"}, DefinitionListState::Description}},
    {DefinitionListState::Description,
     {{":dt.\n"}, DefinitionListState::Term},
     {{":dt.\n", ":dd."}, DefinitionListState::Description}},
});

// List marks are document text: a repeated line end among them is dropped.
void writeListText(ConversionState& state, std::string_view text) {
    writeIpf(state, text, false);
}

// Opens one level of a list kind; a closing tag closes one level of its own kind,
// whichever kind was opened last.
void openLevel(ConversionState& state, std::uint32_t ConversionState::*depth, std::string_view mark) {
    ++(state.*depth);
    writeListText(state, mark);
}

void closeLevel(ConversionState& state, std::uint32_t ConversionState::*depth, std::string_view mark) {
    if (state.*depth == 0) return;
    --(state.*depth);
    writeListText(state, mark);
}

const DefinitionListRow* definitionListRow(DefinitionListState current) {
    for (const DefinitionListRow& row : kDefinitionListSteps)
        if (row.state == current) return &row;
    return nullptr;
}

void takeStep(ConversionState& state, DefinitionListStep DefinitionListRow::*which) {
    if (!state.definitionListOpen) return;
    const DefinitionListRow* row = definitionListRow(state.definitionListState);
    if (row == nullptr) return;
    const DefinitionListStep& step = row->*which;
    for (const std::string_view text : step.texts)
        if (!text.empty()) writeListText(state, text);
    state.definitionListState = step.next;
}

void writeDefinitionListEnd(ConversionState& state) {
    if (state.definitionListState == DefinitionListState::Term) writeListText(state, ":dd.\n");
    writeListText(state, ":edl.\n");
}

} // namespace

void closeListsAtPageEnd(ConversionState& state) {
    for (; state.orderedListDepth > 0; --state.orderedListDepth) {
        reportAtLine(state, messages::kMissingOlSolved);
        writeListText(state, ":eol.\n");
    }
    for (; state.unorderedListDepth > 0; --state.unorderedListDepth) {
        reportAtLine(state, messages::kMissingUlSolved);
        writeListText(state, ":eul.\n");
    }
    if (state.definitionListOpen) {
        reportAtLine(state, messages::kMissingDlSolved);
        writeDefinitionListEnd(state);
    }
    state.definitionListOpen = false;
    state.definitionListState = DefinitionListState::Start;
}

// Every list is written in its compact form; the attributes are never looked at.
int handleUnorderedList(ConversionState& state, std::string&) {
    openLevel(state, &ConversionState::unorderedListDepth, ":ul compact.\n");
    return 0;
}

int handleUnorderedListEnd(ConversionState& state, std::string&) {
    closeLevel(state, &ConversionState::unorderedListDepth, ":eul.\n");
    return 0;
}

int handleOrderedList(ConversionState& state, std::string&) {
    openLevel(state, &ConversionState::orderedListDepth, ":ol compact.\n");
    return 0;
}

int handleOrderedListEnd(ConversionState& state, std::string&) {
    closeLevel(state, &ConversionState::orderedListDepth, ":eol.\n");
    return 0;
}

// Definition lists do not nest: a DL inside an open one is ignored.
int handleDefinitionList(ConversionState& state, std::string&) {
    if (state.definitionListOpen) return 0;
    writeListText(state, ":dl compact.\n");
    state.definitionListOpen = true;
    state.definitionListState = DefinitionListState::Start;
    return 0;
}

// A term still owing its description gets an empty one before the list ends.
int handleDefinitionListEnd(ConversionState& state, std::string&) {
    if (state.definitionListOpen) writeDefinitionListEnd(state);
    state.definitionListOpen = false;
    return 0;
}

int handleDefinitionTerm(ConversionState& state, std::string&) {
    takeStep(state, &DefinitionListRow::term);
    return 0;
}

int handleDefinitionDescription(ConversionState& state, std::string&) {
    takeStep(state, &DefinitionListRow::description);
    return 0;
}

std::span<const TagRow> listTags() {
    static constexpr TagRow kRows[] = {
        {"DL", handleDefinitionList},     {"/DL", handleDefinitionListEnd},    {"DT", handleDefinitionTerm},
        {"/DT", handleDefinitionTermEnd}, {"DD", handleDefinitionDescription}, {"/DD", handleDefinitionDescriptionEnd},
        {"UL", handleUnorderedList},      {"/UL", handleUnorderedListEnd},     {"LH", handleListHeading},
        {"OL", handleOrderedList},        {"/OL", handleOrderedListEnd},       {"LI", handleListItem},
        {"/LI", handleListItemEnd},       {"MENU", handleUnorderedList},
    };
    return kRows;
}

} // namespace quillon
