// The accepting rule of the FONT row.
#include "conversion/text_style_table.h"

#include "conversion/tag_attributes.h"

namespace quillon {

bool mentionsCourier(std::string_view tagText, const AttributeReading& reading) {
    return fontAsksForFace(tagText, "courier", reading);
}

} // namespace quillon
