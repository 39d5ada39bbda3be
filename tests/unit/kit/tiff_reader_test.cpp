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
// say otherwise: each entry is tag, type (3 short, 4 long), value.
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
        putLe32(t, e[0] == 273 ? dataOffset : e[2]);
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
        {"too wide", with(256, 40000), KitStatus::tooLarge},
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
