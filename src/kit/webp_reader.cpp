// Reads WebP files through libwebp: lossy and lossless still images in their RIFF
// container, as 24 bits, an alpha channel laid over white. Animations are refused.
//
// The header read takes the features from the container and the bitstream's header;
// the pixel read decodes the bitstream once, bottom row first as the bitmap's rows
// run: an opaque picture straight into the bitmap, one with alpha through a buffer of
// four bytes a pixel.
#include "kit/kit_limits.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

#include <webp/decode.h>

#include <cstring>
#include <new>
#include <vector>

namespace quillon::kit {
namespace {

struct WebpDecode {
    bool alpha = false;
};

bool inContainer(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

KitStatus statusOf(VP8StatusCode code) {
    switch (code) {
    case VP8_STATUS_OK:
        return KitStatus::ok;
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return KitStatus::truncated;
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return KitStatus::unsupportedVariant;
    case VP8_STATUS_OUT_OF_MEMORY:
        return KitStatus::tooLarge;
    default:
        return KitStatus::badData;
    }
}

KitStatus readWebpHeader(std::string_view, const ImageHandle& file, WebpDecode& decode, Bitmap& bitmap) {
    if (!inContainer(file.bytes)) return file.bytes.size() < 12 ? KitStatus::truncated : KitStatus::badSignature;
    WebPBitstreamFeatures features;
    if (const KitStatus status = statusOf(WebPGetFeatures(file.bytes.data(), file.bytes.size(), &features));
        status != KitStatus::ok)
        return status;
    if (features.has_animation) return KitStatus::unsupportedVariant;
    if (const KitStatus status = checkImageSize(features.width, features.height, 24); status != KitStatus::ok)
        return status;
    decode.alpha = features.has_alpha != 0;
    bitmap.width = features.width;
    bitmap.height = features.height;
    bitmap.bitsPerPixel = 24;
    return KitStatus::ok;
}

// Decodes into `out`, rows `stride` bytes apart, bottom row first.
KitStatus decodeInto(const ImageHandle& file, WEBP_CSP_MODE mode, std::uint8_t* out, std::size_t size, int stride) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return KitStatus::badData;
    config.options.flip = 1;
    config.output.colorspace = mode;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = out;
    config.output.u.RGBA.stride = stride;
    config.output.u.RGBA.size = size;
    const VP8StatusCode code = WebPDecode(file.bytes.data(), file.bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    return statusOf(code);
}

KitStatus readWebpPixels(const WebpDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    if (!decode.alpha)
        return decodeInto(file, MODE_BGR, bitmap.pixels.data(), bitmap.pixels.size(),
                          static_cast<int>(bitmap.rowStride()));
    const std::size_t rowBytes = std::size_t(bitmap.width) * 4;
    std::vector<std::uint8_t> pixels;
    try {
        pixels.resize(rowBytes * static_cast<std::size_t>(bitmap.height));
    } catch (const std::bad_alloc&) {
        return KitStatus::tooLarge;
    }
    if (const KitStatus status = decodeInto(file, MODE_BGRA, pixels.data(), pixels.size(), static_cast<int>(rowBytes));
        status != KitStatus::ok)
        return status;
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* from = pixels.data() + static_cast<std::size_t>(y) * rowBytes;
        std::uint8_t* to = bitmap.row(y).data();
        for (std::int32_t x = 0; x < bitmap.width; ++x, from += 4, to += 3) {
            to[0] = overWhite(from[0], from[3]);
            to[1] = overWhite(from[1], from[3]);
            to[2] = overWhite(from[2], from[3]);
        }
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kWebpCodec = readerCodec<WebpDecode, &readWebpHeader, nullptr, &readWebpPixels>();

} // namespace quillon::kit
