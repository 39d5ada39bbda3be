// Names kept for the life of a run: each one's bytes written once, one after another,
// with its length just before them; making a name touches only the end of the newest
// block. (Why: the comment at the top of reference_list.h.)
#pragma once

#include "host/large_blocks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace quillon {

using NameLength = std::uint32_t;

// The name whose bytes start at `text`.
inline std::string_view keptName(const char* text) {
    NameLength length;
    std::memcpy(&length, text - sizeof length, sizeof length);
    return std::string_view(text, length);
}

// Writes `name` with its length in front at `at`; returns where its bytes start.
inline const char* writeKeptName(char* at, std::string_view name) {
    const auto length = static_cast<NameLength>(name.size());
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, name.data(), name.size());
    return at + sizeof length;
}

// The empty name, shared by every entry without one.
inline constexpr char kNoNameBytes[sizeof(NameLength)] = {};
inline constexpr const char* kNoName = kNoNameBytes + sizeof(NameLength);

inline constexpr std::size_t keptNameSize(std::string_view name) {
    return sizeof(NameLength) + name.size();
}

class NameArena {
  public:
    const char* keep(std::string_view name) {
        return writeKeptName(reinterpret_cast<char*>(bytes_.allocate(keptNameSize(name))), name);
    }

  private:
    // Names are written one after another and read now and then: no huge pages.
    BlockArena bytes_{false};
};

} // namespace quillon
