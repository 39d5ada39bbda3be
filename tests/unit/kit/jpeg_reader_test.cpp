// The JPEG reader against fixtures made by ImageMagick, each compared with
// python3-pil's decode.
#include "reference_decode.h"

namespace quillon::kit {
namespace {

using namespace testing;

TEST(JpegReader, FixturesMatchTheirReferenceDecodes) {
    // The grey file is expected to stay at 8 bits with a palette, while CMYK comes out as 24-bit
    // colour.
    const ReferenceCase cases[] = {
        {"jpeg/baseline.jpg", "jpeg/baseline.ppm", 13, 9, 24},
        {"jpeg/progressive.jpg", "jpeg/progressive.ppm", 13, 9, 24},
        {"jpeg/grey.jpg", "jpeg/grey.pgm", 13, 9, 8},
        {"jpeg/cmyk.jpg", "jpeg/cmyk.ppm", 13, 9, 24}, // Adobe's inverted CMYK
    };
    for (const ReferenceCase& c : cases)
        expectMatchesReference(c);
}

// An 8-bit grey pixel is only an index, so it shows the right shade only if palette entry i is (i,
// i, i).
TEST(JpegReader, GreyImagesGetAGreyRamp) {
    const Decoded d = decode("g.jpg", fixture("jpeg/grey.jpg"));
    ASSERT_TRUE(d.ok()) << d.status;
    for (int i : {0, 1, 128, 255})
        EXPECT_EQ(d.bitmap.palette[static_cast<std::size_t>(i)],
                  (Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)}));
}

// A frame header (baseline or progressive) given another size: height and width,
// big-endian, five and seven bytes after its marker.
std::string withFrameSize(std::string bytes, std::uint16_t width, std::uint16_t height) {
    // FF C0 marks a baseline frame and FF C2 a progressive one. After the marker come two bytes of
    // length and one of precision, which puts the height at 5 and the width at 7.
    std::size_t at = bytes.find("\xFF\xC0");
    if (at == std::string::npos) at = bytes.find("\xFF\xC2");
    // Fatal assertions need a function returning void, so this records the failure and the next
    // line returns the bytes unchanged.
    EXPECT_NE(at, std::string::npos) << "no frame header";
    if (at == std::string::npos) return bytes;
    // High byte first: 8193 is 0x2001, stored as 20 01.
    bytes[at + 5] = static_cast<char>(height >> 8);
    bytes[at + 6] = static_cast<char>(height & 0xFF);
    bytes[at + 7] = static_cast<char>(width >> 8);
    bytes[at + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

TEST(JpegReader, RefusesWhatItCannotRead) {
    const std::string good = fixture("jpeg/baseline.jpg");
    const std::string progressive = fixture("jpeg/progressive.jpg");
    const std::string grey = fixture("jpeg/grey.jpg");
    // The first case swaps the start marker FF D8 for the end marker FF D9. At 8192 x 2731, rows
    // of 24,576 bytes add up to 67,117,056, just above 64 MB, though both sides are within 8192.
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
        {"progressive, cut", progressive.substr(0, 600), KitStatus::truncated},
        // Above the kit's limits: refused from the header, before libjpeg allocates
        // anything for the image (a progressive image's coefficients, too).
        {"8193 wide", withFrameSize(good, 8193, 1), KitStatus::tooLarge},
        {"8193 tall", withFrameSize(good, 1, 8193), KitStatus::tooLarge},
        {"9000 x 9000", withFrameSize(progressive, 9000, 9000), KitStatus::tooLarge},
        {"above 64 MB of colour pixels", withFrameSize(progressive, 8192, 2731), KitStatus::tooLarge},
        {"above 64 MB of grey pixels", withFrameSize(grey, 8192, 8193), KitStatus::tooLarge},
    };
    for (const Case& c : cases) {
        // The .jpg name selects the JPEG reader whatever the bytes are, so the PNG has to be
        // refused by its signature.
        const Decoded d = decode("x.jpg", c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
        // Only the size refusals are tied to a stage; a cut file may fail at any step as long as
        // its code is right.
        if (c.status == KitStatus::tooLarge) {
            EXPECT_EQ(d.stage, Stage::header) << c.what;
        }
    }
}

} // namespace
} // namespace quillon::kit
