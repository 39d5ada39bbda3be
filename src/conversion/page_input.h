// Reading the current page one byte at a time: the scanner, the tag dispatch and the
// script skip all read through here, so line ends are counted in one place. Inline,
// since every byte of a tag or an entity passes through it.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

constexpr int kEndOfInput = TextReader::kEnd;

// The next byte of the current input (0..255), or kEndOfInput. Counts line ends and
// reads the byte 0xA0 as a space.
inline int readChar(ConversionState& state) {
    constexpr int kNewline = '\n';
    constexpr int kNoBreakSpace = 0xA0;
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
