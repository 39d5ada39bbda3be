// The largest image the kit makes a buffer for, sized to what a help book can show:
// 8,192 pixels a side and 64 MB of pixel rows. Every reader checks its header's size
// against them before anything is allocated for the image; larger ones are refused.
#pragma once

#include "kit/kit_status.h"

#include <cstdint>

namespace quillon::kit {

constexpr std::int64_t kMaxDimension = 8192;
constexpr std::int64_t kMaxPixelBytes = std::int64_t{64} * 1024 * 1024;

// ok for 1 to kMaxDimension pixels each way whose rows fit in kMaxPixelBytes;
// badHeader for a width or height below 1; tooLarge above the limits.
KitStatus checkImageSize(std::int64_t width, std::int64_t height, int bitsPerPixel);

} // namespace quillon::kit
