// The RISC OS sprite reader: hand-built sprites of every depth and palette kind
// (tests/fixtures/kit/sprite/make_sprites.py, each with a PPM of the colours it must
// show), the variants it refuses, and the public sprite files.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace quillon::kit {
namespace {

using namespace testing;

// Drives whole sprite files through decode() and compares the resulting bitmap with an answer
// obtained without the reader. Fixture tests take that answer from a PPM parsed here or from
// literal colours and indices; the refusal test patches single words of a good fixture and expects
// an exact status at the header stage. The suite test walks the control blocks with its own
// arithmetic, rebuilds each sprite as a one-sprite file and compares sizes and depths. Tests share
// no state, but helpers and offset constants must stay above the tests that use them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
};

// A plain PPM (P3) with the largest value 255.
Picture plainPpm(const std::string& text) {
    std::istringstream in(text);
    std::string magic;
    int maxValue = 0;
    Picture picture;
    in >> magic >> picture.width >> picture.height >> maxValue;
    if (magic != "P3" || maxValue != 255) return {};
    // Samples are read as int because extracting into a uint8_t would take one character, not a
    // number. An incomplete last triple is dropped, which the caller's comparison of whole pixel
    // lists then shows.
    int r = 0;
    int g = 0;
    int b = 0;
    while (in >> r >> g >> b)
        picture.pixels.push_back(
            Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)});
    return picture;
}

std::string spriteFixture(const std::string& name) {
    return fixture("sprite/" + name + ".spr");
}

TEST(SpriteReader, HandBuiltSpritesShowTheirColoursAtTheirDepth) {
    struct Case {
        const char* name;
        // The depth of the decoded bitmap, not of the sprite: 2-bit sprites come out in 4 bits,
        // 16-bit and 32-bit ones in 24.
        int depth;
    };
    const Case cases[] = {
        {"mode0-1bpp", 1},          {"mode8-2bpp-palette", 4}, {"type2-2bpp", 4},     {"mode12-4bpp-leftbit", 4},
        {"mode27-4bpp-palette", 4}, {"mode15-8bpp", 8},        {"type4-8bpp-256", 8}, {"mode28-8bpp-16", 8},
        {"type5-16bpp", 24},        {"type6-32bpp", 24},       {"ros5-32bpp", 24},    {"two-sprites", 1},
    };
    for (const Case& c : cases) {
        const Picture expected = plainPpm(fixture(std::string("sprite/") + c.name + ".ppm"));
        // An empty list means that the PPM was not understood, so the test stops here instead of
        // comparing against nothing.
        ASSERT_FALSE(expected.pixels.empty()) << c.name;
        const Decoded d = decode(std::string(c.name) + ".spr", spriteFixture(c.name));
        ASSERT_TRUE(d.ok()) << c.name << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, c.depth) << c.name;
        EXPECT_EQ(d.bitmap.width, expected.width) << c.name;
        EXPECT_EQ(d.bitmap.height, expected.height) << c.name;
        // Compares colours after palette lookup, so two indices with the same colour look alike
        // here; the next test checks the indices themselves.
        EXPECT_EQ(colours(d.bitmap), expected.pixels) << c.name;
    }
}

// The fixture's pixel at (x, y) has index (x + 3y) mod 4, so (2, 1) gives 5 mod 4 = 1. Widening
// must not scale the values: index 3 stays 3 and does not become 15.
TEST(SpriteReader, TwoBitPixelsKeepTheirIndicesInFourBits) {
    const Decoded d = decode("a.sprite", spriteFixture("mode8-2bpp-palette"));
    ASSERT_TRUE(d.ok()) << d.status;
    ASSERT_EQ(d.bitmap.bitsPerPixel, 4);
    for (int y = 0; y < d.bitmap.height; ++y)
        for (int x = 0; x < d.bitmap.width; ++x)
            EXPECT_EQ(indexAt(d.bitmap, x, y), (x + 3 * y) % 4) << x << "," << y;
    EXPECT_EQ(d.bitmap.palette[3], (Rgb{100, 110, 120}));
    EXPECT_EQ(d.bitmap.palette[4], (Rgb{0, 0, 0})) << "only four colours";
}

TEST(SpriteReader, DefaultPalettesAreTheDesktopColours) {
    const Decoded one = decode("a.spr", spriteFixture("mode0-1bpp"));
    ASSERT_TRUE(one.ok()) << one.status;
    // Index 0 is white and index 1 black, the reverse of the common order for 1-bit pictures.
    EXPECT_EQ(one.bitmap.palette[0], (Rgb{255, 255, 255}));
    EXPECT_EQ(one.bitmap.palette[1], (Rgb{0, 0, 0}));
    const Decoded four = decode("a.spr", spriteFixture("mode12-4bpp-leftbit"));
    ASSERT_TRUE(four.ok()) << four.status;
    EXPECT_EQ(four.bitmap.palette[7], (Rgb{0, 0, 0}));
    EXPECT_EQ(four.bitmap.palette[11], (Rgb{0xDD, 0, 0})) << "red";
    EXPECT_EQ(four.bitmap.palette[15], (Rgb{0, 0xBB, 0xFF})) << "light blue";
    const Decoded eight = decode("a.spr", spriteFixture("mode15-8bpp"));
    ASSERT_TRUE(eight.ok()) << eight.status;
    // Bits 0 and 1 add 0x11 and 0x22 to all three channels. Bits 2 and 4 add 0x44 and 0x88 to red,
    // bits 5 and 6 to green, bits 3 and 7 to blue. For 0x55, bits 0, 2, 4 and 6 are set: red is
    // 0x11 + 0x44 + 0x88 = 0xDD, green 0x11 + 0x88 = 0x99, blue 0x11.
    const std::pair<int, Rgb> entries[] = {
        {0, {0, 0, 0}},
        {3, {0x33, 0x33, 0x33}},
        {4, {0x44, 0, 0}},
        {8, {0, 0, 0x44}},
        {16, {0x88, 0, 0}},
        {32, {0, 0x44, 0}},
        {64, {0, 0x88, 0}},
        {128, {0, 0, 0x88}},
        {255, {0xFF, 0xFF, 0xFF}},
        {0x55, {0xDD, 0x99, 0x11}},
    };
    for (const auto& [index, colour] : entries)
        EXPECT_EQ(eight.bitmap.palette[static_cast<std::size_t>(index)], colour) << index;
}

// A copy of a fixture with one little-endian word replaced.
std::string withWord(std::string bytes, std::size_t at, std::uint32_t value) {
    std::string word;
    putLe32(word, value);
    // Four bytes replace four, so the length and every later offset stay as they were. The string
    // is a copy, so calls can be nested to change two words.
    bytes.replace(at, 4, word);
    return bytes;
}

constexpr std::size_t kSprite = 12; // the first sprite's control block in every fixture
// These are positions in the file. The values stored at kImageOffset and kMaskOffset count from
// the start of the control block instead, so 44 means directly after the block.
constexpr std::size_t kLastBit = kSprite + 28;
constexpr std::size_t kImageOffset = kSprite + 32;
constexpr std::size_t kMaskOffset = kSprite + 36;
constexpr std::size_t kMode = kSprite + 40;

// Builds a new-style mode word: the type from bit 27 up, 90 dots per inch in each direction, and
// bit 0 set to tell it from a pointer. Type 7 gives 0x381680B5.
std::uint32_t spriteMode(std::uint32_t type) {
    return type << 27 | 90 << 14 | 90 << 1 | 1;
}

TEST(SpriteReader, RefusesWhatItCannotReadWithTheirCodes) {
    const std::string one = spriteFixture("mode0-1bpp");
    const std::string four = spriteFixture("mode27-4bpp-palette");
    struct Case {
        std::string bytes;
        KitStatus status;
        const char* what;
    };
    // Each value sits just past a rule. A first-sprite offset of 12 means file position 8, inside
    // the 12-byte header; an image offset of 48 leaves 4 bytes for palette entries of 8; a last
    // bit of 6 ends a row after 7 bits, not a multiple of 4. The fifteen-colour case moves image
    // and mask together, since equal offsets mean no mask, leaving the palette length as the thing
    // refused.
    const Case cases[] = {
        {one.substr(0, 11), KitStatus::truncated, "area header cut"},
        {one.substr(0, 40), KitStatus::truncated, "control block cut"},
        {one.substr(0, one.size() - 1), KitStatus::truncated, "image cut"},
        {withWord(one, 0, 0), KitStatus::badHeader, "no sprites"},
        {withWord(one, 4, 12), KitStatus::badHeader, "first sprite inside the area header"},
        {withWord(one, 0, 2), KitStatus::truncated, "a second sprite missing"},
        {withWord(one, kSprite, 40), KitStatus::badHeader, "sprite shorter than its block"},
        {withWord(one, kMode, 3), KitStatus::unsupportedVariant, "text mode 3"},
        {withWord(one, kMode, 99), KitStatus::unsupportedVariant, "unknown mode 99"},
        {withWord(one, kMode, 0x1000), KitStatus::badHeader, "a mode selector pointer"},
        {withWord(one, kMode, spriteMode(7)), KitStatus::unsupportedVariant, "CMYK"},
        {withWord(one, kMode, spriteMode(9)), KitStatus::unsupportedVariant, "JPEG"},
        {withWord(one, kMode, 0x78000001 | 6 << 20 | 0x40 << 8), KitStatus::unsupportedVariant,
         "32 bits in red-green-blue order"},
        {withWord(one, kMode, spriteMode(0) | 0x100), KitStatus::badHeader, "type 0 mode word"},
        {withWord(one, kLastBit, 32), KitStatus::badHeader, "last bit beyond the word"},
        {withWord(four, kLastBit, 6), KitStatus::badHeader, "last bit inside a 4-bit pixel"},
        {withWord(one, kImageOffset, 40), KitStatus::badHeader, "image inside the block"},
        {withWord(one, kImageOffset, 48), KitStatus::badHeader, "half a palette entry"},
        {withWord(one, kImageOffset, 60), KitStatus::badHeader, "image beyond the sprite"},
        {withWord(one, kMaskOffset, 50), KitStatus::badHeader, "mask inside the image"},
        {withWord(withWord(four, kImageOffset, 44 + 8 * 15), kMaskOffset, 44 + 8 * 15), KitStatus::badHeader,
         "fifteen colours for sixteen"},
        {withWord(one, kSprite + 16, 1u << 20), KitStatus::tooLarge, "a row of a million words"},
    };
    for (const Case& c : cases) {
        const Decoded d = decode("bad.spr", c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_EQ(d.status, c.status) << c.what;
        // Even a missing last image byte must be noticed while the header is read, before the
        // pixel stage.
        EXPECT_EQ(d.stage, Stage::header) << c.what;
    }
}

// The public sprite files: each sprite of each file, copied into a file of its own, is
// read to the size its control block gives.
struct SuiteSprite {
    std::string file;
    std::string name;
    std::string bytes; // a one-sprite file
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Goes from the highest byte down. The cast keeps a byte of 0x80 or more from being
    // sign-extended over the others. The caller must make sure that four bytes exist at this
    // position.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::vector<SuiteSprite> spritesOf(const std::filesystem::path& path) {
    const std::string bytes = readFile(path.string()).value_or("");
    std::vector<SuiteSprite> all;
    if (bytes.size() < 12) return all;
    const std::uint32_t count = le32(bytes, 0);
    // Offsets in the area header count a leading size word that the file does not contain, so a
    // stored 16 means position 12.
    std::size_t at = le32(bytes, 4) - 4;
    // Stops at the stated count or when a 44-byte control block no longer fits, so a short file
    // yields fewer sprites and the totals in the test below show it.
    for (std::uint32_t i = 0; i < count && at + 44 <= bytes.size(); ++i) {
        const std::uint32_t size = le32(bytes, at);
        const std::uint32_t mode = le32(bytes, at + 40);
        // The suite holds screen modes 12, 20 and 27 (4 bits) and 18 and 25 (1 bit).
        const int bits = (mode == 18 || mode == 25) ? 1 : 4;
        SuiteSprite s;
        s.file = path.filename().string();
        // The name field is 12 bytes padded with zeros; going through c_str() cuts it at the first
        // zero.
        s.name = bytes.substr(at + 4, 12).c_str();
        // The new header is count, first sprite and free space, the last two again 4 more than the
        // file position. The count word is copied for its length and then gets 1 in its low byte,
        // which makes it 1 as long as the original count is below 256.
        s.bytes = bytes.substr(0, 4);
        putLe32(s.bytes, 16);
        putLe32(s.bytes, 16 + size);
        s.bytes[0] = 1;
        // Offsets within a sprite are relative to its own block, so it can be moved unchanged.
        s.bytes += bytes.substr(at, size);
        // The width field holds words less one, and unused bits at both ends of the row are taken
        // off. A field of 1 with first bit 0 and last bit 15 gives 64 - 0 - 16 = 48 bits, or 12
        // pixels of 4 bits.
        const int rowBits =
            static_cast<int>((le32(bytes, at + 16) + 1) * 32 - le32(bytes, at + 24) - (31 - le32(bytes, at + 28)));
        s.width = rowBits / bits;
        s.height = static_cast<int>(le32(bytes, at + 20) + 1);
        s.bitsPerPixel = bits;
        all.push_back(s);
        at += size;
    }
    return all;
}

TEST(SpriteSuite, PublicSpritesAreReadToTheSizesTheirHeadersGive) {
    const std::filesystem::path suite = std::filesystem::path(QUILLON_IMGSUITES) / "riscos-sprites";
    if (!std::filesystem::is_directory(suite))
        GTEST_SKIP() << "the RISC OS sprites are not at " << suite.string()
                     << "; these files are read only where they are";
    int files = 0;
    int sprites = 0;
    // Every entry in the directory must be a sprite file, because one that yields no sprites ends
    // the test.
    for (const auto& entry : std::filesystem::directory_iterator(suite)) {
        const std::string bytes = readFile(entry.path().string()).value_or("");
        const std::vector<SuiteSprite> all = spritesOf(entry.path());
        ASSERT_FALSE(all.empty()) << entry.path();
        // The whole file: its first sprite.
        const Decoded whole = decode("sprites.spr", bytes);
        ASSERT_TRUE(whole.ok()) << entry.path() << ": " << whole.status;
        EXPECT_EQ(whole.bitmap.width, all.front().width) << entry.path();
        EXPECT_EQ(whole.bitmap.height, all.front().height) << entry.path();
        ++files;
        for (const SuiteSprite& s : all) {
            const Decoded d = decode("one.spr", s.bytes);
            ASSERT_TRUE(d.ok()) << s.file << " " << s.name << ": " << d.status;
            EXPECT_EQ(d.bitmap.width, s.width) << s.file << " " << s.name;
            EXPECT_EQ(d.bitmap.height, s.height) << s.file << " " << s.name;
            EXPECT_EQ(d.bitmap.bitsPerPixel, s.bitsPerPixel) << s.file << " " << s.name;
            ++sprites;
        }
    }
    // Fixed totals keep the test from passing on an empty directory or on a walk that stopped
    // early.
    EXPECT_EQ(files, 3);
    EXPECT_EQ(sprites, 39);
}

} // namespace
} // namespace quillon::kit
