// What a format's header read remembers for its palette and pixel reads. The program
// never looks inside; each reader uses the fields it needs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quillon::kit {

struct KitHeader {
    static constexpr int kNoFormat = -1;

    int format = kNoFormat;           // the format index whose header read filled this
    std::uint32_t pixelOffset = 0;    // where the pixel data starts in the file
    std::uint32_t paletteOffset = 0;  // where the stored palette starts
    std::uint32_t paletteEntries = 0; // stored palette entries to read
    std::uint32_t paletteEntrySize = 0;
    std::uint32_t sourceBitsPerPixel = 0; // the depth as stored (16 and 32 become 24)
    std::uint32_t compression = 0;        // bitmap compression
    bool topDown = false;                 // rows stored from the top down
    std::array<std::uint32_t, 3> masks{}; // red, green, blue bit masks of direct-colour bitmaps
    std::uint32_t maxValue = 0;           // the largest sample value (Portable greymap and pixmap)
    std::string companionName;            // the file that holds the palette (KIPS)
};

} // namespace quillon::kit
