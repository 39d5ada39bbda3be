// Reads binary Portable greymaps (P5) with samples of up to 8 bits as 8-bit images
// whose palette is the grey ramp of the file's largest sample value.
#include "kit/bitmap_rows.h"
#include "kit/palette_fill.h"
#include "kit/pnm_header.h"
#include "kit/reader_codec.h"

namespace quillon::kit {
namespace {

constexpr int kGreyDepth = 8;

KitStatus readGreymapHeader(std::string_view, const ImageHandle& file, PnmHeader& header, Bitmap& bitmap) {
    if (const KitStatus status = readPnmHeader(file.bytes, '5', 1, header); status != KitStatus::ok) return status;
    bitmap.width = static_cast<std::int32_t>(header.width);
    bitmap.height = static_cast<std::int32_t>(header.height);
    bitmap.bitsPerPixel = kGreyDepth;
    return KitStatus::ok;
}

KitStatus readGreymapPalette(const PnmHeader& header, const ImageHandle&, Bitmap& bitmap) {
    fillGreyRamp(bitmap.palette, header.maxValue);
    return KitStatus::ok;
}

// The header read found every row inside the file.
KitStatus readGreymapPixels(const PnmHeader& header, const ImageHandle& file, Bitmap& bitmap) {
    copyStoredRows(file.bytes.subspan(header.dataOffset), header.width, header.width, RowOrder::topDown, bitmap);
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kGreymapCodec =
    readerCodec<PnmHeader, &readGreymapHeader, &readGreymapPalette, &readGreymapPixels>();

} // namespace quillon::kit
