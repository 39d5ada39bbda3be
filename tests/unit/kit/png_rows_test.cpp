// PNG rows that libpng decodes straight into the bitmap's rows (indexes of 1, 4 and 8
// bits, 8-bit grey, 8-bit colour), interlaced or not, against pictures built here
// from their samples: every pixel shows its sample, and the bits after a row's last
// pixel stay clear though the file's rows hold set bits there.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace quillon::kit {
namespace {

using namespace testing;

// Bitwise CRC-32 as PNG checks it: low bit first, started from all ones and inverted at the end.
// 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is mixed
// in without a branch. Empty input gives 0.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBe32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data. IEND
// therefore has length 0 and still a checksum over its four letters.
std::string chunk(const std::string& type, const std::string& data) {
    std::string out;
    putBe32(out, static_cast<std::uint32_t>(data.size()));
    out += type + data;
    putBe32(out, crc32(type + data));
    return out;
}

// A zlib stream of stored blocks.
std::string stored(const std::string& data) {
    // The two-byte zlib header; read as one big-endian number, 0x7801 is 30721 = 31 * 991, and
    // inflate demands a multiple of 31.
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // The body runs at least once, so empty data still gets the final block that a stream needs.
    do {
        const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
        // Bit 0 marks the last block and the type bits above it are 0 for stored. The rest of the
        // byte is padding, so the lengths start on a byte boundary.
        out += static_cast<char>(at + length == data.size() ? 1 : 0);
        putLe16(out, static_cast<std::uint32_t>(length));
        // The complement of the length, which inflate compares with the length before it copies
        // the block.
        putLe16(out, static_cast<std::uint32_t>(~length & 0xFFFF));
        out += data.substr(at, length);
        at += length;
    } while (at < data.size());
    // Adler-32 of the uncompressed bytes, b in the high half. It goes out big-endian, unlike the
    // block lengths above.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBe32(out, (b << 16) | a);
    return out;
}

struct Picture {
    // 13 is no multiple of 8 or 2, so rows of 1-bit and 4-bit samples end inside a byte, with 3
    // and 4 spare bits.
    int width = 13;
    int height = 11;
    int bits = 8;
    int colourType = 3;                               // 0 grey, 2 colour, 3 palette
    // For grey and palette pictures only the first of the three is written to the file.
    std::vector<std::array<std::uint8_t, 3>> samples; // a pixel's samples, top row first

    int channels() const { return colourType == 2 ? 3 : 1; }
};

// The rows of the pixels (x0 + i * dx, y0 + j * dy), each after its filter byte 0,
// packed from each byte's high bit on, the bits after the last pixel set.
std::string rows(const Picture& p, int x0, int y0, int dx, int dy) {
    std::string out;
    for (int y = y0; y < p.height; y += dy) {
        // An interlace pass without columns has no rows in the file, not even their filter bytes.
        // At 13 wide every pass starts inside the picture, at column 4 at the latest.
        if (x0 >= p.width) break;
        out += '\0';
        std::uint32_t pending = 0;
        int count = 0;
        for (int x = x0; x < p.width; x += dx) {
            for (int c = 0; c < p.channels(); ++c) {
                // Only the low count bits of pending are still to be written; older ones drift
                // upwards and are masked off, so pending needs no clearing.
                pending = (pending << p.bits) | p.samples[static_cast<std::size_t>(y * p.width + x)][c];
                count += p.bits;
                while (count >= 8) {
                    count -= 8;
                    out += static_cast<char>((pending >> count) & 0xFF);
                }
            }
        }
        // 13 one-bit pixels leave 5 bits over: they move up by 3, and 0xFF >> 5 = 0x07 sets the
        // three bits below them.
        if (count > 0) out += static_cast<char>(((pending << (8 - count)) | (0xFFu >> count)) & 0xFF);
    }
    return out;
}

std::string png(const Picture& p, bool interlaced) {
    std::string header;
    putBe32(header, static_cast<std::uint32_t>(p.width));
    putBe32(header, static_cast<std::uint32_t>(p.height));
    header += bytesOf({p.bits, p.colourType, 0, 0, interlaced ? 1 : 0});
    std::string data;
    if (!interlaced) {
        data = rows(p, 0, 0, 1, 1);
    } else {
        // Start column, start row, column step and row step of PNG's seven interlace passes, which
        // must follow one another in this order.
        constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& pass : kPasses)
            data += rows(p, pass[0], pass[1], pass[2], pass[3]);
    }
    std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
    if (p.colourType == 3) {
        std::string palette;
        // All 1 << bits entries are present, so no random index falls outside the palette, and the
        // blue value alone makes every entry different.
        for (int i = 0; i < (1 << p.bits); ++i)
            palette += bytesOf({i * 29 % 256, i * 71 % 256, 255 - i});
        file += chunk("PLTE", palette);
    }
    return file + chunk("IDAT", stored(data)) + chunk("IEND", "");
}

TEST(PngRows, DecodedIntoTheBitmapTheyShowTheirSamplesAndNothingAfterTheLastPixel) {
    // A fixed seed gives the same pictures on every run, so a failure can be repeated.
    std::mt19937 random(18);
    const struct Case {
        int bits;
        int colourType;
        int depth;
    } cases[] = {{1, 3, 1}, {4, 3, 4}, {8, 3, 8}, {8, 0, 8}, {8, 2, 24}};
    for (const Case& c : cases) {
        Picture p;
        p.bits = c.bits;
        p.colourType = c.colourType;
        // The first sample is reduced to the case's bit depth because rows() does not mask it: a
        // larger value would spill into its neighbour's bits.
        for (int i = 0; i < p.width * p.height; ++i)
            p.samples.push_back({static_cast<std::uint8_t>(random() % (1u << c.bits)),
                                 static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256)});
        for (const bool interlaced : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.bits << "-bit samples, colour type " << c.colourType
                                              << (interlaced ? ", interlaced" : ""));
            const Decoded d = decode("p.png", png(p, interlaced));
            ASSERT_TRUE(d.ok()) << d.status;
            ASSERT_EQ(d.bitmap.bitsPerPixel, c.depth);
            for (int y = 0; y < p.height; ++y) {
                for (int x = 0; x < p.width; ++x) {
                    const auto& s = p.samples[static_cast<std::size_t>(y * p.width + x)];
                    if (c.colourType == 2)
                        EXPECT_EQ(colourAt(d.bitmap, x, y), (Rgb{s[0], s[1], s[2]})) << x << ", " << y;
                    else
                        EXPECT_EQ(indexAt(d.bitmap, x, y), s[0]) << x << ", " << y;
                }
                const auto row = d.bitmap.row(d.bitmap.height - 1 - y);
                // Starts at the first bit after the last pixel, bit 13 for 1-bit indexes, and runs
                // to the end of the stored row, padding bytes included.
                for (std::size_t bit = std::size_t(p.width) * c.depth; bit < row.size() * 8; ++bit)
                    EXPECT_EQ((row[bit / 8] >> (7 - bit % 8)) & 1, 0) << "row " << y << ", bit " << bit;
            }
        }
    }
}

} // namespace
} // namespace quillon::kit
