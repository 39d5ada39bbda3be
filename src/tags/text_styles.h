// Bold and italic (B, I) and the fonts of FONT, TT, BIG and SMALL, with their
// closing tags. Each opened style is recorded with its line, so that the page's
// end can report what was left open.
#pragma once

#include "conversion/conversion_state.h"

#include <string>

namespace quillon {

int handleBold(ConversionState& state, std::string& tagText);
int handleBoldEnd(ConversionState& state, std::string& tagText);
int handleItalic(ConversionState& state, std::string& tagText);
int handleItalicEnd(ConversionState& state, std::string& tagText);
int handleFont(ConversionState& state, std::string& tagText);
int handleFontEnd(ConversionState& state, std::string& tagText);
int handleTeletype(ConversionState& state, std::string& tagText);
int handleTeletypeEnd(ConversionState& state, std::string& tagText);
int handleBig(ConversionState& state, std::string& tagText);
int handleBigEnd(ConversionState& state, std::string& tagText);
int handleSmall(ConversionState& state, std::string& tagText);
int handleSmallEnd(ConversionState& state, std::string& tagText);

} // namespace quillon
