// Making the OS/2 bitmap for an image through the image kit.
#pragma once

#include "reader/conversion_state.h"

#include <string>

namespace quillon {

// Makes the bitmap beside the image unless one exists. The names are as the page
// writes them (for messages); the paths are where the files are.
void convertImage(ConversionState& state, const std::string& imageName, const std::string& imagePath,
                  const std::string& bitmapName, const std::string& bitmapPath);

} // namespace quillon
