// Writing decoded pixels into a Bitmap by their place in the picture, y counted from
// the top row: the readers that decode through a library produce rows top-down.
#pragma once

#include "kit/bitmap.h"

#include <cstdint>

namespace quillon::kit {

// The smallest Bitmap depth (1, 4 or 8) that holds `entries` palette indexes.
constexpr int indexDepthFor(std::uint32_t entries) {
    return entries <= 2 ? 1 : entries <= 16 ? 4 : 8;
}

// Stores palette index `index` at (x, y) of a 1, 4 or 8-bit bitmap.
inline void putIndex(Bitmap& bitmap, std::int32_t x, std::int32_t yFromTop, std::uint8_t index) {
    std::uint8_t* row = bitmap.row(bitmap.height - 1 - yFromTop).data();
    switch (bitmap.bitsPerPixel) {
    case 1: {
        const auto mask = static_cast<std::uint8_t>(0x80u >> (x % 8));
        std::uint8_t& byte = row[x / 8];
        byte = static_cast<std::uint8_t>((index & 1) ? (byte | mask) : (byte & ~mask));
        break;
    }
    case 4: {
        std::uint8_t& byte = row[x / 2];
        byte = (x % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | ((index & 0x0F) << 4))
                            : static_cast<std::uint8_t>((byte & 0xF0) | (index & 0x0F));
        break;
    }
    default:
        row[x] = index;
        break;
    }
}

// Stores a colour at (x, y) of a 24-bit bitmap (blue, green, red in the row).
inline void putColour(Bitmap& bitmap, std::int32_t x, std::int32_t yFromTop, Rgb colour) {
    std::uint8_t* at = bitmap.row(bitmap.height - 1 - yFromTop).data() + std::size_t(x) * 3;
    at[0] = colour.blue;
    at[1] = colour.green;
    at[2] = colour.red;
}

// A 16-bit sample brought to 8 bits, rounded.
constexpr std::uint8_t reduceSample16(std::uint32_t value) {
    return static_cast<std::uint8_t>((value * 255 + 32767) / 65535);
}

// An 8-bit sample of opacity `alpha` laid over white, rounded.
constexpr std::uint8_t overWhite(std::uint32_t sample, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((sample * alpha + 255 * (255 - alpha) + 127) / 255);
}

} // namespace quillon::kit
