// The largest image the kit makes a buffer for; larger ones are refused before any
// allocation.
#pragma once

#include "kit/kit_status.h"

#include <cstdint>

namespace quillon::kit {

constexpr std::int64_t kMaxDimension = 32768;
constexpr std::int64_t kMaxPixelBytes = std::int64_t{256} * 1024 * 1024;

// ok for 1 to kMaxDimension pixels each way whose rows fit in kMaxPixelBytes;
// badHeader for a width or height below 1; tooLarge above the limits.
KitStatus checkImageSize(std::int64_t width, std::int64_t height, int bitsPerPixel);

} // namespace quillon::kit
