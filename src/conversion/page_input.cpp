// Reading the current page one byte at a time.
#include "conversion/page_input.h"

namespace quillon {

namespace {

constexpr int kNewline = '\n';
constexpr int kNoBreakSpace = 0xA0;

} // namespace

int readChar(ConversionState& state) {
    int c = state.currentInput->get();
    if (c == kNewline) {
        ++state.lineNumber;
        state.outputColumn = 0;
    } else if (c == kNoBreakSpace && state.pageEncoding == PageEncoding::PassThrough) {
        c = ' ';
    }
    return c;
}

} // namespace quillon
