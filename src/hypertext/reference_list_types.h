// The slot that every entry naming one page shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon {

class ReferenceEntry;

// One page that entries name: its identity, its first whole-page entry (none while
// only anchors of it are named), spellings of its name, and whether the file queue has
// found it taken up already.
struct PageSlot {
    // Room in the page's index record for the first spellings of its name that entries
    // hold, each kept once (length first, as in the list's name arena).
    static constexpr std::size_t kSpellingRoom = 96;
    static_assert(kSpellingRoom <= UINT8_MAX);

    std::string_view key;
    ReferenceEntry* first = nullptr;
    char* spellings = nullptr;
    std::uint8_t spellingBytes = 0;
    // The first entry's number and heading form, kept here so that a link to the page
    // reads the slot alone: on a large site the entry is rarely in the cache.
    int firstNumber = 0;
    bool firstIdHeading = false;
    bool takenUp = false;
};

} // namespace quillon
