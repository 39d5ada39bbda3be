// One image in memory: size, depth, the kit's header data, a palette of 256 colours,
// and the pixel rows bottom-up (row 0 is the bottom row), each padded to four bytes.
#pragma once

#include "kit/kit_header.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillon::kit {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr std::size_t kPaletteSize = 256;
using Palette = std::array<Rgb, kPaletteSize>;

struct Bitmap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0; // 1, 4, 8 or 24
    KitHeader kitHeader;
    Palette palette{};
    std::vector<std::uint8_t> pixels; // empty: no buffer

    // Bytes of one pixel row: width × bitsPerPixel bits rounded up to whole 32-bit words.
    std::size_t rowStride() const;
    std::size_t pixelBytes() const { return rowStride() * static_cast<std::size_t>(height < 0 ? 0 : height); }
    // rowStride × height bytes, zero-filled. False when there is no memory for them
    // or the size is not a valid one.
    bool allocatePixels();
    void releasePixels();
    bool hasPixels() const { return !pixels.empty() && pixels.size() == pixelBytes(); }

    // Row `y` of the buffer (0 is the bottom row of the image).
    std::span<std::uint8_t> row(std::int32_t y);
    std::span<const std::uint8_t> row(std::int32_t y) const;
};

} // namespace quillon::kit
