// What a format's header read leaves for its palette and pixel reads: the size it gave
// and the reader's own parse of the file. The program never looks inside.
#pragma once

#include "kit/decode_state.h"

#include <cstddef>
#include <cstdint>

namespace quillon::kit {

struct KitHeader {
    static constexpr int kNoFormat = -1;

    int format = kNoFormat; // the format index whose header read filled this
    // The image as the header read gave it and the length of the file it read: the
    // palette and pixel reads work on its parse, so they need that file and that size.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPixel = 0;
    std::size_t fileSize = 0;
    DecodeState decode;
};

} // namespace quillon::kit
