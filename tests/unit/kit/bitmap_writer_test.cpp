/*
 * Builds small bitmaps in memory, writes them with writeImage into a StringSink and checks the
 * bytes that come out. The 1-bit and 24-bit cases are compared with a whole file spelled out by
 * hand. The palette depths 4 and 8 are too long for that, so they are checked by size, offset and
 * last palette entry and then decoded again. The last test gives the writer a failing sink, a
 * bitmap without pixels and an unsupported depth, and expects a status of its own for each.
 */
#include "kit_test_support.h"

#include "host/output_sink.h"

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

Bitmap blankBitmap(int width, int height, int depth) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = depth;
    // allocatePixels takes no arguments, so width, height and depth must be in their fields before
    // the call. The check is an EXPECT because a gtest ASSERT returns without a value, which a
    // function that returns a Bitmap cannot do.
    EXPECT_TRUE(bitmap.allocatePixels());
    return bitmap;
}

std::string written(const Bitmap& bitmap) {
    StringSink out;
    EXPECT_EQ(writeImage("out.BMP", out, format::kBitmap, bitmap, "2.0"), KitStatus::ok);
    return out.text();
}

TEST(BitmapWriter, WritesOneBitWithTheFortyByteHeaderAndFourBytePalette) {
    Bitmap bitmap = blankBitmap(9, 2, 1);
    bitmap.palette[0] = Rgb{10, 20, 30};
    bitmap.palette[1] = Rgb{200, 210, 220};
    bitmap.palette[2] = Rgb{1, 1, 1}; // beyond the depth: not written
    // Nine 1-bit pixels need two bytes, padded to four per row, so two rows make 8 bytes. The
    // ninth pixel is the top bit of the second byte, hence 0x80.
    const std::string rows = bytesOf({0x1C, 0x80, 0, 0, 0xAA, 0x80, 0, 0});
    std::copy(rows.begin(), rows.end(), bitmap.pixels.begin());
    // The pixel offset is 14 + 40 + 2 * 4 = 62, and the file size is 62 + 8 = 70.
    const std::string expected =
        bytesOf({
            'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                         // file header
            40, 0, 0, 0, 9, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0,                        // size, width, height,
                                                                                    // planes, bits
            0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // no compression, image size
            30, 20, 10, 0, 220, 210, 200, 0,                                        // palette: blue, green, red, 0
        }) +
        rows;
    EXPECT_EQ(written(bitmap), expected);
}

TEST(BitmapWriter, WritesTwentyFourBitsWithoutPalette) {
    Bitmap bitmap = blankBitmap(2, 1, 24);
    // Two pixels of three bytes make 6, padded to 8, so the file is 54 + 8 = 62 bytes and the
    // pixels start at 54, directly after the headers.
    const std::string row = bytesOf({3, 2, 1, 6, 5, 4, 0, 0});
    std::copy(row.begin(), row.end(), bitmap.pixels.begin());
    const std::string expected =
        bytesOf({
            'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1,
            0,   24,  0,  0, 0, 0, 0, 8, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        }) +
        row;
    EXPECT_EQ(written(bitmap), expected);
}

TEST(BitmapWriter, WritesEveryPaletteEntryOfTheDepthAndReadsBack) {
    for (int depth : {4, 8}) {
        Bitmap bitmap = blankBitmap(3, 2, depth);
        for (std::size_t i = 0; i < kPaletteSize; ++i)
            bitmap.palette[i] = Rgb{static_cast<std::uint8_t>(i), 7, static_cast<std::uint8_t>(255 - i)};
        // The pattern also fills the padding: at depth 4 a row uses 12 bits of its 4 bytes. That
        // is why the pictures are compared below by indexAt and not byte by byte.
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
            bitmap.pixels[i] = static_cast<std::uint8_t>(i * 37);
        const std::string file = written(bitmap);
        const std::uint32_t entries = 1u << depth;
        // Depth 4 gives 54 + 64 + 8 = 126 bytes, depth 8 gives 54 + 1024 + 8 = 1086. This is an
        // ASSERT because the lines below index into the file.
        ASSERT_EQ(file.size(), 54 + 4 * entries + bitmap.pixels.size()) << depth;
        // At depth 8 the offset is 1078, which no longer fits in one byte, so two are joined. The
        // casts keep a signed char from extending its sign into the sum.
        EXPECT_EQ(static_cast<std::uint8_t>(file[10]) | (static_cast<std::uint8_t>(file[11]) << 8), 54 + 4 * entries);
        // For depth 4 the last entry is number 15, at byte 114, stored as 240, 7, 15, 0.
        EXPECT_EQ(file.substr(54 + 4 * (entries - 1), 4),
                  bytesOf({static_cast<int>(255 - (entries - 1)), 7, static_cast<int>(entries - 1), 0}));

        const Decoded back = decode("back.bmp", file);
        ASSERT_TRUE(back.ok()) << back.status;
        EXPECT_EQ(back.bitmap.bitsPerPixel, depth);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(indexAt(back.bitmap, x, y), indexAt(bitmap, x, y));
        for (std::uint32_t i = 0; i < entries; ++i)
            EXPECT_EQ(back.bitmap.palette[i], bitmap.palette[i]);
    }
}

// Reports failure from each of its methods, so the writer's very first write already fails.
class RefusingSink final : public OutputSink {
  public:
    bool write(std::string_view) override { return false; }
    bool close() override { return false; }
    bool failed() const override { return true; }
};

TEST(BitmapWriter, RefusesWhatItCannotWrite) {
    RefusingSink refusing;
    EXPECT_EQ(writeImage("x.bmp", refusing, format::kBitmap, blankBitmap(1, 1, 8), "2.0"), KitStatus::writeFailed);

    StringSink out;
    Bitmap noPixels;
    noPixels.width = 1;
    noPixels.height = 1;
    noPixels.bitsPerPixel = 8;
    EXPECT_EQ(writeImage("x.bmp", out, format::kBitmap, noPixels, "2.0"), KitStatus::noPixelBuffer);
    Bitmap sixteen;
    sixteen.width = 1;
    sixteen.height = 1;
    // This bitmap has no pixels allocated either, so expecting cannotWrite also fixes the order of
    // the checks: the depth is judged before the missing buffer.
    sixteen.bitsPerPixel = 16;
    EXPECT_EQ(writeImage("x.bmp", out, format::kBitmap, sixteen, "2.0"), KitStatus::cannotWrite);
    // Both refusals above share this sink, so an empty text shows that neither left part of a
    // header behind.
    EXPECT_EQ(out.text(), "");

    const Bitmap one = blankBitmap(1, 1, 1);
    StringSink defaults;
    EXPECT_EQ(writeImage("x.bmp", defaults, format::kBitmap, one, ""), KitStatus::ok);
    EXPECT_EQ(defaults.text(), written(one)) << "an empty options text writes the same bitmap";
}

} // namespace
} // namespace quillon::kit
