// The slot that every entry naming one page shares.
#pragma once

#include <string>

namespace quillon {

class ReferenceEntry;

// One page that entries name: its identity, its first whole-page entry (none while
// only anchors of it are named), its first spelling, and whether the file queue has
// found it taken up already.
struct PageSlot {
    const std::string* key = nullptr;
    ReferenceEntry* first = nullptr;
    const std::string* spelling = nullptr;
    bool takenUp = false;
};

} // namespace quillon
