/*
 * Builds raw picture files byte by byte in memory and checks the pixels, palettes and refusals
 * their readers give: headerless grey rows of 512, KIPS images whose colours lie in a companion
 * file, and YUV12C frames of packed 6-byte groups. The builders return a file's bytes, and the
 * tests hand these with a file name to decode, which gives a bitmap, a status and the stage
 * reached. One KIPS test calls readHeader and readPalette itself, in that order, on one handle and
 * bitmap. The refusal tables check the stage too, so an error noticed too late also fails.
 */
#include "kit_test_support.h"

#include "host/file_system.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

// The i / 512 term makes the rows differ. 512 * 7 is 3584, or 14 * 256, so i * 7 alone would
// repeat in each row; with the term, byte 0 is 0 and byte 512 is 3585 % 256 = 1.
std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 512) % 256);
    return bytes;
}

TEST(IaxReader, ReadsRowsOf512GreyBytesFromTheTop) {
    // The height comes from the size alone: 1024 / 512 = 2 rows.
    const std::string bytes = patterned(1024);
    const Decoded d = decode("scan.iax", bytes);
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.width, 512);
    EXPECT_EQ(d.bitmap.height, 2);
    EXPECT_EQ(d.bitmap.bitsPerPixel, 8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_EQ(indexAt(d.bitmap, x, y), static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(y * 512 + x)]))
                << x << "," << y;
    // The file holds no colours, so the reader has to supply a grey ramp in which entry i is (i,
    // i, i).
    for (std::size_t i = 0; i < kPaletteSize; ++i) {
        const auto g = static_cast<std::uint8_t>(i);
        EXPECT_EQ(d.bitmap.palette[i], (Rgb{g, g, g}));
    }
}

TEST(IaxReader, NeedsAWholeNonZeroNumberOfRows) {
    // Bytes left over after the last whole row are refused, not dropped: 1025 is two rows and one
    // byte. Size 0 leaves no remainder but has no row either.
    for (std::size_t size : {1000u, 100u, 0u, 511u, 1025u}) {
        const Decoded d = decode("scan.iax", patterned(size));
        EXPECT_EQ(d.stage, Stage::header) << size;
        EXPECT_EQ(d.status, KitStatus::badHeader) << size;
    }
    EXPECT_EQ(decode("scan.iax", patterned(512)).bitmap.height, 1);
    // 8192 rows can still be read; one more is tooLarge although the size is a whole number of
    // rows.
    EXPECT_EQ(decode("scan.iax", std::string(512 * 8192, '\0')).status, KitStatus::ok);
    EXPECT_EQ(decode("scan.iax", std::string(512 * 8193, '\0')).status, KitStatus::tooLarge);
}

// The header takes 32 bytes: 8 of signature, the height, the width and 20 of filler. Height comes
// before width, the reverse of yuvFrame. Nothing ties pixels to width * height, which lets callers
// make files that are too short.
std::string kipsImage(std::uint16_t width, std::uint16_t height, const std::string& pixels,
                      const std::string& signature = "DFIMAG00") {
    std::string file = signature;
    putLe16(file, height);
    putLe16(file, width);
    file += std::string(20, '\x55');
    return file + pixels;
}

// 256 entries of 4 bytes, 1024 in all: red, blue, green and a byte that must not reach the colour.
// Entry 1 is 1, 0, 254, 99 and reads as Rgb{1, 254, 0}.
std::string kipsPalette() {
    std::string palette = bytesOf({10, 20, 30, 40});
    for (int i = 1; i < 256; ++i)
        palette += bytesOf({i, 0, 255 - i, 99});
    return palette;
}

TEST(KipsReader, ReadsPixelsAndTheRedBlueGreenCompanionPalette) {
    const Decoded d =
        decode("scan.kps", kipsImage(3, 2, bytesOf({0, 1, 2, 3, 4, 255})), companionsIn({{"scan.pal", kipsPalette()}}));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.width, 3);
    EXPECT_EQ(d.bitmap.height, 2);
    EXPECT_EQ(d.bitmap.bitsPerPixel, 8);
    const int expected[2][3] = {{0, 1, 2}, {3, 4, 255}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(indexAt(d.bitmap, x, y), expected[y][x]);
    EXPECT_EQ(d.bitmap.palette[0], (Rgb{10, 30, 20})) << "bytes 10, 20, 30, 40: red 10, blue 20, green 30";
    EXPECT_EQ(d.bitmap.palette[1], (Rgb{1, 254, 0}));
    EXPECT_EQ(d.bitmap.palette[255], (Rgb{255, 0, 0}));
}

TEST(KipsReader, FindsTheCompanionByReplacingTheLastExtension) {
    const std::string image = kipsImage(1, 1, bytesOf({0}));
    // Only what follows the last dot of the file name is replaced, so a.b.kps gives a.b.pal. A dot
    // in a directory starts no extension: dir.v/scan gains .pal at its end. The new extension is
    // lower case even after SCAN.KPS.
    struct Case {
        const char* image;
        const char* companion;
    } cases[] = {
        {"scan.kps", "scan.pal"},         {"scan", "scan.pal"},
        {"a.b.kps", "a.b.pal"},           {"dir.v/scan", "dir.v/scan.pal"},
        {"dir/SCAN.KPS", "dir/SCAN.pal"},
    };
    for (const Case& c : cases) {
        Bitmap bitmap;
        const ImageHandle file = imageHandle(image, companionsIn({{c.companion, kipsPalette()}}));
        // readPalette is given no file name, so readHeader has to run first, with the image's name
        // and on the same handle and bitmap.
        ASSERT_EQ(readHeader(c.image, file, format::kKips, bitmap, ""), KitStatus::ok) << c.image;
        EXPECT_EQ(readPalette(file, format::kKips, bitmap), KitStatus::ok) << c.image;
        EXPECT_EQ(bitmap.palette[0], (Rgb{10, 30, 20})) << c.image;
    }
}

TEST(KipsReader, ReadsTheCompanionThroughTheHost) {
    quillon::testing::TempDir dir;
    const std::string image = dir.write("scan.kps", kipsImage(1, 1, bytesOf({0})));
    // The name derived from scan.kps is scan.pal, so the host's lookup must match SCAN.PAL
    // regardless of case, even where the disk tells cases apart.
    dir.write("SCAN.PAL", kipsPalette());
    FileSystem fileSystem(dir.path());
    const std::optional<std::string> bytes = fileSystem.readBinary(image);
    ASSERT_TRUE(bytes);
    const Decoded d = decode(image, *bytes, companionsFrom(fileSystem));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.palette[0], (Rgb{10, 30, 20}));
}

TEST(KipsReader, RefusesWithTheirCodes) {
    const auto palette = companionsIn({{"k.pal", kipsPalette()}});
    // Companion faults show at the palette stage, the others already at the header stage, missing
    // pixels included: 2 x 2 needs 4 bytes and gets 3. A companion of 1023 bytes is one short of
    // 256 * 4. The 8193-pixel images carry all their pixels, so tooLarge cannot be confused with
    // truncated. The cut header states its length of 12 because a plain literal would end at its
    // first zero byte.
    struct Case {
        const char* what;
        std::string image;
        CompanionReader companions;
        Stage stage;
        KitStatus status;
    } cases[] = {
        {"no companion file", kipsImage(1, 1, "x"), companionsIn({}), Stage::palette, KitStatus::noCompanionPalette},
        {"no way to read one", kipsImage(1, 1, "x"), {}, Stage::palette, KitStatus::noCompanionPalette},
        {"short companion", kipsImage(1, 1, "x"), companionsIn({{"k.pal", std::string(1023, '\0')}}), Stage::palette,
         KitStatus::truncated},
        {"signature", kipsImage(1, 1, "x", "DFIMAG01"), palette, Stage::header, KitStatus::badSignature},
        {"signature case", kipsImage(1, 1, "x", "dfimag00"), palette, Stage::header, KitStatus::badSignature},
        {"width 0", kipsImage(0, 1, "x"), palette, Stage::header, KitStatus::badHeader},
        {"height 0", kipsImage(1, 0, "x"), palette, Stage::header, KitStatus::badHeader},
        {"pixels missing", kipsImage(2, 2, "abc"), palette, Stage::header, KitStatus::truncated},
        {"header cut", std::string("DFIMAG00\x01\x00\x01\x00", 12), palette, Stage::header, KitStatus::truncated},
        {"too wide", kipsImage(8193, 1, std::string(8193, 'x')), palette, Stage::header, KitStatus::tooLarge},
        {"too tall", kipsImage(1, 8193, std::string(8193, 'x')), palette, Stage::header, KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("k.kps", c.image, c.companions);
        EXPECT_EQ(d.stage, c.stage) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
    }
}

// The header takes 16 bytes, with width before height. A whole frame needs width / 4 * 6 bytes for
// each row, which the caller must supply.
std::string yuvFrame(std::uint16_t width, std::uint16_t height, const std::string& rows) {
    std::string file = "YUV12C" + std::string(6, '\x77');
    putLe16(file, width);
    putLe16(file, height);
    return file + rows;
}

// One 6-byte group, p0..p5.
std::string group(int p0, int p1, int p2, int p3, int p4, int p5) {
    return bytesOf({p0, p1, p2, p3, p4, p5});
}

TEST(Yuv12cReader, GreyGroupsAndRowOrder) {
    // Lumas 85, 127, 1, 64 (7 bits) in their bits; U = V = 0: four grey pixels.
    const std::string grey = group(0xA0, 0x0A, 0x00, 0xFE, 0x80, 0x20);
    // Luma 254 in the second pixel with V = 126 (7-bit 63): red 254 + 142 clamped.
    const std::string redClamped = group(0x03, 0x10, 0x30, 0xFE, 0x00, 0x02);
    // Single luma bits: 0x80 in p3 is the top bit of a group's second pixel, 64 * 2 = 128, and
    // 0x02 in p4 the lowest bit of its fourth, 1 * 2 = 2. Both are expected in the last eight
    // colours, so the rows run from the top.
    const std::string secondRow = group(0, 0, 0, 0x80, 0, 0) + group(0, 0, 0, 0, 0x02, 0);
    const Decoded d = decode("f.vid", yuvFrame(8, 2, grey + redClamped + secondRow));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 24);
    EXPECT_EQ(d.bitmap.width, 8);
    EXPECT_EQ(d.bitmap.height, 2);
    const std::vector<Rgb> expected = {
        {170, 170, 170}, {254, 254, 254}, {2, 2, 2},   {128, 128, 128},
        {142, 0, 0},     {255, 182, 254}, {142, 0, 0}, {142, 0, 0}, // V is shared: luma 0 gets red 142
        {0, 0, 0},       {128, 128, 128}, {0, 0, 0},   {0, 0, 0},
        {0, 0, 0},       {0, 0, 0},       {0, 0, 0},   {2, 2, 2},
    };
    EXPECT_EQ(colours(d.bitmap), expected);
}

TEST(Yuv12cReader, EachChromaBitAddsItsShareToTheColours) {
    // The second pixel has luma 128 (p3 = 0x80); one chroma bit set at a time.
    struct Case {
        // Chroma is a 7-bit two's complement number, doubled: bit 6 counts -64 * 2 = -128, bit 5
        // counts 32 * 2 = 64. U moves green and blue, V moves red and green. Luma 128 leaves room
        // both ways, so only the two -128 cases clamp a colour to 0.
        const char* bit;
        int byte;
        int mask;
        Rgb colour;
    } cases[] = {
        {"U bit 6 (U = -128)", 1, 0x80, {128, 162, 0}}, {"U bit 5 (U = 64)", 1, 0x40, {128, 111, 219}},
        {"U bit 4 (U = 32)", 0, 0x08, {128, 120, 173}}, {"U bit 3 (U = 16)", 0, 0x04, {128, 124, 150}},
        {"U bit 2 (U = 8)", 2, 0x80, {128, 126, 139}},  {"U bit 1 (U = 4)", 2, 0x40, {128, 127, 133}},
        {"U bit 0 (U = 2)", 5, 0x08, {128, 128, 130}},  {"V bit 6 (V = -128)", 1, 0x20, {0, 201, 128}},
        {"V bit 5 (V = 64)", 1, 0x10, {200, 92, 128}},  {"V bit 4 (V = 32)", 0, 0x02, {164, 110, 128}},
        {"V bit 3 (V = 16)", 0, 0x01, {146, 119, 128}}, {"V bit 2 (V = 8)", 2, 0x20, {137, 124, 128}},
        {"V bit 1 (V = 4)", 2, 0x10, {132, 126, 128}},  {"V bit 0 (V = 2)", 5, 0x02, {130, 127, 128}},
    };
    for (const Case& c : cases) {
        // The masks go into bytes 0, 1, 2 and 5, so the luma bit in p3 stays as it is.
        int p[6] = {0, 0, 0, 0x80, 0, 0};
        p[c.byte] |= c.mask;
        const Decoded d = decode("f.vid", yuvFrame(4, 1, group(p[0], p[1], p[2], p[3], p[4], p[5])));
        ASSERT_TRUE(d.ok()) << c.bit;
        EXPECT_EQ(colourAt(d.bitmap, 1, 0), c.colour) << c.bit;
    }
}

TEST(Yuv12cReader, RefusesWithTheirCodes) {
    // Width 0 is a multiple of 4, yet it is reported as badHeader. 8196 is the first multiple of 4
    // above 8192, so the size limit is what refuses it, and its row is complete at 8196 / 4 * 6 =
    // 12294 bytes.
    struct Case {
        const char* what;
        std::string file;
        KitStatus status;
    } cases[] = {
        {"width 6", yuvFrame(6, 1, std::string(12, '\0')), KitStatus::widthNotMultipleOf4},
        {"width 0", yuvFrame(0, 1, ""), KitStatus::badHeader},
        {"height 0", yuvFrame(8, 0, ""), KitStatus::badHeader},
        {"signature", "YUV12c" + yuvFrame(8, 1, std::string(12, '\0')).substr(6), KitStatus::badSignature},
        {"header of 15 bytes", yuvFrame(8, 1, "").substr(0, 15), KitStatus::truncated},
        {"row short of one byte", yuvFrame(8, 1, std::string(11, '\0')), KitStatus::truncated},
        {"too wide", yuvFrame(8196, 1, std::string(8196 / 4 * 6, '\0')), KitStatus::tooLarge},
        {"too tall", yuvFrame(4, 8193, std::string(8193 * 6, '\0')), KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("f.vid", c.file);
        EXPECT_EQ(d.stage, Stage::header) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
    }
    EXPECT_EQ(kitStatusText(KitStatus::widthNotMultipleOf4), "width not a multiple of 4 pixels");
    EXPECT_TRUE(decode("f.vid", yuvFrame(8, 1, std::string(12, '\0'))).ok()) << "width 8: two groups of 6 bytes";
}

} // namespace
} // namespace quillon::kit
