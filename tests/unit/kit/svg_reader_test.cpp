// The SVG reader against hand-written documents whose pixels are known exactly: every
// edge falls between pixels, so each pixel is of one colour. The size rules (width and
// height, viewBox, the drawing's extent, a requested size), the white ground, the
// limits, and the files a document names, which are never read.
#include "kit_test_support.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillon::kit {
namespace {

using namespace testing;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kDarkGreen{0, 128, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kCyan{0, 255, 255};

// The whole read with a requested size in the handle, as the program makes it.
Decoded decodeAtSize(const std::string& name, const std::string& bytes, PictureSize size) {
    Decoded result;
    if ((result.status = guessFormat(name, result.format)) != KitStatus::ok) return result;
    ImageHandle file = imageHandle(bytes);
    file.requestedSize = size;
    result.stage = Stage::header;
    if ((result.status = readHeader(name, file, result.format, result.bitmap, "")) != KitStatus::ok) return result;
    result.stage = Stage::palette;
    if ((result.status = readPalette(file, result.format, result.bitmap)) != KitStatus::ok) return result;
    result.stage = Stage::allocate;
    if (!result.bitmap.allocatePixels()) return result;
    result.stage = Stage::pixels;
    if ((result.status = readPixels(file, result.format, result.bitmap)) != KitStatus::ok) return result;
    result.stage = Stage::done;
    return result;
}

struct Point {
    int x;
    int y;
    Rgb colour;
};

// Every pixel against the picture `expected` gives for it.
void expectPicture(const Bitmap& bitmap, const std::function<Rgb(int, int)>& expected) {
    int wrong = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (colourAt(bitmap, x, y) != expected(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << colourAt(bitmap, x, y) << " instead of "
                              << expected(x, y);
    EXPECT_EQ(wrong, 0);
}

// two-colours.svg, 8 x 6: red on the left, blue on the right, the bottom row white.
Rgb twoColours(int x, int y) {
    return y >= 5 ? kWhite : x < 4 ? kRed : kBlue;
}

TEST(SvgReader, DrawsTheDocumentOverWhiteInEveryPixel) {
    for (const char* file : {"svg/two-colours.svg", "svg/two-colours.svgz"}) {
        SCOPED_TRACE(file);
        const Decoded d = decode(file, fixture(file));
        ASSERT_TRUE(d.ok()) << d.status;
        EXPECT_EQ(d.bitmap.width, 8);
        EXPECT_EQ(d.bitmap.height, 6);
        EXPECT_EQ(d.bitmap.bitsPerPixel, 24);
        expectPicture(d.bitmap, twoColours);
    }
}

// Each size rule, with colours at points either side of the drawing's edges.
TEST(SvgReader, TakesItsSizeFromWidthAndHeightElseTheViewBoxElseTheDrawing) {
    struct Case {
        const char* file;
        int width;
        int height;
        std::vector<Point> points;
    } cases[] = {
        {"svg/viewbox-only.svg", 12, 4, {{0, 0, kGreen}, {11, 1, kGreen}, {0, 2, kWhite}, {11, 3, kWhite}}},
        {"svg/width-and-viewbox.svg", 30, 10, {{0, 0, kBlack}, {14, 9, kBlack}, {15, 0, kWhite}, {29, 9, kWhite}}},
        {"svg/inches.svg", 96, 48, {{47, 0, kWhite}, {48, 0, kYellow}, {95, 47, kYellow}, {0, 47, kWhite}}},
        {"svg/no-size.svg", 12, 8, {{1, 3, kWhite}, {2, 2, kWhite}, {2, 3, kMagenta}, {11, 7, kMagenta}}},
        {"svg/no-size-wide.svg", 256, 20, {{0, 0, kCyan}, {255, 19, kCyan}}},
        {"svg/empty.svg", 256, 256, {{0, 0, kWhite}, {128, 128, kWhite}, {255, 255, kWhite}}},
        {"svg/prolog.svg", 4, 2, {{0, 0, kDarkGreen}, {3, 1, kDarkGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Decoded d = decode(c.file, fixture(c.file));
        ASSERT_TRUE(d.ok()) << d.status;
        EXPECT_EQ(d.bitmap.width, c.width);
        EXPECT_EQ(d.bitmap.height, c.height);
        for (const Point& p : c.points)
            EXPECT_EQ(colourAt(d.bitmap, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

// A requested size replaces the document's own; a document of other proportions is
// fitted in proportion and centred, the rest white. Pictures of fixed size keep theirs.
TEST(SvgReader, DrawsAtTheRequestedSize) {
    const std::string svg = fixture("svg/two-colours.svg");
    const Decoded twice = decodeAtSize("logo.svg", svg, {16, 12});
    ASSERT_TRUE(twice.ok()) << twice.status;
    EXPECT_EQ(twice.bitmap.width, 16);
    EXPECT_EQ(twice.bitmap.height, 12);
    expectPicture(twice.bitmap, [](int x, int y) { return twoColours(x / 2, y / 2); });

    const Decoded wide = decodeAtSize("logo.svgz", fixture("svg/two-colours.svgz"), {16, 6});
    ASSERT_TRUE(wide.ok()) << wide.status;
    EXPECT_EQ(wide.bitmap.width, 16);
    EXPECT_EQ(wide.bitmap.height, 6);
    expectPicture(wide.bitmap, [](int x, int y) { return x < 4 || x >= 12 ? kWhite : twoColours(x - 4, y); });

    // No viewBox, width or height: the size is set, the drawing keeps its scale.
    const Decoded unscaled = decodeAtSize("x.svg", fixture("svg/no-size.svg"), {24, 16});
    ASSERT_TRUE(unscaled.ok()) << unscaled.status;
    EXPECT_EQ(unscaled.bitmap.width, 24);
    EXPECT_EQ(unscaled.bitmap.height, 16);
    expectPicture(unscaled.bitmap,
                  [](int x, int y) { return x >= 2 && x < 12 && y >= 3 && y < 8 ? kMagenta : kWhite; });

    const Decoded png = decodeAtSize("pic.png", fixture("png/rgb.png"), {40, 40});
    ASSERT_TRUE(png.ok()) << png.status;
    EXPECT_EQ(png.bitmap.width, 13);
    EXPECT_EQ(png.bitmap.height, 9);
}

// Sizes beyond the kit's limits are refused in the header read, before anything is
// drawn; so are documents that are not SVG or break its rules.
TEST(SvgReader, RefusesWhatItCannotDraw) {
    const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
    const std::string svg = fixture("svg/two-colours.svg");
    const std::string svgz = fixture("svg/two-colours.svgz");
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<PictureSize> size;
        KitStatus status;
    } cases[] = {
        {"width beyond the limit", open + "width=\"40000\" height=\"10\"/>", {}, KitStatus::tooLarge},
        {"viewBox beyond the limit", open + "viewBox=\"0 0 1e9 1e9\"/>", {}, KitStatus::tooLarge},
        {"pixels beyond the limit", open + "width=\"20000\" height=\"20000\"/>", {}, KitStatus::tooLarge},
        {"wider than a drawing surface", open + "width=\"32768\" height=\"1\"/>", {}, KitStatus::tooLarge},
        {"no width", open + "width=\"0\" height=\"5\"/>", {}, KitStatus::badHeader},
        {"requested size beyond the limit", svg, PictureSize{100000, 100000}, KitStatus::tooLarge},
        {"requested height of none", svg, PictureSize{5, 0}, KitStatus::badHeader},
        {"never closed", open + "width=\"4\" height=\"4\">", {}, KitStatus::badData},
        {"gzip cut short", svgz.substr(0, svgz.size() / 2), {}, KitStatus::badData},
        {"text", "not a drawing\n", {}, KitStatus::badSignature},
        {"a PNG", fixture("png/rgb.png"), {}, KitStatus::badSignature},
        {"nothing", "", {}, KitStatus::badSignature},
    };
    for (const Case& c : cases) {
        const Decoded d = c.size ? decodeAtSize("x.svg", c.bytes, *c.size) : decode("x.svg", c.bytes);
        EXPECT_EQ(d.stage, Stage::header) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
    }
}

std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        for (std::size_t k = 0; k < 4; ++k)
            out += i + k <= bytes.size() ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Images a document names by path or file URL are not read: only the bytes the kit
// is given are drawn, so every file still goes through the host. The same picture
// held in the document itself (a data URL) is drawn.
TEST(SvgReader, ReadsNoFileTheDocumentNames) {
    const quillon::testing::TempDir dir;
    const std::string png = fixture("png/rgb.png");
    const std::string path = dir.write("pic.png", png);
    const Decoded own = decode("pic.png", png);
    ASSERT_TRUE(own.ok());
    const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "width=\"13\" height=\"9\">";
    const std::string image = "\" width=\"13\" height=\"9\"/>";
    const Decoded named = decode("x.svg", open + "<image href=\"" + path + image + "<image xlink:href=\"file://" +
                                              path + image + "</svg>");
    ASSERT_TRUE(named.ok()) << named.status;
    expectPicture(named.bitmap, [](int, int) { return kWhite; });

    const Decoded held =
        decode("x.svg", open + "<image href=\"data:image/png;base64," + base64(png) + image + "</svg>");
    ASSERT_TRUE(held.ok()) << held.status;
    expectPicture(held.bitmap, [&own](int x, int y) { return colourAt(own.bitmap, x, y); });
}

} // namespace
} // namespace quillon::kit
