// Reads IBM KIPS images: a 32-byte header ("DFIMAG00", height, width), rows of index
// bytes from the top down, and the palette in a companion file of the same name with
// the extension "pal" (256 entries of red, blue, green and one unused byte).
#include "host/paths.h"
#include "kit/byte_reader.h"
#include "kit/format_codecs.h"
#include "kit/kit_limits.h"

#include <algorithm>

namespace quillon::kit {
namespace {

constexpr std::string_view kSignature = "DFIMAG00";
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPaletteEntrySize = 4;
constexpr int kKipsDepth = 8;

// The image name with the text after the last dot of its file name part replaced by
// "pal", or with ".pal" appended when that part has no dot.
std::string companionNameFor(std::string_view imageName) {
    const std::size_t dot = lastDotInFileNamePart(imageName);
    if (dot == std::string_view::npos) return std::string(imageName) + ".pal";
    return std::string(imageName.substr(0, dot + 1)) + "pal";
}

KitStatus readKipsHeader(std::string_view fileName, const ImageHandle& file, Bitmap& bitmap) {
    ByteReader in(file.bytes);
    const auto signature = in.bytes(kSignature.size());
    const std::uint16_t height = in.u16le();
    const std::uint16_t width = in.u16le();
    if (in.pastEnd() || file.bytes.size() < kHeaderSize) return KitStatus::truncated;
    if (!std::equal(signature.begin(), signature.end(), kSignature.begin()))
        return KitStatus::badSignature;
    if (width == 0 || height == 0) return KitStatus::badHeader;
    if (const KitStatus size = checkImageSize(width, height, kKipsDepth); size != KitStatus::ok)
        return size;
    if (file.bytes.size() - kHeaderSize < std::size_t{width} * height) return KitStatus::truncated;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = kKipsDepth;
    bitmap.kitHeader.pixelOffset = kHeaderSize;
    bitmap.kitHeader.companionName = companionNameFor(fileName);
    return KitStatus::ok;
}

KitStatus readKipsPalette(const ImageHandle& file, Bitmap& bitmap) {
    if (!file.readCompanion) return KitStatus::noCompanionPalette;
    const std::optional<std::string> companion = file.readCompanion(bitmap.kitHeader.companionName);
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

KitStatus readKipsPixels(const ImageHandle& file, Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.width);
    if (file.bytes.size() < kHeaderSize || file.bytes.size() - kHeaderSize < width * bitmap.height)
        return KitStatus::truncated;
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        const auto source =
            file.bytes.subspan(kHeaderSize + static_cast<std::size_t>(top) * width, width);
        std::copy(source.begin(), source.end(), bitmap.row(bitmap.height - 1 - top).begin());
    }
    return KitStatus::ok;
}

} // namespace

const FormatCodec kKipsCodec{&readKipsHeader, &readKipsPalette, &readKipsPixels};

} // namespace quillon::kit
