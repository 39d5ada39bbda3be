// SCRIPT, SPAN, FRAMESET, FRAME and APPLET: warnings, and the script skip; the
// modern reading's silent tags.
#include "tags/ignored_tags.h"

#include "conversion/page_input.h"
#include "conversion/tag_attributes.h"
#include "host/text_case.h"
#include "messages/message_catalogue.h"

namespace quillon {

// The last characters read are kept in a window as long as `text`; the skip ends
// when the window equals it. So a "<" just before the text (as in "a<b</SCRIPT>")
// cannot hide it.
bool skipToText(ConversionState& state, std::string_view text) {
    std::string window;
    for (;;) {
        const int c = readChar(state);
        if (c == kEndOfInput) {
            report(state.log, messages::kSkipPassedEnd, std::string(text).c_str());
            return false;
        }
        window += static_cast<char>(c);
        if (window.size() > text.size()) window.erase(0, 1);
        if (equalsIgnoringCase(window, text)) return true;
    }
}

// Every script is taken for JavaScript, whatever its attributes say.
int handleScript(ConversionState& state, std::string&) {
    reportAtLine(state, messages::kScriptIgnored);
    if (state.currentInput) skipToText(state, kScriptEnd);
    return 0;
}

// The span's text is converted as usual.
int handleSpan(ConversionState& state, std::string&) {
    reportAtLine(state, messages::kSpanIgnored);
    return 0;
}

int handleFrameset(ConversionState& state, std::string&) {
    reportAtLine(state, messages::kFramesNotSupported);
    return 0;
}

// A frame's page is neither converted nor linked; only a source that cannot be read
// is reported.
int handleFrame(ConversionState& state, std::string& tagText) {
    const TagAttributes frame(AttributeTag::Frame, tagText, state.attributeReading());
    const AttributeValue source = frame.find(Attribute::Src);
    if (!source.present()) {
        reportAtLine(state, messages::kFrameWithoutSource);
        return 0;
    }
    if (source.status == AttributeStatus::NoValue) {
        reportAtLine(state, messages::kFrameSourceWithoutOpenQuote);
        return 0;
    }
    if (source.status == AttributeStatus::Unclosed) reportAtLine(state, messages::kFrameSourceWithoutCloseQuote);
    return 0;
}

// Whatever the applet element holds is converted as usual.
int handleApplet(ConversionState& state, std::string&) {
    reportAtLine(state, messages::kAppletNotSupported);
    return 0;
}

namespace {

constexpr std::string_view kStyleEnd = "</STYLE>";

// With /MODERN scripts and style sheets are skipped without a word.
int skipScriptQuietly(ConversionState& state, std::string&) {
    if (state.currentInput) skipToText(state, kScriptEnd);
    return 0;
}

int skipStyleSheet(ConversionState& state, std::string&) {
    if (state.currentInput) skipToText(state, kStyleEnd);
    return 0;
}

} // namespace

std::span<const TagRow> ignoredTags() {
    static constexpr TagRow kRows[] = {
        {"FRAMESET", handleFrameset}, {"/FRAMESET", handleFramesetEnd},
        {"FRAME", handleFrame},       {"APPLET", handleApplet},
        {"SPAN", handleSpan},         {"ESPAN", handleSpanEnd},
        {"SCRIPT", handleScript},
    };
    return kRows;
}

// Their text is converted as usual; the tags themselves neither write nor report.
// Sub- and superscripts and struck text have no IPF form; the structural tags and
// SPAN only group what they hold. Scripts and style sheets are skipped silently.
std::span<const TagRow> modernIgnoredTags() {
    static constexpr TagRow kRows[] = {
        {"SUB", handleRecognisedOnly},      {"/SUB", handleRecognisedOnly},      {"SUP", handleRecognisedOnly},
        {"/SUP", handleRecognisedOnly},     {"S", handleRecognisedOnly},         {"/S", handleRecognisedOnly},
        {"DEL", handleRecognisedOnly},      {"/DEL", handleRecognisedOnly},      {"SECTION", handleRecognisedOnly},
        {"/SECTION", handleRecognisedOnly}, {"ARTICLE", handleRecognisedOnly},   {"/ARTICLE", handleRecognisedOnly},
        {"MAIN", handleRecognisedOnly},     {"/MAIN", handleRecognisedOnly},     {"HEADER", handleRecognisedOnly},
        {"/HEADER", handleRecognisedOnly},  {"FOOTER", handleRecognisedOnly},    {"/FOOTER", handleRecognisedOnly},
        {"THEAD", handleRecognisedOnly},    {"/THEAD", handleRecognisedOnly},    {"TBODY", handleRecognisedOnly},
        {"/TBODY", handleRecognisedOnly},   {"TFOOT", handleRecognisedOnly},     {"/TFOOT", handleRecognisedOnly},
        {"COLGROUP", handleRecognisedOnly}, {"/COLGROUP", handleRecognisedOnly}, {"COL", handleRecognisedOnly},
        {"/COL", handleRecognisedOnly},     {"SPAN", handleRecognisedOnly},      {"/SPAN", handleRecognisedOnly},
        {"SCRIPT", skipScriptQuietly},      {"STYLE", skipStyleSheet},
    };
    return kRows;
}

} // namespace quillon
