// Closes what a page left open, one step per tag family that can leave something
// open: each reports what it finds, writes the IPF that closes it, and starts afresh.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

void runEndOfDocumentChecks(ConversionState& state);

} // namespace quillon
