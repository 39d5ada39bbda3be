// The comment that introduces every page in the IPF file.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

// Writes "\n.*---[ name ]---\n" for `currentFileName`, markup off; its control
// bytes are written %XX, so the name stays inside the comment's line.
void writeSeparatorComment(ConversionState& state);

} // namespace quillon
