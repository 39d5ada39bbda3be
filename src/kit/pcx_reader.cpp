// Reads PC Paintbrush (PCX) images of versions 0 to 5, run-length encoded: 1 bit;
// 2 to 4 one-bit planes and 2 or 4 packed bits, as 4 bits with the 16-colour header
// palette; 8 bits with the 256-colour palette at the end of the file; three 8-bit
// planes (red, green, blue) as 24 bits, a fourth plane (alpha) dropped.
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/indexed_row.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <vector>

namespace quillon::kit {
namespace {

// Turns a PCX file into a bitmap in three steps that share one PcxLayout. The header step must
// come first: it classifies the image, checks the sizes and fixes where the run-length data ends.
// The palette and pixel steps take their offsets from that result without checking them again.
// Pixels then pass through one buffer holding a single row of all planes, which is expanded from
// runs and rearranged into the bitmap's row order.
constexpr std::uint8_t kManufacturer = 0x0A;
constexpr std::uint8_t kRunLengthEncoding = 1;
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kHeaderPaletteOffset = 16;
constexpr std::size_t kHeaderPaletteEntries = 16;
constexpr std::uint8_t kEndPaletteMarker = 0x0C;
constexpr std::size_t kEndPaletteSize = 1 + 256 * 3; // the marker and 256 colours
constexpr std::uint8_t kRunFlags = 0xC0;
constexpr std::uint8_t kRunCount = 0x3F;

// Versions 0 (2.5) and 3 (2.8 without palette) carry no header palette.
constexpr bool versionHasPalette(int version) {
    return version == 2 || version == 4 || version == 5;
}

// The 16 colours of the standard EGA palette, for images without a palette of their own.
constexpr std::array<Rgb, kHeaderPaletteEntries> kDefaultPalette{{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// How the samples lie in the file; the bitmap's depth is kept apart, since planar and packed both
// end up as 4 bits.
enum class Layout { mono, planar, packed, indexed, trueColour };

struct PcxLayout {
    int version = 0;
    int bitsPerPlane = 0;
    int planes = 0;
    // Counts the bytes of one plane's row, padding included, so a full row takes this times
    // `planes`.
    std::size_t bytesPerLine = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    Layout layout = Layout::mono;
    int depth = 0;
    std::size_t dataEnd = 0; // where the run-length data ends
};

// The output of `count` bytes of run-length data is at most this many bytes.
std::uint64_t mostDecodedFrom(std::uint64_t count) {
    // The densest coding is a two-byte pair giving 63 bytes; an odd byte left over can add one
    // literal. Five bytes thus give at most 2 * 63 + 1 = 127.
    return count / 2 * kRunCount + count % 2;
}

KitStatus parseLayout(std::span<const std::uint8_t> bytes, PcxLayout& pcx) {
    ByteReader in(bytes);
    const std::uint8_t manufacturer = in.u8();
    pcx.version = in.u8();
    const std::uint8_t encoding = in.u8();
    pcx.bitsPerPlane = in.u8();
    const std::int64_t xMin = in.u16le();
    const std::int64_t yMin = in.u16le();
    const std::int64_t xMax = in.u16le();
    const std::int64_t yMax = in.u16le();
    // Skips the header palette, which readPcxPalette reads later.
    in.seek(65);
    pcx.planes = in.u8();
    pcx.bytesPerLine = in.u16le();
    // One check after the last field covers all the reads above, so no value is judged before it
    // is known to come from the file.
    if (in.pastEnd()) return KitStatus::truncated;
    if (manufacturer != kManufacturer) return KitStatus::badSignature;
    if (pcx.version != 0 && pcx.version != 2 && pcx.version != 3 && pcx.version != 4 && pcx.version != 5)
        return KitStatus::badHeader;
    if (encoding == 0) return KitStatus::unsupportedVariant; // raw data: no ZSoft variant
    if (encoding != kRunLengthEncoding) return KitStatus::badHeader;
    if (xMax < xMin || yMax < yMin) return KitStatus::badHeader;
    // Both corners belong to the picture: 0 to 639 is 640 columns, and equal corners give one
    // pixel.
    pcx.width = xMax - xMin + 1;
    pcx.height = yMax - yMin + 1;

    const int bits = pcx.bitsPerPlane;
    const int planes = pcx.planes;
    if ((bits != 1 && bits != 2 && bits != 4 && bits != 8) || planes < 1 || planes > 4) return KitStatus::badHeader;
    if (bits == 1 && planes == 1) {
        pcx.layout = Layout::mono;
        pcx.depth = 1;
    } else if (bits == 1) {
        // Four planes give indexes up to 15, so 4 bits hold any of these; two or three planes use
        // just the low indexes.
        pcx.layout = Layout::planar;
        pcx.depth = 4;
    } else if (bits < 8 && planes == 1) {
        pcx.layout = Layout::packed;
        pcx.depth = 4;
    } else if (bits == 8 && planes == 1) {
        pcx.layout = Layout::indexed;
        pcx.depth = 8;
    } else if (bits == 8 && planes >= 3) {
        pcx.layout = Layout::trueColour;
        pcx.depth = 24;
    } else {
        return KitStatus::unsupportedVariant; // several planes of 2 or 4 bits, two of 8
    }
    if (const KitStatus size = checkImageSize(pcx.width, pcx.height, pcx.depth); size != KitStatus::ok) return size;
    // A plane's row may be padded but not too short, because convertLine reads `width` pixels from
    // it unchecked. Ten 1-bit pixels need 2 bytes: 16 bits cover 10, 8 do not.
    if (pcx.bytesPerLine * 8 < static_cast<std::uint64_t>(pcx.width) * bits) return KitStatus::badHeader;

    pcx.dataEnd = bytes.size();
    if (pcx.layout == Layout::indexed) {
        // Tested before the subtraction below, which would wrap round on a shorter file.
        if (bytes.size() < kHeaderSize + kEndPaletteSize) return KitStatus::truncated;
        pcx.dataEnd = bytes.size() - kEndPaletteSize;
        if (bytes[pcx.dataEnd] != kEndPaletteMarker) return KitStatus::badData;
    }
    // Keeps the unsigned subtraction below, and the one in readPcxPixels, from wrapping.
    if (pcx.dataEnd < kHeaderSize) return KitStatus::truncated;
    const std::uint64_t decoded = std::uint64_t{pcx.bytesPerLine} * static_cast<std::uint64_t>(planes * pcx.height);
    // Refuses a file that could not fill the picture even at the best compression. For 80 bytes
    // per line, 4 planes and 480 rows, 153600 bytes are needed, so at least 4878 bytes of data.
    // Passing is no proof of enough data; fill still checks.
    if (mostDecodedFrom(pcx.dataEnd - kHeaderSize) < decoded) return KitStatus::truncated;
    return KitStatus::ok;
}

KitStatus readPcxHeader(std::string_view, const ImageHandle& file, PcxLayout& pcx, Bitmap& bitmap) {
    if (const KitStatus status = parseLayout(file.bytes, pcx); status != KitStatus::ok) return status;
    // The corners are 16-bit values, so neither side exceeds 65536 and the casts lose nothing.
    bitmap.width = static_cast<std::int32_t>(pcx.width);
    bitmap.height = static_cast<std::int32_t>(pcx.height);
    bitmap.bitsPerPixel = pcx.depth;
    return KitStatus::ok;
}

KitStatus readPcxPalette(const PcxLayout& pcx, const ImageHandle& file, Bitmap& bitmap) {
    bitmap.palette = Palette{};
    if (pcx.layout == Layout::trueColour) return KitStatus::ok;
    const bool endPalette = pcx.layout == Layout::indexed;
    // The end palette's colours start one byte after its marker, which parseLayout has already
    // checked.
    ByteReader in(file.bytes, endPalette ? pcx.dataEnd + 1 : kHeaderPaletteOffset);
    const std::size_t entries = endPalette ? kPaletteSize : kHeaderPaletteEntries;
    bool anyColour = false;
    for (std::size_t i = 0; i < entries; ++i) {
        Rgb& colour = bitmap.palette[i];
        colour.red = in.u8();
        colour.green = in.u8();
        colour.blue = in.u8();
        anyColour = anyColour || colour != Rgb{};
    }
    if (in.pastEnd()) return KitStatus::truncated;
    // An end palette is kept even when wholly black; a header palette needs both a colour other
    // than black and a version that carries one.
    if (endPalette || (anyColour && versionHasPalette(pcx.version))) return KitStatus::ok;
    // No header palette (or one left all black): black and white, or the EGA colours.
    bitmap.palette = Palette{};
    if (pcx.layout == Layout::mono)
        setBilevel(bitmap.palette, SetBit::white);
    else
        std::copy(kDefaultPalette.begin(), kDefaultPalette.end(), bitmap.palette.begin());
    return KitStatus::ok;
}

// The bytes of run-length data: a byte with both top bits set repeats the next byte
// (its low six bits) times; any other byte stands for itself.
class RunLengthBytes {
  public:
    // Keeps a view, not a copy, so the file's bytes must outlive this object.
    RunLengthBytes(std::span<const std::uint8_t> data) : in_(data) {}

    // Counts bytes consumed from the start of the data, not of the file; a run still being handed
    // out is already counted.
    std::size_t position() const { return in_.position(); }

    // Fills `target`; false when the data ends first.
    bool fill(std::span<std::uint8_t> target) {
        for (std::uint8_t& byte : target) {
            // A loop rather than a single test, because a run of length zero (0xC0) yields nothing
            // and the next code must be read.
            while (left_ == 0) {
                const std::uint8_t code = in_.u8();
                if ((code & kRunFlags) == kRunFlags) {
                    // 0xC3 0x07 gives three bytes of 7. A literal of 0xC0 or more has to be
                    // written as a run of one, such as 0xC1 0xC5.
                    left_ = code & kRunCount;
                    value_ = in_.u8();
                } else {
                    left_ = 1;
                    value_ = code;
                }
                if (in_.pastEnd()) return false;
            }
            --left_;
            byte = value_;
        }
        return true;
    }

  private:
    ByteReader in_;
    std::uint8_t value_ = 0;
    // What remains of the current run survives between calls to fill, so a run may cross from one
    // plane or row into the next.
    int left_ = 0;
};

// `line` holds the planes of one row one after the other, each `bytesPerLine` long; padding after
// the last pixel is not carried over.
void convertLine(const PcxLayout& pcx, std::span<const std::uint8_t> line, std::span<std::uint8_t> target) {
    const auto width = static_cast<std::int32_t>(pcx.width);
    const std::size_t perLine = pcx.bytesPerLine;
    switch (pcx.layout) {
    case Layout::mono:
        std::copy_n(line.begin(), (static_cast<std::size_t>(width) + 7) / 8, target.begin());
        break;
    case Layout::planar:
        for (std::int32_t x = 0; x < width; ++x) {
            // Plane 0 gives the lowest bit: set bits in planes 0 and 2 make index 1 + 4 = 5.
            unsigned index = 0;
            for (int p = 0; p < pcx.planes; ++p)
                index |= bitAt(line.subspan(p * perLine, perLine), static_cast<std::size_t>(x)) << p;
            putIndex(target, x, 4, index);
        }
        break;
    case Layout::packed: {
        const auto bits = static_cast<unsigned>(pcx.bitsPerPlane);
        for (std::int32_t x = 0; x < width; ++x)
            putIndex(target, x, 4, packedIndexAt(line, static_cast<std::size_t>(x), bits));
        break;
    }
    case Layout::indexed:
        std::copy_n(line.begin(), width, target.begin());
        break;
    case Layout::trueColour:
        for (std::int32_t x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(x);
            // The bitmap stores blue first, so the third plane is read first. A fourth plane stays
            // unread here.
            target[at * 3] = line[2 * perLine + at];
            target[at * 3 + 1] = line[perLine + at];
            target[at * 3 + 2] = line[at];
        }
        break;
    }
}

KitStatus readPcxPixels(const PcxLayout& pcx, const ImageHandle& file, Bitmap& bitmap) {
    RunLengthBytes data(file.bytes.subspan(kHeaderSize, pcx.dataEnd - kHeaderSize));
    ReadBehind behind(file, kHeaderSize);
    // Sized for all planes, even a dropped alpha plane, whose bytes must still be decoded to keep
    // the next row in step.
    std::vector<std::uint8_t> line(pcx.bytesPerLine * static_cast<std::size_t>(pcx.planes));
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        if (!data.fill(line)) return KitStatus::truncated;
        convertLine(pcx, line, rowFromTop(bitmap, top));
        // Adds the header back to turn a position in the data into one in the file.
        behind.passed(kHeaderSize + data.position());
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kPcxCodec = readerCodec<PcxLayout, &readPcxHeader, &readPcxPalette, &readPcxPixels>();

} // namespace quillon::kit
