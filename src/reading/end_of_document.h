// Closes what a page left open: reports each open list, table and style, writes the
// IPF that closes lists and resets fonts, and resets the open-construct fields.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

void runEndOfDocumentChecks(ConversionState& state);

} // namespace quillon
