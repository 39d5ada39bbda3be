// The reads and the write behind one row of the format table. Each format's file
// defines its codec (with readerCodec, kit/reader_codec.h) as an extern constant; the
// table declares it beside the format's row.
#pragma once

#include "kit/bitmap.h"
#include "kit/image_handle.h"
#include "kit/kit_status.h"

#include <string_view>

namespace quillon {
class OutputSink;
}

namespace quillon::kit {

struct FormatCodec {
    // Parses the file: fills width, height and bitsPerPixel, validating every size
    // first, and keeps the parse in kitHeader.decode for the two reads below.
    KitStatus (*readHeader)(std::string_view fileName, const ImageHandle& file, Bitmap& bitmap);
    // From the kept parse (the kit hands them the same file and an unchanged size).
    KitStatus (*readPalette)(const ImageHandle& file, Bitmap& bitmap);
    // Fills every row of the allocated pixel buffer.
    KitStatus (*readPixels)(const ImageHandle& file, Bitmap& bitmap);
};

using ImageWriter = KitStatus (*)(OutputSink& out, const Bitmap& bitmap);

// The OS/2 2.0 bitmap writer: 14-byte file header, 40-byte information header, the
// palette in four-byte entries for 1, 4 and 8 bits, rows bottom-up padded to four bytes.
KitStatus writeBitmapFile(OutputSink& out, const Bitmap& bitmap);

} // namespace quillon::kit
