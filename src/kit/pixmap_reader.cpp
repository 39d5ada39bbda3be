// Reads binary Portable pixmaps (P6) with samples of up to 8 bits as 24-bit images.
#include "kit/format_codecs.h"
#include "kit/pnm_header.h"

namespace quillon::kit {
namespace {

constexpr int kColourDepth = 24;
constexpr std::size_t kSamples = 3;

KitStatus readPixmapHeader(std::string_view, const ImageHandle& file, Bitmap& bitmap) {
    PnmHeader header;
    if (const KitStatus status = readPnmHeader(file.bytes, '6', kSamples, header);
        status != KitStatus::ok)
        return status;
    bitmap.width = static_cast<std::int32_t>(header.width);
    bitmap.height = static_cast<std::int32_t>(header.height);
    bitmap.bitsPerPixel = kColourDepth;
    bitmap.kitHeader.pixelOffset = header.dataOffset;
    bitmap.kitHeader.maxValue = header.maxValue;
    return KitStatus::ok;
}

KitStatus readPixmapPalette(const ImageHandle&, Bitmap&) {
    return KitStatus::ok;
}

KitStatus readPixmapPixels(const ImageHandle& file, Bitmap& bitmap) {
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * kSamples;
    const std::size_t offset = bitmap.kitHeader.pixelOffset;
    const std::uint32_t maxValue = bitmap.kitHeader.maxValue;
    if (file.bytes.size() < offset || file.bytes.size() - offset < rowBytes * bitmap.height)
        return KitStatus::truncated;
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        const auto source =
            file.bytes.subspan(offset + static_cast<std::size_t>(top) * rowBytes, rowBytes);
        const auto target = bitmap.row(bitmap.height - 1 - top);
        for (std::size_t x = 0; x < rowBytes; x += kSamples) {
            target[x] = scaleSample(source[x + 2], maxValue);     // blue
            target[x + 1] = scaleSample(source[x + 1], maxValue); // green
            target[x + 2] = scaleSample(source[x], maxValue);     // red
        }
    }
    return KitStatus::ok;
}

} // namespace

const FormatCodec kPixmapCodec{&readPixmapHeader, &readPixmapPalette, &readPixmapPixels};

} // namespace quillon::kit
