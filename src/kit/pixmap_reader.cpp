// Reads binary Portable pixmaps (P6) with samples of up to 8 bits as 24-bit images.
#include "kit/bitmap_rows.h"
#include "kit/pnm_header.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

#include <array>

namespace quillon::kit {
namespace {

constexpr int kColourDepth = 24;
constexpr std::size_t kSamples = 3;

KitStatus readPixmapHeader(std::string_view, const ImageHandle& file, PnmHeader& header, Bitmap& bitmap) {
    if (const KitStatus status = readPnmHeader(file.bytes, '6', kSamples, header); status != KitStatus::ok)
        return status;
    bitmap.width = static_cast<std::int32_t>(header.width);
    bitmap.height = static_cast<std::int32_t>(header.height);
    bitmap.bitsPerPixel = kColourDepth;
    return KitStatus::ok;
}

// A row of red-green-blue samples as blue-green-red, each through `scale`.
void reverseSamples(const std::uint8_t* source, std::uint8_t* target, std::size_t rowBytes,
                    const std::array<std::uint8_t, 256>& scale) {
    for (std::size_t x = 0; x < rowBytes; x += kSamples) {
        const std::uint8_t red = scale[source[x]];
        target[x] = scale[source[x + 2]];
        target[x + 1] = scale[source[x + 1]];
        target[x + 2] = red;
    }
}

// The same for samples of 0..255, which stand as they are.
void reverseSamples(const std::uint8_t* source, std::uint8_t* target, std::size_t rowBytes) {
    for (std::size_t x = 0; x < rowBytes; x += kSamples) {
        const std::uint8_t red = source[x];
        target[x] = source[x + 2];
        target[x + 1] = source[x + 1];
        target[x + 2] = red;
    }
}

// The header read found every row inside the file.
KitStatus readPixmapPixels(const PnmHeader& header, const ImageHandle& file, Bitmap& bitmap) {
    const std::size_t rowBytes = std::size_t{header.width} * kSamples;
    const std::uint32_t maxValue = header.maxValue;
    // Every sample is one byte: its scaled value is looked up.
    std::array<std::uint8_t, 256> scale{};
    for (std::uint32_t v = 0; v < scale.size(); ++v)
        scale[v] = scaleSample(v, maxValue);
    ReadBehind behind(file, header.dataOffset);
    const std::uint8_t* source = file.bytes.data() + header.dataOffset;
    for (std::int32_t top = 0; top < bitmap.height; ++top, source += rowBytes) {
        std::uint8_t* target = rowFromTop(bitmap, top).data();
        if (maxValue == kMaxEightBitSample)
            reverseSamples(source, target, rowBytes);
        else
            reverseSamples(source, target, rowBytes, scale);
        behind.passed(header.dataOffset + static_cast<std::size_t>(top + 1) * rowBytes);
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kPixmapCodec = readerCodec<PnmHeader, &readPixmapHeader, nullptr, &readPixmapPixels>();

} // namespace quillon::kit
