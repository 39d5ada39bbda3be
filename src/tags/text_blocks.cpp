// P, and the modern PRE: the block tags with more to do than write fixed texts.
#include "tags/text_blocks.h"

#include "conversion/ipf_writer.h"
#include "tags/anchors.h"
#include "tags/nested_lists.h"

namespace quillon {

int handleParagraph(ConversionState& state, std::string&) {
    if (state.linkOpen) closeLink(state);
    if (insideTable(state)) return 0;
    endTermAtBlock(state);
    writeIpf(state, paragraphMark(state), false);
    return 0;
}

int handleModernPreformatted(ConversionState& state, std::string&) {
    startBlock(state);
    writeFixedTag(state, kPreformattedTag);
    ++state.preformattedDepth;
    return 0;
}

// A /PRE without its PRE writes its texts all the same, as the plain /PRE does.
int handleModernPreformattedEnd(ConversionState& state, std::string&) {
    writeFixedTag(state, kPreformattedEndTag);
    if (state.preformattedDepth > 0) --state.preformattedDepth;
    return 0;
}

namespace {

// The rule is an empty block of lines: in a list item after a nested list it is held
// as PRE is.
int handleModernRule(ConversionState& state, std::string&) {
    startBlock(state);
    writeFixedTag(state, kRuleTag);
    return 0;
}

} // namespace

void closePreformattedAtPageEnd(ConversionState& state) {
    for (; state.preformattedDepth > 0; --state.preformattedDepth)
        writeFixedTag(state, kPreformattedEndTag);
}

std::span<const TagRow> textBlockTags() {
    static constexpr TagRow kRows[] = {
        {"P", handleParagraph},     {"/P", handleParagraphEnd},  {"BR", handleBreak},
        {"H1", handleHeading1},     {"/H1", handleHeading1End},  {"H2", handleHeading2},
        {"/H2", handleHeading2End}, {"H3", handleHeading3},      {"/H3", handleHeading3End},
        {"CENTER", handleCenter},   {"PRE", handlePreformatted}, {"/PRE", handlePreformattedEnd},
        {"HR", handleRule},
    };
    return kRows;
}

std::span<const TagRow> modernTextBlockTags() {
    static constexpr TagRow kRows[] = {
        {"PRE", handleModernPreformatted},
        {"/PRE", handleModernPreformattedEnd},
        {"HR", handleModernRule},
    };
    return kRows;
}

} // namespace quillon
