// Reading the current page one byte at a time: the scanner, the tag dispatch and the
// script skip all read through here, so line ends are counted in one place.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

constexpr int kEndOfInput = TextReader::kEnd;

// The next byte of the current input (0..255), or kEndOfInput. Counts line ends and
// reads the byte 0xA0 as a space.
int readChar(ConversionState& state);

} // namespace quillon
