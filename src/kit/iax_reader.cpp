// Reads IBM Image Access eXecutive raw images: no header, rows of 512 grey bytes
// from the top down, as many rows as the file holds whole.
#include "kit/format_codecs.h"
#include "kit/kit_limits.h"

#include <algorithm>

namespace quillon::kit {
namespace {

constexpr std::size_t kIaxWidth = 512;
constexpr int kIaxDepth = 8;

KitStatus readIaxHeader(std::string_view, const ImageHandle& file, Bitmap& bitmap) {
    const std::size_t length = file.bytes.size();
    if (length == 0 || length % kIaxWidth != 0) return KitStatus::badHeader;
    const std::size_t height = length / kIaxWidth;
    if (const KitStatus size =
            checkImageSize(kIaxWidth, static_cast<std::int64_t>(height), kIaxDepth);
        size != KitStatus::ok)
        return size;
    bitmap.width = static_cast<std::int32_t>(kIaxWidth);
    bitmap.height = static_cast<std::int32_t>(height);
    bitmap.bitsPerPixel = kIaxDepth;
    return KitStatus::ok;
}

KitStatus readIaxPalette(const ImageHandle&, Bitmap& bitmap) {
    for (std::size_t i = 0; i < kPaletteSize; ++i) {
        const auto grey = static_cast<std::uint8_t>(i);
        bitmap.palette[i] = Rgb{grey, grey, grey};
    }
    return KitStatus::ok;
}

KitStatus readIaxPixels(const ImageHandle& file, Bitmap& bitmap) {
    if (file.bytes.size() != kIaxWidth * static_cast<std::size_t>(bitmap.height))
        return KitStatus::truncated;
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        const auto source =
            file.bytes.subspan(static_cast<std::size_t>(top) * kIaxWidth, kIaxWidth);
        std::copy(source.begin(), source.end(), bitmap.row(bitmap.height - 1 - top).begin());
    }
    return KitStatus::ok;
}

} // namespace

const FormatCodec kIaxCodec{&readIaxHeader, &readIaxPalette, &readIaxPixels};

} // namespace quillon::kit
