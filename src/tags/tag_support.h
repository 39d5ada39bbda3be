// Shared steps of the formatting tag handlers: fixed IPF texts, recorded styles,
// messages that name the page and line.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"
#include "messages/message.h"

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
inline bool insideTable(const ConversionState& state) {
    return state.currentTable != nullptr;
}

// Prints a message about the page being read, with its name and the current line.
void reportAtLine(ConversionState& state, const PageMessage<>& message);

} // namespace quillon
