// Fuzz target: the X bitmap reader, then the bitmap writer on whatever it read.
#include "host/output_sink.h"
#include "kit/image_kit.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon::kit;
    // The name only tells guessFormat which reader to choose and is passed on to readHeader; the
    // bytes come from the handle.
    constexpr std::string_view kName = "x.xbm";
    int format = -1;
    if (guessFormat(kName, format) != KitStatus::ok) return 0;
    const ImageHandle file =
        imageHandle(std::string_view(reinterpret_cast<const char*>(data), size));
    Bitmap bitmap;
    if (readHeader(kName, file, format, bitmap, "") != KitStatus::ok) return 0;
    if (readPalette(file, format, bitmap) != KitStatus::ok) return 0;
    // Storage is taken once the header and palette are read, and readPixels needs it; a failure
    // ends the run like any refused input.
    if (!bitmap.allocatePixels()) return 0;
    if (readPixels(file, format, bitmap) != KitStatus::ok) return 0;
    quillon::StringSink out;
    writeImage("x.BMP", out, format::kBitmap, bitmap, "2.0");
    return 0;
}
