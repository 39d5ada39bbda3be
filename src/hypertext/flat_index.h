// A text-keyed index for the run's lookups by name: an open-addressing table of
// hashes and record addresses, each record holding its value with the key's bytes
// right behind it. (Why: the comment at the top of reference_list.h.)
#pragma once

#include "host/large_blocks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace quillon {

template <class Value> class FlatIndex {
  public:
    FlatIndex() = default;
    FlatIndex(const FlatIndex&) = delete;
    FlatIndex& operator=(const FlatIndex&) = delete;
    ~FlatIndex() {
        for (Record* record : records_)
            record->~Record();
    }

    // The value of `key`, or none.
    Value* find(std::string_view key) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t hash = std::hash<std::string_view>{}(key);
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.record == nullptr) return nullptr;
            if (slot.hash == hash && slot.record->keyOf() == key) return &slot.record->value;
        }
    }

    // Asks for the table slot where a lookup of `key` begins, so that a lookup soon
    // after need not wait for it.
    void prefetch(std::string_view key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[std::hash<std::string_view>{}(key)&mask_]);
    }

    struct Entry {
        Value& value;
        bool added;                 // made by this call (value-initialised)
        std::string_view storedKey; // the index's copy of the key, when added
        char* room;                 // the room asked for, right behind the key, when added
    };

    // The value of `key`, made when it is new with `room` bytes for the caller's use
    // right behind the key, where a lookup has just brought them into the cache.
    Entry findOrAdd(std::string_view key, std::size_t room = 0) {
        if (Value* found = find(key)) return Entry{*found, false, {}, nullptr};
        if ((records_.size() + 1) * 2 > slots_.size()) grow();
        Record* record = newRecord(key, room);
        place(std::hash<std::string_view>{}(key), record);
        return Entry{record->value, true, record->keyOf(), record->bytes() + key.size()};
    }

  private:
    struct Record {
        Value value{};
        std::size_t length = 0;
        // The identity's bytes follow the record.
        char* bytes() { return reinterpret_cast<char*>(this + 1); }
        std::string_view keyOf() const { return std::string_view(reinterpret_cast<const char*>(this + 1), length); }
    };
    struct Slot {
        std::uint64_t hash = 0;
        Record* record = nullptr;
    };
    Record* newRecord(std::string_view key, std::size_t room) {
        const std::size_t size =
            (sizeof(Record) + key.size() + room + alignof(Record) - 1) / alignof(Record) * alignof(Record);
        // Every size is a multiple of the record's alignment, so every record is aligned.
        Record* record = new (bytes_.allocate(size)) Record();
        record->length = key.size();
        std::memcpy(record->bytes(), key.data(), key.size());
        records_.push_back(record);
        return record;
    }

    void place(std::uint64_t hash, Record* record) {
        std::size_t at = hash & mask_;
        while (slots_[at].record != nullptr)
            at = (at + 1) & mask_;
        slots_[at] = Slot{hash, record};
    }

    // Doubles the table, moving each slot by the hash it holds: no record is read.
    void grow() {
        std::vector<Slot, LargeBlockAllocator<Slot>> old(slots_.empty() ? 1024 : slots_.size() * 2, Slot{});
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        if (LargeBlockAllocator<Slot>::isLarge(slots_.size()))
            adviseHugePages(slots_.data(), slots_.size() * sizeof(Slot));
        for (const Slot& slot : old)
            if (slot.record != nullptr) place(slot.hash, slot.record);
    }

    std::vector<Slot, LargeBlockAllocator<Slot>> slots_;
    std::size_t mask_ = 0;
    BlockArena bytes_; // records never move
    std::vector<Record*> records_;
};

} // namespace quillon
