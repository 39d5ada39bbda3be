// The pages that reference entries name, by identity: an open-addressing table of
// hashes and record addresses. Each record holds its page's slot with the identity's
// bytes right behind it, so a lookup on a large site touches one table slot and one
// record.
#pragma once

#include "hypertext/reference_list_types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace quillon {

class PageIndex {
public:
    PageIndex() = default;
    PageIndex(const PageIndex&) = delete;
    PageIndex& operator=(const PageIndex&) = delete;
    ~PageIndex() {
        for (Record* record : records_) record->~Record();
    }

    // The slot of the page `key`, or none.
    PageSlot* find(std::string_view key) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t hash = std::hash<std::string_view>{}(key);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.record == nullptr) return nullptr;
            if (slot.hash == hash && slot.record->keyOf() == key) return &slot.record->page;
        }
    }

    // The slot of the page `key`, made when it is new.
    PageSlot& findOrAdd(std::string_view key) {
        if (PageSlot* found = find(key)) return *found;
        if ((records_.size() + 1) * 2 > slots_.size()) grow();
        Record* record = newRecord(key);
        place(std::hash<std::string_view>{}(key), record);
        return record->page;
    }

private:
    struct Record {
        PageSlot page;
        std::size_t length = 0;
        // The identity's bytes follow the record.
        char* bytes() { return reinterpret_cast<char*>(this + 1); }
        std::string_view keyOf() const { return std::string_view(reinterpret_cast<const char*>(this + 1), length); }
    };
    struct Slot {
        std::uint64_t hash = 0;
        Record* record = nullptr;
    };
    static constexpr std::size_t kBlockSize = 1 << 20;

    Record* newRecord(std::string_view key) {
        const std::size_t size = (sizeof(Record) + key.size() + alignof(Record) - 1) / alignof(Record) * alignof(Record);
        if (blocks_.empty() || used_ + size > kBlockSize) {
            blocks_.push_back(std::make_unique<std::byte[]>(kBlockSize));
            used_ = 0;
        }
        Record* record = new (blocks_.back().get() + used_) Record();
        used_ += size;
        record->length = key.size();
        std::memcpy(record->bytes(), key.data(), key.size());
        record->page.key = record->keyOf();
        records_.push_back(record);
        return record;
    }

    void place(std::uint64_t hash, Record* record) {
        std::size_t at = hash & mask_;
        while (slots_[at].record != nullptr) at = (at + 1) & mask_;
        slots_[at] = Slot{hash, record};
    }

    void grow() {
        slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (Record* record : records_) place(std::hash<std::string_view>{}(record->keyOf()), record);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> blocks_; // records never move
    std::size_t used_ = 0;
    std::vector<Record*> records_;
};

} // namespace quillon
