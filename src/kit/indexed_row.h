// Palette indexes packed 1, 2, 4 or 8 bits a pixel into a row, the first pixel in the
// most significant bits of its byte, as a Bitmap's rows and most files hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillon::kit {

// Sets pixel `x` of `row` to `index`; `bitsPerPixel` is 1, 4 or 8 (a Bitmap's depths).
inline void putIndex(std::span<std::uint8_t> row, std::int32_t x, int bitsPerPixel, unsigned index) {
    const auto at = static_cast<std::size_t>(x);
    switch (bitsPerPixel) {
    case 1: {
        const auto bit = static_cast<std::uint8_t>(0x80u >> (at % 8));
        row[at / 8] = static_cast<std::uint8_t>((index & 1) ? row[at / 8] | bit : row[at / 8] & ~bit);
        break;
    }
    case 4: {
        std::uint8_t& pair = row[at / 2];
        pair = static_cast<std::uint8_t>(at % 2 == 0 ? (pair & 0x0F) | ((index & 0x0F) << 4)
                                                     : (pair & 0xF0) | (index & 0x0F));
        break;
    }
    default:
        row[at] = static_cast<std::uint8_t>(index);
        break;
    }
}

// Pixel `x` of a row packed `bitsPerPixel` (1, 2, 4 or 8) bits a pixel.
inline unsigned packedIndexAt(std::span<const std::uint8_t> row, std::size_t x, unsigned bitsPerPixel) {
    const std::size_t bit = x * bitsPerPixel;
    return (row[bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1u << bitsPerPixel) - 1);
}

// Bit `x` of a row of bits, most significant bit first.
inline unsigned bitAt(std::span<const std::uint8_t> bits, std::size_t x) {
    return packedIndexAt(bits, x, 1);
}

} // namespace quillon::kit
