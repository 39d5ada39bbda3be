// The character scanner: copies a page's text to IPF in runs taken from the input
// buffer (a character at a time inside a link, a table or a title, and around
// entities and encoded characters), hands tags to the dispatcher, translates
// entities and reserved characters, and wraps long lines (not the lines of a modern
// PRE).
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/page_input.h"

#include <cstddef>

namespace quillon {

constexpr std::uint32_t kWrapColumn = 80;
constexpr std::size_t kEntityNameLimit = 10;
constexpr std::size_t kMaxEntityDigits = 7;

// Scans the current input from where it stands to its end into the output.
void scanDocument(ConversionState& state);

// Writes the IPF symbol of a reserved character; false when `c` has none.
bool translateReserved(ConversionState& state, int c);

// Reads and translates an entity; the "&" has been read.
void translateEntity(ConversionState& state);

} // namespace quillon
