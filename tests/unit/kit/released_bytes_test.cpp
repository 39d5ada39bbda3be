// The bytes a reader hands back: it never reads them again, so a handle whose owner
// spoils them at once gives the same result for every fixture and every fuzz seed;
// and a large picture is handed back as it is read, so that it and its bitmap are not
// both held whole.
#include "tiff_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillon::kit {
namespace {

using namespace testing;

// The read of `name` through a handle whose owner spoils every byte handed back (and
// checks that it lies inside the file), in steps of `step` bytes.
struct SpoilingDecode {
    Decoded decoded;
    std::size_t handedBack = 0;
    bool outside = false;
};

SpoilingDecode decodeSpoiling(const std::string& name, std::string bytes, std::size_t step,
                              CompanionReader companions = {}) {
    SpoilingDecode result;
    const std::string original = bytes;
    ImageHandle file = imageHandle(bytes, std::move(companions), [&](std::size_t offset, std::size_t length) {
        if (offset > bytes.size() || length > bytes.size() - offset) {
            result.outside = true;
            return;
        }
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), length, '\xA5');
        result.handedBack += length;
    });
    file.releaseStep = step;
    Decoded& d = result.decoded;
    if (guessFormat(name, d.format) != KitStatus::ok) return result;
    d.stage = Stage::header;
    if ((d.status = readHeader(name, file, d.format, d.bitmap, "")) != KitStatus::ok) return result;
    d.stage = Stage::palette;
    if ((d.status = readPalette(file, d.format, d.bitmap)) != KitStatus::ok) return result;
    d.stage = Stage::allocate;
    if (!d.bitmap.allocatePixels()) return result;
    d.stage = Stage::pixels;
    if ((d.status = readPixels(file, d.format, d.bitmap)) != KitStatus::ok) return result;
    d.stage = Stage::done;
    return result;
}

// Companion files beside the image, read from the disk.
CompanionReader besideOnDisk() {
    return [](const std::string& name) { return readFile(name); };
}

void expectSameRead(const std::string& name, const std::string& bytes) {
    SCOPED_TRACE(name);
    const Decoded plain = decode(name, bytes, besideOnDisk());
    const SpoilingDecode spoiled = decodeSpoiling(name, bytes, 1, besideOnDisk());
    EXPECT_FALSE(spoiled.outside) << "a piece handed back lies outside the file";
    ASSERT_EQ(spoiled.decoded.stage, plain.stage);
    EXPECT_EQ(spoiled.decoded.status, plain.status);
    if (!plain.ok()) return;
    EXPECT_EQ(spoiled.decoded.bitmap.palette, plain.bitmap.palette);
    EXPECT_TRUE(spoiled.decoded.bitmap.pixels == plain.bitmap.pixels) << "the bitmaps differ";
}

TEST(ReleasedBytes, NoReaderReadsWhatItHandedBack) {
    // The fixtures, by their extensions, and the fuzz seeds of each image format, under
    // an extension of that format.
    const std::filesystem::path fixtures = QUILLON_KIT_FIXTURES;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(fixtures)) {
        int format = 0;
        if (!entry.is_regular_file() || guessFormat(entry.path().string(), format) != KitStatus::ok) continue;
        expectSameRead(entry.path().string(), *readFile(entry.path().string()));
        ++files;
    }
    const std::pair<const char*, const char*> seeds[] = {
        {"bmp", "bmp"},    {"dib", "dib"}, {"gif", "gif"},  {"iax", "iax"}, {"ilbm", "iff"},   {"jpeg", "jpg"},
        {"kips", "kps"},   {"pcx", "pcx"}, {"pgm", "pgm"},  {"png", "png"}, {"ppm", "ppm"},    {"pseg", "pseg"},
        {"sprite", "spr"}, {"tga", "tga"}, {"tiff", "tif"}, {"xbm", "xbm"}, {"yuv12c", "vid"},
    };
    for (const auto& [folder, extension] : seeds) {
        const std::filesystem::path corpus = fixtures / "../../fuzz/corpus" / folder;
        ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
        for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
            expectSameRead(entry.path().filename().string() + "." + extension, *readFile(entry.path().string()));
            ++files;
        }
    }
    EXPECT_GT(files, 200) << "the fixtures and seeds were found";
}

// A picture of `width` x `height` in each format whose reader hands back as it goes,
// about 3.6 MB of pixels each.
std::string ppm(int width, int height) {
    std::string file = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (int i = 0; i < width * height * 3; ++i)
        file += static_cast<char>(i * 7 % 251);
    return file;
}

std::string bmp(int width, int height) {
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string file = "BM";
    putLe32(file, static_cast<std::uint32_t>(54 + stride * height));
    putLe32(file, 0);
    putLe32(file, 54);
    putLe32(file, 40);
    putLe32(file, static_cast<std::uint32_t>(width));
    putLe32(file, static_cast<std::uint32_t>(height));
    putLe16(file, 1);
    putLe16(file, 24);
    for (int i = 0; i < 6; ++i)
        putLe32(file, 0);
    for (int i = 0; i < stride * height; ++i)
        file += static_cast<char>(i * 13 % 253);
    return file;
}

std::string targa(int width, int height, bool runLength) {
    std::string file = bytesOf({0, 0, runLength ? 10 : 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    putLe16(file, static_cast<std::uint32_t>(width));
    putLe16(file, static_cast<std::uint32_t>(height));
    file += bytesOf({24, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += runLength ? 2 : 1) {
            if (runLength) file += '\x81'; // a run of two
            file += bytesOf({x % 256, y % 256, (x + y) % 256});
        }
    }
    return file;
}

std::string tiff(std::uint32_t width, std::uint32_t height, std::uint32_t rowsPerStrip) {
    TiffPicture p;
    p.width = width;
    p.height = height;
    p.samplesPerPixel = 3;
    p.photometric = 2;
    p.rowsPerStrip = rowsPerStrip;
    p.planes.assign(1, std::string());
    for (std::size_t i = 0; i < p.rowBytes() * height; ++i)
        p.planes[0] += static_cast<char>(i * 11 % 241);
    return buildTiff(p, TiffCoding::uncompressed);
}

// An 8-bit GIF whose codes are all literals, a clear code before the table would grow
// past 9 bits: a file larger than its pixels, as LZW coding goes.
std::string gif(int width, int height) {
    std::string file = "GIF89a";
    putLe16(file, static_cast<std::uint32_t>(width));
    putLe16(file, static_cast<std::uint32_t>(height));
    file += bytesOf({0xF7, 0, 0}); // a global table of 256 colours
    for (int i = 0; i < 256; ++i)
        file += bytesOf({i, 255 - i, i / 2});
    file += ',';
    putLe16(file, 0);
    putLe16(file, 0);
    putLe16(file, static_cast<std::uint32_t>(width));
    putLe16(file, static_cast<std::uint32_t>(height));
    file += bytesOf({0, 8}); // no local table; codes of 8-bit pixels
    std::string codes;
    std::uint32_t bits = 0;
    int held = 0;
    auto put = [&](std::uint32_t code) {
        bits |= code << held;
        for (held += 9; held >= 8; held -= 8, bits >>= 8)
            codes += static_cast<char>(bits & 0xFF);
    };
    constexpr std::uint32_t kClear = 256;
    constexpr std::uint32_t kEnd = 257;
    for (int i = 0; i < width * height; ++i) {
        if (i % 250 == 0) put(kClear);
        put(static_cast<std::uint32_t>(i * 7 % 251));
    }
    put(kEnd);
    if (held > 0) codes += static_cast<char>(bits & 0xFF);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
        file += static_cast<char>(length);
        file += codes.substr(at, length);
    }
    file += bytesOf({0, ';'});
    return file;
}

TEST(ReleasedBytes, LargePicturesAreHandedBackAsTheyAreRead) {
    const struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"p.ppm", ppm(1200, 1000)},
        {"p.dib", bmp(1200, 1000)},
        {"p.tga", targa(1200, 1000, false)},
        {"p.tga", targa(1200, 1000, true)},
        {"one-strip.tif", tiff(1200, 1000, 1000)},
        {"strips.tif", tiff(1200, 1000, 16)},
        {"p.gif", gif(1200, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpoilingDecode spoiled = decodeSpoiling(c.name, c.bytes, kReleaseStep);
        ASSERT_TRUE(spoiled.decoded.ok()) << spoiled.decoded.status;
        EXPECT_FALSE(spoiled.outside);
        // All but the last step's worth, at most, is handed back before the read ends.
        EXPECT_GE(spoiled.handedBack + kReleaseStep, c.bytes.size() - 1024) << spoiled.handedBack;
        const Decoded plain = decode(c.name, c.bytes);
        EXPECT_TRUE(spoiled.decoded.bitmap.pixels == plain.bitmap.pixels);
    }
}

} // namespace
} // namespace quillon::kit
