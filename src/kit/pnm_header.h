// The text header shared by the binary Portable greymap (P5) and pixmap (P6): magic,
// width, height and largest sample value, separated by blanks and comments.
#pragma once

#include "kit/kit_status.h"

#include <cstdint>
#include <span>

namespace quillon::kit {

constexpr std::uint32_t kMaxEightBitSample = 255;
constexpr std::uint32_t kMaxSixteenBitSample = 65535;

struct PnmHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t maxValue = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t sampleBytes = 1; // 2, big-endian, for a largest value above 255
};

// Reads the header of a file that starts with 'P' and `magicDigit`. A largest sample
// value above `largestAccepted` (at most 65535) is refused as unsupportedVariant; the
// dimensions are checked against the kit's limits and the data against the file's
// length (`samplesPerPixel` samples a pixel).
KitStatus readPnmHeader(std::span<const std::uint8_t> bytes, char magicDigit, int samplesPerPixel, PnmHeader& header,
                        std::uint32_t largestAccepted = kMaxEightBitSample);

} // namespace quillon::kit
