// Writes an uncompressed bitmap with the 40-byte information header that OS/2 2.0 and
// Windows 3.0 share: file header, information header, palette, rows bottom-up.
#include "host/output_sink.h"
#include "kit/format_codecs.h"

#include <string>

namespace quillon::kit {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteEntrySize = 4;

void putU16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void putU32(std::string& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

} // namespace

KitStatus writeBitmapFile(OutputSink& out, const Bitmap& bitmap) {
    const int depth = bitmap.bitsPerPixel;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return KitStatus::cannotWrite;
    if (!bitmap.hasPixels()) return KitStatus::noPixelBuffer;
    const std::uint32_t paletteEntries = depth <= 8 ? 1u << depth : 0;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + paletteEntries * kPaletteEntrySize;
    const auto imageSize = static_cast<std::uint32_t>(bitmap.pixels.size());

    std::string head;
    head += "BM";
    putU32(head, pixelOffset + imageSize);
    putU32(head, 0); // reserved
    putU32(head, pixelOffset);
    putU32(head, kInfoHeaderSize);
    putU32(head, static_cast<std::uint32_t>(bitmap.width));
    putU32(head, static_cast<std::uint32_t>(bitmap.height));
    putU16(head, 1); // planes
    putU16(head, static_cast<std::uint32_t>(depth));
    putU32(head, 0); // no compression
    putU32(head, imageSize);
    putU32(head, 0); // horizontal resolution: not known
    putU32(head, 0); // vertical resolution
    putU32(head, 0); // colours used: all of the depth
    putU32(head, 0); // colours important: all
    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        const Rgb& colour = bitmap.palette[i];
        head += static_cast<char>(colour.blue);
        head += static_cast<char>(colour.green);
        head += static_cast<char>(colour.red);
        head += '\0';
    }
    const std::string_view rows(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size());
    if (!out.write(head) || !out.write(rows)) return KitStatus::writeFailed;
    return KitStatus::ok;
}

} // namespace quillon::kit
