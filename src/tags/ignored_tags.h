// Tags recognised but not translated: SCRIPT (its text is skipped), SPAN, ESPAN,
// FRAMESET, /FRAMESET, FRAME and APPLET; and, in the modern reading, the tags of
// today's HTML that have no IPF form (SUB, DIV, TBODY...), accepted without a word.
// They write nothing to the IPF output.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"
#include "tags/tag_support.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::string_view kScriptEnd = "</SCRIPT>";

// Reads the current input past the first occurrence of `text` (ignoring case),
// counting its line ends. At the end of the input it prints the end-of-file error
// and returns false; the input then stays at its end, so the page ends there.
bool skipToText(ConversionState& state, std::string_view text);

int handleScript(ConversionState& state, std::string& tagText);
int handleSpan(ConversionState& state, std::string& tagText);
int handleFrameset(ConversionState& state, std::string& tagText);
int handleFrame(ConversionState& state, std::string& tagText);
int handleApplet(ConversionState& state, std::string& tagText);

// ESPAN and /FRAMESET
inline constexpr TagHandler handleSpanEnd = handleRecognisedOnly;
inline constexpr TagHandler handleFramesetEnd = handleRecognisedOnly;

// The family's rows of the tag table.
std::span<const TagRow> ignoredTags();
// The family's rows that the modern reading adds.
std::span<const TagRow> modernIgnoredTags();

} // namespace quillon
