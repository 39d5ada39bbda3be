// Shared steps of the formatting tag handlers: fixed IPF texts, recorded styles,
// messages that name the page and line.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// A tag whose whole effect is to write up to four fixed texts, in order, each as a
// write of its own with one markup flag. Some such tags do nothing inside tables.
struct FixedTag {
    std::array<std::string_view, 4> texts;
    bool markup;
    bool skippedInTables;
};

// Readable names for the two flags of a FixedTag.
inline constexpr bool kAsMarkup = true;
inline constexpr bool kAsText = false;
inline constexpr bool kSkippedInTables = true;
inline constexpr bool kAlsoInTables = false;

// Writes `tag`'s texts, unless it is skipped inside the table being collected.
void writeFixedTag(ConversionState& state, const FixedTag& tag);

// A handler for a tag described by a constant FixedTag.
template <const FixedTag& tag> int handleFixedTag(ConversionState& state, std::string&) {
    writeFixedTag(state, tag);
    return 0;
}

// A tag that is recognised and has no effect.
int handleRecognisedOnly(ConversionState& state, std::string& tagText);

// True while a table is collected: the tags that are skipped in tables do nothing.
inline bool insideTable(const ConversionState& state) { return state.currentTable != nullptr; }

// A style that its own closing tag must end: its open flag and the line it was opened on.
struct RecordedStyle {
    bool ConversionState::*open;
    std::int32_t ConversionState::*line;
};

inline constexpr RecordedStyle kFontStyle{&ConversionState::fontOpen, &ConversionState::fontLine};
inline constexpr RecordedStyle kItalicStyle{&ConversionState::italicOpen, &ConversionState::italicLine};
inline constexpr RecordedStyle kBoldStyle{&ConversionState::boldOpen, &ConversionState::boldLine};
inline constexpr RecordedStyle kBigStyle{&ConversionState::bigOpen, &ConversionState::bigLine};
inline constexpr RecordedStyle kTtStyle{&ConversionState::ttOpen, &ConversionState::ttLine};
inline constexpr RecordedStyle kSmallStyle{&ConversionState::smallOpen, &ConversionState::smallLine};

// Marks the style open on the current input line.
void openStyle(ConversionState& state, const RecordedStyle& style);
inline bool isOpen(const ConversionState& state, const RecordedStyle& style) { return state.*style.open; }
inline void closeStyle(ConversionState& state, const RecordedStyle& style) { state.*style.open = false; }

// Prints `format`, which takes the current file name and line number, to the console.
void reportAtLine(ConversionState& state, const char* format);

} // namespace quillon
