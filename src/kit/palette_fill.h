// The palettes that readers make rather than read: grey ramps and black and white.
#pragma once

#include "kit/bitmap.h"
#include "kit/sample_scaling.h"

#include <cstddef>
#include <cstdint>

namespace quillon::kit {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Entries 0 to `entries` - 1 become greys from black at 0 to white at `maxValue`
// (entries above it white too); the other entries are left as they are.
inline void fillGreyRamp(Palette& palette, std::uint32_t maxValue, std::size_t entries = kPaletteSize) {
    for (std::size_t i = 0; i < entries && i < kPaletteSize; ++i) {
        const std::uint8_t grey = scaleSample(static_cast<std::uint32_t>(i), maxValue);
        palette[i] = Rgb{grey, grey, grey};
    }
}

// What a set bit of a bilevel image shows.
enum class SetBit { black, white };

// Entries 0 and 1 of a bilevel image; the other entries are left as they are.
inline void setBilevel(Palette& palette, SetBit setBit) {
    palette[0] = setBit == SetBit::black ? kWhite : kBlack;
    palette[1] = setBit == SetBit::black ? kBlack : kWhite;
}

} // namespace quillon::kit
