// End-of-document checks, run when a page ends and before the document trailer.
#include "reading/end_of_document.h"

#include "conversion/ipf_writer.h"

namespace quillon {

namespace {

constexpr std::string_view kFontReset = ":font facename=default size=0x0.";

struct OpenStyle {
    bool ConversionState::*open;
    std::int32_t ConversionState::*line;
    const char* warning;
    bool resetsFont;
};

// In the order the checks report them.
constexpr OpenStyle kOpenStyles[] = {
    {&ConversionState::fontOpen, &ConversionState::fontLine,
     "%s (%d) warning: missing </FONT> while <FONT> was defined at (%d)\n", true},
    {&ConversionState::italicOpen, &ConversionState::italicLine,
     "%s (%d) warning: missing </I> while <I> was defined at (%d)\n", false},
    {&ConversionState::boldOpen, &ConversionState::boldLine,
     "%s (%d) warning: missing </B> while <B> was defined at (%d)\n", false},
    {&ConversionState::bigOpen, &ConversionState::bigLine,
     "%s (%d) warning: missing </BIG> while <BIG> was defined at (%d)\n", true},
    {&ConversionState::ttOpen, &ConversionState::ttLine,
     "%s (%d) warning: missing </TT> while <TT> was defined at (%d)\n", true},
    {&ConversionState::smallOpen, &ConversionState::smallLine,
     "%s (%d) warning: missing </SMALL> while <SMALL> was defined at (%d)\n", true},
};

void warn(ConversionState& state, const char* format) {
    state.console.printf(format, state.currentFileName.c_str(), state.lineNumber);
}

} // namespace

void runEndOfDocumentChecks(ConversionState& state) {
    // An IPF link left open would swallow every later heading of the book.
    if (state.linkOpen) {
        writeIpf(state, ":elink.", true);
        state.linkOpen = false;
    }
    for (; state.orderedListDepth > 0; --state.orderedListDepth) {
        warn(state, "%s (%d) warning: solved missing </OL>\n");
        writeIpf(state, ":eol.\n", false);
    }
    for (; state.unorderedListDepth > 0; --state.unorderedListDepth) {
        warn(state, "%s (%d) warning: solved missing </UL>\n");
        writeIpf(state, ":eul.\n", false);
    }
    if (state.definitionListOpen) {
        warn(state, "%s (%d) warning: solved missing </DL>\n");
        if (state.definitionListState == DefinitionListState::Term) writeIpf(state, ":dd.\n", false);
        writeIpf(state, ":edl.\n", false);
    }
    if (state.currentTable) {
        warn(state, "%s (%d) warning: missing </TABLE>\n");
        // Destroying the builder writes the collected table.
        state.currentTable.reset();
    }
    for (const OpenStyle& style : kOpenStyles) {
        if (!(state.*style.open)) continue;
        state.console.printf(style.warning, state.currentFileName.c_str(), state.lineNumber, state.*style.line);
        if (style.resetsFont) writeIpf(state, kFontReset, true);
    }
    state.definitionListOpen = false;
    for (const OpenStyle& style : kOpenStyles) state.*style.open = false;
    state.linkOpen = false;
    state.definitionListState = DefinitionListState::Start;
    state.orderedListDepth = 0;
    state.unorderedListDepth = 0;
    state.currentTable.reset();
}

} // namespace quillon
