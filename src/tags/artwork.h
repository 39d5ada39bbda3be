// IMG: IPF artwork naming an OS/2 bitmap, the bitmap made from the image when
// needed, and the announcement of an image map.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

constexpr std::size_t kMaxImageName = 255;

// The image name up to its first dot in the file name part, then ".BMP".
std::string bitmapNameFor(std::string_view imageName);

int handleImage(ConversionState& state, std::string& tagText);

// The family's rows of the tag table.
std::span<const TagRow> artworkTags();

} // namespace quillon
