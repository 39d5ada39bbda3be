// Making the OS/2 bitmap for an image through the image kit.
#pragma once

#include "conversion/conversion_state.h"
#include "kit/bitmap.h"
#include "kit/image_handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// Reads an image into `bitmap`, as the format its extension names or, when no format
// claims the extension or that format's reader refuses the file, as the format whose
// signature the file carries: 0, 1 (no memory for the pixels), 2 (the file cannot be
// opened) or 0x8000 plus the kit's code, those of the read by the extension. A picture
// drawn at any size (SVG) is drawn at `size` when one is given.
int readBitmap(FileSystem& files, const std::string& imagePath, std::string_view options, kit::Bitmap& bitmap,
               std::optional<kit::PictureSize> size = std::nullopt);

// Writes `bitmap` to `targetPath`, through a temporary file beside it that takes its
// place once complete: 0, 3 (cannot be created, or the name leads to a device or a
// pipe), 4 (the format cannot write the depth), 0x8000 plus the kit's code for a
// failed write (nothing is left of it), or the kit's code when no format claims the
// name.
int writeBitmap(FileSystem& files, const kit::Bitmap& bitmap, const std::string& targetPath, std::string_view options);

// Makes the bitmap beside the image unless one exists, at the size the page asks for
// when the image is drawn at any size; a bitmap that cannot be written is reported.
// The names are as the page writes them (for messages); the paths are where the
// files are.
void convertImage(ConversionState& state, const std::string& imageName, const std::string& imagePath,
                  const std::string& bitmapName, const std::string& bitmapPath,
                  std::optional<kit::PictureSize> size = std::nullopt);

} // namespace quillon
