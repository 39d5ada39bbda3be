// Fuzz target: the SVG reader, then the bitmap writer on whatever it drew.
#include "image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::fuzz::readAndWriteImage("x.svg", data, size);
    return 0;
}
