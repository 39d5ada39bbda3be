// Stored rows put into a Bitmap, whose rows run bottom-up (row 0 is the bottom row).
#pragma once

#include "kit/bitmap.h"
#include "kit/image_handle.h"
#include "kit/read_behind.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Copies the bitmap's height of stored rows, `storedRowBytes` apart from `offset` in
// the file, into its rows: the first `usedBytes` bytes of each, already in the bitmap's
// layout. The file holds them all; the bytes copied are handed back as it goes.
inline void copyStoredRows(const ImageHandle& file, std::size_t offset, std::size_t storedRowBytes,
                           std::size_t usedBytes, RowOrder order, Bitmap& bitmap) {
    ReadBehind behind(file, offset);
    const std::uint8_t* from = file.bytes.data() + offset;
    for (std::int32_t stored = 0; stored < bitmap.height; ++stored, from += storedRowBytes) {
        std::memcpy(rowForStored(bitmap, stored, order).data(), from, usedBytes);
        behind.passed(offset + static_cast<std::size_t>(stored + 1) * storedRowBytes);
    }
}

} // namespace quillon::kit
