// The size check every header read makes before anything is allocated.
#include "kit/kit_limits.h"

namespace quillon::kit {

KitStatus checkImageSize(std::int64_t width, std::int64_t height, int bitsPerPixel) {
    if (width < 1 || height < 1) return KitStatus::badHeader;
    if (width > kMaxDimension || height > kMaxDimension) return KitStatus::tooLarge;
    const std::int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    if (stride * height > kMaxPixelBytes) return KitStatus::tooLarge;
    return KitStatus::ok;
}

} // namespace quillon::kit
