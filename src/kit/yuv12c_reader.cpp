// Reads M-Motion YUV12C video frames: a 16-byte header ("YUV12C", width, height) and
// rows from the top down, each a run of 6-byte groups that give four pixels: four
// 7-bit lumas and one shared 7-bit U and V, turned into 24-bit colour.
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <array>

namespace quillon::kit {
namespace {

constexpr std::string_view kSignature = "YUV12C";
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kWidthOffset = 12;
constexpr std::size_t kGroupBytes = 6;
constexpr std::int32_t kGroupPixels = 4;
constexpr int kYuvDepth = 24;

// One colour contribution of a chroma value: t(factor × chroma), the factor given in
// ten-thousandths, the fraction dropped toward zero. Indexed by the 7-bit value,
// whose 8-bit form (a 0 appended) is a signed number from -128 to 126.
using ChromaTable = std::array<int, 128>;

constexpr ChromaTable chromaTable(int factorTenThousandths) {
    ChromaTable table{};
    for (int seven = 0; seven < 128; ++seven) {
        const int chroma = seven < 64 ? seven * 2 : seven * 2 - 256;
        table[static_cast<std::size_t>(seven)] = factorTenThousandths * chroma / 10000;
    }
    return table;
}

constexpr ChromaTable kBlueFromU = chromaTable(14299);
constexpr ChromaTable kGreenFromU = chromaTable(-2715);
constexpr ChromaTable kGreenFromV = chromaTable(-5751);
constexpr ChromaTable kRedFromV = chromaTable(11275);

static_assert(kBlueFromU[2] == 5 && kGreenFromU[2] == -1, "U = 4 adds 5 to blue and takes 1 from green");
static_assert(kGreenFromV[64] == 73 && kRedFromV[64] == -144, "V = -128 adds 73 to green, takes 144 from red");

constexpr std::uint8_t clampToByte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

constexpr int bit(std::uint8_t byte, int position) {
    return (byte >> position) & 1;
}

// The header's size gives everything: the decode has nothing to keep.
struct YuvDecode {};

KitStatus readYuvHeader(std::string_view, const ImageHandle& file, YuvDecode&, Bitmap& bitmap) {
    if (file.bytes.size() < kHeaderSize) return KitStatus::truncated;
    if (!std::equal(kSignature.begin(), kSignature.end(), file.bytes.begin())) return KitStatus::badSignature;
    ByteReader in(file.bytes, kWidthOffset);
    const std::uint16_t width = in.u16le();
    const std::uint16_t height = in.u16le();
    if (width % kGroupPixels != 0) return KitStatus::widthNotMultipleOf4;
    if (width == 0 || height == 0) return KitStatus::badHeader;
    if (const KitStatus size = checkImageSize(width, height, kYuvDepth); size != KitStatus::ok) return size;
    const std::size_t rowBytes = std::size_t{width} / kGroupPixels * kGroupBytes;
    if (file.bytes.size() - kHeaderSize < rowBytes * height) return KitStatus::truncated;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = kYuvDepth;
    return KitStatus::ok;
}

// Four pixels, blue-green-red, from one group p0..p5.
void decodeGroup(std::span<const std::uint8_t> p, std::span<std::uint8_t> target) {
    const int lumaSeven[kGroupPixels] = {
        ((p[1] & 0x0F) << 3) | (p[0] >> 5),
        p[3] >> 1,
        ((p[2] & 0x0F) << 3) | (p[5] >> 5),
        p[4] >> 1,
    };
    const auto u =
        static_cast<std::size_t>((bit(p[1], 7) << 6) | (bit(p[1], 6) << 5) | (bit(p[0], 3) << 4) | (bit(p[0], 2) << 3) |
                                 (bit(p[2], 7) << 2) | (bit(p[2], 6) << 1) | bit(p[5], 3));
    const auto v =
        static_cast<std::size_t>((bit(p[1], 5) << 6) | (bit(p[1], 4) << 5) | (bit(p[0], 1) << 4) | (bit(p[0], 0) << 3) |
                                 (bit(p[2], 5) << 2) | (bit(p[2], 4) << 1) | bit(p[5], 1));
    for (int i = 0; i < kGroupPixels; ++i) {
        const int luma = lumaSeven[i] << 1;
        const std::size_t at = static_cast<std::size_t>(i) * 3;
        target[at] = clampToByte(luma + kBlueFromU[u]);
        target[at + 1] = clampToByte(luma + kGreenFromU[u] + kGreenFromV[v]);
        target[at + 2] = clampToByte(luma + kRedFromV[v]);
    }
}

// The header read found every row inside the file.
KitStatus readYuvPixels(const YuvDecode&, const ImageHandle& file, Bitmap& bitmap) {
    const std::size_t groups = static_cast<std::size_t>(bitmap.width / kGroupPixels);
    const std::size_t rowBytes = groups * kGroupBytes;
    ReadBehind behind(file, kHeaderSize);
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        behind.passed(kHeaderSize + static_cast<std::size_t>(top) * rowBytes);
        const auto source = file.bytes.subspan(kHeaderSize + static_cast<std::size_t>(top) * rowBytes, rowBytes);
        const auto target = rowFromTop(bitmap, top);
        for (std::size_t g = 0; g < groups; ++g)
            decodeGroup(source.subspan(g * kGroupBytes, kGroupBytes), target.subspan(g * kGroupPixels * 3));
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kYuv12cCodec = readerCodec<YuvDecode, &readYuvHeader, nullptr, &readYuvPixels>();

} // namespace quillon::kit
