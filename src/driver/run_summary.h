// The summary that ends a run in the modern reading.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

// Prints the run's pages and panels, its links to panels (resolved as written,
// repointed and written as text at the end), its pictures converted and refused,
// and its warnings by kind: those that occurred, in the order of the kinds.
void printRunSummary(ConversionState& state);

} // namespace quillon
