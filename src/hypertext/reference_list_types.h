// The slot that every entry naming one page shares.
#pragma once

#include "host/paths.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon {

class ReferenceEntry;

// One page that entries name: its key, its first entry of any kind and its first
// whole-page entry (none while only anchors of it are named), spellings of its name,
// and whether it has been taken up already. (Why it looks so: the comment at the top of reference_list.h.)
struct PageSlot {
    // Room behind the key for the first spellings of the page's name that entries
    // hold, each kept once (length first, as in the list's name arena). A spelling is
    // as long as the page's key, which differs from it in letter case only when the
    // name is a full path, as names in links are once normalised.
    static constexpr std::size_t kSpellingsInRecord = 4;
    static constexpr std::size_t roomForSpellings(std::size_t keyLength) {
        return keyLength <= kMaxFullPath ? kSpellingsInRecord * (sizeof(std::uint32_t) + keyLength) : 0;
    }

    std::string_view key;
    ReferenceEntry* firstNaming = nullptr; // the first entry appended that names the page
    ReferenceEntry* first = nullptr;
    char* spellings = nullptr;
    std::uint16_t spellingBytes = 0;
    // The line of its page that the first entry naming the page was made on; -1 when
    // that line was not given.
    std::int32_t firstNamingLine = -1;
    // The first entry's number and heading form.
    int firstNumber = 0;
    bool firstIdHeading = false;
    bool takenUp = false;
    bool inContents = false; // the book's contents names the page
};

} // namespace quillon
