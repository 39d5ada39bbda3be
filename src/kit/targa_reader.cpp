// Reads Truevision Targa images of types 1, 2 and 3 and their run-length encoded forms
// 9, 10 and 11: colour-mapped 8-bit indexes (colour map entries of 15, 16, 24 or 32
// bits) as 8 bits; 15, 16, 24 and 32-bit true colour as 24 bits, alpha dropped; 8-bit
// grey, and 16-bit grey and alpha with the alpha laid over white, as 8 bits with a grey
// palette. Rows from the bottom or from the top, pixels from the left or from the right,
// converted a row at a time (a row's worth of pixels unpacked first from run-length data).
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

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

// Puts `count` stored pixels, one after the other in the file's order, into `row` from
// the `first` pixel of its stored order on (from the right when the origin is there).
// False when one names an index outside the colour map.
bool putPixels(const TargaLayout& tga, const std::uint8_t* source, std::size_t first, std::size_t count,
               std::span<std::uint8_t> row) {
    const std::size_t in = tga.pixelBytes();
    const std::ptrdiff_t out = tga.depth == 8 ? 1 : 3;
    const auto width = static_cast<std::size_t>(tga.width);
    std::uint8_t* target = row.data() + (tga.rightToLeft ? width - 1 - first : first) * static_cast<std::size_t>(out);
    const std::ptrdiff_t step = tga.rightToLeft ? -out : out;
    if (!tga.rightToLeft && tga.pixelBits == static_cast<std::size_t>(tga.depth)) {
        // Indexes, grey bytes and blue-green-red triples stand as the bitmap holds them.
        std::memcpy(target, source, count * in);
    } else if (tga.depth == 8) {
        for (std::size_t i = 0; i < count; ++i, source += in, target += step)
            *target = tga.greyAlpha ? overWhite(source[0], source[1]) : source[0];
    } else if (tga.pixelBits >= 24) {
        for (std::size_t i = 0; i < count; ++i, source += in, target += step)
            std::memcpy(target, source, 3); // alpha dropped
    } else {
        for (std::size_t i = 0; i < count; ++i, source += in, target += step) {
            const unsigned value = source[0] | (source[1] << 8);
            target[0] = fiveBitsToEight(value & 31);
            target[1] = fiveBitsToEight((value >> 5) & 31);
            target[2] = fiveBitsToEight((value >> 10) & 31);
        }
    }
    if (tga.kind != kColourMapped) return true;
    const std::uint8_t* index = row.data() + (tga.rightToLeft ? width - first - count : first);
    for (std::size_t i = 0; i < count; ++i)
        if (index[i] < tga.mapFirst || index[i] >= tga.mapFirst + tga.mapLength) return false;
    return true;
}

// The stored pixels of run-length data, packet after packet: a run packet holds one
// pixel for its whole count, a raw packet each of its pixels.
class PacketPixels {
  public:
    PacketPixels(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t pixelBytes)
        : in_(bytes, offset), pixelBytes_(pixelBytes) {}

    // Fills `target` with up to `count` pixels; fewer when the data ends first.
    std::size_t fill(std::uint8_t* target, std::size_t count) {
        std::size_t done = 0;
        while (done < count) {
            if (left_ == 0) {
                const std::uint8_t packet = in_.u8();
                if (in_.pastEnd()) return done;
                left_ = (packet & kPacketCount) + 1u;
                repeat_ = (packet & kRunPacketBit) != 0;
                if (repeat_) {
                    // Kept here: the bytes behind the reader may have been handed back.
                    const auto pixel = in_.bytes(pixelBytes_);
                    if (in_.pastEnd()) return done;
                    std::copy(pixel.begin(), pixel.end(), run_.begin());
                }
            }
            std::size_t take = std::min(left_, count - done);
            std::uint8_t* at = target + done * pixelBytes_;
            if (repeat_) {
                for (std::size_t i = 0; i < take; ++i)
                    std::memcpy(at + i * pixelBytes_, run_.data(), pixelBytes_);
            } else {
                take = std::min(take, in_.remaining() / pixelBytes_);
                const auto pixels = in_.bytes(take * pixelBytes_);
                if (take > 0) std::memcpy(at, pixels.data(), pixels.size());
                if (take < std::min(left_, count - done)) return done + take;
            }
            left_ -= take;
            done += take;
        }
        return done;
    }

    // The pixels a raw packet holds beyond the image must be in the file too.
    bool restIsWhole() const { return repeat_ || in_.remaining() / pixelBytes_ >= left_; }
    std::size_t position() const { return in_.position(); }

  private:
    ByteReader in_;
    std::size_t pixelBytes_;
    std::size_t left_ = 0;
    bool repeat_ = false;
    std::array<std::uint8_t, 4> run_{};
};

KitStatus readUncompressed(const TargaLayout& tga, const ImageHandle& file, Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(tga.width);
    const std::size_t rowBytes = width * tga.pixelBytes();
    const RowOrder order = tga.topDown ? RowOrder::topDown : RowOrder::bottomUp;
    ReadBehind behind(file, tga.pixelOffset);
    const std::uint8_t* source = file.bytes.data() + tga.pixelOffset;
    for (std::int32_t stored = 0; stored < bitmap.height; ++stored, source += rowBytes) {
        if (!putPixels(tga, source, 0, width, rowForStored(bitmap, stored, order))) return KitStatus::badData;
        behind.passed(tga.pixelOffset + static_cast<std::size_t>(stored + 1) * rowBytes);
    }
    return KitStatus::ok;
}

KitStatus readRunLength(const TargaLayout& tga, const ImageHandle& file, Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(tga.width);
    const RowOrder order = tga.topDown ? RowOrder::topDown : RowOrder::bottomUp;
    PacketPixels packets(file.bytes, tga.pixelOffset, tga.pixelBytes());
    ReadBehind behind(file, tga.pixelOffset);
    std::vector<std::uint8_t> stored(width * tga.pixelBytes());
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        const std::size_t got = packets.fill(stored.data(), width);
        // The pixels before the end of the data are placed, and checked, first.
        if (!putPixels(tga, stored.data(), 0, got, rowForStored(bitmap, y, order))) return KitStatus::badData;
        if (got < width) return KitStatus::truncated;
        behind.passed(packets.position());
    }
    return packets.restIsWhole() ? KitStatus::ok : KitStatus::truncated;
}

KitStatus readTargaPixels(const TargaLayout& tga, const ImageHandle& file, Bitmap& bitmap) {
    return tga.runLength ? readRunLength(tga, file, bitmap) : readUncompressed(tga, file, bitmap);
}

} // namespace

extern const FormatCodec kTargaCodec =
    readerCodec<TargaLayout, &readTargaHeader, &readTargaPalette, &readTargaPixels>();

} // namespace quillon::kit
