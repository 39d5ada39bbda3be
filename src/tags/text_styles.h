// The recorded text styles (B, I, FONT, TT, BIG and SMALL) with their closing tags,
// all driven by the style table: each opened style is recorded with its line, so
// that the page's end can report what was left open.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <cstddef>
#include <span>
#include <string>

namespace quillon {

void openTextStyle(ConversionState& state, std::size_t style, std::string& tagText);
void closeTextStyle(ConversionState& state, std::size_t style);

template <std::size_t style> int handleStyleOpening(ConversionState& state, std::string& tagText) {
    openTextStyle(state, style, tagText);
    return 0;
}

template <std::size_t style> int handleStyleClosing(ConversionState& state, std::string&) {
    closeTextStyle(state, style);
    return 0;
}

// With /MODERN, a header cell's bold ends while styles opened inside it are open:
// each takes the bold's place with what goes on without it (its boldEndText), and
// closes as it would outside the bold. Returns whether there was one; without one the
// caller closes the bold itself.
bool endBoldUnderStyles(ConversionState& state);

// The page ends: each style left open is reported in table order, a font is reset,
// and every style counts as closed.
void closeTextStylesAtPageEnd(ConversionState& state);

// The family's rows of the tag table: each style's opening and closing tag.
std::span<const TagRow> textStyleTags();

} // namespace quillon
