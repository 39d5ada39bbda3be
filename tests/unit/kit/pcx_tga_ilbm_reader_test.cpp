// The PCX, Targa and ILBM readers against their fixtures (tests/fixtures/kit/pcx, tga,
// ilbm, made by the make_fixtures.sh beside them): each fixture decodes to the depth
// its variant keeps and to the pixels of the reference decode stored beside it as a
// PPM (netpbm's pcxtoppm, tgatoppm, ilbmtoppm; for Targa grey and alpha, which
// tgatoppm does not read, the picture its generator works out). Damaged copies of the
// fixtures check each refusal and the Targa origins.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::kit {
namespace {

using namespace testing;

struct FixtureCase {
    std::string file; // under tests/fixtures/kit
    // Bits per pixel of the decoded bitmap, not of the file: 2-bit and two-plane images widen to
    // 4, six planes to 8, and 15-, 16- and 32-bit colour becomes 24, as do the HAM pictures.
    int depth;
};

const FixtureCase kFixtures[] = {
    {"pcx/mono.pcx", 1},          {"pcx/planar2.pcx", 4},    {"pcx/planar4.pcx", 4},    {"pcx/packed2.pcx", 4},
    {"pcx/packed4.pcx", 4},       {"pcx/indexed8.pcx", 8},   {"pcx/rgb24.pcx", 24},     {"pcx/ega-version3.pcx", 4},
    {"tga/mapped.tga", 8},        {"tga/mapped-rle.tga", 8}, {"tga/mapped15.tga", 8},   {"tga/rgb24.tga", 24},
    {"tga/rgb24-rle.tga", 24},    {"tga/rgba32.tga", 24},    {"tga/rgb16-top.tga", 24}, {"tga/rgb15-rle-top.tga", 24},
    {"tga/grey.tga", 8},          {"tga/grey-rle.tga", 8},   {"tga/grey-alpha.tga", 8}, {"tga/grey-alpha-rle.tga", 8},
    {"ilbm/mono.iff", 1},         {"ilbm/planes2.iff", 4},   {"ilbm/planes4.iff", 4},   {"ilbm/planes4-raw.iff", 4},
    {"ilbm/planes4-mask.iff", 4}, {"ilbm/planes6.iff", 8},   {"ilbm/deep24.iff", 24},   {"ilbm/ham6.iff", 24},
    {"ilbm/ham8.iff", 24},        {"ilbm/ehb.iff", 24},      {"ilbm/chunky.iff", 8},
};

// Swaps the extension after the last dot, so tga/mapped-rle.tga is compared with
// tga/mapped-rle.ppm.
std::string referenceOf(const std::string& file) {
    return file.substr(0, file.rfind('.')) + ".ppm";
}

TEST(PcxTgaIlbmReaders, FixturesShowTheirReferencePixelsAtTheirDepth) {
    for (const FixtureCase& c : kFixtures) {
        const std::string bytes = fixture(c.file);
        // fixture() returns an empty string for a file it cannot open; stopping here keeps a
        // missing fixture from looking like a reader's refusal.
        ASSERT_FALSE(bytes.empty()) << c.file;
        const Decoded d = decode(c.file, bytes);
        // The reference goes through the kit's own PPM reader, so a fault there would show up in
        // every case of this test.
        const Decoded reference = decode("reference.ppm", fixture(referenceOf(c.file)));
        ASSERT_TRUE(reference.ok()) << referenceOf(c.file);
        ASSERT_TRUE(d.ok()) << c.file << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, c.depth) << c.file;
        // The sizes are compared separately because the colour list below has no shape: 2 x 6 and
        // 3 x 4 pixels both give twelve entries.
        EXPECT_EQ(d.bitmap.width, reference.bitmap.width) << c.file;
        EXPECT_EQ(d.bitmap.height, reference.bitmap.height) << c.file;
        // Compares colours, not indexes, so a palette image can be checked against a reference of
        // another depth.
        EXPECT_TRUE(colours(d.bitmap) == colours(reference.bitmap)) << c.file;
    }
}

TEST(PcxTgaIlbmReaders, PalettesHoldTheStoredOrDefaultColours) {
    const Decoded mono = decode("mono.pcx", fixture("pcx/mono.pcx"));
    ASSERT_TRUE(mono.ok());
    EXPECT_EQ(mono.bitmap.palette[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(mono.bitmap.palette[1], (Rgb{255, 255, 255}));

    // Pixel x of the version 3 image holds index x: the EGA colours in their order.
    const Decoded ega = decode("ega.pcx", fixture("pcx/ega-version3.pcx"));
    ASSERT_TRUE(ega.ok());
    // Row 0 checks the index itself; row 1 goes through colourAt, so entry x must also be the
    // colour shown by the pixel below.
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(indexAt(ega.bitmap, x, 0), x);
        EXPECT_EQ(ega.bitmap.palette[static_cast<std::size_t>(x)], colourAt(ega.bitmap, x, 1));
    }
    // Entry 6 breaks the regular pattern: its green is 0x55, where dark yellow would have 0xAA.
    EXPECT_EQ(ega.bitmap.palette[6], (Rgb{0xAA, 0x55, 0x00})) << "brown, not dark yellow";

    const Decoded grey = decode("grey.tga", fixture("tga/grey.tga"));
    ASSERT_TRUE(grey.ok());
    // Targa grey is kept as indexes, so the palette has to be a ramp with entry i equal to (i, i,
    // i).
    for (int i : {0, 1, 128, 255})
        EXPECT_EQ(grey.bitmap.palette[static_cast<std::size_t>(i)],
                  (Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)}));

    // A 15-colour image: the colour map's entries, none beyond them.
    const Decoded mapped = decode("mapped.tga", fixture("tga/mapped.tga"));
    ASSERT_TRUE(mapped.ok());
    EXPECT_EQ(mapped.bitmap.palette[15], Rgb{});
}

// A fixture with some bytes replaced, or cut, or with bytes added.
struct Damage {
    // Also passed to decode as the name, so its extension picks the reader.
    std::string file;
    std::string what;
    std::size_t at; // offset, or with `chunk` an offset from the named chunk's id
    // Overwrites as many bytes as it holds, leaving the file's length unchanged. Values containing
    // a zero byte need an explicit length, since a plain literal would end at the zero.
    std::string bytes;
    KitStatus expected;
    // Empty means that `at` counts from the start of the file.
    std::string chunk = {};
};

// The search starts at 12, past the FORM id, its length and the form type. A chunk's data begins 8
// bytes after its id, so in BMHD the width is at 8, the height at 10, the planes at 16, the
// masking at 17 and the compression at 18.
std::size_t chunkOffset(const std::string& bytes, const std::string& id) {
    const std::size_t at = bytes.find(id, 12);
    EXPECT_NE(at, std::string::npos) << id;
    return at;
}

TEST(PcxTgaIlbmReaders, DamagedFilesAreRefusedWithTheirCodes) {
    // Byte order differs by format: 8193 is 01 20 in Targa but 20 01 in ILBM. PCX stores the last
    // column, so an xmax of 0x2000 means 8193 columns when xmin is 0. The PCX palette marker
    // stands 769 bytes from the end, one byte plus 256 x 3. Targa bytes 00 20 AB 0A are 8192 x
    // 2731, over 64 MB with each side within its limit. Writing 0x10 at offset 7 of BMHD makes its
    // length 16, too short for the 20-byte header.
    const Damage cases[] = {
        {"pcx/planar4.pcx", "manufacturer", 0, "\x0B", KitStatus::badSignature},
        {"pcx/planar4.pcx", "version 1", 1, "\x01", KitStatus::badHeader},
        {"pcx/planar4.pcx", "raw encoding", 2, std::string(1, '\0'), KitStatus::unsupportedVariant},
        {"pcx/planar4.pcx", "encoding 2", 2, "\x02", KitStatus::badHeader},
        {"pcx/planar4.pcx", "3 bits a plane", 3, "\x03", KitStatus::badHeader},
        {"pcx/planar4.pcx", "xmin beyond xmax", 4, "\x05", KitStatus::badHeader},
        {"pcx/packed4.pcx", "two planes of 4 bits", 65, "\x02", KitStatus::unsupportedVariant},
        {"pcx/planar4.pcx", "five planes", 65, "\x05", KitStatus::badHeader},
        {"pcx/planar4.pcx", "no bytes a line", 66, std::string(2, '\0'), KitStatus::badHeader},
        {"pcx/planar4.pcx", "wider than its bytes a line", 8, std::string("\x00\x10", 2), KitStatus::badHeader},
        {"pcx/planar4.pcx", "wider than the kit's limit", 8, std::string("\x00\x20", 2), KitStatus::tooLarge},
        {"pcx/planar4.pcx", "taller than the kit's limit", 10, std::string("\x00\x20", 2), KitStatus::tooLarge},
        {"pcx/indexed8.pcx", "no palette marker", 939 - 769, "\x0D", KitStatus::badData},
        {"tga/rgb24.tga", "colour map type 2", 1, "\x02", KitStatus::badSignature},
        {"tga/rgb24.tga", "type 0, no image", 2, std::string(1, '\0'), KitStatus::badHeader},
        {"tga/rgb24.tga", "type 32", 2, "\x20", KitStatus::unsupportedVariant},
        {"tga/rgb24.tga", "type 4", 2, "\x04", KitStatus::badSignature},
        {"tga/rgb24.tga", "12-bit pixels", 16, "\x0C", KitStatus::badHeader},
        {"tga/rgb24.tga", "interleaved rows", 17, "\x40", KitStatus::unsupportedVariant},
        {"tga/rgb24.tga", "width 0", 12, std::string(2, '\0'), KitStatus::badHeader},
        {"tga/rgb24.tga", "rows beyond the data", 14, "\x04", KitStatus::truncated},
        {"tga/rgb24.tga", "wider than the kit's limit", 12, "\x01\x20", KitStatus::tooLarge},
        {"tga/rgb24.tga", "taller than the kit's limit", 14, "\x01\x20", KitStatus::tooLarge},
        {"tga/rgb24.tga", "above 64 MB of pixels", 12, std::string("\x00\x20\xAB\x0A", 4), KitStatus::tooLarge},
        {"tga/mapped.tga", "16-bit indexes", 16, "\x10", KitStatus::unsupportedVariant},
        {"tga/mapped.tga", "no colour map", 1, std::string(1, '\0'), KitStatus::badHeader},
        {"tga/mapped.tga", "map entries of 8 bits", 7, "\x08", KitStatus::badHeader},
        {"tga/mapped.tga", "index beyond the map", 78 - 1, "\x0F", KitStatus::badData},
        {"tga/grey.tga", "24-bit grey", 16, "\x18", KitStatus::badHeader},
        {"tga/grey.tga", "16-bit grey and alpha beyond the data", 16, "\x10", KitStatus::truncated},
        {"ilbm/planes4.iff", "not a FORM", 0, "CAT ", KitStatus::badSignature},
        {"ilbm/planes4.iff", "ACBM", 8, "ACBM", KitStatus::unsupportedVariant},
        {"ilbm/planes4.iff", "8SVX", 8, "8SVX", KitStatus::badSignature},
        {"ilbm/planes4.iff", "FORM beyond the file", 4, "\x01", KitStatus::truncated},
        {"ilbm/planes4.iff", "vertical RLE", 18, "\x02", KitStatus::unsupportedVariant, "BMHD"},
        {"ilbm/planes4.iff", "compression 3", 18, "\x03", KitStatus::badHeader, "BMHD"},
        {"ilbm/planes4.iff", "masking 4", 17, "\x04", KitStatus::badHeader, "BMHD"},
        {"ilbm/planes4.iff", "32 planes", 16, "\x20", KitStatus::unsupportedVariant, "BMHD"},
        {"ilbm/planes4.iff", "12 planes", 16, "\x0C", KitStatus::badHeader, "BMHD"},
        {"ilbm/planes4.iff", "no CMAP", 0, "XMAP", KitStatus::unsupportedVariant, "CMAP"},
        {"ilbm/planes4.iff", "no BODY", 0, "XODY", KitStatus::badHeader, "BODY"},
        {"ilbm/planes4.iff", "short BMHD", 7, "\x10", KitStatus::badHeader, "BMHD"},
        {"ilbm/planes4.iff", "wider than the kit's limit", 8, "\x20\x01", KitStatus::tooLarge, "BMHD"},
        {"ilbm/planes4.iff", "taller than the kit's limit", 10, "\x20\x01", KitStatus::tooLarge, "BMHD"},
        {"ilbm/chunky.iff", "index beyond the CMAP", 9, "\x20", KitStatus::badData, "BODY"},
        {"ilbm/ham6.iff", "HAM with 7 planes", 16, "\x07", KitStatus::unsupportedVariant, "BMHD"},
        {"ilbm/ehb.iff", "EHB with 5 planes", 16, "\x05", KitStatus::unsupportedVariant, "BMHD"},
        {"ilbm/chunky.iff", "chunky with 4 planes", 16, "\x04", KitStatus::unsupportedVariant, "BMHD"},
    };
    for (const Damage& c : cases) {
        std::string bytes = fixture(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        const std::size_t at = c.chunk.empty() ? c.at : chunkOffset(bytes, c.chunk) + c.at;
        // A replacement running past the end would lengthen the file, and the case would then test
        // something other than its label.
        ASSERT_LE(at + c.bytes.size(), bytes.size()) << c.what;
        bytes.replace(at, c.bytes.size(), c.bytes);
        const Decoded d = decode(c.file, bytes);
        EXPECT_FALSE(d.ok()) << c.file << ", " << c.what;
        EXPECT_EQ(d.status, c.expected) << c.file << ", " << c.what;
        // When allocatePixels fails, decodeAs returns with the status still ok, so a refusal there
        // would carry no code. Damage has to be caught while reading the header, the palette or
        // the pixels.
        EXPECT_NE(d.stage, Stage::allocate) << c.what;
    }
}

// The pixels of `d`, top row first, with the rows or the columns of each row reversed.
std::vector<Rgb> reordered(const Bitmap& bitmap, bool flipRows, bool mirrorColumns) {
    std::vector<Rgb> all;
    // The output order stays fixed and only the source pixel moves: in a mirrored row of 5, column
    // 0 is taken from column 4. With both flags set the picture is turned by 180 degrees.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            all.push_back(
                colourAt(bitmap, mirrorColumns ? bitmap.width - 1 - x : x, flipRows ? bitmap.height - 1 - y : y));
    return all;
}

TEST(PcxTgaIlbmReaders, TargaOriginsPlaceRowsAndColumns) {
    struct Case {
        const char* file;
        // Toggled, not set, so the same bit works for a file that already has it. In byte 17, 0x20
        // puts the first row at the top, 0x10 runs the columns from the right, and the low four
        // bits count alpha bits, which is why 0x01 must move nothing.
        std::uint8_t descriptorBits;
        bool flipRows;
        bool mirrorColumns;
    };
    for (const Case& c :
         {Case{"tga/rgb24.tga", 0x20, true, false}, Case{"tga/rgb24.tga", 0x10, false, true},
          Case{"tga/rgb24-rle.tga", 0x30, true, true}, Case{"tga/mapped-rle.tga", 0x10, false, true},
          Case{"tga/rgb16-top.tga", 0x01, false, false}, Case{"tga/rgb16-top.tga", 0x20, true, false}}) {
        const std::string original = fixture(c.file);
        // The descriptor is the last byte of the 18-byte header and is indexed below.
        ASSERT_GT(original.size(), 18u);
        const Decoded plain = decode(c.file, original);
        ASSERT_TRUE(plain.ok()) << c.file;
        std::string changed = original;
        changed[17] = static_cast<char>(changed[17] ^ c.descriptorBits);
        const Decoded moved = decode(c.file, changed);
        ASSERT_TRUE(moved.ok()) << c.file;
        // The expectation comes from the unchanged file's own decode, so this test checks
        // placement only; the fixture test above vouches for the colours.
        EXPECT_TRUE(colours(moved.bitmap) == reordered(plain.bitmap, c.flipRows, c.mirrorColumns))
            << c.file << " with descriptor bits " << int{c.descriptorBits};
    }
}

TEST(PcxTgaIlbmReaders, TargaGreyIsLaidOverWhiteOnlyWhenItsSecondByteIsAlpha) {
    // Grey 90 at opacity 160 and grey 200 transparent, then the same with the
    // descriptor's alpha bits cleared: the second byte of each pixel is not alpha.
    std::string tga = bytesOf({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 16, 8});
    // Two bytes a pixel, grey then alpha; the 8 in the descriptor above is the number of alpha
    // bits.
    tga += bytesOf({90, 160, 200, 0});
    const Decoded alpha = decode("la.tga", tga);
    ASSERT_TRUE(alpha.ok()) << alpha.status;
    // 14,400 + 24,225 = 38,625, and divided by 255 that is 151.47.
    EXPECT_EQ(indexAt(alpha.bitmap, 0, 0), 151) << "(90 * 160 + 255 * 95) / 255, rounded";
    // Opacity 0 leaves nothing of the grey 200, only white.
    EXPECT_EQ(indexAt(alpha.bitmap, 1, 0), 255);
    // With no alpha bits declared, the same second bytes must be ignored and the greys come
    // through unchanged.
    tga[17] = 0;
    const Decoded noAlpha = decode("la.tga", tga);
    ASSERT_TRUE(noAlpha.ok()) << noAlpha.status;
    EXPECT_EQ(indexAt(noAlpha.bitmap, 0, 0), 90);
    EXPECT_EQ(indexAt(noAlpha.bitmap, 1, 0), 200);
}

TEST(PcxTgaIlbmReaders, RunsMayCrossRowsAndTrailingBytesAreIgnored) {
    // Targa: one run packet of 15 pixels covers all three rows of a 5 x 3 image.
    std::string tga = bytesOf({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 3, 0, 24, 0});
    // Type 10 is the run-length form of type 2, true colour.
    tga[2] = 10;
    // The high bit of 0x8E marks a run and its low seven bits hold the count less one: 14 + 1 = 15
    // pixels, the whole 5 x 3 image. The colour is stored blue, green, red, hence the reversed
    // order expected below.
    tga += bytesOf({0x8E, 10, 20, 30});
    const Decoded run = decode("run.tga", tga);
    ASSERT_TRUE(run.ok()) << run.status;
    EXPECT_TRUE(colours(run.bitmap) == std::vector<Rgb>(15, Rgb{30, 20, 10}));

    // PCX: a run of 63 bytes fills both 2-byte lines of a 16 x 2 mono image and more.
    std::string pcx = fixture("pcx/mono.pcx").substr(0, 128);
    // Only the header of the fixture is reused. Both maxima are inclusive, so 15 and 1 give 16
    // columns and 2 rows, and 16 one-bit pixels fill exactly 2 bytes a line.
    pcx[8] = 15; // xmax
    pcx[10] = 1; // ymax
    pcx[66] = 2; // bytes a line
    // The two high bits of 0xFF mark a run and the low six give its length, 63. The image needs 4
    // of those bytes, and the other 59 must be dropped without an error.
    pcx += bytesOf({0xFF, 0xF0});
    const Decoded mono = decode("run.pcx", pcx + "trailing bytes");
    ASSERT_TRUE(mono.ok()) << mono.status;
    // 0xF0 is 11110000, so columns 0 to 3 and 8 to 11 are set. Checking row 1 shows that the run
    // carried on past the end of the first line.
    EXPECT_EQ(indexAt(mono.bitmap, 0, 1), 1);
    EXPECT_EQ(indexAt(mono.bitmap, 4, 1), 0);
    EXPECT_EQ(indexAt(mono.bitmap, 8, 0), 1);
}

} // namespace
} // namespace quillon::kit
