// Fuzz target: the WebP reader, then the bitmap writer on whatever it read.
#include "image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::fuzz::readAndWriteImage("x.webp", data, size);
    return 0;
}
