// The comment that introduces every page in the IPF file.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

// Writes "\n.*---[ name ]---\n" for `currentFileName`, markup off.
void writeSeparatorComment(ConversionState& state);

} // namespace quillon
