// Which page comes next: the pages links name, walked through the reference list,
// and the pages of the topic map, in map order.
#pragma once

#include "conversion/conversion_state.h"

namespace quillon {

enum class MappedFile { Opened, Skipped, Exhausted };

// Takes up and scans every page the reference list names that is not converted yet.
// Leaves no input open.
void convertLinkedFiles(ConversionState& state);

// Takes up and scans the page `entry` names, whose first entry it is and which is
// not taken up yet; its heading is given `wantedLevel` (see givePageLevel).
void convertLinkedPage(ConversionState& state, ReferenceEntry& entry, int wantedLevel);

// Gives the page being taken up the level `wanted` for its heading, as far as the
// panels before it allow: the book's first panel is level 1, a level rises by at most
// one from one panel to the next, and none is deeper than kDeepestLevel.
void givePageLevel(ConversionState& state, int wanted);

// Takes the topic map's next entry up and opens its page as the current input (not
// scanned here): Skipped when the page is converted already or cannot be read, so
// the caller asks again. Without an output yet (the first call) no separator is
// written.
MappedFile takeNextMappedFile(ConversionState& state);

} // namespace quillon
