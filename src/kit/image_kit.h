// The image kit's operations: pick a format by extension or by the signature in the
// file's bytes, query its flags, read an image's header, palette and pixel rows, and
// write a bitmap.
#pragma once

#include "kit/bitmap.h"
#include "kit/format_table.h"
#include "kit/image_handle.h"
#include "kit/kit_status.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quillon {
class OutputSink;
}

namespace quillon::kit {

// The index of the first format whose extension list holds the extension of
// `fileName` (the text after the last dot of its file name part), ignoring case.
KitStatus guessFormat(std::string_view fileName, int& formatIndex);

// The format of the first row of the signature table (kit/signature_table.h) whose
// marks `bytes` hold, passing over the rows of `passedOver`: the format whose reader
// has just refused the file, which is not tried again (KitHeader::kNoFormat: none).
// unknownFormat when no other row's marks are there.
KitStatus guessFormatFromContent(std::span<const std::uint8_t> bytes, int& formatIndex,
                                 int passedOver = KitHeader::kNoFormat);

// The row of `formatIndex`, or none for an index outside the table.
std::optional<FormatInfo> queryFormat(int formatIndex);

// Reads width, height, depth and the kit's header data. The options text must be empty.
KitStatus readHeader(std::string_view fileName, const ImageHandle& file, int formatIndex, Bitmap& bitmap,
                     std::string_view options);
// Fills `bitmap.palette` (a format without a palette leaves it as it is).
KitStatus readPalette(const ImageHandle& file, int formatIndex, Bitmap& bitmap);
// Fills every row of `bitmap.pixels`, which must have been allocated for the header read.
KitStatus readPixels(const ImageHandle& file, int formatIndex, Bitmap& bitmap);

// Writes the whole image file through `out`. The options text "2.0" (or an empty one)
// asks for the uncompressed bitmap with the 40-byte information header.
KitStatus writeImage(std::string_view fileName, OutputSink& out, int formatIndex, const Bitmap& bitmap,
                     std::string_view options);

} // namespace quillon::kit
