// The recorded text styles: one row each, in the order the end of a page reports the
// ones left open. A row says everything its two tags do, so a new style is a new row;
// the state keeps one mark (open, and the line it was opened on) per row.
#pragma once

#include "conversion/tag_attributes.h"
#include "messages/message_catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// What a style's tag does inside a table being collected.
enum class InTables : std::uint8_t {
    Acts,     // as anywhere else
    Ignored,  // nothing at all
    MarkOnly, // the style is closed, nothing is written
};

struct TextStyleRow {
    std::string_view opening; // tag names, upper case
    std::string_view closing;
    std::string_view openText; // written on opening...
    bool openAsMarkup;         // ...as IPF markup, or as document text
    std::string_view closeText;
    bool closeAsMarkup;
    InTables opensInTables;
    InTables closesInTables;
    // The page ends with the style open: the warning (with the opening's line), and
    // whether the default font is then restored.
    const PageMessage<int>* leftOpen;
    bool resetsFont;
    // A closing tag that finds the style closed (none: it says nothing).
    const PageMessage<>* strayClosing = nullptr;
    // Only a tag text this accepts, its attributes read as given, opens the style
    // (none: every one does).
    bool (*accepts)(std::string_view tagText, const AttributeReading& reading) = nullptr;
    // The style that refuses this one while it is open (empty: none), and the warning.
    std::string_view refusedWhileOpen = {};
    const PageMessage<>* refusal = nullptr;
    // With /MODERN, inside the bold of a header cell or a heading: IPF highlighted
    // phrases do not nest, so the style's opening ends that bold and opens the
    // combined highlight (hp3 is bold italic), its closing goes back to the bold, and
    // the end of the bold while the style is open goes on with the style alone
    // (boldEndText; none: the open highlight goes on as the style's). Only rows with
    // combinesWithBold do this; the others write their texts as anywhere else.
    bool combinesWithBold = false;
    std::string_view withBoldOpenText = {};
    std::string_view withBoldCloseText = {};
    std::string_view boldEndText = {};
};

inline constexpr std::string_view kCourierFont = ":font facename=Courier size=13x8.";
inline constexpr std::string_view kDefaultFont = ":font facename=default size=0x0.";

// FONT is translated only when it mentions a Courier face anywhere in it (with
// /MODERN: in its FACE).
bool mentionsCourier(std::string_view tagText, const AttributeReading& reading);

inline constexpr auto kTextStyles = std::to_array<TextStyleRow>({
    {.opening = "FONT",
     .closing = "/FONT",
     .openText = kCourierFont,
     .openAsMarkup = true,
     .closeText = kDefaultFont,
     .closeAsMarkup = true,
     .opensInTables = InTables::Ignored,
     .closesInTables = InTables::Acts,
     .leftOpen = &messages::kFontLeftOpen,
     .resetsFont = true,
     .accepts = mentionsCourier},
    {.opening = "I",
     .closing = "/I",
     .openText = ":hp1.",
     .openAsMarkup = false,
     .closeText = ":ehp1.",
     .closeAsMarkup = false,
     .opensInTables = InTables::Acts,
     .closesInTables = InTables::Acts,
     .leftOpen = &messages::kItalicLeftOpen,
     .resetsFont = false,
     .strayClosing = &messages::kStrayItalicEnd,
     .refusedWhileOpen = "B",
     .refusal = &messages::kItalicRefused,
     .combinesWithBold = true,
     .withBoldOpenText = ":ehp2.:hp3.",
     .withBoldCloseText = ":ehp3.:hp2.",
     .boldEndText = ":ehp3.:hp1."},
    // Inside a table the highlighting is left open in the output, but the style counts
    // as closed.
    {.opening = "B",
     .closing = "/B",
     .openText = ":hp2.",
     .openAsMarkup = false,
     .closeText = ":ehp2.",
     .closeAsMarkup = false,
     .opensInTables = InTables::Ignored,
     .closesInTables = InTables::MarkOnly,
     .leftOpen = &messages::kBoldLeftOpen,
     .resetsFont = false,
     .refusedWhileOpen = "I",
     .refusal = &messages::kBoldRefused,
     // Bold inside bold is the same bold: nothing is written, and when that bold ends
     // first it goes on as this one.
     .combinesWithBold = true},
    {.opening = "BIG",
     .closing = "/BIG",
     .openText = ":font facename=Helv size=28x18.",
     .openAsMarkup = true,
     .closeText = kDefaultFont,
     .closeAsMarkup = false,
     .opensInTables = InTables::Acts,
     .closesInTables = InTables::Acts,
     .leftOpen = &messages::kBigLeftOpen,
     .resetsFont = true,
     .strayClosing = &messages::kStrayBigEnd},
    {.opening = "TT",
     .closing = "/TT",
     .openText = ":font facename=Courier size=13x8.\n",
     .openAsMarkup = true,
     .closeText = kDefaultFont,
     .closeAsMarkup = false,
     .opensInTables = InTables::Ignored,
     .closesInTables = InTables::Ignored,
     .leftOpen = &messages::kTeletypeLeftOpen,
     .resetsFont = true,
     .strayClosing = &messages::kStrayTeletypeEnd},
    {.opening = "SMALL",
     .closing = "/SMALL",
     .openText = ":font facename=Helv size=8x8.",
     .openAsMarkup = true,
     .closeText = kDefaultFont,
     .closeAsMarkup = false,
     .opensInTables = InTables::Acts,
     .closesInTables = InTables::Acts,
     .leftOpen = &messages::kSmallLeftOpen,
     .resetsFont = true,
     .strayClosing = &messages::kStraySmallEnd},
});

// The row whose opening tag is `opening`; the table's size when there is none.
constexpr std::size_t textStyleIndex(std::string_view opening) {
    for (std::size_t i = 0; i < kTextStyles.size(); ++i)
        if (kTextStyles[i].opening == opening) return i;
    return kTextStyles.size();
}

// Whether a style is open, and the input line its last opening was read on.
struct StyleMark {
    bool open = false;
    std::int32_t line = 0;
    // With /MODERN, the openings of the style met while it is open (EM inside EM):
    // their closings close nothing, so the style's IPF tags stay balanced.
    std::uint32_t nested = 0;
    // With /MODERN, the style was opened inside a header cell's or a heading's bold
    // and written combined with it (see TextStyleRow::combinesWithBold).
    bool withBold = false;
};

using StyleMarks = std::array<StyleMark, kTextStyles.size()>;

} // namespace quillon
