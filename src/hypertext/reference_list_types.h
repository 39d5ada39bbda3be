// The slot that every entry naming one page shares.
#pragma once

#include <string_view>

namespace quillon {

class ReferenceEntry;

// One page that entries name: its identity, its first whole-page entry (none while
// only anchors of it are named), and whether the file queue has found it taken up
// already.
struct PageSlot {
    std::string_view key;
    ReferenceEntry* first = nullptr;
    // The first entry's number and heading form, kept here so that a link to the page
    // reads the slot alone: on a large site the entry is rarely in the cache.
    int firstNumber = 0;
    bool firstIdHeading = false;
    bool takenUp = false;
};

} // namespace quillon
