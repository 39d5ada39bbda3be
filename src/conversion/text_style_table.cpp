// The accepting rule of the FONT row.
#include "conversion/text_style_table.h"

#include "host/text_case.h"

namespace quillon {

bool mentionsCourier(std::string& tagText) {
    makeLower(tagText);
    return tagText.find("courier") != std::string::npos;
}

} // namespace quillon
