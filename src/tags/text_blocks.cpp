// P: the one block tag with more to do than write fixed texts.
#include "tags/text_blocks.h"

#include "tags/anchors.h"
#include "conversion/ipf_writer.h"

namespace quillon {

int handleParagraph(ConversionState& state, std::string&) {
    if (state.linkOpen) closeLink(state);
    if (!insideTable(state)) writeIpf(state, ":p.", false);
    return 0;
}

} // namespace quillon
