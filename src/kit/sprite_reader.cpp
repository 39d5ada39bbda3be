// Reads the first sprite of a RISC OS sprite file. The file is a sprite area without
// its first word: the number of sprites, then the offsets of the first sprite and of
// the free space, both counted from the start of the area, four bytes before the file.
// A sprite is a 44-byte control block, an optional palette of word pairs (&BBGGRR00),
// the image rows from the top down in whole little-endian words with the leftmost
// pixel in the lowest bits, and a mask, which is not read. The left and right bit
// offsets of the control block cut the unused bits off each row.
//
// 1 and 4-bit sprites stay 1 and 4 bits, 2-bit sprites become 4 bits, 8-bit sprites stay
// 8 bits, 16 and 32-bit sprites become 24 bits. A sprite without a palette gets the
// desktop's default colours of its depth.
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/indexed_row.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <array>

namespace quillon::kit {
namespace {

constexpr std::uint32_t kAreaWordOmitted = 4; // offsets count the area's missing first word
constexpr std::uint32_t kSmallestFirstOffset = 16;
constexpr std::uint32_t kControlBlockSize = 44;
constexpr std::uint32_t kPaletteEntrySize = 8; // two words: a colour and its flashing partner
constexpr std::uint32_t kLastBitOfWord = 31;
constexpr std::uint32_t kMaxRowWords = 1u << 20;
constexpr std::uint32_t kMaxRows = 1u << 20;

// Mode words: a number below 256 names a screen mode; one with bit 0 set describes the
// sprite itself, its type in bits 27-30, or, when those bits are all set, in bits
// 20-26 with mode flags in bits 8-15.
constexpr std::uint32_t kLargestModeNumber = 255;
constexpr std::uint32_t kModeWordFlag = 1;
constexpr std::uint32_t kTypeShift = 27;
constexpr std::uint32_t kTypeMask = 15;
constexpr std::uint32_t kExtendedType = 15;
constexpr std::uint32_t kExtendedTypeShift = 20;
constexpr std::uint32_t kExtendedTypeMask = 127;
constexpr std::uint32_t kModeFlagsShift = 8;
constexpr std::uint32_t kModeFlagsMask = 0xFF;
constexpr std::uint32_t kChannelOrderFlags = 0xF0; // mode flags bits 12-15: other channel orders

// The depth of the screen modes 0 to 49; 0 for the text and teletext modes.
constexpr std::array<std::uint8_t, 50> kModeDepths = {1, 2, 4, 0, 1, 2, 0, 0, 2, 4, 8, 2, 4, 8, 4, 8, 4,
                                                      4, 1, 2, 4, 8, 4, 1, 8, 1, 2, 4, 8, 1, 2, 4, 8, 1,
                                                      2, 4, 8, 1, 2, 4, 8, 1, 2, 4, 1, 2, 4, 8, 4, 8};

// The depth of sprite types 1 to 6; 7 and above (CMYK, packed 24-bit, JPEG, 4:4:4:4,
// 5:6:5, YCbCr) are not read.
constexpr std::array<std::uint8_t, 7> kTypeDepths = {0, 1, 2, 4, 8, 16, 32};

constexpr std::array<Rgb, 4> kDefaultFourColours = {Rgb{255, 255, 255}, Rgb{0xBB, 0xBB, 0xBB}, Rgb{0x77, 0x77, 0x77},
                                                    Rgb{0, 0, 0}};
constexpr std::array<Rgb, 16> kDefaultSixteenColours = {
    Rgb{0xFF, 0xFF, 0xFF}, Rgb{0xDD, 0xDD, 0xDD}, Rgb{0xBB, 0xBB, 0xBB}, Rgb{0x99, 0x99, 0x99},
    Rgb{0x77, 0x77, 0x77}, Rgb{0x55, 0x55, 0x55}, Rgb{0x33, 0x33, 0x33}, Rgb{0x00, 0x00, 0x00},
    Rgb{0x00, 0x44, 0x99}, Rgb{0xEE, 0xEE, 0x00}, Rgb{0x00, 0xCC, 0x00}, Rgb{0xDD, 0x00, 0x00},
    Rgb{0xEE, 0xEE, 0xBB}, Rgb{0x55, 0x88, 0x00}, Rgb{0xFF, 0xBB, 0x00}, Rgb{0x00, 0xBB, 0xFF}};

struct SpriteLayout {
    std::size_t start = 0;   // file offset of the control block
    std::size_t image = 0;   // file offset of the first row
    std::size_t palette = 0; // file offset of the palette
    std::uint32_t paletteEntries = 0;
    std::uint32_t rowBytes = 0;
    std::uint32_t firstBit = 0;
    std::uint32_t bitsPerPixel = 0; // as stored: 1, 2, 4, 8, 16 or 32
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

int outputDepth(std::uint32_t storedBits) {
    switch (storedBits) {
    case 1:
        return 1;
    case 2:
    case 4:
        return 4;
    case 8:
        return 8;
    default:
        return 24;
    }
}

KitStatus depthOfMode(std::uint32_t mode, std::uint32_t& bits) {
    if (mode <= kLargestModeNumber) {
        bits = mode < kModeDepths.size() ? kModeDepths[mode] : 0;
        return bits == 0 ? KitStatus::unsupportedVariant : KitStatus::ok;
    }
    if ((mode & kModeWordFlag) == 0) return KitStatus::badHeader; // a pointer, not a mode
    std::uint32_t type = (mode >> kTypeShift) & kTypeMask;
    if (type == kExtendedType) {
        type = (mode >> kExtendedTypeShift) & kExtendedTypeMask;
        if (((mode >> kModeFlagsShift) & kModeFlagsMask & kChannelOrderFlags) != 0)
            return KitStatus::unsupportedVariant;
    }
    if (type == 0) return KitStatus::badHeader;
    if (type >= kTypeDepths.size()) return KitStatus::unsupportedVariant;
    bits = kTypeDepths[type];
    return KitStatus::ok;
}

// The least number of stored palette entries that colours every pixel.
std::uint32_t entriesNeeded(std::uint32_t bits) {
    return bits >= 8 ? 16 : (1u << bits);
}

// Every sprite of the area must lie inside the file, the first one read whole.
KitStatus readLayout(std::span<const std::uint8_t> bytes, SpriteLayout& layout) {
    ByteReader area(bytes);
    const std::uint32_t count = area.u32le();
    const std::uint32_t firstOffset = area.u32le();
    area.u32le(); // the free space: not needed to read
    if (area.pastEnd()) return KitStatus::truncated;
    if (count == 0 || firstOffset < kSmallestFirstOffset) return KitStatus::badHeader;
    const std::size_t start = firstOffset - kAreaWordOmitted;

    ByteReader block(bytes, start);
    const std::uint32_t size = block.u32le();
    block.skip(12); // the name
    const std::uint32_t wordsMinusOne = block.u32le();
    const std::uint32_t rowsMinusOne = block.u32le();
    const std::uint32_t firstBit = block.u32le();
    const std::uint32_t lastBit = block.u32le();
    const std::uint32_t imageOffset = block.u32le();
    const std::uint32_t maskOffset = block.u32le();
    const std::uint32_t mode = block.u32le();
    if (block.pastEnd()) return KitStatus::truncated;
    if (size < kControlBlockSize) return KitStatus::badHeader;
    if (size > bytes.size() - start) return KitStatus::truncated;

    // The rest of the area's sprites, each at least a control block long.
    std::size_t next = start + size;
    for (std::uint32_t i = 1; i < count; ++i) {
        ByteReader following(bytes, next);
        const std::uint32_t followingSize = following.u32le();
        if (following.pastEnd()) return KitStatus::truncated;
        if (followingSize < kControlBlockSize) return KitStatus::badHeader;
        if (followingSize > bytes.size() - next) return KitStatus::truncated;
        next += followingSize;
    }

    if (const KitStatus status = depthOfMode(mode, layout.bitsPerPixel); status != KitStatus::ok) return status;
    if (wordsMinusOne >= kMaxRowWords || rowsMinusOne >= kMaxRows) return KitStatus::tooLarge;
    const std::uint32_t bits = layout.bitsPerPixel;
    if (firstBit > kLastBitOfWord || lastBit > kLastBitOfWord || firstBit % bits != 0 || (lastBit + 1) % bits != 0)
        return KitStatus::badHeader;
    const std::uint32_t words = wordsMinusOne + 1;
    const std::int64_t rowBits = std::int64_t{words} * 32 - firstBit - (kLastBitOfWord - lastBit);
    if (rowBits < bits) return KitStatus::badHeader;

    // Control block, palette, image and mask, in this order, inside the sprite.
    const std::uint64_t imageBytes = std::uint64_t{words} * 4 * (rowsMinusOne + 1);
    const std::uint64_t imageEnd = std::uint64_t{imageOffset} + imageBytes;
    if (imageOffset < kControlBlockSize || (imageOffset - kControlBlockSize) % kPaletteEntrySize != 0)
        return KitStatus::badHeader;
    if (imageEnd > size) return KitStatus::badHeader;
    if (maskOffset != imageOffset && (maskOffset < imageEnd || maskOffset > size)) return KitStatus::badHeader;
    const std::uint32_t entries = (imageOffset - kControlBlockSize) / kPaletteEntrySize;
    if (entries != 0 && bits <= 8 && entries < entriesNeeded(bits)) return KitStatus::badHeader;

    layout.start = start;
    layout.palette = start + kControlBlockSize;
    layout.paletteEntries = entries;
    layout.image = start + imageOffset;
    layout.rowBytes = words * 4;
    layout.firstBit = firstBit;
    layout.width = static_cast<std::uint32_t>(rowBits / bits);
    layout.height = rowsMinusOne + 1;
    return checkImageSize(layout.width, layout.height, outputDepth(bits));
}

std::uint8_t nibbleToByte(std::uint32_t nibble) {
    return static_cast<std::uint8_t>((nibble & 15) * 17);
}

std::uint32_t bitOf(std::uint32_t value, int n) {
    return (value >> n) & 1u;
}

// The default 256 colours: bits 0-1 a tint added to every channel, bits 2 and 4 red,
// 5 and 6 green, 3 and 7 blue, each channel four bits.
Rgb defaultColour256(std::uint32_t i) {
    const std::uint32_t tint = i & 3;
    return Rgb{nibbleToByte(tint | bitOf(i, 2) << 2 | bitOf(i, 4) << 3),
               nibbleToByte(tint | bitOf(i, 5) << 2 | bitOf(i, 6) << 3),
               nibbleToByte(tint | bitOf(i, 3) << 2 | bitOf(i, 7) << 3)};
}

// An 8-bit colour through sixteen palette registers: the register of the low four bits
// gives the low bits of each channel, the pixel's bits 4 to 7 the top bits.
Rgb registerColour256(const Rgb& reg, std::uint32_t i) {
    return Rgb{nibbleToByte((reg.red >> 4 & 7) | bitOf(i, 4) << 3),
               nibbleToByte((reg.green >> 4 & 3) | bitOf(i, 5) << 2 | bitOf(i, 6) << 3),
               nibbleToByte((reg.blue >> 4 & 7) | bitOf(i, 7) << 3)};
}

std::uint8_t expandFive(std::uint32_t v) {
    return static_cast<std::uint8_t>((v << 3) | (v >> 2));
}

KitStatus readSpriteHeader(std::string_view, const ImageHandle& file, SpriteLayout& layout, Bitmap& bitmap) {
    if (const KitStatus status = readLayout(file.bytes, layout); status != KitStatus::ok) return status;
    bitmap.width = static_cast<std::int32_t>(layout.width);
    bitmap.height = static_cast<std::int32_t>(layout.height);
    bitmap.bitsPerPixel = outputDepth(layout.bitsPerPixel);
    return KitStatus::ok;
}

KitStatus readSpritePalette(const SpriteLayout& layout, const ImageHandle& file, Bitmap& bitmap) {
    const std::uint32_t bits = layout.bitsPerPixel;
    bitmap.palette = Palette{};
    if (bits > 8) return KitStatus::ok;
    const std::uint32_t colours = 1u << bits;
    std::array<Rgb, kPaletteSize> stored{};
    ByteReader in(file.bytes, layout.palette);
    const std::uint32_t entries = std::min<std::uint32_t>(layout.paletteEntries, kPaletteSize);
    for (std::uint32_t i = 0; i < entries; ++i) {
        in.u8(); // the low byte of the word is not a colour
        stored[i].red = in.u8();
        stored[i].green = in.u8();
        stored[i].blue = in.u8();
        in.skip(4); // the flashing partner
    }
    if (in.pastEnd()) return KitStatus::truncated;
    if (entries == 0 && bits == 1) {
        setBilevel(bitmap.palette, SetBit::black); // the desktop's two colours
        return KitStatus::ok;
    }
    for (std::uint32_t i = 0; i < colours; ++i) {
        Rgb& colour = bitmap.palette[i];
        if (entries >= colours) {
            colour = stored[i];
        } else if (entries != 0) {
            colour = registerColour256(stored[i & 15], i); // 8 bits, 16 to 255 entries
        } else if (bits == 2) {
            colour = kDefaultFourColours[i];
        } else if (bits == 4) {
            colour = kDefaultSixteenColours[i];
        } else {
            colour = defaultColour256(i);
        }
    }
    return KitStatus::ok;
}

KitStatus readSpritePixels(const SpriteLayout& layout, const ImageHandle& file, Bitmap& bitmap) {
    const std::uint32_t bits = layout.bitsPerPixel;
    const std::uint32_t valueMask = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    ReadBehind behind(file, layout.image);
    for (std::uint32_t top = 0; top < layout.height; ++top) {
        behind.passed(layout.image + std::size_t{top} * layout.rowBytes);
        const auto source = file.bytes.subspan(layout.image + std::size_t{top} * layout.rowBytes, layout.rowBytes);
        const auto target = rowFromTop(bitmap, static_cast<std::int32_t>(top));
        for (std::uint32_t x = 0; x < layout.width; ++x) {
            const std::size_t bit = layout.firstBit + std::size_t{x} * bits;
            const std::size_t at = bit / 8;
            if (bits <= 8) {
                // Indexes stand in their byte from the lowest bits up.
                putIndex(target, static_cast<std::int32_t>(x), bitmap.bitsPerPixel,
                         (source[at] >> (bit % 8)) & valueMask);
                continue;
            }
            switch (bits) {
            case 16: {
                const std::uint32_t value = source[at] | (source[at + 1] << 8);
                target[x * 3] = expandFive(value >> 10 & 31);    // blue
                target[x * 3 + 1] = expandFive(value >> 5 & 31); // green
                target[x * 3 + 2] = expandFive(value & 31);      // red
                break;
            }
            default:
                target[x * 3] = source[at + 2];     // blue
                target[x * 3 + 1] = source[at + 1]; // green
                target[x * 3 + 2] = source[at];     // red
                break;
            }
        }
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kSpriteCodec =
    readerCodec<SpriteLayout, &readSpriteHeader, &readSpritePalette, &readSpritePixels>();

} // namespace quillon::kit
