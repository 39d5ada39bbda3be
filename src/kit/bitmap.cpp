// The pixel buffer of a Bitmap.
#include "kit/bitmap.h"

#include "kit/kit_limits.h"

#include <new>

namespace quillon::kit {

std::size_t Bitmap::rowStride() const {
    if (width <= 0 || bitsPerPixel <= 0) return 0;
    // The product is taken in 64 bits so that a large width cannot overflow it. Ten pixels of 24
    // bits are 240 bits, which round up to 8 words, or 32 bytes.
    const std::int64_t bits = std::int64_t{width} * bitsPerPixel;
    return static_cast<std::size_t>((bits + 31) / 32 * 4);
}

bool Bitmap::allocatePixels() {
    if (checkImageSize(width, height, bitsPerPixel) != KitStatus::ok) return false;
    try {
        pixels.assign(pixelBytes(), 0);
    } catch (const std::bad_alloc&) {
        pixels = {};
        return false;
    }
    return true;
}

void Bitmap::releasePixels() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels);
}

std::span<std::uint8_t> Bitmap::row(std::int32_t y) {
    // Nothing checks y here: it must lie within the height, with the pixels allocated.
    return std::span<std::uint8_t>(pixels).subspan(static_cast<std::size_t>(y) * rowStride(), rowStride());
}

std::span<const std::uint8_t> Bitmap::row(std::int32_t y) const {
    return std::span<const std::uint8_t>(pixels).subspan(static_cast<std::size_t>(y) * rowStride(), rowStride());
}

} // namespace quillon::kit
