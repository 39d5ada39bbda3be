// Quotations: a margin written for each change of depth, then a paragraph mark.
#include "tags/block_quotes.h"

#include "conversion/ipf_writer.h"
#include "tags/anchors.h"
#include "tags/tag_support.h"
#include "tags/text_blocks.h"

#include <algorithm>

namespace quillon {

namespace {

void writeMargin(ConversionState& state) {
    writeIpf(state, ":lm margin=" + std::to_string(quotationMargin(state.blockQuoteDepth)) + ".\n", true);
}

// The margin of the new depth, then a paragraph, as P writes it; an open link is
// closed first, so the margin is not written inside its text.
void changeDepth(ConversionState& state, std::uint32_t depth, std::string& tagText) {
    if (state.linkOpen) closeLink(state);
    state.blockQuoteDepth = depth;
    writeMargin(state);
    handleParagraph(state, tagText);
}

} // namespace

std::uint32_t quotationMargin(std::uint32_t depth) {
    return 1 + kQuotationIndent * std::min(depth, kMaxIndentedQuotations);
}

int handleBlockQuote(ConversionState& state, std::string& tagText) {
    if (!insideTable(state)) changeDepth(state, state.blockQuoteDepth + 1, tagText);
    return 0;
}

int handleBlockQuoteEnd(ConversionState& state, std::string& tagText) {
    if (!insideTable(state) && state.blockQuoteDepth > 0) changeDepth(state, state.blockQuoteDepth - 1, tagText);
    return 0;
}

void closeBlockQuotesAtPageEnd(ConversionState& state) {
    if (state.blockQuoteDepth == 0) return;
    state.blockQuoteDepth = 0;
    writeMargin(state);
}

std::span<const TagRow> blockQuoteTags() {
    static constexpr TagRow kRows[] = {
        {"BLOCKQUOTE", handleBlockQuote},
        {"/BLOCKQUOTE", handleBlockQuoteEnd},
    };
    return kRows;
}

} // namespace quillon
