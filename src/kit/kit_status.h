// The image kit's result codes: 0 is success, every other value a failure. The codes
// stay below 0x100 so that a caller can add them to its own base value.
#pragma once

#include <string_view>

namespace quillon::kit {

enum class KitStatus : int {
    ok = 0,
    noExtension = 1,          // the file name has no extension
    unknownExtension = 2,     // no format of the table claims the extension
    badFormatIndex = 3,       // the index names no row of the table
    cannotRead = 4,           // the format has no reader in this kit
    cannotWrite = 5,          // the format has no writer, or not for this depth
    badOptions = 6,           // an options text the kit does not know
    headerNotRead = 7,        // a palette or pixel read without a header read of that format
    noPixelBuffer = 8,        // the pixel buffer is missing or of the wrong size
    badSignature = 9,         // the file does not start as the format says
    badHeader = 10,           // a header field is out of range
    unsupportedVariant = 11,  // a valid variant of the format that the kit does not decode
    truncated = 12,           // the data ends before the image does
    badData = 13,             // compressed data that breaks the format's rules
    tooLarge = 14,            // above the kit's limits on dimensions or pixel bytes
    widthNotMultipleOf4 = 15, // a YUV12C frame whose width is not a multiple of 4
    noCompanionPalette = 16,  // the KIPS palette file cannot be read
    writeFailed = 17,         // the output refused the bytes
    unknownFormat = 18,       // the file holds no format's signature
};

constexpr int code(KitStatus status) {
    return static_cast<int>(status);
}

// A short English text for a code, for diagnostics.
std::string_view kitStatusText(KitStatus status);

} // namespace quillon::kit
