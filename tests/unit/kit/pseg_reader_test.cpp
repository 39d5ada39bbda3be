// The page segment reader: hand-built IM images (tests/fixtures/kit/pseg/make_psegs.py,
// each with a PBM of its picture), streams it refuses, and the public AFP documents,
// none of which holds an IM image.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace quillon::kit {
namespace {

using namespace testing;

// Index 0 must be white and index 1 black in the decoded palette, the same sense as a PBM's
// digits.
const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};

// The pixels of a plain PBM (P1), top row first: 1 is black.
std::vector<Rgb> plainPbm(const std::string& text, int& width, int& height) {
    std::istringstream in(text);
    std::string magic;
    in >> magic >> width >> height;
    std::vector<Rgb> pixels;
    int bit = 0;
    // Reads whole numbers, so the digits in the picture file must be separated by white space;
    // "01" would count as one pixel.
    while (in >> bit)
        pixels.push_back(bit == 1 ? kBlack : kWhite);
    // Another signature gives an empty list, which the caller asserts against, so a wrong or
    // missing picture cannot pass as a match.
    return magic == "P1" ? pixels : std::vector<Rgb>{};
}

TEST(PsegReader, HandBuiltImagesShowTheirPictures) {
    const std::pair<const char*, const char*> cases[] = {
        {"simple.pseg", "simple.pbm"},   // a simple image in two raster fields
        {"celled.pse", "celled.pbm"},    // three cells, one repeated over a rectangle
        {"plain.pseg38pp", "plain.pbm"}, // no carriage control, extension and padding
    };
    for (const auto& [file, picture] : cases) {
        int width = 0;
        int height = 0;
        const std::vector<Rgb> expected = plainPbm(fixture(std::string("pseg/") + picture), width, height);
        ASSERT_FALSE(expected.empty()) << picture;
        // The three names carry different extensions, so this also checks that each of them leads
        // to the page segment reader.
        const Decoded d = decode(file, fixture(std::string("pseg/") + file));
        ASSERT_TRUE(d.ok()) << file << ": " << d.status;
        EXPECT_EQ(d.bitmap.bitsPerPixel, 1) << file;
        EXPECT_EQ(d.bitmap.width, width) << file;
        EXPECT_EQ(d.bitmap.height, height) << file;
        EXPECT_EQ(d.bitmap.palette[0], kWhite) << file;
        EXPECT_EQ(d.bitmap.palette[1], kBlack) << file;
        EXPECT_EQ(colours(d.bitmap), expected) << file;
    }
}

// Structured fields built in the test, with the carriage control byte.
std::string field(std::uint32_t id, const std::string& data, int flags = 0) {
    // The length counts its own two bytes, the three of the id, the flags and two zero bytes, but
    // not the leading 0x5A. With the 8 bytes of "SEGMENT1" it is 16, and the whole field takes 17
    // bytes.
    const std::size_t length = 8 + data.size();
    std::string out =
        bytesOf({0x5A, static_cast<int>(length >> 8), static_cast<int>(length & 0xFF), static_cast<int>(id >> 16),
                 static_cast<int>(id >> 8 & 0xFF), static_cast<int>(id & 0xFF), flags, 0, 0});
    return out + data;
}

// Each value must lie in 0 to 0xFFFF, as only its low 16 bits are written.
std::string be16s(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += static_cast<char>(v >> 8);
        out += static_cast<char>(v & 0xFF);
    }
    return out;
}

// Three-byte field ids, written high byte first by field(). The ids that open and close a segment
// or an image differ only in the middle byte, A8 against A9.
constexpr std::uint32_t kBps = 0xD3A85F;
constexpr std::uint32_t kEps = 0xD3A95F;
constexpr std::uint32_t kBii = 0xD3A87B;
constexpr std::uint32_t kEii = 0xD3A97B;
constexpr std::uint32_t kIid = 0xD3A67B;
constexpr std::uint32_t kIcp = 0xD3AC7B;
constexpr std::uint32_t kIrd = 0xD3EE7B;

// 36 bytes: the image's width and height at offsets 18 and 20, the default cell size at 28 and 30.
// A celled image passes 0 for width and height and takes its size from its cells; a simple image
// needs them and leaves the cell size at 0.
std::string descriptor(int width, int height, int cellWidth = 0, int cellHeight = 0) {
    return std::string(18, '\0') + be16s({width, height}) + std::string(6, '\0') +
           be16s({cellWidth, cellHeight, 1, 0xFFFF});
}

// Wraps the fields in a complete segment with one image. The first and the last field are 17 bytes
// long each, and the cases below cut and patch the stream at those offsets.
std::string segment(const std::string& fields) {
    return field(kBps, "SEGMENT1") + field(kBii, "IMAGE001") + fields + field(kEii, "IMAGE001") +
           field(kEps, "SEGMENT1");
}

TEST(PsegReader, BuiltStreamsShowTheirCellsAndRefuseTheirFaults) {
    // Two 3 x 2 cells side by side; the second overlaps the first's last column.
    const std::string twoCells =
        segment(field(kIid, descriptor(0, 0, 3, 2)) + field(kIcp, be16s({0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF})) +
                field(kIrd, bytesOf({0xE0, 0x20})) + field(kIcp, be16s({2, 0, 3, 2, 3, 2})) +
                field(kIrd, bytesOf({0x00, 0xA0})));
    // The first cell's 0xFFFF values take the descriptor's default of 3 x 2. Its rows 0xE0 and
    // 0x20 are 111 and 001; the second cell, at column 2, has 000 and 101. In the shared column
    // the top pixel turns from black to white, so a cell's white bits paint as well. The width is
    // 2 + 3 = 5.
    const Decoded d = decode("two.pseg", twoCells);
    ASSERT_TRUE(d.ok()) << d.status;
    ASSERT_EQ(d.bitmap.width, 5);
    ASSERT_EQ(d.bitmap.height, 2);
    const std::vector<Rgb> expected = {kBlack, kBlack, kWhite, kWhite, kWhite, kWhite, kWhite, kBlack, kWhite, kBlack};
    EXPECT_EQ(colours(d.bitmap), expected) << "the later cell paints over the earlier";

    // The smallest valid image, one row of eight pixels in one byte; most faults below are made by
    // changing or surrounding it.
    const std::string simple = field(kIid, descriptor(8, 1)) + field(kIrd, "\x81");
    struct Case {
        std::string bytes;
        KitStatus status;
        const char* what;
    };
    // Offset 17 is the 0x5A of the second field, and offsets 1 and 2 hold the first field's
    // length. Nine columns need two bytes a row, so a single 0x81 is one short. Flag 0x08 says
    // that the data ends in padding whose last byte is its length: 0 is too small, and 5 exceeds
    // the two bytes there. Flag 0x80 says that the data starts with an extension whose first byte
    // is its length, here 9 of two bytes.
    const Case cases[] = {
        {"", KitStatus::truncated, "empty"},
        {"GIF89a", KitStatus::badSignature, "not structured fields"},
        {segment(simple).substr(0, segment(simple).size() - 17), KitStatus::truncated,
         "the end of the segment missing"},
        {field(kBps, "S") + field(kBii, "I") + simple + field(kEps, "S"), KitStatus::badData,
         "the segment ended with the image still open"},
        {field(kBii, "I") + simple, KitStatus::truncated, "an image without its end"},
        {segment(simple) + "\x5A\x00", KitStatus::truncated, "half a field after the end"},
        {segment(simple).replace(17, 1, "\x40"), KitStatus::badData, "a field without its carriage control"},
        {segment(simple).replace(1, 2, bytesOf({0, 5})), KitStatus::badData, "a length below 8"},
        {segment(field(kIrd, "\x81") + field(kIid, descriptor(8, 1))), KitStatus::badHeader,
         "raster data before the descriptor"},
        {segment(field(kIid, "short")), KitStatus::badHeader, "a short descriptor"},
        {segment(field(kIid, descriptor(0, 1)) + field(kIrd, "\x81")), KitStatus::badHeader,
         "a simple image without columns"},
        {segment(field(kIid, descriptor(9, 1)) + field(kIrd, "\x81")), KitStatus::badData,
         "raster data one byte short"},
        {segment(simple + field(kIcp, be16s({0, 0, 8, 1, 8, 1}))), KitStatus::badHeader, "a cell after a simple image"},
        {segment(field(kIid, descriptor(0, 0)) + field(kIcp, be16s({0, 0, 0xFFFF, 1, 8, 1})) + field(kIrd, "\x81")),
         KitStatus::badHeader, "a default cell width of 0"},
        {segment(field(kIid, descriptor(0, 0)) + field(kIcp, be16s({0, 0, 8, 1, 8193, 1})) + field(kIrd, "\x81")),
         KitStatus::tooLarge, "a fill wider than the kit's limit"},
        {segment(field(kIid, descriptor(0, 0)) +
                 [] {
                     std::string cells;
                     // Five cells cover the same 8 x 1 pixels, so 40 pixels are painted for a
                     // picture of 8. The refusal depends on the painting asked for, not on the
                     // picture's size; the single overlapping column of twoCells is accepted.
                     for (int i = 0; i < 5; ++i)
                         cells += field(kIcp, be16s({0, 0, 8, 1, 8, 1})) + field(kIrd, "\x81");
                     return cells;
                 }()),
         KitStatus::tooLarge, "every pixel painted five times"},
        {segment(field(kIid, descriptor(8, 1)) + field(kIrd, std::string("\x81\x00", 2), 0x08)), KitStatus::badData,
         "padding of length 0"},
        {segment(field(kIid, descriptor(8, 1)) + field(kIrd, "\x81\x05", 0x08)), KitStatus::badData,
         "padding longer than the data"},
        {segment(field(kIid, descriptor(8, 1)) + field(kIrd, "\x09\x81", 0x80)), KitStatus::badData,
         "an extension longer than the data"},
        {field(kBps, "S") + field(kEps, "S"), KitStatus::badData, "no image"},
    };
    for (const Case& c : cases) {
        const Decoded bad = decode("bad.pseg", c.bytes);
        EXPECT_FALSE(bad.ok()) << c.what;
        EXPECT_EQ(bad.status, c.status) << c.what;
        // Faults in cells and raster data count as header faults too: the whole stream has to be
        // judged before a bitmap is allocated.
        EXPECT_EQ(bad.stage, Stage::header) << c.what;
    }
}

// The two codes keep apart a segment whose image is of a kind not read and a segment that holds no
// image.
TEST(PsegReader, SegmentsWithoutAnImImageAreRefused) {
    const std::pair<const char*, KitStatus> cases[] = {
        {"ioca-only.pseg", KitStatus::unsupportedVariant},
        {"no-image.pseg", KitStatus::badData},
    };
    for (const auto& [file, status] : cases) {
        const Decoded d = decode(file, fixture(std::string("pseg/") + file));
        EXPECT_FALSE(d.ok()) << file;
        EXPECT_EQ(d.status, status) << file;
    }
}

TEST(PsegSuite, PublicAfpDocumentsAreRefusedWithTheirCodes) {
    const std::filesystem::path suite = std::filesystem::path(QUILLON_IMGSUITES) / "afp-samples";
    if (!std::filesystem::is_directory(suite))
        GTEST_SKIP() << "the AFP samples are not at " << suite.string() << "; these files are read only where they are";
    // The documents with IOCA image objects are a variant not read; the others hold
    // no image at all.
    const std::pair<const char*, KitStatus> expected[] = {
        {"AFPParser_Sample_1.afp", KitStatus::unsupportedVariant},
        {"AFPParser_Sample_2.afp", KitStatus::badData},
        {"afplib_C0X00006.afp", KitStatus::badData},
        {"afplib_IPDSpan.afp", KitStatus::unsupportedVariant},
        {"afplib_asciiAndEbcdicComment.afp", KitStatus::badData},
        {"afplib_bim.afp", KitStatus::unsupportedVariant},
        {"afplib_fnirg10.afp", KitStatus::badData},
        {"afplib_start.afp", KitStatus::badData},
    };
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(suite)) {
        const std::string name = entry.path().filename().string();
        // The samples end in .afp, so they are decoded under a .pseg name to reach this reader. A
        // file that cannot be read becomes empty input, which is refused as truncated; no sample
        // expects that code, so the test fails instead of passing by accident.
        const Decoded d = decode("sample.pseg", readFile(entry.path().string()).value_or(""));
        std::cout << "  " << name << ": refused, " << d.status << '\n';
        EXPECT_FALSE(d.ok()) << name;
        // A sample without an entry in the table fails the test, so a file added to the folder
        // needs its outcome written down here.
        bool listed = false;
        for (const auto& [file, status] : expected) {
            if (name != file) continue;
            listed = true;
            EXPECT_EQ(d.status, status) << name;
        }
        EXPECT_TRUE(listed) << name << " has no expected outcome";
        ++files;
    }
    // File names in a folder are unique and each must be in the table of eight, so a count of 8
    // proves that no expected sample is missing.
    EXPECT_EQ(files, 8);
}

} // namespace
} // namespace quillon::kit
