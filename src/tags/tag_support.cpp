// Shared steps of the formatting tag handlers.
#include "tags/tag_support.h"

#include "conversion/ipf_writer.h"

namespace quillon {

void writeFixedTag(ConversionState& state, const FixedTag& tag) {
    if (tag.skippedInTables && insideTable(state)) return;
    // A tag with fewer than four texts leaves the remaining slots empty, and those make no write.
    for (const std::string_view text : tag.texts)
        if (!text.empty()) writeIpf(state, text, tag.markup);
}

int handleRecognisedOnly(ConversionState&, std::string&) {
    return 0;
}

// The line is the one reached at the call, so an unclosed table is reported where its page ends.
void reportAtLine(ConversionState& state, const PageMessage<>& message) {
    report(state.log, message, state.currentFileName().c_str(), state.lineNumber);
}

} // namespace quillon
