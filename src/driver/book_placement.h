// The end of a run: the book, written whole to a temporary file beside the output,
// gets its dead links resolved and takes the output's place.
#pragma once

#include "conversion/conversion_state.h"
#include "host/temporary_file.h"

namespace quillon {

// Puts the closed `book` in place of the output. When links are left dead, the final
// book is written from it in one pass that changes only those links (and the counts
// are kept in the state's counts, and reported unless the modern reading's summary
// gives them); an output that is a device or a pipe is written into instead of
// replaced. False, with the failed write reported, when any step fails; the output
// is then as it was before the run.
bool placeBook(ConversionState& state, TemporaryFile& book);

} // namespace quillon
