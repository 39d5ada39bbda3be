// Uncompressed TIFF strips, which the reader reads where they lie in the file, against
// the same pictures in PackBits, which libtiff decodes: the bitmaps must be the same
// byte for byte, whatever the strips, planes, depth and orientation; and the rows that
// are copied whole show exactly their samples.
#include "tiff_builder.h"

#include <gtest/gtest.h>

#include <random>

namespace quillon::kit {
namespace {

using namespace testing;

// Rows of seeded bytes for every plane, padding bits included.
TiffPicture withSamples(TiffPicture p, unsigned seed) {
    // The standard fixes this generator's output for a seed, so a failing case fails again with
    // the same bytes on the next run.
    std::mt19937 random(seed);
    // Interleaved samples share one string; separate planes get one string a sample, each of
    // rowBytes() * height bytes. That is why separatePlanes and the sizes have to be set before
    // this is called.
    const std::size_t planes = p.separatePlanes ? p.samplesPerPixel : 1;
    p.planes.assign(planes, std::string());
    for (std::string& plane : p.planes)
        for (std::size_t i = 0; i < p.rowBytes() * p.height; ++i)
            plane += static_cast<char>(random() & 0xFF);
    return p;
}

// All the reds come first, then the greens, then the blues, as a TIFF colour map is laid out.
// Multiplying by 257 repeats an 8-bit level in both bytes of the 16-bit entry: entry 1 of green is
// (37 + 91) % 256 = 128, stored as 128 * 257 = 0x8080.
std::vector<std::uint16_t> colourMap(int entries) {
    std::vector<std::uint16_t> map;
    for (int channel = 0; channel < 3; ++channel)
        for (int i = 0; i < entries; ++i)
            map.push_back(static_cast<std::uint16_t>(((i * 37 + channel * 91) % 256) * 257));
    return map;
}

struct Case {
    // More than a label: cases() searches this text for words that decide the extra samples, the
    // planes and the orientation, so rewording it can change the picture under test.
    const char* what;
    TiffPicture picture;
};

// Builds the pictures in three steps whose order matters: the sizes, then the settings picked by
// the words of each label, and last the samples, whose amount depends on both.
std::vector<Case> cases() {
    auto picture = [](std::uint32_t width, std::uint32_t height, std::uint16_t bits, std::uint16_t samples,
                      std::uint16_t photometric, std::uint32_t rowsPerStrip) {
        TiffPicture p;
        p.width = width;
        p.height = height;
        p.bitsPerSample = bits;
        p.samplesPerPixel = samples;
        p.photometric = photometric;
        p.rowsPerStrip = rowsPerStrip;
        return p;
    };
    // The numbers are width, height, bits a sample, samples a pixel, photometric and rows a strip.
    // Most heights leave a short last strip: 7 rows in strips of 3 make strips of 3, 3 and 1.
    std::vector<Case> all = {
        {"8-bit grey in strips of 3 rows over 7", picture(11, 7, 8, 1, 1, 3)},
        {"1-bit min-is-white, 13 wide", picture(13, 5, 1, 1, 0, 2)},
        {"4-bit palette, 5 wide", picture(5, 6, 4, 1, 3, 4)},
        {"2-bit palette, widened", picture(7, 3, 2, 1, 3, 1)},
        {"16-bit grey", picture(6, 5, 16, 1, 1, 2)},
        {"RGB", picture(9, 8, 8, 3, 2, 3)},
        {"RGB and an unassociated alpha, dropped", picture(4, 5, 8, 4, 2, 5)},
        {"RGB and an associated alpha, over white", picture(4, 5, 8, 4, 2, 2)},
        {"RGB in separate planes", picture(6, 7, 8, 3, 2, 2)},
        {"RGB, bottom row first", picture(5, 4, 8, 3, 2, 3)},
        {"RGB, right column first", picture(5, 4, 8, 3, 2, 1)},
        {"8-bit grey, columns as rows", picture(3, 7, 8, 1, 1, 2)},
        {"one strip of many rows", picture(40, 30, 8, 3, 2, 30)},
    };
    for (Case& c : all) {
        const std::string what = c.what;
        if (c.picture.photometric == 3) c.picture.colourMap = colourMap(1 << c.picture.bitsPerSample);
        if (what.find("unassociated") != std::string::npos) c.picture.extraSamples = {2};
        // "unassociated alpha" contains "associated alpha" too, so this search finds both labels.
        // The check for empty extraSamples keeps the 2 set just above from being replaced by 1.
        if (what.find("associated alpha") != std::string::npos && c.picture.extraSamples.empty())
            c.picture.extraSamples = {1};
        if (what.find("separate") != std::string::npos) c.picture.separatePlanes = true;
        if (what.find("bottom row") != std::string::npos) c.picture.orientation = 4;
        if (what.find("right column") != std::string::npos) c.picture.orientation = 2;
        // Orientation 5 swaps rows and columns, so the 3 x 7 picture is shown 7 wide and 3 high.
        if (what.find("columns as rows") != std::string::npos) c.picture.orientation = 5;
    }
    // The seed is the case's place in the list, so a case put in the middle changes the bytes of
    // those after it.
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i].picture = withSamples(all[i].picture, static_cast<unsigned>(i + 1));
    return all;
}

// The read of `bytes` through a handle that hands back in steps of `step` bytes and
// records what it is handed.
struct ReleasingDecode {
    Decoded decoded;
    std::vector<std::pair<std::size_t, std::size_t>> released;
};

// Goes through the reading steps one by one, because it needs its own handle with a release
// callback. The stage is set before each step, so an early return leaves the name of the step that
// failed. The callback writes into the local result by reference, so the handle must not be kept
// beyond this function.
ReleasingDecode decodeReleasing(const std::string& bytes, std::size_t step) {
    ReleasingDecode result;
    ImageHandle file = imageHandle(
        bytes, {}, [&result](std::size_t offset, std::size_t length) { result.released.emplace_back(offset, length); });
    file.releaseStep = step;
    Decoded& d = result.decoded;
    d.format = format::kTiff;
    d.stage = Stage::header;
    if ((d.status = readHeader("p.tif", file, d.format, d.bitmap, "")) != KitStatus::ok) return result;
    d.stage = Stage::palette;
    if ((d.status = readPalette(file, d.format, d.bitmap)) != KitStatus::ok) return result;
    d.stage = Stage::allocate;
    // The status still holds the palette step's ok here; a failed allocation shows only in the
    // stage.
    if (!d.bitmap.allocatePixels()) return result;
    d.stage = Stage::pixels;
    if ((d.status = readPixels(file, d.format, d.bitmap)) != KitStatus::ok) return result;
    d.stage = Stage::done;
    return result;
}

TEST(TiffStrips, ReadWhereTheyLieTheyGiveWhatLibtiffDecodes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const std::string plain = buildTiff(c.picture, TiffCoding::uncompressed);
        // The reference comes from the same picture and the same sample bytes; only the coding
        // differs, so any difference between the bitmaps comes from the path that read them.
        const Decoded decoded = decode("p.tif", buildTiff(c.picture, TiffCoding::packBits));
        ASSERT_TRUE(decoded.ok()) << decoded.status;
        const Decoded inPlace = decode("p.tif", plain);
        ASSERT_TRUE(inPlace.ok()) << inPlace.status;
        EXPECT_EQ(inPlace.bitmap.bitsPerPixel, decoded.bitmap.bitsPerPixel);
        EXPECT_EQ(inPlace.bitmap.width, decoded.bitmap.width);
        EXPECT_EQ(inPlace.bitmap.palette, decoded.bitmap.palette);
        // Comparing inside EXPECT_TRUE keeps a failure to one short message, where EXPECT_EQ would
        // also print values from both buffers.
        EXPECT_TRUE(inPlace.bitmap.pixels == decoded.bitmap.pixels) << "the bitmaps' bytes differ";

        // Read a row at a time, each handed back as soon as it is done with.
        const ReleasingDecode rows = decodeReleasing(plain, 1);
        ASSERT_TRUE(rows.decoded.ok()) << rows.decoded.status;
        EXPECT_TRUE(rows.decoded.bitmap.pixels == decoded.bitmap.pixels) << "read a row at a time";
        // This counts back from the end of the file, so it holds only while the builder writes the
        // sample data last, with nothing after it, and all planes have the same size.
        const std::size_t dataStart = plain.size() - c.picture.planes.size() * c.picture.planes[0].size();
        std::size_t handedBack = 0;
        for (const auto& [offset, length] : rows.released) {
            EXPECT_GE(offset, dataStart) << "only the strips are handed back";
            EXPECT_LE(offset + length, plain.size());
            handedBack += length;
        }
        // A strip left out makes the sum too small and one handed back twice makes it too large;
        // the bounds checked in the loop keep header and directory bytes from making up the
        // difference.
        EXPECT_EQ(handedBack, plain.size() - dataStart) << "every strip's bytes are handed back";
    }
}

TEST(TiffStrips, RowsCopiedWholeShowTheirSamplesAndNothingAfterTheLastPixel) {
    for (const Case& c : cases()) {
        const TiffPicture& p = c.picture;
        // For these depths the pixel's index is the stored sample itself. Min-is-white needs no
        // exception, since the palette carries the inversion. 16-bit grey is left out because its
        // samples are reduced, and 2-bit because its rows are widened.
        const bool indexes =
            p.samplesPerPixel == 1 && (p.bitsPerSample == 1 || p.bitsPerSample == 4 || p.bitsPerSample == 8);
        // Associated alpha is left out because its colours are laid over white and no longer equal
        // the samples. Unassociated alpha stays in: it is dropped and the colours are kept as
        // stored.
        const bool colour = p.samplesPerPixel >= 3 && p.extraSamples != std::vector<std::uint16_t>{1};
        if ((!indexes && !colour) || (p.orientation != 1 && p.orientation != 4)) continue;
        SCOPED_TRACE(c.what);
        const Decoded d = decode("p.tif", buildTiff(p, TiffCoding::uncompressed));
        ASSERT_TRUE(d.ok()) << d.status;
        const std::size_t rowBytes = p.rowBytes();
        for (std::uint32_t y = 0; y < p.height; ++y) {
            const std::uint32_t shownY = p.orientation == 4 ? p.height - 1 - y : y;
            // The bitmap's rows count from the bottom, the shown ones from the top. With
            // orientation 4 the two turns cancel: of 4 rows, stored row 0 is shown as row 3 and is
            // the bitmap's row 0.
            const auto row = d.bitmap.row(d.bitmap.height - 1 - static_cast<std::int32_t>(shownY));
            for (std::uint32_t x = 0; x < p.width; ++x) {
                if (indexes) {
                    const std::string stored = p.planes[0].substr(y * rowBytes, rowBytes);
                    const std::size_t bit = std::size_t{x} * p.bitsPerSample;
                    // Samples are packed from the high bit down, and at 1, 4 or 8 bits none
                    // crosses a byte. At 4 bits, pixel 2 starts at bit 8 and is shifted by 4, the
                    // high half of byte 1; pixel 3 starts at bit 12 and is shifted by 0, the low
                    // half.
                    const int sample = (static_cast<std::uint8_t>(stored[bit / 8]) >> (8 - p.bitsPerSample - bit % 8)) &
                                       ((1 << p.bitsPerSample) - 1);
                    EXPECT_EQ(indexAt(d.bitmap, static_cast<int>(x), static_cast<int>(shownY)), sample)
                        << "(" << x << ", " << y << ")";
                } else {
                    auto sample = [&](std::uint32_t s) {
                        if (p.separatePlanes) return static_cast<std::uint8_t>(p.planes[s][y * rowBytes + x]);
                        // With four samples a pixel, green of pixel 2 is byte 2 * 4 + 1 = 9 of the
                        // row; the alpha at offset 3 is stepped over.
                        return static_cast<std::uint8_t>(p.planes[0][y * rowBytes + x * p.samplesPerPixel + s]);
                    };
                    EXPECT_EQ(colourAt(d.bitmap, static_cast<int>(x), static_cast<int>(shownY)),
                              (Rgb{sample(0), sample(1), sample(2)}))
                        << "(" << x << ", " << y << ")";
                }
            }
            // The bits after the last pixel, and the row's padding, stay clear.
            const std::size_t usedBits = std::size_t{p.width} * static_cast<std::size_t>(d.bitmap.bitsPerPixel);
            // The stored padding bits are random, so a plain copy of the row's bytes would fail
            // here. At 5 pixels of 4 bits, 20 bits are used and the low half of the third byte has
            // to be cleared.
            for (std::size_t bit = usedBits; bit < row.size() * 8; ++bit)
                EXPECT_EQ((row[bit / 8] >> (7 - bit % 8)) & 1, 0) << "row " << y << ", bit " << bit;
        }
    }
}

} // namespace
} // namespace quillon::kit
