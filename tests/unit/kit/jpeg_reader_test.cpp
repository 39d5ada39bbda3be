// The JPEG reader against fixtures made by ImageMagick, each compared with
// python3-pil's decode.
#include "reference_decode.h"

namespace quillon::kit {
namespace {

using namespace testing;

TEST(JpegReader, FixturesMatchTheirReferenceDecodes) {
    const ReferenceCase cases[] = {
        {"jpeg/baseline.jpg", "jpeg/baseline.ppm", 13, 9, 24},
        {"jpeg/progressive.jpg", "jpeg/progressive.ppm", 13, 9, 24},
        {"jpeg/grey.jpg", "jpeg/grey.pgm", 13, 9, 8},
        {"jpeg/cmyk.jpg", "jpeg/cmyk.ppm", 13, 9, 24}, // Adobe's inverted CMYK
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);
}

TEST(JpegReader, GreyImagesGetAGreyRamp) {
    const Decoded d = decode("g.jpg", fixture("jpeg/grey.jpg"));
    ASSERT_TRUE(d.ok()) << d.status;
    for (int i : {0, 1, 128, 255})
        EXPECT_EQ(d.bitmap.palette[static_cast<std::size_t>(i)],
                  (Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)}));
}

TEST(JpegReader, RefusesWhatItCannotRead) {
    const std::string good = fixture("jpeg/baseline.jpg");
    struct Case {
        const char* what;
        std::string bytes;
        KitStatus status;
    } cases[] = {
        {"not a JPEG", "\xFF\xD9" + good.substr(2), KitStatus::badSignature},
        {"a PNG", fixture("png/rgb.png"), KitStatus::badSignature},
        {"start marker only", good.substr(0, 2), KitStatus::truncated},
        {"cut in the header", good.substr(0, 100), KitStatus::truncated},
        {"cut in the scan", good.substr(0, good.size() - 100), KitStatus::truncated},
        {"no end marker", good.substr(0, good.size() - 2), KitStatus::truncated},
        {"progressive, cut", fixture("jpeg/progressive.jpg").substr(0, 600), KitStatus::truncated},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("x.jpg", c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
    }
}

} // namespace
} // namespace quillon::kit
