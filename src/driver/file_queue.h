// Which page comes next: the pages links name, walked through the reference list,
// and the pages of the topic map, in map order.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

enum class MappedFile { Opened, Skipped, Exhausted };

// Takes up and scans every page the reference list names that is not converted yet.
// Leaves no input open.
void convertLinkedFiles(ConversionState& state);

// Takes the next page of the topic map up and opens it as the current input (not
// scanned here). Without an output yet (the first call) no separator is written.
MappedFile takeNextMappedFile(ConversionState& state);

} // namespace quillon
