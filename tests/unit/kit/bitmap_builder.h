// Builds bitmap files field by field for the reader's tests, with every header size
// the reader knows.
#pragma once

#include "kit_test_support.h"

#include <string>
#include <vector>

namespace quillon::kit::testing {

// Nothing here is checked for consistency: makeBmp stores the values as given, so a test can
// describe a broken file as easily as a good one. A palette with fewer entries than bitCount
// implies is simply written short.
struct BmpLayout {
    std::uint32_t headerSize = 40; // 12: OS/2 1.x; 16 to 64: OS/2 2.0; 40, 108, 124: Windows
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: rows stored from the top down
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint32_t> masks; // in the header from 52 bytes on, after a 40-byte one
    std::string pixelData;            // as stored
    std::string signature = "BM";
};

// Stores the low bytes of value in little-endian order and drops those past the header's end.
// makeBmp relies on that for short headers: with 16 bytes, the fields from offset 16 on vanish
// while planes and bitCount remain.
inline void putAt(std::string& header, std::size_t offset, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes && offset + i < header.size(); ++i)
        header[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string makeBmp(const BmpLayout& layout) {
    const bool core = layout.headerSize == 12;
    std::string header(layout.headerSize, '\0');
    putAt(header, 0, layout.headerSize, 4);
    // A 12-byte header has 16-bit sizes and no room for compression or coloursUsed, so those two
    // are ignored here.
    if (core) {
        putAt(header, 4, static_cast<std::uint32_t>(layout.width), 2);
        putAt(header, 6, static_cast<std::uint32_t>(layout.height), 2);
        putAt(header, 8, layout.planes, 2);
        putAt(header, 10, layout.bitCount, 2);
    } else {
        putAt(header, 4, static_cast<std::uint32_t>(layout.width), 4);
        putAt(header, 8, static_cast<std::uint32_t>(layout.height), 4);
        putAt(header, 12, layout.planes, 2);
        putAt(header, 14, layout.bitCount, 2);
        putAt(header, 16, layout.compression, 4);
        putAt(header, 20, static_cast<std::uint32_t>(layout.pixelData.size()), 4);
        putAt(header, 32, layout.coloursUsed, 4);
    }
    std::string extra;
    for (std::size_t i = 0; i < layout.masks.size(); ++i) {
        if (layout.headerSize > 40)
            putAt(header, 40 + 4 * i, layout.masks[i], 4);
        else
            putLe32(extra, layout.masks[i]);
    }
    for (const Rgb& c : layout.palette) {
        extra += static_cast<char>(c.blue);
        extra += static_cast<char>(c.green);
        extra += static_cast<char>(c.red);
        if (!core) extra += '\0';
    }
    // The pixels follow the masks and palette directly: a 40-byte header with two colours gives 14
    // + 40 + 8 = 62. The 14 holds only with a two-character signature.
    const std::uint32_t offset = static_cast<std::uint32_t>(14 + header.size() + extra.size());
    std::string file = layout.signature;
    putLe32(file, static_cast<std::uint32_t>(offset + layout.pixelData.size()));
    putLe32(file, 0);
    putLe32(file, offset);
    return file + header + extra + layout.pixelData;
}

} // namespace quillon::kit::testing
