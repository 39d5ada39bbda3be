// Reads Truevision Targa images of types 1, 2 and 3 and their run-length encoded forms
// 9, 10 and 11: colour-mapped 8-bit indexes (colour map entries of 15, 16, 24 or 32
// bits) as 8 bits; 15, 16, 24 and 32-bit true colour as 24 bits, alpha dropped; 8-bit
// grey, and 16-bit grey and alpha with the alpha laid over white, as 8 bits with a grey
// palette. Rows from the bottom or from the top, pixels from the left or from the right.
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

#include <algorithm>

namespace quillon::kit {
namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::uint8_t kRunLengthTypeBit = 8; // types 9, 10, 11 are 1, 2, 3 encoded
constexpr std::uint8_t kTopOriginBit = 0x20;
constexpr std::uint8_t kRightOriginBit = 0x10;
constexpr std::uint8_t kInterleaveBits = 0xC0;
constexpr std::uint8_t kAlphaBits = 0x0F; // the bits of a pixel that hold its alpha
constexpr std::uint8_t kRunPacketBit = 0x80;
constexpr std::uint8_t kPacketCount = 0x7F;
constexpr std::uint64_t kMostPixelsPerPacket = 128;

enum ImageType : std::uint8_t {
    kNoImage = 0,
    kColourMapped = 1,
    kTrueColour = 2,
    kGrey = 3,
    kHuffmanMapped = 32,
    kHuffmanQuadtreeMapped = 33,
};

struct TargaLayout {
    std::uint8_t kind = kNoImage; // 1, 2 or 3
    bool runLength = false;
    std::size_t mapFirst = 0;
    std::size_t mapLength = 0;
    std::size_t mapEntryBits = 0;
    std::size_t mapOffset = 0;
    std::size_t pixelBits = 0;
    std::size_t pixelOffset = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    bool rightToLeft = false;
    bool greyAlpha = false; // 16-bit grey pixels: grey, then alpha
    int depth = 0;

    std::size_t pixelBytes() const { return (pixelBits + 7) / 8; }
    std::size_t mapEntryBytes() const { return (mapEntryBits + 7) / 8; }
};

constexpr bool validColourBits(std::size_t bits) {
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

KitStatus parseLayout(std::span<const std::uint8_t> bytes, TargaLayout& tga) {
    ByteReader in(bytes);
    const std::size_t idLength = in.u8();
    const std::uint8_t mapType = in.u8();
    const std::uint8_t imageType = in.u8();
    tga.mapFirst = in.u16le();
    tga.mapLength = in.u16le();
    tga.mapEntryBits = in.u8();
    in.skip(4); // the screen origin
    tga.width = in.u16le();
    tga.height = in.u16le();
    tga.pixelBits = in.u8();
    const std::uint8_t descriptor = in.u8();
    if (in.pastEnd()) return KitStatus::truncated;

    // The file has no signature: the type fields stand for one.
    if (mapType > 1) return KitStatus::badSignature;
    if (imageType == kHuffmanMapped || imageType == kHuffmanQuadtreeMapped) return KitStatus::unsupportedVariant;
    tga.kind = imageType & ~kRunLengthTypeBit;
    tga.runLength = (imageType & kRunLengthTypeBit) != 0;
    if (imageType > 11 || (tga.kind != kColourMapped && tga.kind != kTrueColour && tga.kind != kGrey))
        return imageType == kNoImage ? KitStatus::badHeader : KitStatus::badSignature;
    if ((descriptor & kInterleaveBits) != 0) return KitStatus::unsupportedVariant;
    tga.topDown = (descriptor & kTopOriginBit) != 0;
    tga.rightToLeft = (descriptor & kRightOriginBit) != 0;

    if (mapType == 1 && (tga.mapLength == 0 || !validColourBits(tga.mapEntryBits))) return KitStatus::badHeader;
    if (mapType == 0) tga.mapLength = 0;
    switch (tga.kind) {
    case kColourMapped:
        if (mapType != 1) return KitStatus::badHeader;
        if (tga.pixelBits == 16) return KitStatus::unsupportedVariant; // indexes above 255
        if (tga.pixelBits != 8) return KitStatus::badHeader;
        tga.depth = 8;
        break;
    case kTrueColour:
        if (!validColourBits(tga.pixelBits)) return KitStatus::badHeader;
        tga.depth = 24;
        break;
    default: // grey, 8 bits, or 16 with a second byte that is alpha when the descriptor gives alpha bits
        if (tga.pixelBits != 8 && tga.pixelBits != 16) return KitStatus::badHeader;
        tga.greyAlpha = tga.pixelBits == 16 && (descriptor & kAlphaBits) != 0;
        tga.depth = 8;
        break;
    }
    if (const KitStatus size = checkImageSize(tga.width, tga.height, tga.depth); size != KitStatus::ok) return size;

    tga.mapOffset = kHeaderSize + idLength;
    tga.pixelOffset = tga.mapOffset + tga.mapLength * tga.mapEntryBytes();
    if (bytes.size() < tga.pixelOffset) return KitStatus::truncated;
    const std::uint64_t pixels = static_cast<std::uint64_t>(tga.width * tga.height);
    const std::uint64_t available = bytes.size() - tga.pixelOffset;
    if (tga.runLength) {
        const std::uint64_t packets = available / (1 + tga.pixelBytes());
        if (packets * kMostPixelsPerPacket < pixels) return KitStatus::truncated;
    } else if (available < pixels * tga.pixelBytes()) {
        return KitStatus::truncated;
    }
    return KitStatus::ok;
}

KitStatus readTargaHeader(std::string_view, const ImageHandle& file, TargaLayout& tga, Bitmap& bitmap) {
    if (const KitStatus status = parseLayout(file.bytes, tga); status != KitStatus::ok) return status;
    bitmap.width = static_cast<std::int32_t>(tga.width);
    bitmap.height = static_cast<std::int32_t>(tga.height);
    bitmap.bitsPerPixel = tga.depth;
    return KitStatus::ok;
}

std::uint8_t fiveBitsToEight(unsigned value) {
    return static_cast<std::uint8_t>((value * 255 + 15) / 31);
}

// One colour of `bits` bits: 15 and 16 are x-red-green-blue of five bits each, 24 and
// 32 blue, green, red (and alpha), all little-endian.
Rgb colourFrom(ByteReader& in, std::size_t bits) {
    if (bits <= 16) {
        const unsigned value = in.u16le();
        return Rgb{fiveBitsToEight((value >> 10) & 31), fiveBitsToEight((value >> 5) & 31),
                   fiveBitsToEight(value & 31)};
    }
    Rgb colour;
    colour.blue = in.u8();
    colour.green = in.u8();
    colour.red = in.u8();
    if (bits == 32) in.u8();
    return colour;
}

KitStatus readTargaPalette(const TargaLayout& tga, const ImageHandle& file, Bitmap& bitmap) {
    bitmap.palette = Palette{};
    if (tga.kind == kGrey) {
        fillGreyRamp(bitmap.palette, 255);
    } else if (tga.kind == kColourMapped) {
        // Entries stand for indexes mapFirst onwards; 8-bit indexes reach no further than 255.
        ByteReader in(file.bytes, tga.mapOffset);
        for (std::size_t k = 0; k < tga.mapLength && tga.mapFirst + k < kPaletteSize; ++k)
            bitmap.palette[tga.mapFirst + k] = colourFrom(in, tga.mapEntryBits);
        if (in.pastEnd()) return KitStatus::truncated;
    }
    return KitStatus::ok;
}

// Stores decoded pixels one after the other in the file's order into the Bitmap's rows.
class PixelPlacer {
  public:
    PixelPlacer(const TargaLayout& tga, Bitmap& bitmap) : tga_(tga), bitmap_(bitmap) {}

    bool done() const { return next_ >= total(); }

    // Reads one pixel from `in` and places it: truncated when the data ends first,
    // badData for an index outside the colour map.
    KitStatus place(ByteReader& in) {
        std::uint8_t index = 0;
        Rgb colour;
        if (tga_.depth == 8) {
            index = in.u8();
            if (tga_.pixelBits == 16) {
                const std::uint8_t alpha = in.u8();
                if (tga_.greyAlpha) index = overWhite(index, alpha);
            }
        } else {
            colour = colourFrom(in, tga_.pixelBits);
        }
        if (in.pastEnd()) return KitStatus::truncated;
        return put(index, colour) ? KitStatus::ok : KitStatus::badData;
    }

    bool put(std::uint8_t index, const Rgb& colour) {
        if (done()) return true; // a packet may run past the last pixel
        if (tga_.kind == kColourMapped && (index < tga_.mapFirst || index >= tga_.mapFirst + tga_.mapLength))
            return false;
        const auto width = static_cast<std::uint64_t>(tga_.width);
        auto x = static_cast<std::int32_t>(next_ % width);
        const auto stored = static_cast<std::int32_t>(next_ / width);
        ++next_;
        if (tga_.rightToLeft) x = bitmap_.width - 1 - x;
        const auto row = rowForStored(bitmap_, stored, tga_.topDown ? RowOrder::topDown : RowOrder::bottomUp);
        const auto at = static_cast<std::size_t>(x);
        if (tga_.depth == 8) {
            row[at] = index;
        } else {
            row[at * 3] = colour.blue;
            row[at * 3 + 1] = colour.green;
            row[at * 3 + 2] = colour.red;
        }
        return true;
    }

  private:
    std::uint64_t total() const { return static_cast<std::uint64_t>(tga_.width * tga_.height); }

    const TargaLayout& tga_;
    Bitmap& bitmap_;
    std::uint64_t next_ = 0;
};

KitStatus readTargaPixels(const TargaLayout& tga, const ImageHandle& file, Bitmap& bitmap) {
    ByteReader in(file.bytes, tga.pixelOffset);
    PixelPlacer placer(tga, bitmap);
    while (!placer.done()) {
        int count = 1;
        bool repeat = false;
        if (tga.runLength) {
            const std::uint8_t packet = in.u8();
            count = (packet & kPacketCount) + 1;
            repeat = (packet & kRunPacketBit) != 0;
        }
        if (in.pastEnd()) return KitStatus::truncated;
        const std::size_t start = in.position();
        for (int i = 0; i < count; ++i) {
            if (repeat) in.seek(start); // a run packet holds its pixel once
            if (const KitStatus status = placer.place(in); status != KitStatus::ok) return status;
        }
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kTargaCodec =
    readerCodec<TargaLayout, &readTargaHeader, &readTargaPalette, &readTargaPixels>();

} // namespace quillon::kit
