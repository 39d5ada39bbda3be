// Reads IBM KIPS images: a 32-byte header ("DFIMAG00", height, width), rows of index
// bytes from the top down, and the palette in a companion file of the same name with
// the extension "pal" (256 entries of red, blue, green and one unused byte).
#include "host/paths.h"
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <string>

namespace quillon::kit {
namespace {

constexpr std::string_view kSignature = "DFIMAG00";
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPaletteEntrySize = 4;
constexpr int kKipsDepth = 8;

struct KipsDecode {
    std::string companionName; // the file that holds the palette
};

// The image name with the text after the last dot of its file name part replaced by
// "pal", or with ".pal" appended when that part has no dot.
std::string companionNameFor(std::string_view imageName) {
    const std::size_t dot = lastDotInFileNamePart(imageName);
    if (dot == std::string_view::npos) return std::string(imageName) + ".pal";
    return std::string(imageName.substr(0, dot + 1)) + "pal";
}

KitStatus readKipsHeader(std::string_view fileName, const ImageHandle& file, KipsDecode& decode, Bitmap& bitmap) {
    ByteReader in(file.bytes);
    const auto signature = in.bytes(kSignature.size());
    const std::uint16_t height = in.u16le();
    const std::uint16_t width = in.u16le();
    if (in.pastEnd() || file.bytes.size() < kHeaderSize) return KitStatus::truncated;
    if (!std::equal(signature.begin(), signature.end(), kSignature.begin())) return KitStatus::badSignature;
    if (width == 0 || height == 0) return KitStatus::badHeader;
    if (const KitStatus size = checkImageSize(width, height, kKipsDepth); size != KitStatus::ok) return size;
    if (file.bytes.size() - kHeaderSize < std::size_t{width} * height) return KitStatus::truncated;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = kKipsDepth;
    decode.companionName = companionNameFor(fileName);
    return KitStatus::ok;
}

KitStatus readKipsPalette(const KipsDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    if (!file.readCompanion) return KitStatus::noCompanionPalette;
    const std::optional<std::string> companion = file.readCompanion(decode.companionName);
    if (!companion) return KitStatus::noCompanionPalette;
    const ImageHandle palette = imageHandle(*companion);
    if (palette.bytes.size() < kPaletteSize * kPaletteEntrySize) return KitStatus::truncated;
    ByteReader in(palette.bytes);
    for (Rgb& colour : bitmap.palette) {
        colour.red = in.u8();
        colour.blue = in.u8();
        colour.green = in.u8();
        in.u8();
    }
    return KitStatus::ok;
}

// The header read found every row inside the file.
KitStatus readKipsPixels(const KipsDecode&, const ImageHandle& file, Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.width);
    copyStoredRows(file, kHeaderSize, width, width, RowOrder::topDown, bitmap);
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kKipsCodec = readerCodec<KipsDecode, &readKipsHeader, &readKipsPalette, &readKipsPixels>();

} // namespace quillon::kit
