// Colours of the spaces some formats store, brought to the 8-bit sRGB of a Bitmap.
#pragma once

#include "kit/bitmap.h"

#include <cstdint>

namespace quillon::kit {

// A CIE L*a*b* colour relative to the D50 white of ICC profiles (X 0.9642, Y 1,
// Z 0.8249), as sRGB: to XYZ, Bradford-adapted from D50 to the D65 white of sRGB,
// through the sRGB primaries to linear light, then the sRGB transfer curve; each
// channel is clamped to 0..1 and rounded to 8 bits. L* 100, a* 0, b* 0 is white.
Rgb labToSrgb(double lightness, double a, double b);

// CMYK inks of 0..maxValue (0 no ink) as RGB: each colour is
// (max - ink) × (max - black) / max², rounded to 8 bits.
Rgb cmykToRgb(std::uint32_t cyan, std::uint32_t magenta, std::uint32_t yellow, std::uint32_t black,
              std::uint32_t maxValue);

} // namespace quillon::kit
