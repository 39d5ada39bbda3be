// Sample values brought to the 8 bits of a Bitmap's colours.
#pragma once

#include <cstdint>

namespace quillon::kit {

// A sample scaled from 0..maxValue to 0..255, rounded; values above maxValue give 255.
constexpr std::uint8_t scaleSample(std::uint32_t value, std::uint32_t maxValue) {
    if (value >= maxValue) return 255;
    return static_cast<std::uint8_t>((value * 255 + maxValue / 2) / maxValue);
}

// A 16-bit sample brought to 8 bits, rounded.
constexpr std::uint8_t reduceSample16(std::uint32_t value) {
    return static_cast<std::uint8_t>((value * 255 + 32767) / 65535);
}

// An 8-bit sample of opacity `alpha` laid over white, rounded.
constexpr std::uint8_t overWhite(std::uint32_t sample, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((sample * alpha + 255 * (255 - alpha) + 127) / 255);
}

// A sample premultiplied by its opacity `alpha` (both of 0..maxValue) laid over white:
// un-premultiplied (sample × max / alpha) and laid over white as overWhite does, with
// no rounding between the two steps, which leaves sample + (max - alpha). A sample
// above its alpha, which premultiplied data cannot hold, counts as the alpha.
constexpr std::uint32_t premultipliedOverWhite(std::uint32_t sample, std::uint32_t alpha, std::uint32_t maxValue) {
    if (alpha > maxValue) alpha = maxValue;
    return (sample < alpha ? sample : alpha) + (maxValue - alpha);
}

} // namespace quillon::kit
