// Writing decoded pixels into a Bitmap by their place in the picture, y counted from
// the top row: the readers that decode through a library produce rows top-down.
#pragma once

#include "kit/bitmap_rows.h"
#include "kit/indexed_row.h"

#include <cstdint>

namespace quillon::kit {

// The smallest Bitmap depth (1, 4 or 8) that holds `entries` palette indexes.
constexpr int indexDepthFor(std::uint32_t entries) {
    return entries <= 2 ? 1 : entries <= 16 ? 4 : 8;
}

// Stores palette index `index` at (x, y) of a 1, 4 or 8-bit bitmap.
inline void putIndex(Bitmap& bitmap, std::int32_t x, std::int32_t yFromTop, std::uint8_t index) {
    putIndex(rowFromTop(bitmap, yFromTop), x, bitmap.bitsPerPixel, index);
}

// Stores a colour at (x, y) of a 24-bit bitmap (blue, green, red in the row).
inline void putColour(Bitmap& bitmap, std::int32_t x, std::int32_t yFromTop, Rgb colour) {
    std::uint8_t* at = rowFromTop(bitmap, yFromTop).data() + std::size_t(x) * 3;
    at[0] = colour.blue;
    at[1] = colour.green;
    at[2] = colour.red;
}

} // namespace quillon::kit
