/*
 * Checks the bitmap reader by decoding files built in memory and comparing size, depth, palette
 * and pixels, or the status of files it must refuse. Typically a test fills a BmpLayout, makeBmp
 * turns it into bytes, and decode takes those with a file name and returns status, stage and
 * bitmap. The name matters too, since a .dib may come without its file header and a .bmp may not.
 * Expected rows are written from the top down, while stored bytes begin with the bottom row unless
 * the height is negative. One test reads fixture files, so the reader is not checked against the
 * builder alone.
 */
#include "bitmap_builder.h"

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

// The six components all differ and none is 0, so a swapped channel, a swapped entry or a palette
// slot left black shows up in a comparison.
const Rgb kDark{10, 20, 30};
const Rgb kLight{200, 210, 220};

// 9 x 2, one bit: top row 1 0 1 0 1 0 1 0 1, bottom row 0 0 0 1 1 1 0 0 1.
const int kTwoRows[2][9] = {{1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 1}};
// The bottom row comes first: 0 0 0 1 1 1 0 0 is 0x1C and the ninth pixel, 1, is the top bit of
// 0x80. The top row gives 0xAA, 0x80 in the same way. Nine bits need two bytes, and each row is
// padded to four.
const std::string kTwoRowsStored = bytesOf({0x1C, 0x80, 0, 0, 0xAA, 0x80, 0, 0});

// Row 0 of topDown is the top row of the image. The size assertions come before the indexing they
// guard; a failed one leaves only this function, so the calling test goes on.
void expectIndices(const Bitmap& bitmap, const std::vector<std::vector<int>>& topDown, const std::string& what) {
    ASSERT_EQ(bitmap.height, static_cast<int>(topDown.size())) << what;
    for (int y = 0; y < bitmap.height; ++y) {
        ASSERT_EQ(bitmap.width, static_cast<int>(topDown[y].size())) << what;
        for (int x = 0; x < bitmap.width; ++x)
            EXPECT_EQ(indexAt(bitmap, x, y), topDown[y][x]) << what << " at " << x << "," << y;
    }
}

TEST(BitmapReader, ReadsOneBitImagesWithEveryHeaderSize) {
    // The sizes differ in which fields exist. With 12 bytes the palette entries are three bytes
    // long; with 16 there is no compression field and with 20 no colour count, so the reader has
    // to take missing ones as 0. No count means two colours at one bit, which is why palette[2]
    // must stay black.
    for (std::uint32_t headerSize : {12u, 16u, 20u, 36u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        BmpLayout layout;
        layout.headerSize = headerSize;
        layout.width = 9;
        layout.height = 2;
        layout.bitCount = 1;
        layout.palette = {kDark, kLight};
        layout.pixelData = kTwoRowsStored;
        const Decoded d = decode("two.bmp", makeBmp(layout));
        ASSERT_TRUE(d.ok()) << headerSize << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, 1);
        EXPECT_EQ(d.bitmap.palette[0], kDark) << headerSize;
        EXPECT_EQ(d.bitmap.palette[1], kLight) << headerSize;
        EXPECT_EQ(d.bitmap.palette[2], Rgb{}) << headerSize;
        expectIndices(d.bitmap, {{1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 1}},
                      "header " + std::to_string(headerSize));
    }
}

TEST(BitmapReader, ReadsAShortPaletteOfFourBitsAndLeavesTheRestBlack) {
    BmpLayout layout;
    layout.width = 3;
    layout.height = 2;
    layout.bitCount = 4;
    // The count makes the palette end after three entries, 12 bytes, instead of the 16 that four
    // bits allow.
    layout.coloursUsed = 3;
    layout.palette = {kDark, kLight, Rgb{1, 2, 3}};
    // Two pixels to a byte, the high half first: 0x22 0x10 is 2 2 1 with an unused half byte, the
    // bottom row, and 0x01 0x20 is 0 1 2, the top row.
    layout.pixelData = bytesOf({0x22, 0x10, 0, 0, 0x01, 0x20, 0, 0});
    const Decoded d = decode("a.bmp", makeBmp(layout));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 4);
    expectIndices(d.bitmap, {{0, 1, 2}, {2, 2, 1}}, "4 bits");
    EXPECT_EQ(d.bitmap.palette[2], (Rgb{1, 2, 3}));
    EXPECT_EQ(d.bitmap.palette[3], Rgb{});
}

TEST(BitmapReader, ReadsTopDownRowsOfEightBits) {
    BmpLayout layout;
    layout.width = 3;
    // A negative height means that the first stored row is the top one, so the pixel data below is
    // in the order expected. The bitmap itself reports the height as 2.
    layout.height = -2;
    layout.bitCount = 8;
    // Each channel follows its own formula, so entry 250 is 250, 255 - 250 = 5 and 250 / 2 = 125,
    // and a mixed-up channel or a shifted entry cannot match.
    for (int i = 0; i < 256; ++i)
        layout.palette.push_back(
            Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i / 2)});
    layout.pixelData = bytesOf({5, 6, 7, 0, 8, 9, 250, 0});
    const Decoded d = decode("a.dib", makeBmp(layout));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.height, 2);
    expectIndices(d.bitmap, {{5, 6, 7}, {8, 9, 250}}, "top-down");
    EXPECT_EQ(d.bitmap.palette[250], (Rgb{250, 5, 125}));
    EXPECT_EQ(d.bitmap.palette[255], (Rgb{255, 0, 127}));
}

TEST(BitmapReader, WidensTwoBitsToFour) {
    BmpLayout layout;
    layout.width = 5;
    layout.height = 1;
    layout.bitCount = 2;
    layout.palette = {kDark, kLight, Rgb{1, 1, 1}, Rgb{2, 2, 2}};
    // 0xE4 is 11 10 01 00 in bits, the pixels 3 2 1 0, and the top two bits of 0xC0 are the fifth
    // pixel, 3. The indices keep their values although the decoded bitmap has four bits per pixel.
    layout.pixelData = bytesOf({0xE4, 0xC0, 0, 0});
    const Decoded d = decode("a.bmp", makeBmp(layout));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 4);
    expectIndices(d.bitmap, {{3, 2, 1, 0, 3}}, "2 bits");
}

TEST(BitmapReader, ReadsDirectColourAsTwentyFourBits) {
    struct Case {
        const char* what;
        std::uint32_t headerSize;
        std::uint16_t bitCount;
        std::uint32_t compression;
        // In the order red, green, blue, and alpha for compression 6. The 108-byte and 124-byte
        // cases put red in the lowest bits, opposite to the default order, so a reader that
        // ignored the masks would return red and blue swapped.
        std::vector<std::uint32_t> masks;
        std::int32_t width;
        // Little-endian pixels, padded to a multiple of four bytes. In the 5-5-5 case 0x21 0x04 is
        // 0x0421, a 1 in each channel, and 0x1F 0x80 is 0x801F, full blue with the ignored top bit
        // set.
        std::string stored; // one row
        // Channels are scaled to eight bits: 31 of 31 becomes 255 and 1 of 31 becomes 8. In the
        // 10-bit case the pixel is 0x3FF80000, so red is 1023 of 1023, or 255, and green is 512 of
        // 1023, or 128.
        std::vector<Rgb> expected;
    } cases[] = {
        {"24 bits", 40, 24, 0, {}, 2, bytesOf({3, 2, 1, 6, 5, 4, 0, 0}), {{1, 2, 3}, {4, 5, 6}}},
        {"16 bits, 5-5-5 by default, top bit ignored",
         40,
         16,
         0,
         {},
         3,
         bytesOf({0x00, 0x7C, 0x21, 0x04, 0x1F, 0x80, 0, 0}),
         {{255, 0, 0}, {8, 8, 8}, {0, 0, 255}}},
        {"16 bits, 5-6-5 masks after the header",
         40,
         16,
         3,
         {0xF800, 0x07E0, 0x001F},
         3,
         bytesOf({0x00, 0xF8, 0xE0, 0x07, 0x41, 0x08, 0, 0}),
         {{255, 0, 0}, {0, 255, 0}, {8, 8, 8}}},
        {"16 bits, masks in a 108-byte header",
         108,
         16,
         3,
         {0x001F, 0x03E0, 0x7C00},
         1,
         bytesOf({0x1F, 0x00, 0, 0}),
         {{255, 0, 0}}},
        {"32 bits, blue-green-red-unused by default",
         40,
         32,
         0,
         {},
         1,
         bytesOf({0x10, 0x20, 0x30, 0xFF}),
         {{0x30, 0x20, 0x10}}},
        {"32 bits, masks in a 124-byte header",
         124,
         32,
         3,
         {0x000000FF, 0x0000FF00, 0x00FF0000},
         1,
         bytesOf({0x11, 0x22, 0x33, 0x44}),
         {{0x11, 0x22, 0x33}}},
        {"32 bits, 10-bit masks in a 52-byte header",
         52,
         32,
         3,
         {0x3FF00000, 0x000FFC00, 0x000003FF},
         1,
         bytesOf({0x00, 0x00, 0xF8, 0x3F}),
         {{255, 128, 0}}},
        {"32 bits, masks and alpha mask after a 40-byte header",
         40,
         32,
         6,
         {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
         1,
         bytesOf({0x01, 0x02, 0x03, 0x04}),
         {{3, 2, 1}}},
    };
    for (const Case& c : cases) {
        BmpLayout layout;
        layout.headerSize = c.headerSize;
        layout.width = c.width;
        layout.height = 2;
        layout.bitCount = c.bitCount;
        layout.compression = c.compression;
        layout.masks = c.masks;
        // Rows are stored from the bottom up, so the zero bytes in front become row 1, which is
        // black under each of these layouts. Wrong row order or a wrong row length would put
        // colour there.
        layout.pixelData = std::string(c.stored.size(), '\0') + c.stored; // the top row holds the pixels
        const Decoded d = decode("a.bmp", makeBmp(layout));
        ASSERT_TRUE(d.ok()) << c.what << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, 24) << c.what;
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(colourAt(d.bitmap, x, 0), c.expected[x]) << c.what << " pixel " << x;
            EXPECT_EQ(colourAt(d.bitmap, x, 1), Rgb{}) << c.what << " pixel " << x;
        }
    }
}

TEST(BitmapReader, DecodesRunLengthEightBits) {
    BmpLayout layout;
    layout.width = 6;
    layout.height = 3;
    layout.bitCount = 8;
    layout.compression = 1;
    layout.palette = {kDark, kLight};
    // The jump lands at x = 2 of the top row, so the two pixels it passes and the whole middle row
    // keep index 0. The 10s then fill x = 2 and 3, and of the eight 1s two fit at x = 4 and 5. The
    // surplus must be dropped, not carried into another row.
    layout.pixelData = bytesOf({
        0x03, 0x05,                      // three 5s
        0x00, 0x03, 7,    8,    9, 0x00, // three literal pixels, padded to a word
        0x00, 0x00,                      // end of line
        0x00, 0x02, 0x02, 0x01,          // two right, one up: the third row from the bottom
        0x02, 0x0A,                      // two 10s
        0x08, 0x01,                      // eight 1s, the last six beyond the row
        0x00, 0x01,                      // end of bitmap
    });
    const Decoded d = decode("a.rle", makeBmp(layout));
    ASSERT_TRUE(d.ok()) << d.status;
    expectIndices(d.bitmap, {{0, 0, 10, 10, 1, 1}, {0, 0, 0, 0, 0, 0}, {5, 5, 5, 7, 8, 9}}, "RLE8");

    // Takes away the closing 0x00 0x01. Data that runs out without the end code counts as
    // truncated here, even though the top row has already been filled to its last pixel.
    layout.pixelData.resize(layout.pixelData.size() - 2);
    EXPECT_EQ(decode("a.rle", makeBmp(layout)).status, KitStatus::truncated) << "no end of bitmap before the last row";
}

TEST(BitmapReader, DecodesRunLengthFourBits) {
    BmpLayout layout;
    layout.width = 5;
    layout.height = 2;
    layout.bitCount = 4;
    layout.compression = 2;
    layout.palette = {kDark, kLight};
    // A run repeats its two half bytes in turn, so 0x05 0x12 gives 1 2 1 2 1. The literal 3 4 5
    // takes two bytes and needs no padding; the literal of five takes three and is padded to four.
    // The reader must step over its surplus pixels and the padding alike, or it would miss the end
    // code behind them.
    layout.pixelData = bytesOf({
        0x05,
        0x12, // 1 2 1 2 1
        0x00,
        0x00, // end of line
        0x00,
        0x03,
        0x34,
        0x50, // literal 3 4 5
        0x00,
        0x05,
        0x67,
        0x89,
        0xA0,
        0x00, // literal 6 7 8 9 10, the last three beyond the row
        0x00,
        0x01,
    });
    const Decoded d = decode("a.rl4", makeBmp(layout));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 4);
    expectIndices(d.bitmap, {{3, 4, 5, 6, 7}, {1, 2, 1, 2, 1}}, "RLE4");
}

TEST(BitmapReader, TakesTheFirstBitmapOfAnArray) {
    BmpLayout layout;
    layout.width = 9;
    layout.height = 2;
    layout.bitCount = 1;
    layout.palette = {kDark, kLight};
    layout.pixelData = kTwoRowsStored;
    std::string inner = makeBmp(layout);
    // The pixel offset is 14 + 40 + 8 = 62, and becomes 76 with the 14-byte array header in front.
    // Reading one byte of it is enough only while the offset stays below 128.
    putAt(inner, 10, static_cast<std::uint32_t>(inner[10]) + 14,
          4); // offsets count from the array's start
    std::string array = "BA";
    putLe32(array, 14 + static_cast<std::uint32_t>(inner.size()));
    putLe32(array, 0);
    putLe16(array, 0);
    putLe16(array, 0);
    const Decoded d = decode("a.bmp", array + inner);
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(indexAt(d.bitmap, 0, 0), 1);
    EXPECT_EQ(indexAt(d.bitmap, 3, 1), 1);
    EXPECT_EQ(indexAt(d.bitmap, 2, 1), 0);
}

TEST(BitmapReader, RefusesBrokenAndUnsupportedHeadersWithTheirCodes) {
    BmpLayout good;
    good.width = 9;
    good.height = 2;
    good.bitCount = 1;
    good.palette = {kDark, kLight};
    good.pixelData = kTwoRowsStored;
    // The unchanged layout has to decode, otherwise the refusals below would prove nothing about
    // the single change each case makes.
    ASSERT_TRUE(decode("a.bmp", makeBmp(good)).ok());

    struct Case {
        const char* what;
        // Applied to a fresh copy of good for each case, so changes do not add up. The lambdas
        // capture nothing and therefore convert to a plain function pointer.
        void (*change)(BmpLayout&);
        KitStatus status;
    } cases[] = {
        {"signature", [](BmpLayout& s) { s.signature = "MB"; }, KitStatus::badSignature},
        {"header of 100 bytes", [](BmpLayout& s) { s.headerSize = 100; }, KitStatus::badHeader},
        {"header of 8 bytes", [](BmpLayout& s) { s.headerSize = 8; }, KitStatus::badHeader},
        {"two planes", [](BmpLayout& s) { s.planes = 2; }, KitStatus::badHeader},
        {"three bits", [](BmpLayout& s) { s.bitCount = 3; }, KitStatus::badHeader},
        {"width 0", [](BmpLayout& s) { s.width = 0; }, KitStatus::badHeader},
        {"negative width", [](BmpLayout& s) { s.width = -9; }, KitStatus::badHeader},
        {"height 0", [](BmpLayout& s) { s.height = 0; }, KitStatus::badHeader},
        {"width above 8192", [](BmpLayout& s) { s.width = 8193; }, KitStatus::tooLarge},
        {"height above 8192", [](BmpLayout& s) { s.height = -8193; }, KitStatus::tooLarge},
        {"above 64 MB of pixels",
         [](BmpLayout& s) {
             // 8192 * 2731 * 3 is 67,117,056 bytes, just above 64 MB (67,108,864), while one row
             // fewer would fit. Both sides are within 8192, so only the total is at fault. The
             // file holds just eight bytes of pixels, so the size limit has to be tested before
             // the data length, or the answer would be truncated.
             s.width = 8192;
             s.height = 2731;
             s.bitCount = 24;
         },
         KitStatus::tooLarge},
        {"rows missing", [](BmpLayout& s) { s.height = 3; }, KitStatus::truncated},
        {"RLE8 of one bit", [](BmpLayout& s) { s.compression = 1; }, KitStatus::badHeader},
        {"RLE4 top-down",
         [](BmpLayout& s) {
             // Four bits are right for this compression, which leaves the negative height as the
             // only reason to refuse.
             s.bitCount = 4;
             s.compression = 2;
             s.height = -2;
         },
         KitStatus::badHeader},
        {"bit fields of one bit", [](BmpLayout& s) { s.compression = 3; }, KitStatus::badHeader},
        {"embedded JPEG", [](BmpLayout& s) { s.compression = 4; }, KitStatus::unsupportedVariant},
        {"embedded PNG", [](BmpLayout& s) { s.compression = 5; }, KitStatus::unsupportedVariant},
        {"compression 7", [](BmpLayout& s) { s.compression = 7; }, KitStatus::badHeader},
        {"OS/2 2.0 Huffman",
         [](BmpLayout& s) {
             // The header size decides what a compression number means: 3 is Huffman coding in a
             // 64-byte header, but bit fields in a 40-byte one, where the same one-bit image is a
             // badHeader.
             s.headerSize = 64;
             s.compression = 3;
         },
         KitStatus::unsupportedVariant},
        {"OS/2 2.0 RLE24",
         [](BmpLayout& s) {
             s.headerSize = 64;
             s.compression = 4;
         },
         KitStatus::unsupportedVariant},
        {"mask not one run of bits",
         [](BmpLayout& s) {
             s.bitCount = 16;
             s.compression = 3;
             // 0x7C01 has bits 10 to 14 and bit 0 set, two separate runs.
             s.masks = {0x7C01, 0x03E0, 0x001F};
         },
         KitStatus::badHeader},
        {"mask beyond 16 bits",
         [](BmpLayout& s) {
             s.bitCount = 16;
             s.compression = 3;
             // 0x1F0000 is a single run, but it lies in bits 16 to 20, outside a 16-bit pixel.
             s.masks = {0x1F0000, 0x03E0, 0x001F};
         },
         KitStatus::badHeader},
    };
    for (const Case& c : cases) {
        BmpLayout layout = good;
        c.change(layout);
        const Decoded d = decode("a.bmp", makeBmp(layout));
        // The refusal has to come from the header stage, even for the missing rows: three rows
        // need 12 bytes and 8 are there, which can be worked out before any pixel is decoded.
        EXPECT_EQ(d.stage, Stage::header) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
    }

    std::string pixelsInHeader = makeBmp(good);
    // An offset of 20 alone is forgiven, as a later test shows, by looking for the pixels after
    // the palette. With the last byte gone they do not fit there either, so the offset is reported
    // as the fault, not a truncated file.
    putAt(pixelsInHeader, 10, 20, 4);
    pixelsInHeader.pop_back();
    EXPECT_EQ(decode("a.bmp", pixelsInHeader).status, KitStatus::badHeader)
        << "pixel data inside the header, and not all of it after the palette";
    std::string pixelsBeyondEnd = makeBmp(good);
    putAt(pixelsBeyondEnd, 10, 5000, 4);
    EXPECT_EQ(decode("a.bmp", pixelsBeyondEnd).status, KitStatus::truncated) << "pixel data beyond the end";
}

// The netpbm-made fixtures: colours.ppm and twotone.pbm hold these pixels.
const std::vector<Rgb> kColours = {
    {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 255}, {0, 0, 0},
    {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {128, 128, 128}, {10, 20, 30},
    {255, 128, 0}, {200, 100, 0}, {150, 75, 0},  {100, 50, 0},    {50, 25, 0},
};

// A 1 in kTwoRows stands for black here, as in a PBM file. The pixels come out row by row from the
// top, the order compared with colours().
std::vector<Rgb> twoTone() {
    std::vector<Rgb> all;
    for (const auto& row : kTwoRows)
        for (int black : row)
            all.push_back(black ? Rgb{0, 0, 0} : Rgb{255, 255, 255});
    return all;
}

TEST(BitmapReader, ReadsBitmapsMadeByAnotherTool) {
    struct Case {
        const char* file;
        int depth;
        std::vector<Rgb> pixels;
    } cases[] = {
        {"colours-win24.bmp", 24, kColours},
        {"colours-win8.bmp", 8, kColours},
        {"colours-win4.bmp", 4, kColours},
        {"colours-os2-24.bmp", 24, kColours},
        {"colours-os2-8.bmp", 8, kColours},
        {"twotone-win1.bmp", 1, twoTone()},
        {"twotone-os2-1.bmp", 1, twoTone()},
        // The same bitmaps without their file header, as the clipboard keeps them.
        {"colours-win8.dib", 8, kColours},
        {"colours-win24.dib", 24, kColours},
        {"colours-os2-8.dib", 8, kColours},
        // The pixel offset pointing at the palette's start, and into it.
        {"colours-win8-offset-at-palette.bmp", 8, kColours},
        {"colours-win8-offset-in-palette.bmp", 8, kColours},
    };
    for (const Case& c : cases) {
        const std::string bytes = fixture(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        const Decoded d = decode(c.file, bytes);
        ASSERT_TRUE(d.ok()) << c.file << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, c.depth) << c.file;
        // The list length tells the two images apart: 15 pixels are 5 x 3, and the 18 of twoTone()
        // are 9 x 2.
        EXPECT_EQ(d.bitmap.width, c.pixels.size() == 15 ? 5 : 9) << c.file;
        // Compares colours instead of indices, so the order in which the other tool laid out its
        // palette does not matter.
        EXPECT_EQ(colours(d.bitmap), c.pixels) << c.file;
    }
}

// 9 x 2 one-bit images of kTwoRows whose pixel offset is changed.
TEST(BitmapReader, FindsThePixelsAfterThePaletteWhenTheOffsetPointsBeforeTheirEnd) {
    BmpLayout oneBit;
    oneBit.width = 9;
    oneBit.height = 2;
    oneBit.bitCount = 1;
    oneBit.palette = {kDark, kLight};
    oneBit.pixelData = kTwoRowsStored;
    BmpLayout rle = oneBit;
    rle.bitCount = 8;
    rle.compression = 1;
    // Needed because the palette's end must come from the header when the offset is wrong. Without
    // a count, eight bits would mean 256 entries, and the pixels would be sought far beyond byte
    // 62.
    rle.coloursUsed = 2;
    rle.pixelData = bytesOf({9, 1, 0, 0, 0, 1}); // the bottom row of 1s, then the end
    struct Case {
        const char* what;
        const BmpLayout* layout;
        std::uint32_t offset; // 14 + 40 is the palette's start, 14 + 40 + 8 its end
        // Four bytes are one stored row of the one-bit image, so the cut cases no longer hold both
        // rows after the palette and turn from ok into badHeader.
        std::size_t cut;      // bytes cut off the end
        KitStatus status;
    } cases[] = {
        {"inside the file header", &oneBit, 4, 0, KitStatus::ok},
        {"inside the information header", &oneBit, 20, 0, KitStatus::ok},
        {"at the palette's start", &oneBit, 54, 0, KitStatus::ok},
        {"inside the palette", &oneBit, 58, 0, KitStatus::ok},
        {"run-length data, inside the header", &rle, 30, 0, KitStatus::ok},
        {"run-length data, at the palette's start", &rle, 54, 0, KitStatus::ok},
        {"at the palette's start, a row missing", &oneBit, 54, 4, KitStatus::badHeader},
        {"inside the header, a row missing", &oneBit, 30, 4, KitStatus::badHeader},
    };
    for (const Case& c : cases) {
        std::string bytes = makeBmp(*c.layout);
        // Only the offset field changes; the pixels themselves still begin at byte 62.
        putAt(bytes, 10, c.offset, 4);
        bytes.resize(bytes.size() - c.cut);
        const Decoded d = decode("a.bmp", bytes);
        ASSERT_EQ(d.status, c.status) << c.what;
        // A refused file has no pixels to compare.
        if (!d.ok()) continue;
        EXPECT_EQ(d.bitmap.palette[0], kDark) << c.what;
        EXPECT_EQ(d.bitmap.palette[1], kLight) << c.what;
        if (c.layout == &oneBit)
            expectIndices(d.bitmap, {{1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1, 0, 0, 1}}, c.what);
        else
            expectIndices(d.bitmap, {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, c.what);
    }
}

TEST(BitmapReader, APaletteShorterThanItsHeaderSaysEndsWhereThePixelsBegin) {
    // Four bits, no colour count (16 colours), three entries stored and the pixels
    // right after them; the file ends with the pixels.
    BmpLayout layout;
    layout.width = 3;
    layout.height = 2;
    // Sixteen colours would take 64 bytes and end at 118, but the pixels begin at 14 + 40 + 12 =
    // 66 and the file ends at 74. The palette therefore has to stop at the pixel offset.
    layout.bitCount = 4;
    layout.palette = {kDark, kLight, Rgb{1, 2, 3}};
    layout.pixelData = bytesOf({0x22, 0x10, 0, 0, 0x01, 0x20, 0, 0});
    const Decoded d = decode("a.bmp", makeBmp(layout));
    ASSERT_TRUE(d.ok()) << d.status;
    expectIndices(d.bitmap, {{0, 1, 2}, {2, 2, 1}}, "short palette");
    EXPECT_EQ(d.bitmap.palette[2], (Rgb{1, 2, 3}));
    // Reading on past the third entry would take the pixel bytes 0x22 0x10 0x00 for a colour.
    EXPECT_EQ(d.bitmap.palette[3], Rgb{});
}

TEST(BitmapReader, ReadsHeaderlessDibsByTheirName) {
    BmpLayout oneBit;
    oneBit.width = 9;
    oneBit.height = 2;
    oneBit.bitCount = 1;
    oneBit.palette = {kDark, kLight};
    oneBit.pixelData = kTwoRowsStored;
    BmpLayout core = oneBit;
    // Its palette entries are three bytes, so without the file header the pixels begin at 12 + 6 =
    // 18.
    core.headerSize = 12;
    BmpLayout fields; // 5-6-5 masks after a 40-byte header, before the pixels
    fields.width = 1;
    fields.height = 1;
    fields.bitCount = 16;
    fields.compression = 3;
    fields.masks = {0xF800, 0x07E0, 0x001F};
    fields.pixelData = bytesOf({0xE0, 0x07, 0, 0});
    BmpLayout rle = oneBit;
    rle.bitCount = 8;
    rle.compression = 1;
    // Without a file header no pixel offset marks the palette's end, so the count has to give it.
    rle.coloursUsed = 2;
    rle.pixelData = bytesOf({9, 1, 0, 0, 0, 1});
    for (const BmpLayout* layout : {&oneBit, &core, &fields, &rle}) {
        // Drops the 14 bytes of the file header, and with them the pixel offset. The reader has to
        // work out where the pixels begin from the header size, masks and palette. The upper-case
        // .DIB must be recognised as well.
        const std::string headerless = makeBmp(*layout).substr(14);
        const Decoded d = decode("clip.DIB", headerless);
        ASSERT_TRUE(d.ok()) << layout->headerSize << "/" << layout->bitCount << ": " << d.status;
        const Decoded withHeader = decode("clip.dib", makeBmp(*layout));
        ASSERT_TRUE(withHeader.ok()) << withHeader.status;
        EXPECT_EQ(colours(d.bitmap), colours(withHeader.bitmap)) << layout->headerSize << "/" << layout->bitCount;
        EXPECT_EQ(decode("clip.bmp", headerless).status, KitStatus::badSignature) << "a .BMP needs its file header";
        // One byte less is a truncated file for each layout: a padding byte is missing from the
        // uncompressed ones, and half of the end code from the run-length one.
        EXPECT_EQ(decode("clip.dib", headerless.substr(0, headerless.size() - 1)).status, KitStatus::truncated);
    }
    // The loop only shows that both forms decode alike. This pins the actual colour: 0x07E0 is
    // full green under the 5-6-5 masks, so the 12 mask bytes were not taken for pixels.
    EXPECT_EQ(colourAt(decode("f.dib", makeBmp(fields).substr(14)).bitmap, 0, 0), (Rgb{0, 255, 0}));
}

} // namespace
} // namespace quillon::kit
