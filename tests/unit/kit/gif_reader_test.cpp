// The GIF reader against fixtures made by ImageMagick, python3-pil and gifbuild, each
// compared with ImageMagick's decode of its first image.
#include "reference_decode.h"

namespace quillon::kit {
namespace {

using namespace testing;

TEST(GifReader, FixturesMatchTheirReferenceDecodes) {
    const ReferenceCase cases[] = {
        {"gif/colours.gif", "gif/colours.ppm", 13, 9, 8},       // GIF89a, 32-entry table
        {"gif/interlaced.gif", "gif/interlaced.ppm", 13, 9, 8}, // four passes
        {"gif/gif87a.gif", "gif/gif87a.ppm", 13, 9, 8},
        {"gif/four.gif", "gif/four.ppm", 13, 9, 4},
        {"gif/two.gif", "gif/two.ppm", 13, 9, 1},
        {"gif/placed.gif", "gif/placed.ppm", 7, 5, 4}, // on a 7 x 5 screen
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);
}

// placed.gif: a 4 x 3 image at (2, 1) of a 7 x 5 screen, with a two-colour local
// table, transparent index 1, and the screen's background (global index 2) not in
// the local table; a second image follows and is not read.
TEST(GifReader, FirstImageSitsOnItsScreenWithTheBackgroundAddedToItsTable) {
    const Decoded d = decode("placed.gif", fixture("gif/placed.gif"));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.palette[0], (Rgb{255, 255, 0}));
    EXPECT_EQ(d.bitmap.palette[1], (Rgb{0, 128, 0}));
    EXPECT_EQ(d.bitmap.palette[2], (Rgb{10, 120, 230})) << "the background colour, added";
    const char* rows[] = {"2222222", "2201102", "2210012", "2200112", "2222222"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(indexAt(d.bitmap, x, y), rows[y][x] - '0') << x << "," << y;
}

// A hand-made GIF: 2 x 2 screen, global table of four, background index 3, an image
// of 1 x 2 at the left; `lzw` are the compressed data of its two pixels.
std::string tinyGif(int backgroundIndex, std::initializer_list<int> lzw) {
    std::string gif = "GIF89a";
    gif += bytesOf({2, 0, 2, 0, 0x81, backgroundIndex, 0});
    gif += bytesOf({0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255}); // black white red blue
    gif += bytesOf({0x2C, 0, 0, 0, 0, 1, 0, 2, 0, 0, 2, static_cast<int>(lzw.size())});
    gif += bytesOf(lzw);
    gif += bytesOf({0, 0x3B});
    return gif;
}

TEST(GifReader, UncoveredScreenTakesTheBackgroundIndex) {
    // Codes (3 bits): clear 4, pixel 1, pixel 2, end 5 -> 100 001 010 101.
    const Decoded d = decode("t.gif", tinyGif(3, {0x8C, 0x0A}));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 4);
    EXPECT_EQ(indexAt(d.bitmap, 0, 0), 1);
    EXPECT_EQ(indexAt(d.bitmap, 0, 1), 2);
    EXPECT_EQ(indexAt(d.bitmap, 1, 0), 3);
    EXPECT_EQ(indexAt(d.bitmap, 1, 1), 3);
}

TEST(GifReader, RefusesWhatItCannotRead) {
    std::string zeroScreen = tinyGif(3, {0x8C, 0x0A});
    zeroScreen[6] = zeroScreen[8] = '\0';
    // The screen's width and height, little-endian, at 6 and 8; 8193 is 0x2001.
    std::string wideScreen = tinyGif(3, {0x8C, 0x0A});
    wideScreen[6] = '\x01';
    wideScreen[7] = '\x20';
    std::string tallScreen = tinyGif(3, {0x8C, 0x0A});
    tallScreen[8] = '\x01';
    tallScreen[9] = '\x20';
    // A screen of one pixel, a table of two, and an image 8193 wide.
    const std::string wideImage = "GIF89a" + bytesOf({1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255}) +
                                  bytesOf({0x2C, 0, 0, 0, 0, 0x01, 0x20, 1, 0, 0, 2, 2, 0x54, 0x01, 0, 0x3B});
    struct Case {
        const char* what;
        std::string bytes;
        KitStatus status;
    } cases[] = {
        {"not a GIF", "XIF89a" + std::string(20, '\0'), KitStatus::badSignature},
        {"a PNG", fixture("png/rgb.png"), KitStatus::badSignature},
        {"screen only", "GIF89a" + bytesOf({2, 0, 2, 0, 0, 0, 0, 0x3B}), KitStatus::badData},
        {"cut inside the image", tinyGif(3, {0x8C, 0x0A}).substr(0, 30), KitStatus::truncated},
        {"cut before the block terminator", tinyGif(3, {0x8C, 0x0A}).substr(0, 39), KitStatus::truncated},
        {"no trailer", tinyGif(3, {0x8C, 0x0A}).substr(0, 40), KitStatus::truncated},
        {"zero-sized screen", zeroScreen, KitStatus::badHeader},
        {"screen 8193 wide", wideScreen, KitStatus::tooLarge},
        {"screen 8193 tall", tallScreen, KitStatus::tooLarge},
        {"image beyond the limits on a small screen", wideImage, KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("x.gif", c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
        if (c.status == KitStatus::tooLarge) {
            EXPECT_EQ(d.stage, Stage::header) << c.what;
        }
    }
    // A pixel that names no entry of the table: codes clear 4, pixel 2, end 5 in a
    // table of two.
    std::string beyond = "GIF89a" + bytesOf({1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255});
    beyond += bytesOf({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x54, 0x01, 0, 0x3B});
    const Decoded d = decode("x.gif", beyond);
    EXPECT_EQ(d.status, KitStatus::badData) << "index 2 in a table of two";
}

} // namespace
} // namespace quillon::kit
