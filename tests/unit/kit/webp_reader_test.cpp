// The WebP reader against fixtures made by cwebp: the lossless ones compared with their
// source pictures laid over white, the lossy ones with dwebp's decode laid over white.
#include "reference_decode.h"

namespace quillon::kit {
namespace {

using namespace testing;

TEST(WebpReader, FixturesMatchTheirReferenceDecodes) {
    const ReferenceCase cases[] = {
        {"webp/lossless.webp", "webp/lossless.ppm", 13, 9, 24},
        {"webp/lossless-alpha.webp", "webp/lossless-alpha.ppm", 13, 9, 24}, // alpha in four steps, over white
        {"webp/lossy.webp", "webp/lossy.ppm", 13, 9, 24},
        {"webp/lossy-alpha.webp", "webp/lossy-alpha.ppm", 13, 9, 24},
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);
}

TEST(WebpReader, RefusesWhatItCannotRead) {
    const std::string good = fixture("webp/lossless.webp");
    std::string form = good;
    form[11] = 'X'; // WEBX
    struct Case {
        const char* what;
        std::string bytes;
        KitStatus status;
    } cases[] = {
        {"an animation", fixture("webp/animated.webp"), KitStatus::unsupportedVariant},
        {"another RIFF form", form, KitStatus::badSignature},
        {"a PNG", fixture("png/rgb.png"), KitStatus::badSignature},
        {"the container's header alone", good.substr(0, 12), KitStatus::truncated},
        {"shorter than the container's header", good.substr(0, 8), KitStatus::truncated},
        {"cut in the bitstream's header", good.substr(0, 22), KitStatus::truncated},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("x.webp", c.bytes);
        EXPECT_EQ(d.stage, Stage::header) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
    }
    // Cut in the pixels: the header is whole, the decode finds the end.
    const Decoded cut = decode("x.webp", good.substr(0, good.size() - 40));
    EXPECT_EQ(cut.stage, Stage::pixels);
    EXPECT_EQ(cut.status, KitStatus::truncated);
}

} // namespace
} // namespace quillon::kit
