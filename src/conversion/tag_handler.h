// What every tag handler is: a plain function of the state and the tag's text.
#pragma once

#include "conversion/conversion_state.h"

#include <string>

namespace quillon {

// A tag handler gets the tag text: what follows "<" up to ">", its first line end
// turned into a blank. It may change the text. Its result is not examined.
using TagHandler = int (*)(ConversionState& state, std::string& tagText);

} // namespace quillon
