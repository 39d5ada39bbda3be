// Reads OS/2 1.x, OS/2 2.0 and Windows bitmaps: 1, 2, 4, 8 and 24 bits, RLE4 and RLE8,
// and 16- and 32-bit direct colour read as 24 bits. An OS/2 bitmap array gives its
// first bitmap. A file named .DIB may start with its information header, without the
// file header, as the clipboard keeps bitmaps: its pixels follow the palette.
#include "host/paths.h"
#include "host/text_case.h"
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/indexed_row.h"
#include "kit/kit_limits.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quillon::kit {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12; // OS/2 1.x
constexpr std::uint32_t kInfoHeaderSize = 40; // Windows 3.0
constexpr std::uint32_t kV2HeaderSize = 52;   // with the three colour masks
constexpr std::uint32_t kV3HeaderSize = 56;   // with the alpha mask too
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::uint32_t kOs2MinHeaderSize = 16; // OS/2 2.0 headers may stop after any field
constexpr std::uint32_t kOs2MaxHeaderSize = 64;
constexpr std::uint32_t kColoursUsedEnd = 36; // header bytes needed to hold the colours-used field
constexpr std::uint32_t kCompressionEnd = 20;

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3, // Windows; Huffman 1D on OS/2 2.0
    kJpeg = 4,      // Windows; RLE24 on OS/2 2.0
    kPng = 5,
    kAlphaBitFields = 6,
};

constexpr std::uint16_t kSignatureBitmap = 0x4D42; // "BM"
constexpr std::uint16_t kSignatureArray = 0x4142;  // "BA"

bool isWindowsHeader(std::uint32_t size) {
    return size == kInfoHeaderSize || size == kV2HeaderSize || size == kV3HeaderSize || size == kV4HeaderSize ||
           size == kV5HeaderSize;
}

std::int64_t storedRowBytes(std::int64_t width, std::uint32_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// What the header read finds for the palette and pixel reads.
struct BitmapDecode {
    std::uint32_t pixelOffset = 0;
    std::uint32_t paletteOffset = 0;
    std::uint32_t paletteEntries = 0;
    std::uint32_t paletteEntrySize = 0;
    std::uint32_t bitCount = 0; // the depth as stored
    std::uint32_t compression = kRgb;
    bool topDown = false;                 // rows stored from the top down
    std::array<std::uint32_t, 3> masks{}; // red, green, blue bit masks of direct colour
};

// A file named .DIB that starts with an information header of a size the reader knows.
bool isHeaderlessDib(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    const std::size_t dot = lastDotInFileNamePart(fileName);
    if (dot == std::string_view::npos || !equalsIgnoringCase(fileName.substr(dot + 1), "DIB")) return false;
    ByteReader in(bytes);
    const std::uint32_t size = in.u32le();
    return !in.pastEnd() && (size == kCoreHeaderSize || isWindowsHeader(size) ||
                             (size >= kOs2MinHeaderSize && size <= kOs2MaxHeaderSize));
}

// A mask must be one run of set bits.
bool contiguous(std::uint32_t mask) {
    if (mask == 0) return true;
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

KitStatus readBitmapHeader(std::string_view fileName, const ImageHandle& file, BitmapDecode& header, Bitmap& bitmap) {
    ByteReader in(file.bytes);
    const bool headerless = isHeaderlessDib(fileName, file.bytes);
    std::uint32_t headerStart = 0;
    std::uint32_t pixelOffset = 0; // a headerless bitmap's pixels follow its palette
    if (!headerless) {
        std::uint32_t base = 0;
        std::uint16_t signature = in.u16le();
        if (signature == kSignatureArray) {
            base = kFileHeaderSize; // the first bitmap's file header follows; offsets stay from the
                                    // file start
            in.seek(base);
            signature = in.u16le();
        }
        if (in.pastEnd()) return KitStatus::truncated;
        if (signature != kSignatureBitmap) return KitStatus::badSignature;
        in.skip(8); // file size and reserved words: not trusted
        pixelOffset = in.u32le();
        headerStart = base + kFileHeaderSize;
    }
    const std::uint32_t headerSize = in.u32le();
    if (in.pastEnd()) return KitStatus::truncated;

    const bool core = headerSize == kCoreHeaderSize;
    const bool windows = isWindowsHeader(headerSize);
    const bool os2v2 = !windows && headerSize >= kOs2MinHeaderSize && headerSize <= kOs2MaxHeaderSize;
    if (!core && !windows && !os2v2) return KitStatus::badHeader;
    if (file.bytes.size() < std::size_t{headerStart} + headerSize) return KitStatus::truncated;

    std::int64_t width = 0;
    std::int64_t height = 0;
    if (core) {
        width = in.u16le();
        height = in.u16le();
    } else {
        width = in.i32le();
        height = in.i32le();
    }
    const std::uint16_t planes = in.u16le();
    const std::uint16_t bitCount = in.u16le();
    const std::uint32_t compression = (!core && headerSize >= kCompressionEnd) ? in.u32le() : kRgb;
    std::uint32_t coloursUsed = 0;
    if (!core && headerSize >= kColoursUsedEnd) {
        in.seek(headerStart + 32);
        coloursUsed = in.u32le();
    }
    if (in.pastEnd()) return KitStatus::truncated;

    header.topDown = height < 0;
    if (header.topDown) height = -height;
    if (planes != 1) return KitStatus::badHeader;

    // Embedded JPEG and PNG images (and RLE24 on OS/2 2.0) carry no usable bit count.
    if (compression == kJpeg || compression == kPng) return KitStatus::unsupportedVariant;
    switch (bitCount) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    case 64:
        return KitStatus::unsupportedVariant; // 16-bit samples in linear light
    default:
        return KitStatus::badHeader;
    }
    switch (compression) {
    case kRgb:
        break;
    case kRle8:
    case kRle4:
        if (bitCount != (compression == kRle8 ? 8 : 4) || header.topDown) return KitStatus::badHeader;
        break;
    case kBitFields:
    case kAlphaBitFields:
        if (os2v2) return KitStatus::unsupportedVariant; // Huffman 1D
        if (bitCount != 16 && bitCount != 32) return KitStatus::badHeader;
        break;
    default:
        return KitStatus::badHeader;
    }

    const int depth = bitCount == 2 ? 4 : bitCount > 8 ? 24 : bitCount;
    if (const KitStatus size = checkImageSize(width, height, depth); size != KitStatus::ok) return size;

    header.bitCount = bitCount;
    header.compression = compression;
    std::uint32_t paletteOffset = headerStart + headerSize;
    if (bitCount == 16 || bitCount == 32) {
        if (compression == kBitFields || compression == kAlphaBitFields) {
            in.seek(headerStart + kInfoHeaderSize);
            for (std::uint32_t& mask : header.masks)
                mask = in.u32le();
            if (in.pastEnd()) return KitStatus::truncated;
            if (headerSize == kInfoHeaderSize) paletteOffset += compression == kBitFields ? 12 : 16;
        } else if (bitCount == 16) {
            header.masks = {0x7C00, 0x03E0, 0x001F};
        } else {
            header.masks = {0xFF0000, 0x00FF00, 0x0000FF};
        }
        for (std::uint32_t mask : header.masks)
            if (!contiguous(mask) || (bitCount == 16 && mask > 0xFFFF)) return KitStatus::badHeader;
    }

    // The pixels follow the palette the header describes, unless the offset says
    // otherwise; an offset short of that end points into the header or the palette.
    const bool indexed = bitCount <= 8;
    const std::uint32_t entrySize = core ? 3 : 4;
    const std::uint32_t fullSize = indexed ? 1u << bitCount : 0;
    std::uint32_t entries = coloursUsed == 0 ? fullSize : std::min(coloursUsed, fullSize);
    const std::uint64_t paletteEnd = std::uint64_t{paletteOffset} + std::uint64_t{entries} * entrySize;
    const bool runLength = compression == kRle8 || compression == kRle4;
    const std::uint64_t size = file.bytes.size();
    const std::uint64_t needed = static_cast<std::uint64_t>(storedRowBytes(width, bitCount) * height);
    if (headerless) {
        if (paletteEnd > size) return KitStatus::truncated;
        pixelOffset = static_cast<std::uint32_t>(paletteEnd);
    }
    if (pixelOffset < paletteEnd) {
        // Where the offset leaves no room for a palette entry, or the file holds every
        // row after the whole palette, the pixels are there. Otherwise the palette is
        // shorter than the header says (common): it ends where the pixels begin.
        const bool noRoom = pixelOffset < paletteOffset + (indexed ? entrySize : 0);
        const bool wholeAfterPalette = !runLength && paletteEnd <= size && size - paletteEnd >= needed;
        if (wholeAfterPalette || (noRoom && runLength && paletteEnd < size))
            pixelOffset = static_cast<std::uint32_t>(paletteEnd);
        else if (noRoom)
            return KitStatus::badHeader;
    }
    header.pixelOffset = pixelOffset;

    if (indexed) {
        entries = std::min(entries, (pixelOffset - paletteOffset) / entrySize);
        if (size < std::uint64_t{paletteOffset} + std::uint64_t{entries} * entrySize) return KitStatus::truncated;
        header.paletteOffset = paletteOffset;
        header.paletteEntries = entries;
        header.paletteEntrySize = entrySize;
    }

    if (pixelOffset >= size) return KitStatus::truncated;
    if (!runLength && size - pixelOffset < needed) return KitStatus::truncated;

    bitmap.width = static_cast<std::int32_t>(width);
    bitmap.height = static_cast<std::int32_t>(height);
    bitmap.bitsPerPixel = depth;
    return KitStatus::ok;
}

KitStatus readBitmapPalette(const BitmapDecode& header, const ImageHandle& file, Bitmap& bitmap) {
    bitmap.palette = Palette{};
    ByteReader in(file.bytes, header.paletteOffset);
    for (std::uint32_t i = 0; i < header.paletteEntries; ++i) {
        Rgb& colour = bitmap.palette[i];
        colour.blue = in.u8();
        colour.green = in.u8();
        colour.red = in.u8();
        if (header.paletteEntrySize == 4) in.u8();
    }
    return in.pastEnd() ? KitStatus::truncated : KitStatus::ok;
}

// One channel of a direct-colour pixel, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t maximum = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (mask != 0) {
            shift = std::countr_zero(mask);
            maximum = mask >> shift;
        }
    }
    std::uint8_t operator()(std::uint32_t pixel) const {
        if (maximum == 0) return 0;
        const std::uint64_t value = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>((value * 255 + maximum / 2) / maximum);
    }
};

void readDirectRow(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, std::int32_t width,
                   std::uint32_t bitCount, const Channel (&channels)[3]) {
    ByteReader in(source);
    for (std::int32_t x = 0; x < width; ++x) {
        const std::uint32_t pixel = bitCount == 16 ? in.u16le() : in.u32le();
        const std::size_t at = static_cast<std::size_t>(x) * 3;
        target[at] = channels[2](pixel);
        target[at + 1] = channels[1](pixel);
        target[at + 2] = channels[0](pixel);
    }
}

void widenTwoBitRow(std::span<const std::uint8_t> source, std::span<std::uint8_t> target, std::int32_t width) {
    for (std::int32_t x = 0; x < width; ++x)
        putIndex(target, x, 4, packedIndexAt(source, static_cast<std::size_t>(x), 2));
}

// The header read found every stored row inside the file.
KitStatus readUncompressed(const BitmapDecode& header, const ImageHandle& file, Bitmap& bitmap) {
    const std::uint32_t bitCount = header.bitCount;
    const std::size_t stored = static_cast<std::size_t>(storedRowBytes(bitmap.width, bitCount));
    const auto data = file.bytes.subspan(header.pixelOffset);
    const RowOrder order = header.topDown ? RowOrder::topDown : RowOrder::bottomUp;
    if (bitCount != 2 && bitCount != 16 && bitCount != 32) {
        const std::size_t usedBytes = (static_cast<std::size_t>(bitmap.width) * bitCount + 7) / 8;
        copyStoredRows(file, header.pixelOffset, stored, usedBytes, order, bitmap);
        return KitStatus::ok;
    }
    const Channel channels[3] = {Channel(header.masks[0]), Channel(header.masks[1]), Channel(header.masks[2])};
    ReadBehind behind(file, header.pixelOffset);
    for (std::int32_t s = 0; s < bitmap.height; ++s) {
        const auto source = data.subspan(static_cast<std::size_t>(s) * stored, stored);
        const auto target = rowForStored(bitmap, s, order);
        if (bitCount == 2)
            widenTwoBitRow(source, target, bitmap.width);
        else
            readDirectRow(source, target, bitmap.width, bitCount, channels);
        behind.passed(header.pixelOffset + static_cast<std::size_t>(s + 1) * stored);
    }
    return KitStatus::ok;
}

// RLE8 and RLE4: runs and literal stretches, with end-of-line, end-of-bitmap and
// delta escapes. Pixels outside the image are dropped; pixels never written keep
// index 0. The data must reach its end-of-bitmap or the last row.
KitStatus readRunLength(const BitmapDecode& header, const ImageHandle& file, Bitmap& bitmap) {
    const bool fourBits = header.compression == kRle4;
    ByteReader in(file.bytes, header.pixelOffset);
    ReadBehind behind(file, header.pixelOffset);
    std::int64_t x = 0;
    std::int64_t y = 0;
    auto put = [&](int index) {
        if (x < bitmap.width && y < bitmap.height)
            putIndex(bitmap.row(static_cast<std::int32_t>(y)), static_cast<std::int32_t>(x), fourBits ? 4 : 8,
                     static_cast<unsigned>(index));
        x = std::min<std::int64_t>(x + 1, bitmap.width);
    };
    while (y < bitmap.height) {
        const std::uint8_t count = in.u8();
        const std::uint8_t value = in.u8();
        if (in.pastEnd()) return KitStatus::truncated;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            behind.passed(in.position());
            break;
        case 1: // end of bitmap
            return KitStatus::ok;
        case 2: { // delta
            const std::uint8_t dx = in.u8();
            const std::uint8_t dy = in.u8();
            if (in.pastEnd()) return KitStatus::truncated;
            x = std::min<std::int64_t>(x + dx, bitmap.width);
            y += dy;
            break;
        }
        default: { // literal pixels, padded to a whole 16-bit word
            const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
            const auto literal = in.bytes(bytes);
            if (in.pastEnd()) return KitStatus::truncated;
            for (int i = 0; i < value; ++i)
                put(fourBits ? (i % 2 == 0 ? literal[i / 2] >> 4 : literal[i / 2] & 0x0F) : literal[i]);
            if (bytes % 2 != 0 && !in.atEnd()) in.skip(1);
            break;
        }
        }
    }
    return KitStatus::ok;
}

KitStatus readBitmapPixels(const BitmapDecode& header, const ImageHandle& file, Bitmap& bitmap) {
    if (header.compression == kRle8 || header.compression == kRle4) return readRunLength(header, file, bitmap);
    return readUncompressed(header, file, bitmap);
}

} // namespace

extern const FormatCodec kBitmapCodec =
    readerCodec<BitmapDecode, &readBitmapHeader, &readBitmapPalette, &readBitmapPixels>();

} // namespace quillon::kit
