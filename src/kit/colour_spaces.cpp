// L*a*b* and CMYK colours as sRGB. The L*a*b* matrices are worked out at compile time
// from the published constants: the ICC profile white (D50), the Bradford cone
// response, and the sRGB primaries and white (D65).
#include "kit/colour_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillon::kit {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

constexpr Vector times(const Matrix& m, const Vector& v) {
    Vector out{};
    for (int r = 0; r < 3; ++r)
        out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

constexpr Matrix times(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
    return out;
}

constexpr Matrix inverse(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix out{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The cofactor of (c, r), over the determinant.
            const int r1 = (c + 1) % 3;
            const int r2 = (c + 2) % 3;
            const int c1 = (r + 1) % 3;
            const int c2 = (r + 2) % 3;
            out[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return out;
}

// XYZ of a chromaticity with Y 1.
constexpr Vector fromChromaticity(double x, double y) {
    return Vector{x / y, 1.0, (1.0 - x - y) / y};
}

constexpr Vector kD50{0.9642, 1.0, 0.8249};
constexpr Vector kD65 = fromChromaticity(0.3127, 0.3290);

constexpr Matrix kBradford{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};

// XYZ seen under `from` to XYZ seen under `to`: scaled in the cone responses.
constexpr Matrix adaptation(const Vector& from, const Vector& to) {
    const Vector coneFrom = times(kBradford, from);
    const Vector coneTo = times(kBradford, to);
    Matrix scale{};
    for (int i = 0; i < 3; ++i)
        scale[i][i] = coneTo[i] / coneFrom[i];
    return times(inverse(kBradford), times(scale, kBradford));
}

// Linear sRGB to XYZ (D65): the primaries' XYZ as columns, scaled so that 1, 1, 1 is the white.
constexpr Matrix srgbToXyz() {
    const Vector red = fromChromaticity(0.64, 0.33);
    const Vector green = fromChromaticity(0.30, 0.60);
    const Vector blue = fromChromaticity(0.15, 0.06);
    const Matrix primaries{{{red[0], green[0], blue[0]}, {red[1], green[1], blue[1]}, {red[2], green[2], blue[2]}}};
    const Vector weight = times(inverse(primaries), kD65);
    Matrix out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r][c] = primaries[r][c] * weight[c];
    return out;
}

// XYZ relative to D50 to linear sRGB.
constexpr Matrix kD50XyzToLinearSrgb = times(inverse(srgbToXyz()), adaptation(kD50, kD65));

// The inverse of L*a*b*'s cube-root function, with its linear part near black.
constexpr double labInverse(double t) {
    constexpr double kDelta = 6.0 / 29.0;
    return t > kDelta ? t * t * t : 3.0 * kDelta * kDelta * (t - 4.0 / 29.0);
}

std::uint8_t encodeSrgb(double linear) {
    const double v = std::clamp(linear, 0.0, 1.0);
    const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
}

std::uint8_t inkToColour(std::uint64_t ink, std::uint64_t black, std::uint64_t maxValue) {
    const std::uint64_t square = maxValue * maxValue;
    const std::uint64_t left = (maxValue - std::min(ink, maxValue)) * (maxValue - std::min(black, maxValue));
    return static_cast<std::uint8_t>((left * 255 + square / 2) / square);
}

} // namespace

Rgb labToSrgb(double lightness, double a, double b) {
    const double fy = (lightness + 16.0) / 116.0;
    const Vector xyz{kD50[0] * labInverse(fy + a / 500.0), kD50[1] * labInverse(fy),
                     kD50[2] * labInverse(fy - b / 200.0)};
    const Vector linear = times(kD50XyzToLinearSrgb, xyz);
    return Rgb{encodeSrgb(linear[0]), encodeSrgb(linear[1]), encodeSrgb(linear[2])};
}

Rgb cmykToRgb(std::uint32_t cyan, std::uint32_t magenta, std::uint32_t yellow, std::uint32_t black,
              std::uint32_t maxValue) {
    if (maxValue == 0) return Rgb{255, 255, 255};
    return Rgb{inkToColour(cyan, black, maxValue), inkToColour(magenta, black, maxValue),
               inkToColour(yellow, black, maxValue)};
}

} // namespace quillon::kit
