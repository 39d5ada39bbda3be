// B, I, FONT, TT, BIG and SMALL with their closing tags.
#include "tags/text_styles.h"

#include "host/text_case.h"
#include "conversion/ipf_writer.h"
#include "tags/tag_support.h"

#include <string_view>

namespace quillon {

namespace {

constexpr std::string_view kCourierFont = ":font facename=Courier size=13x8.";
constexpr std::string_view kCourierFontLine = ":font facename=Courier size=13x8.\n";
constexpr std::string_view kBigFont = ":font facename=Helv size=28x18.";
constexpr std::string_view kSmallFont = ":font facename=Helv size=8x8.";
constexpr std::string_view kDefaultFont = ":font facename=default size=0x0.";
constexpr std::string_view kCourierFace = "courier";

// A font style: the font written on opening (as markup), and the warning of a
// closing tag that finds the style closed.
struct FontStyle {
    RecordedStyle style;
    std::string_view font;
    const char* strayClosing;
    bool skippedInTables;
};

constexpr FontStyle kBig{kBigStyle, kBigFont, "%s (%d) warning: found </BIG> while no <BIG> was defined \n",
                         kAlsoInTables};
constexpr FontStyle kSmall{kSmallStyle, kSmallFont,
                           "%s (%d) warning: found </SMALL> while no <SMALL> was defined \n", kAlsoInTables};
constexpr FontStyle kTeletype{kTtStyle, kCourierFontLine,
                              "%s (%d) warning: found </TT> while no <TT> was defined \n", kSkippedInTables};

void openFontStyle(ConversionState& state, const FontStyle& font) {
    if (font.skippedInTables && insideTable(state)) return;
    writeIpf(state, font.font, true);
    openStyle(state, font.style);
}

// The default font is restored as document text; a closing tag without its opening
// tag is reported. Either way the style is closed.
void closeFontStyle(ConversionState& state, const FontStyle& font) {
    if (font.skippedInTables && insideTable(state)) return;
    if (isOpen(state, font.style)) {
        writeIpf(state, kDefaultFont, false);
    } else {
        reportAtLine(state, font.strayClosing);
    }
    closeStyle(state, font.style);
}

} // namespace

// Bold and italic do not nest: the one opened first stays, the other is refused.
int handleBold(ConversionState& state, std::string&) {
    if (insideTable(state)) return 0;
    if (isOpen(state, kItalicStyle)) {
        reportAtLine(state, "%s (%d) warning: <I><B> Construction not supported. Only Italic is set\n");
        return 0;
    }
    writeIpf(state, ":hp2.", false);
    openStyle(state, kBoldStyle);
    return 0;
}

// Inside a table the highlighting is left open in the output, but the style counts
// as closed.
int handleBoldEnd(ConversionState& state, std::string&) {
    if (!insideTable(state) && isOpen(state, kBoldStyle)) writeIpf(state, ":ehp2.", false);
    closeStyle(state, kBoldStyle);
    return 0;
}

int handleItalic(ConversionState& state, std::string&) {
    if (isOpen(state, kBoldStyle)) {
        reportAtLine(state, "%s (%d) warning: <B><I> Constuction not supported. Only Bold is set\n");
        return 0;
    }
    writeIpf(state, ":hp1.", false);
    openStyle(state, kItalicStyle);
    return 0;
}

int handleItalicEnd(ConversionState& state, std::string&) {
    if (isOpen(state, kItalicStyle)) {
        writeIpf(state, ":ehp1.", false);
    } else {
        reportAtLine(state, "%s (%d) warning: found </I> while no <I> was defined \n");
    }
    closeStyle(state, kItalicStyle);
    return 0;
}

// Only a FONT tag that mentions a Courier face anywhere in it is translated; sizes,
// colours and other faces are left out.
int handleFont(ConversionState& state, std::string& tagText) {
    if (insideTable(state)) return 0;
    makeLower(tagText);
    if (tagText.find(kCourierFace) == std::string::npos) return 0;
    openStyle(state, kFontStyle);
    writeIpf(state, kCourierFont, true);
    return 0;
}

int handleFontEnd(ConversionState& state, std::string&) {
    if (!isOpen(state, kFontStyle)) return 0;
    closeStyle(state, kFontStyle);
    writeIpf(state, kDefaultFont, true);
    return 0;
}

int handleTeletype(ConversionState& state, std::string&) {
    openFontStyle(state, kTeletype);
    return 0;
}

int handleTeletypeEnd(ConversionState& state, std::string&) {
    closeFontStyle(state, kTeletype);
    return 0;
}

int handleBig(ConversionState& state, std::string&) {
    openFontStyle(state, kBig);
    return 0;
}

int handleBigEnd(ConversionState& state, std::string&) {
    closeFontStyle(state, kBig);
    return 0;
}

int handleSmall(ConversionState& state, std::string&) {
    openFontStyle(state, kSmall);
    return 0;
}

int handleSmallEnd(ConversionState& state, std::string&) {
    closeFontStyle(state, kSmall);
    return 0;
}

} // namespace quillon
