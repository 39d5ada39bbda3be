// Reads binary Portable pixmaps (P6) with samples of up to 8 bits as 24-bit images.
#include "kit/bitmap_rows.h"
#include "kit/pnm_header.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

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

// The header read found every row inside the file.
KitStatus readPixmapPixels(const PnmHeader& header, const ImageHandle& file, Bitmap& bitmap) {
    const std::size_t rowBytes = std::size_t{header.width} * kSamples;
    const std::uint32_t maxValue = header.maxValue;
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        const auto source = file.bytes.subspan(header.dataOffset + static_cast<std::size_t>(top) * rowBytes, rowBytes);
        const auto target = rowFromTop(bitmap, top);
        for (std::size_t x = 0; x < rowBytes; x += kSamples) {
            target[x] = scaleSample(source[x + 2], maxValue);     // blue
            target[x + 1] = scaleSample(source[x + 1], maxValue); // green
            target[x + 2] = scaleSample(source[x], maxValue);     // red
        }
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kPixmapCodec = readerCodec<PnmHeader, &readPixmapHeader, nullptr, &readPixmapPixels>();

} // namespace quillon::kit
