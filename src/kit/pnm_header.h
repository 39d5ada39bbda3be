// The text header shared by the binary Portable greymap (P5) and pixmap (P6): magic,
// width, height and largest sample value, separated by blanks and comments.
#pragma once

#include "kit/kit_status.h"

#include <cstdint>
#include <span>

namespace quillon::kit {

constexpr std::uint32_t kMaxEightBitSample = 255;

struct PnmHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t maxValue = 0;
    std::uint32_t dataOffset = 0;
};

// Reads the header of a file that starts with 'P' and `magicDigit`. Samples of more
// than 8 bits are refused as unsupportedVariant; the dimensions are checked against
// the kit's limits and the data against the file's length (`samplesPerPixel` bytes each).
KitStatus readPnmHeader(std::span<const std::uint8_t> bytes, char magicDigit, int samplesPerPixel,
                        PnmHeader& header);

// A sample scaled from 0..maxValue to 0..255, rounded; values above maxValue give 255.
constexpr std::uint8_t scaleSample(std::uint32_t value, std::uint32_t maxValue) {
    if (value >= maxValue) return 255;
    return static_cast<std::uint8_t>((value * 255 + maxValue / 2) / maxValue);
}

} // namespace quillon::kit
