// Reads binary Portable greymaps (P5) with samples of up to 8 bits as 8-bit images
// whose palette is the grey ramp of the file's largest sample value.
#include "kit/format_codecs.h"
#include "kit/pnm_header.h"

#include <algorithm>

namespace quillon::kit {
namespace {

constexpr int kGreyDepth = 8;

KitStatus readGreymapHeader(std::string_view, const ImageHandle& file, Bitmap& bitmap) {
    PnmHeader header;
    if (const KitStatus status = readPnmHeader(file.bytes, '5', 1, header); status != KitStatus::ok)
        return status;
    bitmap.width = static_cast<std::int32_t>(header.width);
    bitmap.height = static_cast<std::int32_t>(header.height);
    bitmap.bitsPerPixel = kGreyDepth;
    bitmap.kitHeader.pixelOffset = header.dataOffset;
    bitmap.kitHeader.maxValue = header.maxValue;
    return KitStatus::ok;
}

KitStatus readGreymapPalette(const ImageHandle&, Bitmap& bitmap) {
    for (std::uint32_t i = 0; i < kPaletteSize; ++i) {
        const std::uint8_t grey = scaleSample(i, bitmap.kitHeader.maxValue);
        bitmap.palette[i] = Rgb{grey, grey, grey};
    }
    return KitStatus::ok;
}

KitStatus readGreymapPixels(const ImageHandle& file, Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.width);
    const std::size_t offset = bitmap.kitHeader.pixelOffset;
    if (file.bytes.size() < offset || file.bytes.size() - offset < width * bitmap.height)
        return KitStatus::truncated;
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        const auto source =
            file.bytes.subspan(offset + static_cast<std::size_t>(top) * width, width);
        std::copy(source.begin(), source.end(), bitmap.row(bitmap.height - 1 - top).begin());
    }
    return KitStatus::ok;
}

} // namespace

const FormatCodec kGreymapCodec{&readGreymapHeader, &readGreymapPalette, &readGreymapPixels};

} // namespace quillon::kit
