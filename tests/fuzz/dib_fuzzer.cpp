// Fuzz target: the bitmap reader on a .DIB name, which may lack the file header, then
// the bitmap writer on whatever it read.
#include "image_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::fuzz::readAndWriteImage("x.dib", data, size);
    return 0;
}
