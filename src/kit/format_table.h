// The kit's formats by fixed index: short name, description, extensions and the
// capability flags, with the codec that reads each and the writer that writes it.
#pragma once

#include "kit/format_codecs.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quillon::kit {

// Capability flags: bits 0-3 read depths 1, 4, 8, 24; bits 4-7 write them.
constexpr std::uint8_t kRead1 = 1;
constexpr std::uint8_t kRead4 = 2;
constexpr std::uint8_t kRead8 = 4;
constexpr std::uint8_t kRead24 = 8;
constexpr std::uint8_t kWrite1 = 16;
constexpr std::uint8_t kWrite4 = 32;
constexpr std::uint8_t kWrite8 = 64;
constexpr std::uint8_t kWrite24 = 128;
constexpr std::uint8_t kReadAll = kRead1 | kRead4 | kRead8 | kRead24;
constexpr std::uint8_t kWriteAll = kWrite1 | kWrite4 | kWrite8 | kWrite24;

// The read or write flag of a depth; 0 for a depth that has none.
constexpr std::uint8_t readFlagFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
        return kRead1;
    case 4:
        return kRead4;
    case 8:
        return kRead8;
    case 24:
        return kRead24;
    default:
        return 0;
    }
}
constexpr std::uint8_t writeFlagFor(int bitsPerPixel) {
    return static_cast<std::uint8_t>(readFlagFor(bitsPerPixel) << 4);
}

struct FormatInfo {
    int index;
    std::string_view shortName;
    std::string_view description;
    std::string_view extensions; // upper case, separated by one blank
    std::uint8_t flags;
};

struct FormatRow {
    FormatInfo info;
    const FormatCodec* codec; // none: the format cannot be read yet
    ImageWriter writer;       // none: the format cannot be written
};

// The codec of each format, defined in the format's own file.
extern const FormatCodec kBitmapCodec;
extern const FormatCodec kGreymapCodec;
extern const FormatCodec kPixmapCodec;
extern const FormatCodec kIaxCodec;
extern const FormatCodec kKipsCodec;
extern const FormatCodec kYuv12cCodec;
extern const FormatCodec kJpegCodec;
extern const FormatCodec kPngCodec;
extern const FormatCodec kTiffCodec;
extern const FormatCodec kGifCodec;
extern const FormatCodec kPcxCodec;
extern const FormatCodec kTargaCodec;
extern const FormatCodec kIlbmCodec;
extern const FormatCodec kXBitmapCodec;
extern const FormatCodec kSpriteCodec;
extern const FormatCodec kPsegCodec;
extern const FormatCodec kSvgCodec;
extern const FormatCodec kWebpCodec;

namespace format {
constexpr int kBitmap = 0;
constexpr int kGif = 1;
constexpr int kPcx = 2;
constexpr int kTiff = 3;
constexpr int kTarga = 4;
constexpr int kIlbm = 5;
constexpr int kYuv12c = 6;
constexpr int kGreymap = 7;
constexpr int kPixmap = 8;
constexpr int kKips = 9;
constexpr int kIax = 10;
constexpr int kXBitmap = 11;
constexpr int kSprite = 12;
constexpr int kPseg = 13;
constexpr int kPng = 14;
constexpr int kJpeg = 15;
constexpr int kSvg = 16;
constexpr int kWebp = 17;
} // namespace format

// The fourteen formats in their fixed order, then PNG (14), JPEG (15), SVG (16) and
// WebP (17), read only, after them so that no index changes. A format without a reader
// answers cannotRead.
inline constexpr std::array<FormatRow, 18> kFormatTable{{
    {{format::kBitmap, "Bitmap", "OS/2 1.1, 1.2 and 2.0 and Windows 3.0 bitmaps", "BMP VGA BGA RLE DIB RL4 RL8",
      kReadAll | kWriteAll},
     &kBitmapCodec,
     &writeBitmapFile},
    {{format::kGif, "GIF", "Graphics Interchange Format, GIF87a and GIF89a", "GIF",
      kRead1 | kRead4 | kRead8 | kWrite1 | kWrite4 | kWrite8},
     &kGifCodec,
     nullptr},
    {{format::kPcx, "PCX", "PC Paintbrush (PCX)", "PCX", kReadAll | kWriteAll}, &kPcxCodec, nullptr},
    {{format::kTiff, "TIFF", "Tagged Image File Format, close to TIFF 6.0 Baseline", "TIF TIFF", kReadAll | kWriteAll},
     &kTiffCodec,
     nullptr},
    {{format::kTarga, "Targa", "Truevision Targa and Vista", "TGA VST AFI", kRead8 | kRead24 | kWrite8 | kWrite24},
     &kTargaCodec,
     nullptr},
    {{format::kIlbm, "ILBM", "IFF interleaved bitmap (ILBM)", "IFF LBM", kReadAll | kWriteAll}, &kIlbmCodec, nullptr},
    {{format::kYuv12c, "YUV12C", "M-Motion video frame buffer, YUV12C", "VID", kRead24 | kWrite24},
     &kYuv12cCodec,
     nullptr},
    {{format::kGreymap, "Greymap", "Portable Greymap, binary (P5)", "PGM", kRead8 | kWrite8}, &kGreymapCodec, nullptr},
    {{format::kPixmap, "Pixmap", "Portable Pixmap, binary (P6)", "PPM", kRead24 | kWrite24}, &kPixmapCodec, nullptr},
    {{format::kKips, "KIPS", "IBM KIPS image", "KPS", kRead8 | kWrite8}, &kKipsCodec, nullptr},
    {{format::kIax, "IAX", "IBM Image Access eXecutive raw image", "IAX", kRead8 | kWrite8}, &kIaxCodec, nullptr},
    {{format::kXBitmap, "XBitmap", "X Window System bitmap (XBM)", "XBM", kRead1 | kWrite1}, &kXBitmapCodec, nullptr},
    {{format::kSprite, "Sprite", "RISC OS sprite file", "SPR SPRITE",
      kRead1 | kRead4 | kRead8 | kWrite1 | kWrite4 | kWrite8},
     &kSpriteCodec,
     nullptr},
    {{format::kPseg, "PSEG",
      "IBM printer page segment: an AFP page segment of IBM's Mixed Object Document "
      "Content Architecture, the image held in IM image structured fields",
      "PSE PSEG PSEG38PP PSEG3820", kRead1 | kWrite1},
     &kPsegCodec,
     nullptr},
    // Beyond the fourteen, read only.
    {{format::kPng, "PNG", "Portable Network Graphics", "PNG", kRead1 | kRead4 | kRead8 | kRead24},
     &kPngCodec,
     nullptr},
    {{format::kJpeg, "JPEG", "JPEG File Interchange Format", "JPG JPEG JPE JFIF", kRead8 | kRead24},
     &kJpegCodec,
     nullptr},
    {{format::kSvg, "SVG", "Scalable Vector Graphics, drawn over white", "SVG SVGZ", kRead24}, &kSvgCodec, nullptr},
    {{format::kWebp, "WebP", "WebP, lossy and lossless", "WEBP", kRead24}, &kWebpCodec, nullptr},
}};
static_assert(kFormatTable.size() == 18, "the fourteen formats, then PNG, JPEG, SVG and WebP");

constexpr bool indexesMatchPositions() {
    for (std::size_t i = 0; i < kFormatTable.size(); ++i)
        if (kFormatTable[i].info.index != static_cast<int>(i)) return false;
    return true;
}
static_assert(indexesMatchPositions(), "every row's index is its position");

} // namespace quillon::kit
