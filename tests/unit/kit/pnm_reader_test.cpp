/*
 * Runs small greymaps and pixmaps, from fixtures or written out as header text plus sample bytes,
 * through decode and checks the bitmap or the refusal. Greymaps must come out as 8-bit indexes
 * with a grey palette, pixmaps as 24-bit colours, both scaled from the header's largest value to
 * 255. The name given to decode matters, since its extension decides which signature is accepted.
 * The tests share no state and can run in any order.
 */
#include "kit_test_support.h"

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

// The pixels keep the file's raw samples and the palette alone carries the scaling, so both are
// checked: sample 5 stays index 5, and entry 5 holds grey 85.
TEST(GreymapReader, ReadsSamplesAsIndicesIntoTheRampOfTheLargestValue) {
    const Decoded d = decode("ramp.pgm", fixture("ramp-raw.pgm"));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 8);
    EXPECT_EQ(d.bitmap.width, 3);
    EXPECT_EQ(d.bitmap.height, 2);
    const int samples[2][3] = {{0, 5, 10}, {15, 7, 1}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(indexAt(d.bitmap, x, y), samples[y][x]);
    // 0..15 spread over 0..255, rounded: 5 -> 85, 7 -> 119, 1 -> 17; above 15 white.
    const std::pair<int, int> grey[] = {{0, 0},    {1, 17},   {5, 85},   {7, 119},
                                        {10, 170}, {15, 255}, {16, 255}, {255, 255}};
    // Entries 16 and 255 are used by no pixel here, but they fix what a sample above the largest
    // value would show.
    for (auto [index, level] : grey) {
        const auto g = static_cast<std::uint8_t>(level);
        EXPECT_EQ(d.bitmap.palette[static_cast<std::size_t>(index)], (Rgb{g, g, g})) << index;
    }
}

TEST(GreymapReader, SkipsCommentsAnywhereInTheHeader) {
    // Comments follow the signature and a number directly, stand after a space and fill a whole
    // line; each ends at its newline. The one newline after 255 closes the header, so 0x80 is
    // already the first sample.
    const std::string file = std::string("P5#one\n 2#two\n\t1 # three\n#four\n255\n") + bytesOf({0x80, 0xFF});
    const Decoded d = decode("c.pgm", file);
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.width, 2);
    EXPECT_EQ(d.bitmap.height, 1);
    EXPECT_EQ(indexAt(d.bitmap, 0, 0), 0x80);
    EXPECT_EQ(indexAt(d.bitmap, 1, 0), 0xFF);
    EXPECT_EQ(d.bitmap.palette[0x80], (Rgb{0x80, 0x80, 0x80}));
}

TEST(GreymapReader, ReadsSixteenBitSamplesScaledToEightBits) {
    // netpbm's greymaps of largest values 1000 and 65535, and pamdepth's 8-bit copies.
    for (const char* name : {"grey1000", "grey65535"}) {
        const std::string file = std::string(name) + ".pgm";
        const Decoded d = decode(file, fixture(file));
        ASSERT_TRUE(d.ok()) << file << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, 8);
        // The reference passes through the same reader on its 8-bit path, so this compares the two
        // paths with each other; the literal samples below test the scaling independently.
        const Decoded reference = decode("reference.pgm", fixture(std::string(name) + "-8.pgm"));
        ASSERT_TRUE(reference.ok()) << name;
        EXPECT_EQ(d.bitmap.width, 7);
        EXPECT_EQ(d.bitmap.height, 6);
        EXPECT_EQ(colours(d.bitmap), colours(reference.bitmap)) << file;
    }
    // Big-endian samples: 0x1234 of 65535 is 18 of 255 (18.1), 0xFF00 is 254 (254.0).
    const Decoded d = decode("b.pgm", std::string("P5 3 1 65535\n") + bytesOf({0x12, 0x34, 0xFF, 0x00, 0xFF, 0xFF}));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(colours(d.bitmap), (std::vector<Rgb>{{18, 18, 18}, {254, 254, 254}, {255, 255, 255}}));
    // A largest value above 255 makes every sample two bytes, high byte first: 0x0096 is 150 and
    // 0x012D is 301.
    const Decoded above = decode("a.pgm", std::string("P5 2 1 300\n") + bytesOf({0x00, 0x96, 0x01, 0x2D}));
    ASSERT_TRUE(above.ok()) << above.status;
    EXPECT_EQ(colours(above.bitmap), (std::vector<Rgb>{{128, 128, 128}, {255, 255, 255}}))
        << "150 of 300 is 127.5, rounded up; 301, above the largest value, is white";
}

TEST(PixmapReader, ReadsColoursScaledToEightBits) {
    const Decoded d = decode("colours.ppm", fixture("colours-raw.ppm"));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 24);
    const std::vector<Rgb> expected = {
        {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 255}, {0, 0, 0},
        {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {128, 128, 128}, {10, 20, 30},
        {255, 128, 0}, {200, 100, 0}, {150, 75, 0},  {100, 50, 0},    {50, 25, 0},
    };
    EXPECT_EQ(colours(d.bitmap), expected);

    // Six bytes make two pixels, and the limit applies to each channel by itself: in the second
    // pixel only the 9 is cut to the largest value 3, while 0 and 3 scale as usual.
    const Decoded scaled = decode("s.ppm", std::string("P6 2 1 3\n") + bytesOf({3, 2, 1, 0, 3, 9}));
    ASSERT_TRUE(scaled.ok()) << scaled.status;
    EXPECT_EQ(colours(scaled.bitmap), (std::vector<Rgb>{{255, 170, 85}, {0, 255, 255}}))
        << "1/3 -> 85, 2/3 -> 170, above the largest value -> 255";
}

// The cases also fix which fault wins. Oversized headers without any samples are tooLarge, not
// truncated, and a width of 99999999999 must not wrap into a small number. A largest value of 256
// is unsupported in a pixmap, but in a greymap it means two-byte samples, so "abc" is 3 of the 4
// bytes needed. At 3 bytes a pixel, 8192 x 2731 is 67117056 bytes, just above 64 MB (67108864).
TEST(PortableMaps, RefuseBrokenHeadersWithTheirCodes) {
    struct Case {
        const char* name;
        std::string bytes;
        KitStatus status;
    } cases[] = {
        {"a.pgm", "P6 1 1 255\nxyz", KitStatus::badSignature},
        {"a.ppm", "P5 1 1 255\nx", KitStatus::badSignature},
        {"a.pgm", "P2 1 1 255\n0", KitStatus::badSignature},
        {"a.ppm", "P6 1 1 256\nxxxxxx", KitStatus::unsupportedVariant},
        {"a.pgm", "P5 2 1 256\nabc", KitStatus::truncated},
        {"a.pgm", "P5 1 1 0\nx", KitStatus::badHeader},
        {"a.pgm", "P5 1 1 65536\nx", KitStatus::badHeader},
        {"a.pgm", "P5 0 1 255\n", KitStatus::badHeader},
        {"a.pgm", "P5 1 x 255\nx", KitStatus::badHeader},
        {"a.pgm", "P51 1 255\nx", KitStatus::badHeader},
        {"a.pgm", "P5 1 1 255x", KitStatus::badHeader},
        {"a.pgm", "P5 8193 1 255\n", KitStatus::tooLarge},
        {"a.pgm", "P5 1 8193 255\n", KitStatus::tooLarge},
        {"a.ppm", "P6 8192 2731 255\n", KitStatus::tooLarge},
        {"a.pgm", "P5 99999999999 1 255\n", KitStatus::tooLarge},
        {"a.pgm", "P5 2 2 255\nabc", KitStatus::truncated},
        {"a.ppm", "P6 2 1 255\nabcde", KitStatus::truncated},
        {"a.pgm", "P5 2 2 255", KitStatus::truncated},
        {"a.pgm", "P5 2 2", KitStatus::truncated},
        {"a.pgm", "P", KitStatus::truncated},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.name, c.bytes);
        // Missing samples are reported at the header stage too, before any bitmap is allocated.
        EXPECT_EQ(d.stage, Stage::header) << c.bytes;
        EXPECT_EQ(d.status, c.status) << c.bytes;
    }
}

} // namespace
} // namespace quillon::kit
