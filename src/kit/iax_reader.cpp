// Reads IBM Image Access eXecutive raw images: no header, rows of 512 grey bytes
// from the top down, as many rows as the file holds whole.
#include "kit/bitmap_rows.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/reader_codec.h"

namespace quillon::kit {
namespace {

constexpr std::size_t kIaxWidth = 512;
constexpr int kIaxDepth = 8;

// The file's length gives everything: the decode has nothing to keep.
struct IaxDecode {};

KitStatus readIaxHeader(std::string_view, const ImageHandle& file, IaxDecode&, Bitmap& bitmap) {
    const std::size_t length = file.bytes.size();
    if (length == 0 || length % kIaxWidth != 0) return KitStatus::badHeader;
    const std::size_t height = length / kIaxWidth;
    if (const KitStatus size = checkImageSize(kIaxWidth, static_cast<std::int64_t>(height), kIaxDepth);
        size != KitStatus::ok)
        return size;
    bitmap.width = static_cast<std::int32_t>(kIaxWidth);
    bitmap.height = static_cast<std::int32_t>(height);
    bitmap.bitsPerPixel = kIaxDepth;
    return KitStatus::ok;
}

KitStatus readIaxPalette(const IaxDecode&, const ImageHandle&, Bitmap& bitmap) {
    fillGreyRamp(bitmap.palette, 255);
    return KitStatus::ok;
}

KitStatus readIaxPixels(const IaxDecode&, const ImageHandle& file, Bitmap& bitmap) {
    copyStoredRows(file, 0, kIaxWidth, kIaxWidth, RowOrder::topDown, bitmap);
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kIaxCodec = readerCodec<IaxDecode, &readIaxHeader, &readIaxPalette, &readIaxPixels>();

} // namespace quillon::kit
