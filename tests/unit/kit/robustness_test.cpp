// Every reader against damaged copies of small images: each image cut at every length
// and with bytes flipped. No read may fault (the sanitizer build checks that), a cut
// image is refused (an IAX cut at a whole row excepted), and whatever is read can be
// written as a bitmap and read back unchanged.
#include "bitmap_builder.h"

#include "host/output_sink.h"

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

// The extension of name picks the reader. companions maps the names of files beside the image to
// their contents; only scan.kps has one, and the tests damage bytes but never a companion.
struct Sample {
    std::string name;
    std::string bytes;
    std::map<std::string, std::string> companions;
};

// The codes in order: a run of three 5s; three literal pixels 7, 8, 9 with a padding byte; end of
// row; a jump of 2 right and 1 up, which skips the middle row; a run of two 10s; a run of eight 1s
// where only two pixels of the row are left; end of bitmap. The whole sample must be read, long
// run included, while a cut that loses only the closing 0, 1 must be refused.
std::string rle8Sample() {
    BmpLayout layout;
    layout.width = 6;
    layout.height = 3;
    layout.bitCount = 8;
    layout.compression = 1;
    layout.palette = {Rgb{1, 2, 3}, Rgb{4, 5, 6}};
    layout.pixelData = bytesOf({3, 5, 0, 3, 7, 8, 9, 0, 0, 0, 0, 2, 2, 1, 2, 10, 8, 1, 0, 1});
    return makeBmp(layout);
}

// Each byte holds two pixels. The run 5, 0x12 alternates to 1, 2, 1, 2, 1 and fills the first row.
// The second row gets literals 3, 4, 5 in two bytes, then five more, 6 to 10, in three bytes and a
// padding byte. That makes 8 pixels for a row of 5, and the sample must still be read.
std::string rle4Sample() {
    BmpLayout layout;
    layout.width = 5;
    layout.height = 2;
    layout.bitCount = 4;
    layout.compression = 2;
    layout.palette = {Rgb{1, 2, 3}, Rgb{4, 5, 6}};
    layout.pixelData = bytesOf({5, 0x12, 0, 0, 0, 3, 0x34, 0x50, 0, 5, 0x67, 0x89, 0xA0, 0, 0, 1});
    return makeBmp(layout);
}

// The masks give 5 bits to red, 6 to green and 5 to blue. Pixels are little-endian, so 0, 0xF8 is
// 0xF800, pure red, and 0xE0, 0x07 is 0x07E0, pure green. Three pixels take 6 bytes, and two zero
// bytes pad each row to a multiple of 4.
std::string bitFieldsSample() {
    BmpLayout layout;
    layout.headerSize = 124;
    layout.width = 3;
    layout.height = 2;
    layout.bitCount = 16;
    layout.compression = 3;
    layout.masks = {0xF800, 0x07E0, 0x001F};
    layout.pixelData = bytesOf({0, 0xF8, 0xE0, 0x07, 0x41, 0x08, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0});
    return makeBmp(layout);
}

// Each image has to be whole when it is read uncut, and has to end where its needed data ends, or
// a cut of the last bytes would still be read and fail the test.
std::vector<Sample> samples() {
    std::vector<Sample> all;
    for (const char* file : {"colours-win24.bmp", "colours-win8.bmp", "colours-win4.bmp", "colours-os2-24.bmp",
                             "colours-os2-8.bmp", "twotone-win1.bmp", "twotone-os2-1.bmp", "colours-raw.ppm",
                             "ramp-raw.pgm", "colours-win8.dib", "colours-win24.dib", "colours-os2-8.dib",
                             "colours-win8-offset-at-palette.bmp", "grey1000.pgm", "grey65535.pgm"}) {
        all.push_back({file, fixture(file), {}});
        // An empty image would give the loops over its bytes nothing to do. EXPECT is used because
        // ASSERT cannot return from a function that has a result.
        EXPECT_FALSE(all.back().bytes.empty()) << file;
        // The tests decode an image once for each length and three times for each byte, so the
        // work grows with the square of the size. At 4096 bytes the flips alone take 12288 reads.
        EXPECT_LE(all.back().bytes.size(), 4096u) << file;
    }
    all.push_back({"rle8.bmp", rle8Sample(), {}});
    all.push_back({"rle4.bmp", rle4Sample(), {}});
    all.push_back({"fields.bmp", bitFieldsSample(), {}});
    // Comments stand between the header's numbers and run to the line end; without them this is a
    // 3 x 1 picture with pixels a, b, c.
    all.push_back({"comments.pgm", "P5 # a\n3 #b\n1\n255\nabc", {}});

    // Height 2, then width 3, and six pixels. The companion's name must be the image's with .pal,
    // and its 1024 bytes are 256 entries of 4, so every colour is (17, 17, 17).
    std::string kips = "DFIMAG00";
    putLe16(kips, 2);
    putLe16(kips, 3);
    kips += std::string(20, '\0') + "abcdef";
    all.push_back({"scan.kps", kips, {{"scan.pal", std::string(1024, '\x11')}}});

    // 8 x 2 pixels are two groups of 6 bytes in each of two rows, 24 bytes in all. The cast keeps
    // the low 8 bits of i * 37.
    std::string yuv = "YUV12C" + std::string(6, '\0');
    putLe16(yuv, 8);
    putLe16(yuv, 2);
    for (int i = 0; i < 24; ++i)
        yuv += static_cast<char>(i * 37);
    all.push_back({"frame.vid", yuv, {}});

    // Two rows of 512, so that one cut, at 512, leaves a whole picture.
    std::string iax(1024, '\0');
    for (std::size_t i = 0; i < iax.size(); ++i)
        iax[i] = static_cast<char>(i);
    all.push_back({"raw.iax", iax, {}});

    // X bitmaps end at their semicolon here: a cut that drops only the final line end
    // still leaves a whole bitmap.
    for (const char* file : {"pattern-x10.xbm", "pattern-im.xbm"}) {
        std::string text = fixture(std::string("xbm/") + file);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        all.push_back({file, text, {}});
    }
    for (const char* file : {"pcx/mono.pcx",     "pcx/planar2.pcx",    "pcx/planar4.pcx",       "pcx/packed2.pcx",
                             "pcx/packed4.pcx",  "pcx/indexed8.pcx",   "pcx/rgb24.pcx",         "pcx/ega-version3.pcx",
                             "tga/mapped.tga",   "tga/mapped-rle.tga", "tga/mapped15.tga",      "tga/rgb24-rle.tga",
                             "tga/rgba32.tga",   "tga/rgb16-top.tga",  "tga/rgb15-rle-top.tga", "tga/grey-rle.tga",
                             "ilbm/mono.iff",    "ilbm/planes4.iff",   "ilbm/planes4-raw.iff",  "ilbm/planes4-mask.iff",
                             "ilbm/planes6.iff", "ilbm/deep24.iff",    "ilbm/ham6.iff",         "ilbm/ham8.iff",
                             "ilbm/ehb.iff",     "ilbm/chunky.iff"}) {
        all.push_back({file, fixture(file), {}});
        EXPECT_FALSE(all.back().bytes.empty()) << file;
        EXPECT_LE(all.back().bytes.size(), 4096u) << file;
    }
    // Targa files by python3-pil end with the 26-byte Targa 2.0 footer, which the image
    // does without: they are cut inside the image here.
    for (const char* file : {"tga/grey-alpha.tga", "tga/grey-alpha-rle.tga"}) {
        std::string bytes = fixture(file);
        // The footer is 8 bytes of offsets, this 16-byte signature, a dot and a zero byte, so the
        // signature starts 18 bytes before the end. Finding it there shows that the 26 bytes
        // dropped next are the footer and not pixels.
        EXPECT_EQ(bytes.substr(bytes.size() - 18, 16), "TRUEVISION-XFILE") << file;
        bytes.resize(bytes.size() - 26);
        all.push_back({file, bytes, {}});
    }
    for (const char* file :
         {"mode0-1bpp.spr", "mode8-2bpp-palette.spr", "mode12-4bpp-leftbit.spr", "mode28-8bpp-16.spr",
          "type4-8bpp-256.spr", "type5-16bpp.spr", "type6-32bpp.spr", "two-sprites.spr"})
        all.push_back({file, fixture(std::string("sprite/") + file), {}});
    for (const char* file : {"simple.pseg", "celled.pse", "plain.pseg38pp"})
        all.push_back({file, fixture(std::string("pseg/") + file), {}});
    // The readers built on giflib, libtiff, libpng and libjpeg.
    for (const char* file : {"gif/colours.gif",
                             "gif/interlaced.gif",
                             "gif/gif87a.gif",
                             "gif/four.gif",
                             "gif/two.gif",
                             "gif/placed.gif",
                             "tiff/bilevel-g4.tif",
                             "tiff/bilevel-lsb.tif",
                             "tiff/grey4.tif",
                             "tiff/grey8-lzw.tif",
                             "tiff/grey16-deflate.tif",
                             "tiff/palette2bit.tif",
                             "tiff/palette8-packbits.tif",
                             "tiff/rgb-deflate.tif",
                             "tiff/rgb16.tif",
                             "tiff/rgba.tif",
                             "tiff/rgb-tiled.tif",
                             "tiff/rgb-planes.tif",
                             "tiff/rgb-jpeg.tif",
                             "tiff/bottom-up.tif",
                             "tiff/rotated.tif",
                             "tiff/cmyk.tif",
                             "tiff/cmyk8.tif",
                             "tiff/cmyk16.tif",
                             "tiff/lab8.tif",
                             "tiff/lab16.tif",
                             "tiff/rgb-premultiplied.tif",
                             "tiff/rgb-premultiplied-planes.tif",
                             "tiff/grey16-premultiplied.tif",
                             "tiff/grey12.tif",
                             "tiff/grey12-lzw.tif",
                             "tiff/grey6.tif",
                             "tiff/palette-v256.tif",
                             "png/rgb.png",
                             "png/rgb16.png",
                             "png/rgba.png",
                             "png/rgba16.png",
                             "png/interlaced.png",
                             "png/palette8.png",
                             "png/palette2.png",
                             "png/palette1.png",
                             "png/palette-trns.png",
                             "tiff/cmyk8.tif",
                             "tiff/cmyk16.tif",
                             "tiff/lab8.tif",
                             "tiff/lab16.tif",
                             "tiff/rgb-premultiplied.tif",
                             "tiff/rgb-premultiplied-planes.tif",
                             "tiff/grey16-premultiplied.tif",
                             "tiff/grey12.tif",
                             "tiff/grey12-lzw.tif",
                             "tiff/grey6.tif",
                             "tiff/palette-v256.tif",
                             "png/grey8.png",
                             "png/grey1.png",
                             "png/grey-alpha.png",
                             "jpeg/baseline.jpg",
                             "jpeg/progressive.jpg",
                             "jpeg/grey.jpg",
                             "jpeg/cmyk.jpg"}) {
        all.push_back({file, fixture(file), {}});
        EXPECT_FALSE(all.back().bytes.empty()) << file;
        EXPECT_LE(all.back().bytes.size(), 4096u) << file;
    }
    return all;
}

// A bitmap that was read is written and read back: same size, depth, palette, rows.
void expectRoundTrip(const Decoded& d, const std::string& what) {
    // A failed ASSERT leaves only this function; the caller's loop goes on with its next damaged
    // copy.
    ASSERT_TRUE(d.bitmap.hasPixels()) << what;
    StringSink out;
    ASSERT_EQ(writeImage("out.BMP", out, format::kBitmap, d.bitmap, "2.0"), KitStatus::ok) << what;
    // The name out.BMP sends the written bytes to the bitmap reader, whatever format the picture
    // first came from.
    const Decoded back = decode("out.BMP", out.text());
    ASSERT_TRUE(back.ok()) << what << ": " << back.status;
    EXPECT_EQ(back.bitmap.width, d.bitmap.width) << what;
    EXPECT_EQ(back.bitmap.height, d.bitmap.height) << what;
    EXPECT_EQ(back.bitmap.bitsPerPixel, d.bitmap.bitsPerPixel) << what;
    // The comparison is by the colour of each pixel, so a palette entry that no pixel uses is not
    // checked. EXPECT_TRUE keeps a failure from printing every pixel.
    EXPECT_TRUE(colours(back.bitmap) == colours(d.bitmap)) << what;
}

TEST(KitRobustness, EveryReaderRefusesEveryCutOfItsImages) {
    for (const Sample& sample : samples()) {
        const bool rowsOnly = sample.name == "raw.iax";
        // The uncut image must be read first, or the refusals below would prove nothing about the
        // cuts.
        ASSERT_TRUE(decode(sample.name, sample.bytes, companionsIn(sample.companions)).ok()) << sample.name;
        for (std::size_t length = 0; length < sample.bytes.size(); ++length) {
            const Decoded d = decode(sample.name, sample.bytes.substr(0, length), companionsIn(sample.companions));
            // 0 is also a multiple of 512, but an IAX file without rows is refused, hence the
            // separate test. For the 1024-byte sample only length 512 qualifies.
            const bool wholeRows = rowsOnly && length > 0 && length % 512 == 0;
            // This works both ways: a cut that is read when it should be refused fails, and so
            // does a whole-row IAX that is refused.
            EXPECT_EQ(d.ok(), wholeRows) << sample.name << " cut at " << length;
            if (d.ok()) expectRoundTrip(d, sample.name);
        }
    }
}

TEST(KitRobustness, FlippedBytesAreRefusedOrReadConsistently) {
    for (const Sample& sample : samples()) {
        int read = 0;
        int refused = 0;
        for (std::size_t at = 0; at < sample.bytes.size(); ++at) {
            // The masks turn over all bits, the top bit and the lowest bit: a byte of 6 becomes
            // 249, 134 and 7. A size field thus gets both large and slight errors.
            for (int flip : {0xFF, 0x80, 0x01}) {
                // A fresh copy each time, so that exactly one byte differs from the sample.
                std::string damaged = sample.bytes;
                damaged[at] = static_cast<char>(damaged[at] ^ flip);
                const Decoded d = decode(sample.name, damaged, companionsIn(sample.companions));
                if (!d.ok()) {
                    ++refused;
                    // A reader that stops must also say why; stopping with status ok would look
                    // like success to a caller that checks the status alone.
                    EXPECT_NE(d.status, KitStatus::ok) << sample.name << " flipped at " << at;
                    // Damage can turn a width or height into a huge number. The header stage has
                    // to refuse it, so that no attempt to allocate such a bitmap is made.
                    EXPECT_NE(d.stage, Stage::allocate) << sample.name << ": sizes are checked with the header";
                    continue;
                }
                ++read;
                expectRoundTrip(d, sample.name + " flipped at " + std::to_string(at));
            }
        }
        // The IAX sample has no header, and flips do not change its length, the one thing its
        // reader can refuse, so its refused count stays 0.
        if (sample.name != "raw.iax") {
            EXPECT_GT(refused, 0) << sample.name << ": damage to a header is noticed";
        }
        // Every chunk of a PNG file carries a checksum: damaged pixel data is always
        // noticed, and only damage to a chunk the reader can do without is read.
        if (sample.name.ends_with(".png")) continue;
        // At least one flip must get through, or the round trip above would not have run for this
        // sample.
        EXPECT_GT(read, 0) << sample.name << ": damage to pixel bytes alone is read";
    }
}

} // namespace
} // namespace quillon::kit
