// The IPF writer: blank-line rule, link-text capture, table-cell diversion.
#include "conversion/ipf_writer.h"

#include "messages/message_catalogue.h"

namespace quillon {

namespace {

void captureLinkText(ConversionState& state, std::string_view text, bool markup) {
    if (state.linkOpen && state.currentLinkEntry != nullptr && !markup) state.currentLinkEntry->appendLinkText(text);
}

} // namespace

void reportOutputFailure(ConversionState& state) {
    if (state.outputFailed) return;
    state.outputFailed = true;
    report(state.log, messages::kCannotWriteOutput, state.outputName.c_str());
}

bool writeOutput(ConversionState& state, std::string_view bytes) {
    if (state.outputFailed || state.output == nullptr) return false;
    if (state.output->write(bytes)) return true;
    reportOutputFailure(state);
    return false;
}

int writeIpf(ConversionState& state, std::string_view text, bool markup) {
    // Page chrome is not written (its links are still followed).
    if (text.empty() || state.inPageChrome()) return 0;
    if (state.currentTable) {
        captureLinkText(state, text, markup);
        if (state.currentTable->hasCurrentCell()) {
            state.currentTable->appendText(text, markup);
            return 0;
        }
    } else {
        if (text.front() == '\n' && state.lastLeadChar == '\n' && !markup && !state.keepsLinesAsWritten()) return 0;
        state.lastLeadChar = text.front();
        captureLinkText(state, text, markup);
    }
    if (!writeOutput(state, text)) return 0;
    if (!markup) state.textBytesWritten += text.size();
    return static_cast<int>(text.size());
}

} // namespace quillon
