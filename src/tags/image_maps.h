// MAP, /MAP and AREA: client-side image maps as IPF art links.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

int handleMap(ConversionState& state, std::string& tagText);
int handleMapEnd(ConversionState& state, std::string& tagText);
int handleArea(ConversionState& state, std::string& tagText);

struct AreaHref {
    std::string filePart;
    std::string anchorPart;
};

// Splits the HREF value of an AREA (`hrefText` runs from the attribute's name on and
// is read upper-cased, as the plain reading of AREA reads its tag).
// False when it cannot be read; the message has then been printed.
bool parseAreaHref(ConversionState& state, std::string_view hrefText, AreaHref& parts);

// The family's rows of the tag table.
std::span<const TagRow> imageMapTags();

} // namespace quillon
