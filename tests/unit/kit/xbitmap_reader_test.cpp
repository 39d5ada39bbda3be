// The X bitmap reader: the X10 and X11 bitmaps that netpbm and ImageMagick made from
// pattern.pbm (tests/fixtures/kit/xbm), the spellings of the C text, the refusals, and
// the public X bitmaps against their reference decodes.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace quillon::kit {
namespace {

using namespace testing;

// A set bit is ink, so index 1 of the palette is black and index 0 white.
const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};

// The pixels of a plain PBM (P1) as colours, top row first: 1 is black.
struct Picture {
    // A picture that could not be parsed keeps these zeros and has no pixels.
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

// Strips the comments and splits the text into words first, so the header may be spread over lines
// in any way. The number of pixels is not compared with the width and height; the caller has to do
// that.
Picture plainPbm(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        while (fields >> word)
            words.push_back(word);
    }
    Picture picture;
    if (words.size() < 3 || words[0] != "P1") return picture;
    picture.width = std::stoi(words[1]);
    picture.height = std::stoi(words[2]);
    // Each character counts as a pixel, not each word, because a plain PBM may write its digits
    // with or without spaces: "101" and "1 0 1" give the same three pixels.
    for (std::size_t i = 3; i < words.size(); ++i)
        for (char bit : words[i])
            picture.pixels.push_back(bit == '1' ? kBlack : kWhite);
    return picture;
}

TEST(XBitmapReader, ToolMadeX10AndX11BitmapsShowTheirPicture) {
    const Picture expected = plainPbm(fixture("xbm/pattern.pbm"));
    // Stops the test if the expected picture was misread, before any bitmap is measured against
    // it. At 19 pixels a row ends inside a byte and inside a short, so the unused bits at its end
    // are covered too.
    ASSERT_EQ(expected.pixels.size(), 19u * 5u);
    for (const char* file : {"xbm/pattern-x10.xbm", "xbm/pattern-x11.xbm", "xbm/pattern-im.xbm"}) {
        const Decoded d = decode("pattern.xbm", fixture(file));
        ASSERT_TRUE(d.ok()) << file << ": " << d.status;
        EXPECT_EQ(d.bitmap.width, expected.width) << file;
        EXPECT_EQ(d.bitmap.height, expected.height) << file;
        EXPECT_EQ(d.bitmap.bitsPerPixel, 1) << file;
        EXPECT_EQ(d.bitmap.palette[0], kWhite) << file;
        EXPECT_EQ(d.bitmap.palette[1], kBlack) << file;
        EXPECT_EQ(colours(d.bitmap), expected.pixels) << file;
    }
}

TEST(XBitmapReader, FirstPixelOfANumberIsItsLowestBit) {
    // 10 pixels wide: X11 rows of two bytes, X10 rows of one short.
    struct Case {
        const char* text;
        const char* what;
    };
    // In the X11 text, 0x01 sets bit 0 of the first byte, pixel 0, and 0x02 sets bit 1 of the
    // second, pixel 8 + 1 = 9. In the X10 text the short 0x0201 has bits 0 and 9 set, the same
    // pixels. The second rows, 0x80 with 0x01 and 0x0180, both give bits 7 and 8. Read from the
    // high bit down, 0x01 would blacken pixel 7 instead.
    const Case cases[] = {
        {"#define a_width 10\n#define a_height 2\nstatic char a_bits[] = {\n"
         "0x01, 0x02, 0x80, 0x01};\n",
         "X11"},
        {"#define a_width 10\n#define a_height 2\nstatic short a_bits[] = {\n"
         "0x0201, 0x0180};\n",
         "X10"},
    };
    // Row 0: pixel 0 and pixel 9; row 1: pixel 7 and pixel 8.
    std::vector<Rgb> expected(20, kWhite);
    // The positions count through the picture row by row, so 10 + 7 is pixel 7 of row 1.
    for (int at : {0, 9, 10 + 7, 10 + 8})
        expected[static_cast<std::size_t>(at)] = kBlack;
    for (const Case& c : cases) {
        const Decoded d = decode("a.xbm", c.text);
        ASSERT_TRUE(d.ok()) << c.what << ": " << d.status;
        EXPECT_EQ(colours(d.bitmap), expected) << c.what;
    }
}

TEST(XBitmapReader, AcceptsTheSpellingsOfTheCText) {
    // Each text describes the same 3 x 2 picture. The hot spot's -1 must be accepted although a
    // negative number among the pixels is refused.
    const char* texts[] = {
        // comments, hot spot, height before width, unsigned, upper-case hex
        "/* made by hand */\n#define b_height 2\n#define b_width 3 // three\n"
        "#define b_x_hot 1\n#define b_y_hot -1\n"
        "static unsigned char b_bits[] = { 0X05, /* one */ 0x2 };\n",
        // no line breaks, a trailing comma, const, decimal numbers
        "#define b_width 3 #define b_height 2 static const char b_bits [ ] = {5,2,};",
        // names without a prefix, no static
        "#define width 3\n#define height 2\nchar bits[] = {0x05,0x02};",
    };
    // Row 0 is 5, binary 101, and row 1 is 2, binary 010, read from the lowest bit with 1 as
    // black.
    const std::vector<Rgb> expected = {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite};
    for (const char* text : texts) {
        // The extension is in capitals here, so the spelling of the file's name is covered as
        // well.
        const Decoded d = decode("b.XBM", text);
        ASSERT_TRUE(d.ok()) << text << ": " << d.status;
        EXPECT_EQ(colours(d.bitmap), expected) << text;
    }
}

TEST(XBitmapReader, RefusesBrokenBitmapsWithTheirCodes) {
    // Three columns fit in one byte, so this head calls for exactly two numbers, one for each row.
    const std::string head = "#define c_width 3\n#define c_height 2\n";
    struct Case {
        std::string text;
        KitStatus status;
        const char* what;
    };
    // Text that ends too early is truncated, while a wrong word in its place is badHeader up to
    // the opening brace and badData from there on: after {1, 2} the end of the text gives the
    // first, an x the last. The sizes are judged before the numbers, so a width of 0 or 8193 with
    // empty braces is reported for its size and not for the missing data. An unclosed comment
    // swallows the rest and counts as an early end.
    const Case cases[] = {
        {"", KitStatus::truncated, "empty file"},
        {"static char c_bits[] = {0x01, 0x02};", KitStatus::badSignature, "no define"},
        {"#define c_width 3\nstatic char c_bits[] = {1, 2};", KitStatus::badHeader, "no height"},
        {"#define c_width\n", KitStatus::truncated, "define without its number"},
        {"#define c_width x3\n#define c_height 2\n", KitStatus::badHeader, "a word for a number"},
        {head + "static int c_bits[] = {1, 2};", KitStatus::badHeader, "int array"},
        {head + "static char c_bits = {1, 2};", KitStatus::badHeader, "no brackets"},
        {head + "static char c_bits[] = {0x01};", KitStatus::badData, "one number short"},
        {head + "static char c_bits[] = {1, 2, 3};", KitStatus::badData, "one number too many"},
        {head + "static char c_bits[] = {0x100, 2};", KitStatus::badData, "above a byte"},
        {head + "static char c_bits[] = {1 2};", KitStatus::badData, "no comma"},
        {head + "static char c_bits[] = {1, 0xg};", KitStatus::badData, "not a hex digit"},
        {head + "static char c_bits[] = {1, -2};", KitStatus::badData, "negative"},
        {head + "static char c_bits[] = {1, 2}", KitStatus::truncated, "no semicolon"},
        {head + "static char c_bits[] = {1, 2} x", KitStatus::badData, "not a semicolon"},
        {head + "static char c_bits[] = {1, 2", KitStatus::truncated, "no closing brace"},
        {head + "static char c_bits[] = {1, /* 2};", KitStatus::truncated, "open comment"},
        {"#define c_width 0\n#define c_height 2\nchar c[] = {};", KitStatus::badHeader, "no columns"},
        {"#define c_width 8193\n#define c_height 1\nchar c[] = {};", KitStatus::tooLarge, "too wide"},
        {"#define c_width 1\n#define c_height 8193\nchar c[] = {};", KitStatus::tooLarge, "too tall"},
        {"#define c_width 99999999999999\n", KitStatus::badHeader, "a number beyond any field"},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("c.xbm", c.text);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
        // Even errors among the pixel numbers are reported at the header stage: a broken bitmap is
        // refused before a palette is read or pixels are allocated.
        EXPECT_EQ(d.stage, Stage::header) << c.what;
    }
}

TEST(XBitmapSuite, PublicBitmapsShowTheirReferenceDecodes) {
    const std::filesystem::path suite = std::filesystem::path(QUILLON_IMGSUITES) / "xbm-debian-xbitmaps";
    // The test is skipped, not failed, where the suite's directory is absent.
    if (!std::filesystem::is_directory(suite))
        GTEST_SKIP() << "the X bitmaps are not at " << suite.string() << "; these files are read only where they are";
    std::istringstream sums(fixture("xbm/xbitmaps.sums"));
    std::string line;
    int checked = 0;
    while (std::getline(sums, line)) {
        // Blank lines and lines starting with '#' hold no reference and do not count towards the
        // total.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        std::string checksum;
        int width = 0;
        int height = 0;
        // A line holds the name without its extension, the width, the height and the checksum in
        // hexadecimal.
        fields >> name >> width >> height >> checksum;
        const std::optional<std::string> bytes = readFile((suite / name).string());
        // ASSERT leaves the test at a file that cannot be read, so the optional is never
        // dereferenced while empty.
        ASSERT_TRUE(bytes) << name;
        const Decoded d = decode(name + ".xbm", *bytes);
        ASSERT_TRUE(d.ok()) << name << ": " << d.status;
        EXPECT_EQ(d.bitmap.width, width) << name;
        EXPECT_EQ(d.bitmap.height, height) << name;
        EXPECT_EQ(colourChecksum(d.bitmap), std::stoull(checksum, nullptr, 16)) << name;
        ++checked;
    }
    // Without this count an empty or shortened list would pass, since the loop checks only the
    // lines it finds. The number has to change together with the list.
    EXPECT_EQ(checked, 71) << "every file of the suite has its reference";
}

} // namespace
} // namespace quillon::kit
