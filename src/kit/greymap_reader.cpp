// Reads binary Portable greymaps (P5) as 8-bit images: samples of up to 8 bits as
// indexes into the grey ramp of the file's largest sample value, 16-bit samples
// (big-endian, a largest value above 255) scaled to 8 bits over a ramp of 256 greys.
#include "kit/bitmap_rows.h"
#include "kit/palette_fill.h"
#include "kit/pnm_header.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

namespace quillon::kit {
namespace {

constexpr int kGreyDepth = 8;

KitStatus readGreymapHeader(std::string_view, const ImageHandle& file, PnmHeader& header, Bitmap& bitmap) {
    if (const KitStatus status = readPnmHeader(file.bytes, '5', 1, header, kMaxSixteenBitSample);
        status != KitStatus::ok)
        return status;
    bitmap.width = static_cast<std::int32_t>(header.width);
    bitmap.height = static_cast<std::int32_t>(header.height);
    bitmap.bitsPerPixel = kGreyDepth;
    return KitStatus::ok;
}

KitStatus readGreymapPalette(const PnmHeader& header, const ImageHandle&, Bitmap& bitmap) {
    fillGreyRamp(bitmap.palette, header.sampleBytes == 2 ? kMaxEightBitSample : header.maxValue);
    return KitStatus::ok;
}

// The header read found every row inside the file.
KitStatus readGreymapPixels(const PnmHeader& header, const ImageHandle& file, Bitmap& bitmap) {
    if (header.sampleBytes == 1) {
        copyStoredRows(file, header.dataOffset, header.width, header.width, RowOrder::topDown, bitmap);
        return KitStatus::ok;
    }
    const auto data = file.bytes.subspan(header.dataOffset);
    const std::size_t rowBytes = std::size_t{header.width} * 2;
    ReadBehind behind(file, header.dataOffset);
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        const auto row = data.subspan(static_cast<std::size_t>(top) * rowBytes, rowBytes);
        const auto target = rowFromTop(bitmap, top);
        for (std::uint32_t x = 0; x < header.width; ++x)
            target[x] = scaleSample(std::uint32_t{row[2 * x]} << 8 | row[2 * x + 1], header.maxValue);
        behind.passed(header.dataOffset + static_cast<std::size_t>(top + 1) * rowBytes);
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kGreymapCodec =
    readerCodec<PnmHeader, &readGreymapHeader, &readGreymapPalette, &readGreymapPixels>();

} // namespace quillon::kit
