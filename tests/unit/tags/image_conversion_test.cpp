#include "tags/image_conversion.h"

#include "host/file_system.h"
#include "kit/kit_test_support.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace quillon {
namespace {

using kit::KitStatus;
using kit::Rgb;
using quillon::testing::TempDir;

constexpr int kKitBase = 0x8000;

// 2 x 2 colours, top row red and green, bottom row blue and white.
const std::string kPixmap =
    std::string("P6\n2 2\n255\n") + kit::testing::bytesOf({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
const std::vector<Rgb> kPixmapColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
// Text that carries no format's signature.
const std::string kText = "not an image\n";
// 3 x 1 greys.
const std::string kGreymap = std::string("P5\n3 1\n255\n") + kit::testing::bytesOf({0, 128, 255});

bool existsOnDisk(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// The names a directory holds, hidden ones included, in byte order.
std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ImageConversion : public ::testing::Test {
  protected:
    TempDir dir;
    FileSystem files{dir.path()};

    kit::Bitmap read(const std::string& name, const std::string& bytes) {
        kit::Bitmap bitmap;
        EXPECT_EQ(readBitmap(files, dir.write(name, bytes), "", bitmap), 0) << name;
        return bitmap;
    }
};

// Statuses of readBitmap for images that stop at each step. None of the files carries
// a signature that leads to another format.
TEST_F(ImageConversion, ReadBitmapGivesTheStatusOfTheFirstFailingStep) {
    const std::string truncated = kPixmap.substr(0, kPixmap.size() - 2);
    const std::string plainPixmap = "P3\n1 1\n255\n0 0 0\n";
    struct Case {
        const char* name;
        const std::string* bytes; // none: the file is not made
        std::string options;
        int status;
    };
    const Case cases[] = {
        {"pic.xyz", &kText, "", kKitBase + kit::code(KitStatus::unknownExtension)},
        {"noext", &kText, "", kKitBase + kit::code(KitStatus::noExtension)},
        {"missing.ppm", nullptr, "", 2},
        {"missing.xyz", nullptr, "", kKitBase + kit::code(KitStatus::unknownExtension)},
        {"pic.ppm", &kPixmap, "2.0", kKitBase + kit::code(KitStatus::badOptions)},
        {"short.ppm", &truncated, "", kKitBase + kit::code(kit::testing::decode("short.ppm", truncated).status)},
        {"plain.ppm", &plainPixmap, "", kKitBase + kit::code(kit::testing::decode("plain.ppm", plainPixmap).status)},
    };
    for (const Case& c : cases) {
        const std::string path = c.bytes ? dir.write(c.name, *c.bytes) : dir.file(c.name);
        kit::Bitmap bitmap;
        EXPECT_EQ(readBitmap(files, path, c.options, bitmap), c.status) << c.name;
        EXPECT_FALSE(bitmap.hasPixels()) << c.name;
    }
    // The two format errors above are real kit failures, not success.
    EXPECT_NE(kit::testing::decode("short.ppm", truncated).status, KitStatus::ok);
    EXPECT_NE(kit::testing::decode("plain.ppm", plainPixmap).status, KitStatus::ok);
}

// A file that no format claims by its name, or that the reader its name picks
// refuses, is read as the format whose signature it carries.
TEST_F(ImageConversion, ReadBitmapReadsTheFormatTheContentNames) {
    const std::string png = kit::testing::fixture("png/rgb.png");
    const kit::testing::Decoded pngAsPng = kit::testing::decode("rgb.png", png);
    ASSERT_TRUE(pngAsPng.ok());
    const std::vector<Rgb> greys = {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}};
    struct Case {
        const char* name;
        const std::string* bytes;
        int bitsPerPixel;
        std::vector<Rgb> colours;
    };
    const Case cases[] = {
        {"pic.xyz", &kPixmap, 24, kPixmapColours},
        {"noext", &kPixmap, 24, kPixmapColours},
        {"grey.ppm", &kGreymap, 8, greys},
        {"photo.jpg", &png, 24, kit::testing::colours(pngAsPng.bitmap)},
        {"photo.GIF", &png, 24, kit::testing::colours(pngAsPng.bitmap)},
    };
    for (const Case& c : cases) {
        kit::Bitmap bitmap;
        ASSERT_EQ(readBitmap(files, dir.write(c.name, *c.bytes), "", bitmap), 0) << c.name;
        EXPECT_EQ(bitmap.bitsPerPixel, c.bitsPerPixel) << c.name;
        ASSERT_TRUE(bitmap.hasPixels()) << c.name;
        EXPECT_EQ(kit::testing::colours(bitmap), c.colours) << c.name;
    }
}

// When the content leads to no format, or to one that refuses it too, the status is
// the one the name gave: the content's format is never the one that just failed.
TEST_F(ImageConversion, ReadBitmapGivesTheNamesStatusWhenTheContentLeadsNowhere) {
    const std::string png = kit::testing::fixture("png/rgb.png");
    const std::string cutPng = png.substr(0, png.size() - 30);
    const std::string cutPixmap = kPixmap.substr(0, kPixmap.size() - 2);
    const KitStatus gifOfText = kit::testing::decode("pic.gif", kText).status;
    const KitStatus jpegOfPng = kit::testing::decode("pic.jpg", cutPng).status;
    const KitStatus pngOfCutPng = kit::testing::decode("pic.png", cutPng).status;
    struct Case {
        const char* name;
        const std::string* bytes;
        KitStatus status;
    };
    const Case cases[] = {
        {"pic.gif", &kText, gifOfText},                       // no signature at all
        {"cut.png", &cutPng, pngOfCutPng},                    // its own signature: not tried again
        {"cut.jpg", &cutPng, jpegOfPng},                      // a PNG that PNG's reader refuses too
        {"cut.xyz", &cutPixmap, KitStatus::unknownExtension}, // a pixmap the pixmap reader refuses
    };
    for (const Case& c : cases) {
        kit::Bitmap bitmap;
        EXPECT_EQ(readBitmap(files, dir.write(c.name, *c.bytes), "", bitmap), kKitBase + kit::code(c.status)) << c.name;
        EXPECT_FALSE(bitmap.hasPixels()) << c.name;
    }
    // The refusals are real, and the PNG reader's differs from the JPEG reader's, so the
    // case of cut.jpg tells which of the two is reported.
    EXPECT_NE(gifOfText, KitStatus::ok);
    EXPECT_NE(pngOfCutPng, KitStatus::ok);
    EXPECT_NE(jpegOfPng, KitStatus::ok);
    EXPECT_NE(jpegOfPng, pngOfCutPng);
}

TEST_F(ImageConversion, ReadBitmapFillsTheBitmapWithEveryPixel) {
    const kit::Bitmap colour = read("pic.PPM", kPixmap);
    EXPECT_EQ(colour.width, 2);
    EXPECT_EQ(colour.height, 2);
    EXPECT_EQ(colour.bitsPerPixel, 24);
    ASSERT_TRUE(colour.hasPixels());
    EXPECT_EQ(kit::testing::colours(colour), kPixmapColours);

    const kit::Bitmap grey = read("grey.pgm", kGreymap);
    EXPECT_EQ(grey.bitsPerPixel, 8);
    ASSERT_TRUE(grey.hasPixels());
    EXPECT_EQ(kit::testing::colours(grey), (std::vector<Rgb>{{0, 0, 0}, {128, 128, 128}, {255, 255, 255}}));
}

TEST_F(ImageConversion, ReadBitmapFindsTheImageWhateverItsLetterCase) {
    dir.write("Pic.ppm", kPixmap);
    kit::Bitmap bitmap;
    EXPECT_EQ(readBitmap(files, dir.file("PIC.PPM"), "", bitmap), 0);
    EXPECT_TRUE(bitmap.hasPixels());
}

TEST_F(ImageConversion, WriteBitmapWritesAnUncompressedBitmapThatReadsBackTheSame) {
    const kit::Bitmap colour = read("pic.ppm", kPixmap);
    ASSERT_EQ(writeBitmap(files, colour, dir.file("pic.BMP"), "2.0"), 0);
    const std::string bytes = dir.read("pic.BMP");
    // 14 + 40 header bytes, then two rows of 2 x 3 bytes padded to 8.
    ASSERT_EQ(bytes.size(), 14u + 40u + 16u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[14]), 40u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24u);
    // The bottom row comes first: blue, white, two bytes of padding.
    EXPECT_EQ(bytes.substr(54, 8), kit::testing::bytesOf({255, 0, 0, 255, 255, 255, 0, 0}));

    kit::Bitmap back;
    ASSERT_EQ(readBitmap(files, dir.file("pic.BMP"), "", back), 0);
    EXPECT_EQ(back.bitsPerPixel, 24);
    EXPECT_EQ(kit::testing::colours(back), kPixmapColours);
}

TEST_F(ImageConversion, WriteBitmapReplacesAFileOfTheSameName) {
    const kit::Bitmap grey = read("grey.pgm", kGreymap);
    dir.write("grey.BMP", std::string(5000, 'x'));
    ASSERT_EQ(writeBitmap(files, grey, dir.file("grey.BMP"), "2.0"), 0);
    // 14 + 40 + 256 palette entries of 4 bytes + one row of 3 bytes padded to 4.
    EXPECT_EQ(dir.read("grey.BMP").size(), 14u + 40u + 1024u + 4u);
    // The temporary file it was written to is now the bitmap.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"grey.BMP", "grey.pgm"}));
    kit::Bitmap back;
    ASSERT_EQ(readBitmap(files, dir.file("grey.BMP"), "", back), 0);
    EXPECT_EQ(back.bitsPerPixel, 8);
    EXPECT_EQ(kit::testing::colours(back), kit::testing::colours(grey));
}

// Failures that are found before any file is made leave the target absent.
TEST_F(ImageConversion, WriteBitmapRefusesWithoutCreatingAFile) {
    const kit::Bitmap colour = read("pic.ppm", kPixmap);
    const kit::Bitmap grey = read("grey.pgm", kGreymap);
    kit::Bitmap sixteen = colour;
    sixteen.bitsPerPixel = 16;
    struct Case {
        const kit::Bitmap* bitmap;
        const char* target;
        int status;
    };
    const Case cases[] = {
        // No format for the name: the kit's own code, without the 0x8000.
        {&colour, "out.xyz", kit::code(KitStatus::unknownExtension)},
        {&colour, "out", kit::code(KitStatus::noExtension)},
        // The target format lacks the write flag of the depth, or the depth has none.
        {&grey, "out.ppm", 4},
        {&sixteen, "out.BMP", 4},
        // The target cannot be created: its directory does not exist.
        {&colour, "no-such-directory/out.BMP", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeBitmap(files, *c.bitmap, dir.file(c.target), "2.0"), c.status) << c.target;
        EXPECT_FALSE(existsOnDisk(dir.file(c.target))) << c.target;
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"grey.pgm", "pic.ppm"})) << c.target;
    }
}

// A write that fails after the file was created deletes it again.
TEST_F(ImageConversion, WriteBitmapDeletesTheFileOfAFailedWrite) {
    const kit::Bitmap colour = read("pic.ppm", kPixmap);
    kit::Bitmap empty = colour;
    empty.releasePixels();
    struct Case {
        const kit::Bitmap* bitmap;
        const char* target;
        const char* options;
        int status;
    };
    std::vector<Case> cases = {
        {&empty, "empty.BMP", "2.0", kKitBase + kit::code(KitStatus::noPixelBuffer)},
        {&colour, "out.BMP", "3.0", kKitBase + kit::code(KitStatus::badOptions)},
    };
    // A format whose flags say it writes 24 bits but that has no writer in the kit yet.
    std::string unwritten;
    for (const kit::FormatRow& row : kit::kFormatTable)
        if (row.writer == nullptr && (row.info.flags & kit::kWrite24) != 0 && unwritten.empty())
            unwritten = "out." + std::string(row.info.extensions.substr(0, row.info.extensions.find(' ')));
    if (!unwritten.empty())
        cases.push_back({&colour, unwritten.c_str(), "2.0", kKitBase + kit::code(KitStatus::cannotWrite)});
    for (const Case& c : cases) {
        EXPECT_EQ(writeBitmap(files, *c.bitmap, dir.file(c.target), c.options), c.status) << c.target;
        EXPECT_FALSE(existsOnDisk(dir.file(c.target))) << c.target;
        // Nor is the temporary file it was being written to left behind.
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"pic.ppm"}) << c.target;
    }
}

// A write that fails leaves a file already under the target's name as it was: the
// bitmap was being written beside it.
TEST_F(ImageConversion, WriteBitmapThatFailsLeavesTheFileThereWhole) {
    const kit::Bitmap colour = read("pic.ppm", kPixmap);
    kit::Bitmap empty = colour;
    empty.releasePixels();
    const std::string previous(3000, 'p');
    dir.write("out.BMP", previous);
    EXPECT_EQ(writeBitmap(files, colour, dir.file("out.BMP"), "3.0"), kKitBase + kit::code(KitStatus::badOptions));
    EXPECT_EQ(writeBitmap(files, empty, dir.file("out.BMP"), "2.0"), kKitBase + kit::code(KitStatus::noPixelBuffer));
    EXPECT_EQ(dir.read("out.BMP"), previous);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"out.BMP", "pic.ppm"}));
}

// A name that leads to a device is no place for a bitmap: nothing is written into
// the device, and the link to it stays as it was.
TEST_F(ImageConversion, WriteBitmapNeverWritesIntoADevice) {
    if (!existsOnDisk("/dev/full")) GTEST_SKIP() << "no /dev/full on this host";
    const kit::Bitmap colour = read("pic.ppm", kPixmap);
    const std::string target = dir.file("target.BMP");
    ASSERT_EQ(::symlink("/dev/full", target.c_str()), 0);
    EXPECT_EQ(writeBitmap(files, colour, target, "2.0"), 3);
    EXPECT_EQ(std::filesystem::read_symlink(target), "/dev/full");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"pic.ppm", "target.BMP"}));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// A symbolic link is written through: its target becomes the bitmap, written beside
// it and put in its place, and the link is left as it was.
TEST_F(ImageConversion, WriteBitmapThroughALinkReplacesItsTarget) {
    const kit::Bitmap colour = read("pic.ppm", kPixmap);
    dir.write("elsewhere/old.BMP", "an older file");
    const std::string link = dir.file("pic.BMP");
    ASSERT_EQ(::symlink(dir.file("elsewhere/old.BMP").c_str(), link.c_str()), 0);
    ASSERT_EQ(writeBitmap(files, colour, link, "2.0"), 0);
    EXPECT_EQ(std::filesystem::read_symlink(link), dir.file("elsewhere/old.BMP"));
    EXPECT_EQ(namesIn(dir.file("elsewhere")), std::vector<std::string>{"old.BMP"});
    kit::Bitmap back;
    ASSERT_EQ(readBitmap(files, dir.file("elsewhere/old.BMP"), "", back), 0);
    EXPECT_EQ(kit::testing::colours(back), kPixmapColours);
}

} // namespace
} // namespace quillon
