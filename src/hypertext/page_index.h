// The pages that reference entries name, by identity: a compact open-addressing
// table of hash fragments and record numbers, so that a lookup on a large site
// touches one small slot and one record instead of a chain of nodes.
#pragma once

#include "hypertext/reference_list_types.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class PageIndex {
public:
    // The slot of the page `key`, or none.
    PageSlot* find(std::string_view key) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t hash = hashOf(key);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const std::uint64_t slot = slots_[at];
            if (slot == 0) return nullptr;
            if ((slot >> 32) == (hash >> 32)) {
                const Record& record = records_[(slot & 0xFFFFFFFFu) - 1];
                if (record.key == key) return const_cast<PageSlot*>(&record.page);
            }
        }
    }

    // The slot of the page `key`, made when it is new.
    PageSlot& findOrAdd(std::string_view key) {
        if (PageSlot* found = find(key)) return *found;
        if ((records_.size() + 1) * 2 > slots_.size()) grow();
        records_.push_back(Record{std::string(key), PageSlot{}});
        Record& record = records_.back();
        record.page.key = &record.key;
        place(hashOf(key), records_.size());
        return record.page;
    }

private:
    struct Record {
        std::string key;
        PageSlot page;
    };

    static std::uint64_t hashOf(std::string_view key) {
        // At least one bit set in the upper half marks a used slot apart from 0.
        return std::hash<std::string_view>{}(key) | (std::uint64_t{1} << 63);
    }

    void place(std::uint64_t hash, std::size_t number) {
        std::size_t at = hash & mask_;
        while (slots_[at] != 0) at = (at + 1) & mask_;
        slots_[at] = (hash & 0xFFFFFFFF00000000u) | number;
    }

    void grow() {
        slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, 0);
        mask_ = slots_.size() - 1;
        for (std::size_t number = 1; number <= records_.size(); ++number)
            place(hashOf(records_[number - 1].key), number);
    }

    std::vector<std::uint64_t> slots_; // upper half: hash fragment; lower half: record number + 1
    std::size_t mask_ = 0;
    std::deque<Record> records_;       // never move, so slots keep their addresses
};

} // namespace quillon
