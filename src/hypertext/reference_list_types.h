// The slot that every entry naming one page shares.
#pragma once

#include <string>
#include <string_view>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quillon {

class ReferenceEntry;

// One page that entries name: its identity, its first whole-page entry (none while
// only anchors of it are named), the spellings of its name, and whether the file queue has
// found it taken up already.
struct PageSlot {
    std::string_view key;
    ReferenceEntry* first = nullptr;
    // Every spelling of the page's name that entries hold, each kept once, with its
    // hash so that a lookup compares one text; the first two are held here, beside
    // the page's other data, the rest in a list.
    using Spelling = std::pair<std::size_t, const std::string*>;
    std::array<Spelling, 2> nearSpellings{};
    std::uint8_t nearCount = 0;
    std::vector<Spelling> moreSpellings;
    bool takenUp = false;
};

} // namespace quillon
