// Stored rows put into a Bitmap, whose rows run bottom-up (row 0 is the bottom row).
#pragma once

#include "kit/bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quillon::kit {

// Row `top` of the picture, counted from the top row.
inline std::span<std::uint8_t> rowFromTop(Bitmap& bitmap, std::int32_t top) {
    return bitmap.row(bitmap.height - 1 - top);
}

// The order of a file's rows.
enum class RowOrder { topDown, bottomUp };

// The bitmap row that receives stored row `stored` of a file whose rows run in `order`.
inline std::span<std::uint8_t> rowForStored(Bitmap& bitmap, std::int32_t stored, RowOrder order) {
    return order == RowOrder::topDown ? rowFromTop(bitmap, stored) : bitmap.row(stored);
}

// Copies the bitmap's height of stored rows, `storedRowBytes` apart from the start of
// `source`, into its rows: the first `usedBytes` bytes of each, already in the bitmap's
// layout. `source` holds them all.
inline void copyStoredRows(std::span<const std::uint8_t> source, std::size_t storedRowBytes, std::size_t usedBytes,
                           RowOrder order, Bitmap& bitmap) {
    for (std::int32_t stored = 0; stored < bitmap.height; ++stored) {
        const auto from = source.subspan(static_cast<std::size_t>(stored) * storedRowBytes, usedBytes);
        std::copy(from.begin(), from.end(), rowForStored(bitmap, stored, order).begin());
    }
}

} // namespace quillon::kit
