// One image through the kit as the program first reads it (format by the name's
// extension, header, palette, pixels), then, when it was read, written as a bitmap.
// Each target keeps to its one reader: the program's second try, by the signature in
// the bytes, is run by the site target. A companion file (the KIPS palette) is there
// whatever its name: a fixed one, so that the input goes on to the pixel read.
#pragma once

#include "bitmap_check.h"
#include "host/output_sink.h"
#include "kit/image_kit.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::fuzz {

inline void readAndWriteImage(std::string_view name, const std::uint8_t* data, std::size_t size) {
    using namespace quillon::kit;
    int format = -1;
    if (guessFormat(name, format) != KitStatus::ok) return;
    const ImageHandle file = imageHandle(std::string_view(reinterpret_cast<const char*>(data), size),
                                         [](const std::string&) -> std::optional<std::string> {
                                             std::string palette;
                                             for (int i = 0; i < 1024; ++i)
                                                 palette += static_cast<char>(i * 7);
                                             return palette;
                                         });
    Bitmap bitmap;
    if (readHeader(name, file, format, bitmap, "") != KitStatus::ok) return;
    if (readPalette(file, format, bitmap) != KitStatus::ok) return;
    if (!bitmap.allocatePixels()) return;
    if (readPixels(file, format, bitmap) != KitStatus::ok) return;
    StringSink out;
    if (writeImage("x.BMP", out, format::kBitmap, bitmap, "2.0") == KitStatus::ok) checkBitmap(out.text());
}

} // namespace quillon::fuzz
