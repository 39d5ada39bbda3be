/*
 * Pins down the kit's format table, its extension lookup, and the order and arguments that the
 * read and write calls insist on, then the arithmetic of the bitmap buffer. Everything runs on
 * byte strings in memory. A read passes one Bitmap from readHeader to readPalette and readPixels,
 * with allocatePixels called before the pixels are read. Each refusal is checked by its exact
 * KitStatus, so the order in which a call tests its arguments matters here too.
 */
#include "kit_test_support.h"

#include "host/output_sink.h"
#include "kit/kit_limits.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

TEST(FormatTable, HoldsTheFourteenFormatsInTheirOrder) {
    // A row's position is the index it must have in the table, so inserting or moving a format
    // shifts every later expectation.
    struct Row {
        const char* shortName;
        const char* extensions;
        std::uint8_t flags;
    } expected[] = {
        {"Bitmap", "BMP VGA BGA RLE DIB RL4 RL8", 0xFF},
        {"GIF", "GIF", 1 | 2 | 4 | 16 | 32 | 64},
        {"PCX", "PCX", 0xFF},
        {"TIFF", "TIF TIFF", 0xFF},
        {"Targa", "TGA VST AFI", 4 | 8 | 64 | 128},
        {"ILBM", "IFF LBM", 0xFF},
        {"YUV12C", "VID", 8 | 128},
        {"Greymap", "PGM", 4 | 64},
        {"Pixmap", "PPM", 8 | 128},
        {"KIPS", "KPS", 4 | 64},
        {"IAX", "IAX", 4 | 64},
        {"XBitmap", "XBM", 1 | 16},
        {"Sprite", "SPR SPRITE", 1 | 2 | 4 | 16 | 32 | 64},
        {"PSEG", "PSE PSEG PSEG38PP PSEG3820", 1 | 16},
        {"PNG", "PNG", 1 | 2 | 4 | 8},
        {"JPEG", "JPG JPEG JPE JFIF", 4 | 8},
        {"SVG", "SVG SVGZ", 8},
        {"WebP", "WEBP", 8},
    };
    ASSERT_EQ(kFormatTable.size(), std::size(expected));
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        const std::optional<FormatInfo> info = queryFormat(i);
        // An assertion, because the lines below dereference the optional.
        ASSERT_TRUE(info) << i;
        EXPECT_EQ(info->index, i);
        EXPECT_EQ(info->shortName, expected[i].shortName) << i;
        EXPECT_EQ(info->extensions, expected[i].extensions) << i;
        EXPECT_EQ(info->flags, expected[i].flags) << info->shortName;
    }
    // These dereferences rely on the loop above having found every index from 0 to 17.
    EXPECT_EQ(queryFormat(0)->description, "OS/2 1.1, 1.2 and 2.0 and Windows 3.0 bitmaps");
    EXPECT_EQ(queryFormat(13)->description, "IBM printer page segment: an AFP page segment of "
                                            "IBM's Mixed Object Document Content Architecture, the "
                                            "image held in IM image structured fields");
    EXPECT_EQ(queryFormat(14)->description, "Portable Network Graphics");
    EXPECT_EQ(queryFormat(15)->description, "JPEG File Interchange Format");
    EXPECT_EQ(queryFormat(16)->description, "Scalable Vector Graphics, drawn over white");
    EXPECT_EQ(queryFormat(17)->description, "WebP, lossy and lossless");
    // One step outside either end, -1 and 18, gives an empty optional.
    EXPECT_FALSE(queryFormat(-1));
    EXPECT_FALSE(queryFormat(18));
}

TEST(FormatTable, GuessesTheFirstFormatClaimingTheExtensionIgnoringCase) {
    // The names cover the edges of the rule: only the text after the last dot counts (pic.old.tif
    // is TIFF), a dot in a directory is no extension (../img/pic), and the whole extension must
    // match, so neither bm nor bmpx passes for bmp.
    struct Case {
        const char* name;
        KitStatus status;
        int format;
    } cases[] = {
        {"pic.gif", KitStatus::ok, format::kGif},        {"PIC.Bmp", KitStatus::ok, format::kBitmap},
        {"scan.rl4", KitStatus::ok, format::kBitmap},    {"pic.tiff", KitStatus::ok, format::kTiff},
        {"pic.old.tif", KitStatus::ok, format::kTiff},   {"frame.VID", KitStatus::ok, format::kYuv12c},
        {"a.pgm", KitStatus::ok, format::kGreymap},      {"a.ppm", KitStatus::ok, format::kPixmap},
        {"scan.kps", KitStatus::ok, format::kKips},      {"raw.iax", KitStatus::ok, format::kIax},
        {"x.xbm", KitStatus::ok, format::kXBitmap},      {"x.Sprite", KitStatus::ok, format::kSprite},
        {"page.pseg3820", KitStatus::ok, format::kPseg}, {"dir/sub/pic.afi", KitStatus::ok, format::kTarga},
        {"photo.jpeg", KitStatus::ok, format::kJpeg},    {"photo.JFIF", KitStatus::ok, format::kJpeg},
        {"shot.png", KitStatus::ok, format::kPng},       {"logo.svg", KitStatus::ok, format::kSvg},
        {"logo.SVGZ", KitStatus::ok, format::kSvg},      {"photo.webp", KitStatus::ok, format::kWebp},
        {"pic.svgx", KitStatus::unknownExtension, -1},   {"photo.jpx", KitStatus::unknownExtension, -1},
        {"pic.bm", KitStatus::unknownExtension, -1},     {"pic.bmpx", KitStatus::unknownExtension, -1},
        {"noextension", KitStatus::noExtension, -1},     {"trailing.", KitStatus::noExtension, -1},
        {"../img/pic", KitStatus::noExtension, -1},      {"", KitStatus::noExtension, -1},
    };
    for (const Case& c : cases) {
        // Starts at -1, the value the refused names expect, so they pass whether guessFormat
        // leaves the index alone or writes -1.
        int index = -1;
        EXPECT_EQ(guessFormat(c.name, index), c.status) << c.name;
        EXPECT_EQ(index, c.format) << c.name;
    }
}

TEST(FormatTable, EveryFormatHasAReader) {
    for (const FormatRow& row : kFormatTable)
        EXPECT_NE(row.codec, nullptr) << row.info.shortName;
}

TEST(FormatTable, OperationsRefuseWhatTheyCannotDo) {
    const std::string bytes(1024, '\0');
    const ImageHandle file = imageHandle(bytes);
    Bitmap bitmap;
    // The order of these calls matters. After two refused header reads the bitmap must still count
    // as having no header, so readPalette answers headerNotRead; only the successful read further
    // down changes that.
    EXPECT_EQ(readHeader("a.iax", file, 18, bitmap, ""), KitStatus::badFormatIndex);
    EXPECT_EQ(readHeader("a.iax", file, format::kIax, bitmap, "2.0"), KitStatus::badOptions);
    EXPECT_EQ(readPalette(file, format::kIax, bitmap), KitStatus::headerNotRead);
    ASSERT_EQ(readHeader("a.iax", file, format::kIax, bitmap, ""), KitStatus::ok);
    EXPECT_EQ(readPixels(file, format::kKips, bitmap), KitStatus::headerNotRead) << "header of another format";
    // The header now matches, so the buffer that was never allocated is the reason left.
    EXPECT_EQ(readPixels(file, format::kIax, bitmap), KitStatus::noPixelBuffer);

    StringSink out;
    // With pixels in place, the two refusals below cannot come from an empty bitmap.
    ASSERT_TRUE(bitmap.allocatePixels());
    EXPECT_EQ(writeImage("a.iax", out, format::kIax, bitmap, "2.0"), KitStatus::cannotWrite) << "no IAX writer";
    EXPECT_EQ(writeImage("a.bmp", out, format::kBitmap, bitmap, "1.0"), KitStatus::badOptions);
    // Neither refused write may have put a byte into the sink.
    EXPECT_EQ(out.text(), "");
}

// The palette and pixel reads work on what the header read parsed: they refuse a file
// of another length and a bitmap whose size changed since.
TEST(FormatTable, ReadsAfterTheHeaderNeedItsFileAndItsSize) {
    // The fill is not zero, so the pixel check at the end can tell bytes that were read from the
    // zeros allocatePixels leaves.
    const std::string bytes(1024, '\x20');
    const std::string longer(1536, '\x20');
    struct Case {
        const char* what;
        const std::string* file;
        void (*change)(Bitmap&);
        KitStatus status;
    } cases[] = {
        {"the same file", &bytes, [](Bitmap&) {}, KitStatus::ok},
        {"another length", &longer, [](Bitmap&) {}, KitStatus::headerNotRead},
        {"another width", &bytes, [](Bitmap& b) { b.width = 256; }, KitStatus::headerNotRead},
        {"another height", &bytes, [](Bitmap& b) { b.height = 1; }, KitStatus::headerNotRead},
        {"another depth", &bytes, [](Bitmap& b) { b.bitsPerPixel = 24; }, KitStatus::headerNotRead},
    };
    for (const Case& c : cases) {
        Bitmap bitmap;
        ASSERT_EQ(readHeader("a.iax", imageHandle(bytes), format::kIax, bitmap, ""), KitStatus::ok);
        c.change(bitmap);
        // Allocated after the change, so the buffer fits the altered size and a refusal cannot be
        // blamed on a missing buffer.
        ASSERT_TRUE(bitmap.allocatePixels()) << c.what;
        // A second handle, even for the same bytes: the reads must accept it, so they cannot
        // depend on the handle object the header was read through.
        const ImageHandle file = imageHandle(*c.file);
        EXPECT_EQ(readPalette(file, format::kIax, bitmap), c.status) << c.what;
        EXPECT_EQ(readPixels(file, format::kIax, bitmap), c.status) << c.what;
        if (c.status == KitStatus::ok) {
            EXPECT_EQ(indexAt(bitmap, 3, 1), 0x20) << c.what;
        }
    }
}

TEST(BitmapBuffer, RowsArePaddedToFourBytes) {
    // The stride is the row's bits rounded up to whole bytes, then to a multiple of four: 9 pixels
    // of 4 bits are 36 bits, 5 bytes, stride 8. The width of 32768 is above the kit's limit, yet
    // rowStride still computes it.
    struct Case {
        int width;
        int bits;
        std::size_t stride;
    } cases[] = {{1, 1, 4}, {32, 1, 4}, {33, 1, 8},  {9, 4, 8},   {8, 4, 4},         {3, 8, 4},
                 {5, 8, 8}, {1, 24, 4}, {4, 24, 12}, {5, 24, 16}, {32768, 24, 98304}};
    for (const Case& c : cases) {
        Bitmap bitmap;
        bitmap.width = c.width;
        bitmap.bitsPerPixel = c.bits;
        EXPECT_EQ(bitmap.rowStride(), c.stride) << c.width << "x" << c.bits;
    }
}

TEST(BitmapBuffer, AllocatesZeroFilledAndReleases) {
    Bitmap bitmap;
    bitmap.width = 5;
    bitmap.height = 3;
    bitmap.bitsPerPixel = 24;
    ASSERT_TRUE(bitmap.allocatePixels());
    // 5 pixels of 3 bytes are 15, padded to 16, times 3 rows.
    EXPECT_EQ(bitmap.pixels.size(), 48u);
    EXPECT_EQ(std::count(bitmap.pixels.begin(), bitmap.pixels.end(), 0), 48);
    EXPECT_TRUE(bitmap.hasPixels());
    bitmap.releasePixels();
    EXPECT_FALSE(bitmap.hasPixels());
    // Clearing a vector would keep its capacity; releasing must give the memory back.
    EXPECT_EQ(bitmap.pixels.capacity(), 0u);

    bitmap.height = 0;
    EXPECT_FALSE(bitmap.allocatePixels()) << "no rows";
    // At 16 bytes a row this is only 131,088 bytes, so the limit on a side refuses it, not the one
    // on memory.
    bitmap.height = 8193;
    EXPECT_FALSE(bitmap.allocatePixels()) << "beyond the limit";
}

// What a help book can show: 8,192 pixels a side and 64 MB of pixel rows.
TEST(BitmapBuffer, SizeLimitsHaveTheirOwnCode) {
    EXPECT_EQ(checkImageSize(8192, 8192, 1), KitStatus::ok);
    EXPECT_EQ(checkImageSize(8193, 1, 8), KitStatus::tooLarge);
    EXPECT_EQ(checkImageSize(1, 8193, 8), KitStatus::tooLarge);
    EXPECT_EQ(checkImageSize(8192, 8192, 8), KitStatus::ok) << "exactly 64 MB";
    EXPECT_EQ(checkImageSize(8192, 2730, 24), KitStatus::ok) << "64 MB less 16,384 bytes";
    // A row takes 24,576 bytes, so 2,731 rows make 67,117,056, which is 8,192 above 64 MB.
    EXPECT_EQ(checkImageSize(8192, 2731, 24), KitStatus::tooLarge);
    EXPECT_EQ(checkImageSize(2731, 8192, 24), KitStatus::tooLarge);
    EXPECT_EQ(checkImageSize(8192, 8192, 24), KitStatus::tooLarge);
    EXPECT_EQ(checkImageSize(16384, 16384, 8), KitStatus::tooLarge);
    // A side of zero or less is a faulty header, not a size beyond the limits.
    EXPECT_EQ(checkImageSize(0, 5, 8), KitStatus::badHeader);
    EXPECT_EQ(checkImageSize(5, -1, 8), KitStatus::badHeader);
}

} // namespace
} // namespace quillon::kit
