// Names too long for their fields are refused, never cut silently.
#pragma once

#include "conversion/conversion_state.h"

#include <string_view>

namespace quillon {

// "%s (%d) ERROR: Name too long, ignored [%.60s]" for the page being read.
inline void reportNameTooLong(ConversionState& state, std::string_view name) {
    const std::string text(name);
    state.console.printf("%s (%d) ERROR: Name too long, ignored [%.60s]\n", state.currentFileName.c_str(),
                         state.lineNumber, text.c_str());
}

} // namespace quillon
