// Deciding a page's encoding.
#include "characters/page_encoding.h"

#include "host/text_case.h"

#include <array>
#include <cstring>

namespace quillon {

namespace {

// The array below states its number of rows, so a new label must raise that number as well.
struct EncodingLabel {
    std::string_view label;
    PageEncoding encoding;
};

// The WHATWG labels of UTF-8, windows-1252 and ISO-8859-15, and the IBM code pages
// whose bytes are already those of the output.
constexpr std::array<EncodingLabel, 41> kEncodingLabels{{
    {"unicode-1-1-utf-8", PageEncoding::Utf8},
    {"unicode11utf8", PageEncoding::Utf8},
    {"unicode20utf8", PageEncoding::Utf8},
    {"utf-8", PageEncoding::Utf8},
    {"utf8", PageEncoding::Utf8},
    {"x-unicode20utf8", PageEncoding::Utf8},
    {"ansi_x3.4-1968", PageEncoding::Windows1252},
    {"ascii", PageEncoding::Windows1252},
    {"cp1252", PageEncoding::Windows1252},
    {"cp819", PageEncoding::Windows1252},
    {"csisolatin1", PageEncoding::Windows1252},
    {"ibm819", PageEncoding::Windows1252},
    {"iso-8859-1", PageEncoding::Windows1252},
    {"iso-ir-100", PageEncoding::Windows1252},
    {"iso8859-1", PageEncoding::Windows1252},
    {"iso88591", PageEncoding::Windows1252},
    {"iso_8859-1", PageEncoding::Windows1252},
    {"iso_8859-1:1987", PageEncoding::Windows1252},
    {"l1", PageEncoding::Windows1252},
    {"latin1", PageEncoding::Windows1252},
    {"us-ascii", PageEncoding::Windows1252},
    {"windows-1252", PageEncoding::Windows1252},
    {"x-cp1252", PageEncoding::Windows1252},
    {"csisolatin9", PageEncoding::Iso8859_15},
    {"iso-8859-15", PageEncoding::Iso8859_15},
    {"iso8859-15", PageEncoding::Iso8859_15},
    {"iso885915", PageEncoding::Iso8859_15},
    {"iso_8859-15", PageEncoding::Iso8859_15},
    {"l9", PageEncoding::Iso8859_15},
    {"ibm437", PageEncoding::PassThrough},
    {"cp437", PageEncoding::PassThrough},
    {"437", PageEncoding::PassThrough},
    {"cspc8codepage437", PageEncoding::PassThrough},
    {"ibm850", PageEncoding::PassThrough},
    {"cp850", PageEncoding::PassThrough},
    {"850", PageEncoding::PassThrough},
    {"cspc850multilingual", PageEncoding::PassThrough},
    {"ibm-437", PageEncoding::PassThrough},
    {"ibm-850", PageEncoding::PassThrough},
    {"x-ibm437", PageEncoding::PassThrough},
    {"x-ibm850", PageEncoding::PassThrough},
}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Besides quotes and blanks, these are characters that can follow an unquoted label: ">" or "/" in
// a tag, "?" in an XML declaration, ";" in a content value.
bool isLabelEnd(char c) {
    return c == '"' || c == '\'' || c == ' ' || c == '\t' || c == '\n' || c == ';' || c == '>' || c == '/' || c == '?';
}

// The label after `keyword=` at `at` in the lower-case window.
std::string labelAt(std::string_view window, std::size_t at) {
    // Spaces and quotes of either kind before the label are skipped. With nothing behind them the
    // result is empty, and decidePageEncoding looks it up like any other label.
    std::size_t pos = at;
    while (pos < window.size() && (window[pos] == ' ' || window[pos] == '"' || window[pos] == '\''))
        ++pos;
    const std::size_t start = pos;
    while (pos < window.size() && !isLabelEnd(window[pos]))
        ++pos;
    return std::string(window.substr(start, pos - start));
}

// A charset= inside a <meta ...> tag, or encoding= inside <?xml ... ?>, in the
// window. Returns the position of the label's keyword, npos for none.
std::size_t findDeclaration(std::string_view window, std::string& label) {
    // An XML declaration is tried first and wins over a meta tag. The searches are exact, which is
    // why the window must be in lower case.
    const std::size_t xml = window.find("<?xml");
    if (xml != std::string_view::npos) {
        const std::size_t end = window.find("?>", xml);
        const std::size_t encoding = window.find("encoding", xml);
        // The keyword must lie before "?>". When the window holds no "?>", whatever follows
        // "<?xml" still counts.
        if (encoding != std::string_view::npos && (end == std::string_view::npos || encoding < end)) {
            const std::size_t equals = window.find('=', encoding);
            if (equals != std::string_view::npos && (end == std::string_view::npos || equals < end)) {
                label = labelAt(window, equals + 1);
                return encoding;
            }
        }
    }
    // A tag without a usable charset hands the search on to the next one; 5 is the length of
    // "<meta".
    for (std::size_t meta = window.find("<meta"); meta != std::string_view::npos;
         meta = window.find("<meta", meta + 5)) {
        const std::size_t end = window.find('>', meta);
        const std::size_t charset = window.find("charset", meta);
        if (charset == std::string_view::npos || (end != std::string_view::npos && charset > end)) continue;
        // The 7 is the length of "charset". In <meta charset="utf-8"> the keyword is at 6, the "="
        // at 13, and the label is read from 14, where labelAt skips the quote.
        std::size_t equals = charset + 7;
        while (equals < window.size() && window[equals] == ' ')
            ++equals;
        if (equals >= window.size() || window[equals] != '=') continue;
        label = labelAt(window, equals + 1);
        return charset;
    }
    return std::string_view::npos;
}

} // namespace

// The bytes 0x80 to 0xC1 and 0xF5 to 0xFF start nothing: they are continuation bytes, leads of
// overlong forms, or leads of values that are too large. ASCII gets none as well, so callers take
// it out first.
std::optional<Utf8Lead> utf8Lead(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return Utf8Lead{1, static_cast<char32_t>(byte & 0x1F), 0x80, 0xBF};
    // After 0xE0 a byte below 0xA0 would spell a value under U+0800, which fits in two bytes.
    // After 0xED a byte above 0x9F would spell a surrogate: 0xED 0xA0 0x80 would be U+D800.
    if (byte >= 0xE0 && byte <= 0xEF)
        return Utf8Lead{2, static_cast<char32_t>(byte & 0x0F), static_cast<std::uint8_t>(byte == 0xE0 ? 0xA0 : 0x80),
                        static_cast<std::uint8_t>(byte == 0xED ? 0x9F : 0xBF)};
    // After 0xF0 a byte below 0x90 would spell a value under U+10000. The largest character,
    // U+10FFFF, is 0xF4 0x8F 0xBF 0xBF, hence the limit after 0xF4.
    if (byte >= 0xF0 && byte <= 0xF4)
        return Utf8Lead{3, static_cast<char32_t>(byte & 0x07), static_cast<std::uint8_t>(byte == 0xF0 ? 0x90 : 0x80),
                        static_cast<std::uint8_t>(byte == 0xF4 ? 0x8F : 0xBF)};
    return std::nullopt;
}

// The members carry the state between calls: 0xC3 at the end of one block leaves needed_ at 1, and
// 0xA9 at the start of the next brings it to 0. A false result does not reset them, so feeding
// should stop there.
bool Utf8Validator::feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // ASCII bytes between sequences, thirty-two and then eight at a time.
        if (needed_ == 0) {
            while (i + 32 <= bytes.size()) {
                std::uint64_t words[4];
                // Copying avoids reading 64-bit words from an address that may not be aligned for
                // them.
                std::memcpy(words, bytes.data() + i, sizeof words);
                // The mask holds the top bit of each byte, so one test finds a byte above 0x7F
                // whatever the byte order. The narrower steps below then close in on it.
                if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) != 0) break;
                i += 32;
            }
            while (i + 8 <= bytes.size()) {
                std::uint64_t word;
                std::memcpy(&word, bytes.data() + i, sizeof word);
                if ((word & 0x8080808080808080ULL) != 0) break;
                i += 8;
            }
            // The skips may have used up the block, and bytes[i] would then lie past its end.
            if (i >= bytes.size()) break;
        }
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (needed_ > 0) {
            // An ASCII byte or a new lead inside a sequence fails here too. Only the first
            // continuation byte can have a narrowed range, so the full one is restored after it.
            if (byte < low_ || byte > high_) return false;
            low_ = 0x80;
            high_ = 0xBF;
            --needed_;
            continue;
        }
        if (byte < 0x80) continue;
        sawHighByte = true;
        const std::optional<Utf8Lead> lead = utf8Lead(byte);
        if (!lead) return false;
        needed_ = lead->continuations;
        low_ = lead->low;
        high_ = lead->high;
    }
    return true;
}

// With no matching row `encoding` is left alone, so decidePageEncoding keeps its pass-through
// default for an unknown label.
bool encodingForLabel(std::string_view label, PageEncoding& encoding) {
    for (const EncodingLabel& row : kEncodingLabels) {
        if (equalsIgnoringCase(row.label, label)) {
            encoding = row.encoding;
            return true;
        }
    }
    return false;
}

const char* encodingName(PageEncoding encoding) {
    switch (encoding) {
    case PageEncoding::Utf8:
        return "UTF-8";
    case PageEncoding::Windows1252:
        return "windows-1252";
    case PageEncoding::Iso8859_15:
        return "ISO-8859-15";
    case PageEncoding::PassThrough:
        break;
    }
    return "IBM850";
}

EncodingDecision decidePageEncoding(TextReader& reader) {
    EncodingDecision decision;
    std::string window = reader.peekRaw(kDeclarationWindow);
    // The mark is looked for before any declaration and overrules it. A page shorter than the mark
    // simply compares unequal.
    if (window.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
        decision.encoding = PageEncoding::Utf8;
        decision.byteOrderMark = true;
        return decision;
    }
    makeLower(window);
    std::string label;
    const std::size_t declaration = findDeclaration(window, label);
    if (declaration != std::string::npos) {
        // A declaration settles the matter even when its label is unknown: the bytes of the page
        // are not examined then.
        if (!encodingForLabel(label, decision.encoding)) {
            decision.declaredUnknown = true;
            decision.unknownLabel = label;
            // Counting the line feeds before the keyword gives 0 for a declaration on the first
            // line.
            for (std::size_t i = 0; i < declaration; ++i)
                if (window[i] == '\n') ++decision.declarationLine;
        }
        return decision;
    }
    Utf8Validator validator;
    const bool valid = reader.scanRaw([&](std::string_view block) { return validator.feed(block); });
    // finish() turns down a page that ends inside a sequence. A page of ASCII alone stays
    // pass-through.
    if (valid && validator.finish() && validator.sawHighByte) decision.encoding = PageEncoding::Utf8;
    return decision;
}

} // namespace quillon
