// The FormatCodec of a reader that parses its file once, in its header read, into a
// decode of its own type. The header read makes the decode and keeps it in the
// bitmap's kit header; the palette and pixel reads are handed it. A format whose
// images have no palette passes nullptr for the palette read, which then leaves the
// bitmap's palette as it is.
#pragma once

#include "kit/format_codecs.h"

#include <string_view>
#include <type_traits>

namespace quillon::kit {

// ReadHeader(fileName, file, Decode&, Bitmap&) fills the decode and the bitmap's
// width, height and depth; ReadPalette and ReadPixels take (Decode&, file, Bitmap&).
template <typename Decode, auto ReadHeader, auto ReadPalette, auto ReadPixels> constexpr FormatCodec readerCodec() {
    return FormatCodec{
        [](std::string_view fileName, const ImageHandle& file, Bitmap& bitmap) -> KitStatus {
            return ReadHeader(fileName, file, bitmap.kitHeader.decode.emplace<Decode>(), bitmap);
        },
        [](const ImageHandle& file, Bitmap& bitmap) -> KitStatus {
            if constexpr (std::is_null_pointer_v<decltype(ReadPalette)>) {
                return KitStatus::ok;
            } else {
                Decode* decode = bitmap.kitHeader.decode.get<Decode>();
                if (decode == nullptr) return KitStatus::headerNotRead;
                return ReadPalette(*decode, file, bitmap);
            }
        },
        [](const ImageHandle& file, Bitmap& bitmap) -> KitStatus {
            Decode* decode = bitmap.kitHeader.decode.get<Decode>();
            if (decode == nullptr) return KitStatus::headerNotRead;
            return ReadPixels(*decode, file, bitmap);
        },
    };
}

} // namespace quillon::kit
