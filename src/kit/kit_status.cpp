// Texts of the kit's result codes.
#include "kit/kit_status.h"

namespace quillon::kit {

// Maps each status code to a fixed English text through one switch. The texts are string literals,
// so the returned view stays valid for the whole run and callers need not copy it. The switch has
// no default label, which lets compilers that check enum switches warn when a new code lacks its
// text.
std::string_view kitStatusText(KitStatus status) {
    switch (status) {
    case KitStatus::ok:
        return "success";
    case KitStatus::noExtension:
        return "file name has no extension";
    case KitStatus::unknownExtension:
        return "no format for this extension";
    case KitStatus::badFormatIndex:
        return "no such format";
    case KitStatus::cannotRead:
        return "format cannot be read";
    case KitStatus::cannotWrite:
        return "format cannot be written at this depth";
    case KitStatus::badOptions:
        return "options not understood";
    case KitStatus::headerNotRead:
        return "header not read";
    case KitStatus::noPixelBuffer:
        return "no pixel buffer of the image's size";
    case KitStatus::badSignature:
        return "not a file of this format";
    case KitStatus::badHeader:
        return "header field out of range";
    case KitStatus::unsupportedVariant:
        return "variant of the format not supported";
    // Also the result for a KIPS palette file shorter than its 256 four-byte entries.
    case KitStatus::truncated:
        return "file ends before the image";
    case KitStatus::badData:
        return "image data corrupt";
    case KitStatus::tooLarge:
        return "image too large";
    case KitStatus::widthNotMultipleOf4:
        return "width not a multiple of 4 pixels";
    case KitStatus::noCompanionPalette:
        return "palette file cannot be read";
    case KitStatus::writeFailed:
        return "output cannot be written";
    case KitStatus::unknownFormat:
        return "no format's signature in the file";
    }
    // Reached only by a value cast to KitStatus that matches no enumerator, such as 99.
    return "unknown code";
}

} // namespace quillon::kit
