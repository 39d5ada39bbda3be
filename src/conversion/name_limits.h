// Names too long for their fields are refused, never cut silently.
#pragma once

#include "conversion/conversion_state.h"
#include "messages/message_catalogue.h"

#include <string_view>

namespace quillon {

// The name-too-long error for the page being read.
inline void reportNameTooLong(ConversionState& state, std::string_view name) {
    const std::string text(name);
    report(state.log, messages::kNameTooLongAtLine, state.currentFileName().c_str(), state.lineNumber, text.c_str());
}

} // namespace quillon
