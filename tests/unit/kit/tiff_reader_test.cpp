// The TIFF reader against fixtures made by ImageMagick, tiffcp, tiffset, raw2tiff,
// netpbm and python3-pil, each compared with the picture beside it: ImageMagick's
// decode, oriented as its orientation tag says (python3-pil's for the JPEG one), or
// for the fixtures of tests/fixtures/kit/tiff/make_fixtures.sh netpbm's,
// python3-pil's or the one its expected_pixels.py works out from the raw samples
// with the published formulas.
#include "reference_decode.h"

#include <cmath>

namespace quillon::kit {
namespace {

using namespace testing;

TEST(TiffReader, FixturesMatchTheirReferenceDecodes) {
    const ReferenceCase cases[] = {
        {"tiff/bilevel-g4.tif", "tiff/bilevel-g4.ppm", 13, 9, 1},   // CCITT group 4, min-is-white
        {"tiff/bilevel-lsb.tif", "tiff/bilevel-lsb.ppm", 13, 9, 1}, // fill order lsb-to-msb
        {"tiff/grey4.tif", "tiff/grey4.ppm", 13, 9, 4},
        {"tiff/grey8-lzw.tif", "tiff/grey8-lzw.ppm", 13, 9, 8},
        {"tiff/grey16-deflate.tif", "tiff/grey16-deflate.ppm", 13, 9, 8},
        {"tiff/palette2bit.tif", "tiff/palette2bit.ppm", 13, 9, 4},
        {"tiff/palette8-packbits.tif", "tiff/palette8-packbits.ppm", 13, 9, 8},
        {"tiff/rgb-deflate.tif", "tiff/rgb-deflate.ppm", 13, 9, 24},
        {"tiff/rgb16.tif", "tiff/rgb16.ppm", 13, 9, 24},
        {"tiff/rgba.tif", "tiff/rgba.ppm", 13, 9, 24}, // alpha dropped
        {"tiff/rgb-tiled.tif", "tiff/rgb-tiled.ppm", 13, 9, 24},
        {"tiff/rgb-planes.tif", "tiff/rgb-planes.ppm", 13, 9, 24},
        {"tiff/rgb-jpeg.tif", "tiff/rgb-jpeg.ppm", 13, 9, 24},   // YCbCr in JPEG
        {"tiff/bottom-up.tif", "tiff/bottom-up.ppm", 13, 9, 24}, // orientation 4
        {"tiff/rotated.tif", "tiff/rotated.ppm", 9, 13, 8},      // orientation 6
        {"tiff/cmyk.tif", "tiff/cmyk.ppm", 5, 3, 24},
        {"tiff/cmyk8.tif", "tiff/cmyk8.ppm", 6, 4, 24},
        {"tiff/cmyk16.tif", "tiff/cmyk16.ppm", 6, 4, 24},
        {"tiff/lab8.tif", "tiff/lab8.ppm", 8, 6, 24}, // D50 L*a*b* to sRGB
        {"tiff/lab16.tif", "tiff/lab16.ppm", 8, 6, 24},
        {"tiff/rgb-premultiplied.tif", "tiff/rgb-premultiplied.ppm", 8, 4, 24}, // over white
        {"tiff/rgb-premultiplied-planes.tif", "tiff/rgb-premultiplied-planes.ppm", 8, 4, 24},
        {"tiff/grey16-premultiplied.tif", "tiff/grey16-premultiplied.pgm", 6, 4, 8},
        {"tiff/grey12.tif", "tiff/grey12.pgm", 13, 9, 8},
        {"tiff/grey12-lzw.tif", "tiff/grey12-lzw.pgm", 13, 9, 8},
        {"tiff/grey6.tif", "tiff/grey6.pgm", 13, 9, 8},
        {"tiff/palette-v256.tif", "tiff/palette-v256.ppm", 16, 16, 8}, // colour map of v * 256
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);
}

// Images of many strips, of rows of tiles (the last row and column of tiles cut by
// the image's edge) and of separate planes are read a band of rows at a time: every
// band lands where it belongs. The fixtures are made by make_band_fixtures.sh.
TEST(TiffReader, ImagesOfManyStripsAndTilesAreReadBandByBand) {
    const ReferenceCase cases[] = {
        {"tiff/tall-strips.tif", "tiff/tall.ppm", 40, 37, 24},
        {"tiff/tall-tiles.tif", "tiff/tall.ppm", 40, 37, 24},
        {"tiff/tall-planes.tif", "tiff/tall.ppm", 40, 37, 24},
        {"tiff/tall-planes-tiled.tif", "tiff/tall.ppm", 40, 37, 24},
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);

    // Orientation 6: stored row y is shown as column 36 - y, stored column x as row x.
    const Decoded stored = decode("tall.ppm", fixture("tiff/tall.ppm"));
    const Decoded rotated = decode("r.tif", fixture("tiff/tall-rotated.tif"));
    ASSERT_TRUE(stored.ok() && rotated.ok()) << rotated.status;
    ASSERT_EQ(rotated.bitmap.width, 37);
    ASSERT_EQ(rotated.bitmap.height, 40);
    int wrong = 0;
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 40; ++x)
            wrong += colourAt(rotated.bitmap, 36 - y, x) == colourAt(stored.bitmap, x, y) ? 0 : 1;
    EXPECT_EQ(wrong, 0);

    // CMYK goes through libtiff's RGBA conversion, a strip or a row of tiles at a time:
    // the same colours as from one strip.
    const Decoded whole = decode("c.tif", fixture("tiff/tall-cmyk.tif"));
    ASSERT_TRUE(whole.ok()) << whole.status;
    ASSERT_EQ(whole.bitmap.width, 40);
    ASSERT_EQ(whole.bitmap.height, 37);
    for (const char* banded : {"tiff/tall-cmyk-strips.tif", "tiff/tall-cmyk-tiles.tif"}) {
        const Decoded d = decode("c.tif", fixture(banded));
        ASSERT_TRUE(d.ok()) << banded << ": " << d.status;
        EXPECT_EQ(colours(d.bitmap), colours(whole.bitmap)) << banded;
    }
}

// A strip of more than 64 KB whose compression is decoded a row at a time is read in
// bands of rows, across the edges of its strips too: every pixel is the picture's
// (red x, green 2y, blue x + y), as from strips of 10 rows.
TEST(TiffReader, LargeStripsAreReadInBandsOfRows) {
    for (const char* file : {"tiff/wide-strips.tif", "tiff/wide-one-strip.tif", "tiff/wide-two-strips.tif"}) {
        const Decoded d = decode("w.tif", fixture(file));
        ASSERT_TRUE(d.ok()) << file << ": " << d.status;
        ASSERT_EQ(d.bitmap.width, 256) << file;
        ASSERT_EQ(d.bitmap.height, 100) << file;
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 256; ++x) {
                const Rgb want{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(2 * y),
                               static_cast<std::uint8_t>((x + y) % 256)};
                wrong += colourAt(d.bitmap, x, y) == want ? 0 : 1;
            }
        EXPECT_EQ(wrong, 0) << file;
    }
    // A strip said to run on past the end of the file: refused as cut short, and one
    // whose data is broken as damaged.
    std::string pastTheEnd = fixture("tiff/wide-one-strip.tif");
    const auto le32 = [&pastTheEnd](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(pastTheEnd[at + static_cast<std::size_t>(i)]);
        return value;
    };
    const std::size_t directory = le32(4);
    const std::size_t entries = static_cast<std::uint8_t>(pastTheEnd[directory]);
    std::size_t stripOffset = 0;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + 12 * i;
        const auto tag = static_cast<std::uint32_t>(static_cast<std::uint8_t>(pastTheEnd[entry]) |
                                                    static_cast<std::uint8_t>(pastTheEnd[entry + 1]) << 8);
        if (tag == 273) stripOffset = le32(entry + 8);
        if (tag == 279) pastTheEnd.replace(entry + 8, 4, bytesOf({0xA0, 0x86, 0x01, 0x00})); // 100,000 bytes
    }
    ASSERT_GT(stripOffset, 0u);
    EXPECT_EQ(decode("w.tif", pastTheEnd).status, KitStatus::truncated);
    std::string broken = fixture("tiff/wide-one-strip.tif");
    for (std::size_t i = stripOffset + 8; i < stripOffset + 200; ++i)
        broken[i] = static_cast<char>(0xFF);
    EXPECT_EQ(decode("w.tif", broken).status, KitStatus::badData);
}

TEST(TiffReader, GreyAndPaletteImagesKeepTheirLevelsAsIndexes) {
    const Decoded grey = decode("g.tif", fixture("tiff/grey4.tif"));
    ASSERT_TRUE(grey.ok()) << grey.status;
    EXPECT_EQ(grey.bitmap.palette[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(grey.bitmap.palette[1], (Rgb{17, 17, 17}));
    EXPECT_EQ(grey.bitmap.palette[15], (Rgb{255, 255, 255}));
    const Decoded bilevel = decode("b.tif", fixture("tiff/bilevel-lsb.tif"));
    ASSERT_TRUE(bilevel.ok()) << bilevel.status;
    EXPECT_EQ(bilevel.bitmap.palette[0], (Rgb{255, 255, 255})) << "min-is-white";
    EXPECT_EQ(bilevel.bitmap.palette[1], (Rgb{0, 0, 0}));
}

TEST(TiffReader, NeutralLabIsGreyAndItsWhiteIsWhite) {
    for (const char* file : {"tiff/lab8.tif", "tiff/lab16.tif"}) {
        const Decoded d = decode(file, fixture(file));
        ASSERT_TRUE(d.ok()) << file << ": " << d.status;
        // The first row: L* 0, 2, 5, 10, 25, 50 and 75 with a* and b* (about) 0, then L* 100.
        EXPECT_EQ(colourAt(d.bitmap, 0, 0), (Rgb{0, 0, 0})) << file;
        EXPECT_EQ(colourAt(d.bitmap, 7, 0), (Rgb{255, 255, 255})) << file;
    }
    const Decoded lab = decode("lab8.tif", fixture("tiff/lab8.tif"));
    ASSERT_TRUE(lab.ok());
    for (int x = 3; x < 7; ++x) {
        const Rgb c = colourAt(lab.bitmap, x, 0);
        EXPECT_EQ(c.red, c.green) << x;
        EXPECT_EQ(c.green, c.blue) << x;
    }
    EXPECT_EQ(colourAt(lab.bitmap, 5, 0), (Rgb{119, 119, 119})) << "L* 50 (stored 128, 50.2)";
}

TEST(TiffReader, StripsShorterThanTheirRowsAreRefused) {
    // Separate planes whose strips hold 6 of the 9 rows RowsPerStrip gives: read whole,
    // each strip would take the next plane's samples for its last rows.
    const Decoded planes = decode("planes-short.tif", fixture("tiff/planes-short.tif"));
    EXPECT_EQ(planes.stage, Stage::header);
    EXPECT_EQ(planes.status, KitStatus::truncated);
}

// A little-endian TIFF of one strip, uncompressed, 8-bit grey, 2 x 1 unless its tags
// say otherwise: each entry is tag, type (3 short, 4 long), value. The strip's or the
// tile's offset (273, 324) is set to the data's.
std::string tinyTiff(std::vector<std::array<std::uint32_t, 3>> entries, const std::string& data = bytesOf({10, 200})) {
    std::string t = "II";
    putLe16(t, 42);
    putLe32(t, 8);
    putLe16(t, static_cast<std::uint32_t>(entries.size()));
    const std::uint32_t dataOffset = 8 + 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
    for (const auto& e : entries) {
        putLe16(t, e[0]);
        putLe16(t, e[1]);
        putLe32(t, 1);
        putLe32(t, e[0] == 273 || e[0] == 324 ? dataOffset : e[2]);
    }
    putLe32(t, 0);
    t += data;
    return t;
}

std::vector<std::array<std::uint32_t, 3>> greyTags() {
    return {{256, 3, 2}, {257, 3, 1}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
            {273, 4, 0}, {277, 3, 1}, {278, 3, 1}, {279, 4, 2}};
}

TEST(TiffReader, ReadsAHandMadeImageAndRefusesItsBrokenCopies) {
    const Decoded d = decode("t.tif", tinyTiff(greyTags()));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.bitsPerPixel, 8);
    EXPECT_EQ(indexAt(d.bitmap, 0, 0), 10);
    EXPECT_EQ(indexAt(d.bitmap, 1, 0), 200);

    auto with = [](std::uint32_t tag, std::uint32_t value) {
        auto tags = greyTags();
        for (auto& e : tags)
            if (e[0] == tag) e[2] = value;
        return tinyTiff(tags);
    };
    // The image as one tile of the given size, PackBits-compressed (an uncompressed
    // tile shorter than its rows is refused as cut short before its size is seen).
    auto tiled = [](std::uint32_t tileWidth, std::uint32_t tileHeight) {
        return tinyTiff({{256, 3, 2},
                         {257, 3, 1},
                         {258, 3, 8},
                         {259, 3, 32773},
                         {262, 3, 1},
                         {277, 3, 1},
                         {322, 4, tileWidth},
                         {323, 4, tileHeight},
                         {324, 4, 0},
                         {325, 4, 2}});
    };
    struct Case {
        const char* what;
        std::string bytes;
        KitStatus status;
    } cases[] = {
        {"not a TIFF", "IX" + tinyTiff(greyTags()).substr(2), KitStatus::badSignature},
        {"a BMP", fixture("colours-win24.bmp"), KitStatus::badSignature},
        {"cut inside the directory", tinyTiff(greyTags()).substr(0, 60), KitStatus::truncated},
        {"cut before the next directory's offset", tinyTiff(greyTags()).substr(0, 120), KitStatus::truncated},
        {"cut in the pixels", tinyTiff(greyTags()).substr(0, 123), KitStatus::truncated},
        {"17-bit grey", with(258, 17), KitStatus::unsupportedVariant},
        {"unknown compression", with(259, 60000), KitStatus::unsupportedVariant},
        {"no width", with(256, 0), KitStatus::badHeader},
        {"too wide", with(256, 8193), KitStatus::tooLarge},
        // One tile of 16 x 16 holds the image; one of 16,384 x 16 is beyond a picture's limits.
        {"a tile wider than the kit's limit", tiled(16384, 16), KitStatus::tooLarge},
        {"a tile taller than the kit's limit", tiled(16, 16384), KitStatus::tooLarge},
        {"too tall", with(257, 8193), KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        const Decoded bad = decode("x.tif", c.bytes);
        EXPECT_FALSE(bad.ok()) << c.what;
        EXPECT_EQ(bad.status, c.status) << c.what;
    }
}

// One row of grey samples of `bits` bits, as a little-endian file holds them: 16-bit
// ones in that byte order, others packed from each byte's high bit on.
std::string packedRow(const std::vector<std::uint32_t>& samples, int bits) {
    std::string row;
    if (bits == 16) {
        for (std::uint32_t v : samples)
            putLe16(row, v);
        return row;
    }
    std::uint64_t pending = 0;
    int count = 0;
    for (std::uint32_t v : samples) {
        pending = (pending << bits) | v;
        count += bits;
        while (count >= 8) {
            count -= 8;
            row += static_cast<char>((pending >> count) & 0xFF);
        }
    }
    if (count > 0) row += static_cast<char>((pending << (8 - count)) & 0xFF);
    return row;
}

TEST(TiffReader, ReadsGreySamplesOfEveryWidthFromOneToSixteenBits) {
    for (std::uint32_t bits = 1; bits <= 16; ++bits) {
        const std::uint32_t top = (1u << bits) - 1;
        // Black, white, and values spread between them, some odd ones.
        const std::vector<std::uint32_t> samples = {0, top, top / 3, top / 2 + 1, top - 1, (top * 5) / 7, 1};
        auto tags = greyTags();
        for (auto& e : tags) {
            if (e[0] == 256) e[2] = static_cast<std::uint32_t>(samples.size());
            if (e[0] == 258) e[2] = bits;
            if (e[0] == 279) e[2] = static_cast<std::uint32_t>(packedRow(samples, static_cast<int>(bits)).size());
        }
        const Decoded d = decode("w.tif", tinyTiff(tags, packedRow(samples, static_cast<int>(bits))));
        ASSERT_TRUE(d.ok()) << bits << " bits: " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, bits == 1 ? 1 : bits <= 4 ? 4 : 8) << bits;
        for (std::size_t x = 0; x < samples.size(); ++x) {
            const auto grey = static_cast<std::uint8_t>(std::lround(samples[x] * 255.0 / top));
            EXPECT_EQ(colourAt(d.bitmap, static_cast<int>(x), 0), (Rgb{grey, grey, grey}))
                << bits << " bits, sample " << samples[x];
        }
    }
}

TEST(TiffReader, LaysAssociatedAlphaOfMinIsWhiteGreyOverWhite) {
    // 8-bit grey and alpha, pixel by pixel: (ink 100, alpha 200), transparent, opaque
    // black. Min-is-white: 100 of 200 is half the way to black at 200/255 opacity,
    // shown 255 - 100 = 155 over white.
    auto tags = greyTags();
    for (auto& e : tags) {
        if (e[0] == 256) e[2] = 3;
        if (e[0] == 262) e[2] = 0; // min-is-white
        if (e[0] == 277) e[2] = 2; // samples a pixel
        if (e[0] == 279) e[2] = 6; // bytes of the strip
    }
    tags.push_back({338, 3, 1}); // an associated alpha sample
    const Decoded d = decode("a.tif", tinyTiff(tags, bytesOf({100, 200, 0, 0, 255, 255})));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(colourAt(d.bitmap, 0, 0), (Rgb{155, 155, 155}));
    EXPECT_EQ(colourAt(d.bitmap, 1, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(colourAt(d.bitmap, 2, 0), (Rgb{0, 0, 0}));
}

} // namespace
} // namespace quillon::kit
