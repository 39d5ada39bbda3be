// The PNG reader against fixtures made by python3-pil and ImageMagick, each compared
// with ImageMagick's decode laid over white.
#include "reference_decode.h"

namespace quillon::kit {
namespace {

using namespace testing;

TEST(PngReader, FixturesMatchTheirReferenceDecodes) {
    const ReferenceCase cases[] = {
        {"png/rgb.png", "png/rgb.ppm", 13, 9, 24},
        {"png/rgb16.png", "png/rgb16.ppm", 13, 9, 24},
        {"png/rgba.png", "png/rgba.ppm", 13, 9, 24},     // alpha in four steps, over white
        {"png/rgba16.png", "png/rgba16.ppm", 13, 9, 24}, // the same with 16-bit samples
        {"png/interlaced.png", "png/interlaced.ppm", 13, 9, 24},
        {"png/palette8.png", "png/palette8.ppm", 13, 9, 8},
        {"png/palette2.png", "png/palette2.ppm", 13, 9, 4}, // 2 bits widened to 4
        {"png/palette1.png", "png/palette1.ppm", 13, 9, 1},
        {"png/palette-trns.png", "png/palette-trns.ppm", 13, 9, 8}, // entry 3 transparent
        {"png/grey8.png", "png/grey8.pgm", 13, 9, 8},
        {"png/grey1.png", "png/grey1.pgm", 13, 9, 8},
        {"png/grey-alpha.png", "png/grey-alpha.pgm", 13, 9, 8},
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);
}

TEST(PngReader, PaletteImagesKeepTheirIndexesAndComposeThePalette) {
    const Decoded d = decode("p.png", fixture("png/palette-trns.png"));
    ASSERT_TRUE(d.ok()) << d.status;
    EXPECT_EQ(d.bitmap.palette[3], (Rgb{255, 255, 255})) << "the transparent entry over white";
    const Decoded plain = decode("p.png", fixture("png/palette8.png"));
    ASSERT_TRUE(plain.ok()) << plain.status;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(indexAt(d.bitmap, x, y), indexAt(plain.bitmap, x, y)) << x << "," << y;
}

TEST(PngReader, RefusesWhatItCannotRead) {
    const std::string good = fixture("png/rgb.png");
    std::string badCrc = good;
    badCrc[29] = static_cast<char>(badCrc[29] ^ 1); // the header chunk's checksum
    std::string wide = good;
    wide[16] = 1; // width 0x010000xx: above the kit's limit
    // The header chunk's width and height, big-endian, at 16 and 20.
    auto sized = [&good](std::uint32_t width, std::uint32_t height) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        KitStatus status;
    } cases[] = {
        {"not a PNG", "\x89PNX\r\n\x1a\n" + good.substr(8), KitStatus::badSignature},
        {"a GIF", fixture("gif/two.gif"), KitStatus::badSignature},
        {"signature only", good.substr(0, 8), KitStatus::badData},
        {"cut in the pixels", good.substr(0, good.size() - 30), KitStatus::badData},
        {"no end chunk", good.substr(0, good.size() - 12), KitStatus::badData},
        {"header checksum wrong", badCrc, KitStatus::badData},
        // Above the kit's limits, refused from the header before libpng reads it: its
        // checksum no longer matches.
        {"too wide", wide, KitStatus::tooLarge},
        {"8193 wide", sized(8193, 1), KitStatus::tooLarge},
        {"8193 tall", sized(1, 8193), KitStatus::tooLarge},
        {"above 64 MB of pixels", sized(8192, 2731), KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("x.png", c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
        if (c.status == KitStatus::tooLarge) {
            EXPECT_EQ(d.stage, Stage::header) << c.what;
        }
    }
    // Within the limits the header is read on: the changed size breaks the checksum.
    EXPECT_EQ(decode("x.png", sized(8192, 2730)).status, KitStatus::badData);
}

} // namespace
} // namespace quillon::kit
