// The TIFF reader against fixtures made by ImageMagick, tiffcp, tiffset and
// python3-pil, each compared with ImageMagick's decode (python3-pil's for the JPEG
// one), oriented as its orientation tag says.
#include "reference_decode.h"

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

// A little-endian TIFF of one 2 x 1 strip, uncompressed, 8-bit grey, whose tags can
// be changed: each entry is tag, type (3 short, 4 long), value.
std::string tinyTiff(std::vector<std::array<std::uint32_t, 3>> entries) {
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
    t += bytesOf({10, 200});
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
        {"3-bit grey", with(258, 3), KitStatus::unsupportedVariant},
        {"unknown compression", with(259, 60000), KitStatus::unsupportedVariant},
        {"no width", with(256, 0), KitStatus::badHeader},
        {"too wide", with(256, 8193), KitStatus::tooLarge},
        {"too tall", with(257, 8193), KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        const Decoded bad = decode("x.tif", c.bytes);
        EXPECT_FALSE(bad.ok()) << c.what;
        EXPECT_EQ(bad.status, c.status) << c.what;
    }
}

} // namespace
} // namespace quillon::kit
