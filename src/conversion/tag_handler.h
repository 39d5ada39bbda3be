// What every tag handler is: a plain function of the state and the tag's text.
#pragma once

#include "conversion/conversion_state.h"

#include <string>
#include <string_view>

namespace quillon {

// A tag handler gets the tag text: what follows "<" up to ">", its first line end
// turned into a blank. It may change the text. Its result is not examined.
using TagHandler = int (*)(ConversionState& state, std::string& tagText);

// One row of the tag table: a tag name and the handler it is bound to.
struct TagRow {
    std::string_view name; // upper case, without angle brackets
    TagHandler handler;
};

} // namespace quillon
