// Characters in code page 850.
#include "characters/ipf_characters.h"

#include "characters/ipf_symbols.h"

#include <algorithm>

namespace quillon {

namespace {

constexpr char32_t kCapitalCCedilla = 0xC7;
constexpr char32_t kSmallCCedilla = 0xE7;

// The binary search needs the table sorted by code point. The result points at a row of the table,
// not into the local span.
const PlainForm* plainFormOf(char32_t character) {
    const auto table = plainForms();
    auto at = std::lower_bound(table.begin(), table.end(), character,
                               [](const PlainForm& row, char32_t c) { return row.codePoint < c; });
    return at == table.end() || at->codePoint != character ? nullptr : &*at;
}

// Bytes above 0x7F come here too: ipfTextOfBytes sends those of a passed-through page, where 0x87
// becomes "&cc.". The symbol table has no row for "&", so callers must deal with that byte first.
void appendAscii(std::string& out, char c) {
    const std::string_view symbol = ipfSymbolFor(static_cast<std::uint8_t>(c));
    if (symbol.empty()) {
        out += c;
    } else {
        out += symbol;
    }
}

// The bytes of a text, read one at a time by the UTF-8 decoder.
struct TextBytes {
    std::string_view bytes;
    std::size_t pos = 0;
    // The cast keeps a byte above 0x7F positive, so only the end reads as negative.
    // decodeUtf8Sequence turns down -1 before it would call get(), so `pos` stays within the text.
    int peek() const { return pos < bytes.size() ? static_cast<std::uint8_t>(bytes[pos]) : -1; }
    void get() { ++pos; }
};

} // namespace

std::optional<std::uint8_t> codePage850Byte(char32_t character) {
    const auto table = codePage850();
    auto at = std::lower_bound(table.begin(), table.end(), character,
                               [](const CodePageCharacter& row, char32_t c) { return row.codePoint < c; });
    if (at == table.end() || at->codePoint != character) return std::nullopt;
    return at->byte;
}

// The order of the tests matters. Code page 850 has the bytes 0x80 and 0x87 for the cedilla
// letters, so they must be caught before the lookup or they would go out as raw bytes.
void appendNonAsciiText(std::string& out, char32_t character) {
    if (character == kNoBreakSpaceCharacter) {
        out += ' ';
    } else if (character == kCapitalCCedilla) {
        out += "&Cc.";
    } else if (character == kSmallCCedilla) {
        out += "&cc.";
    } else if (const auto byte = codePage850Byte(character)) {
        out += static_cast<char>(*byte);
    } else if (const PlainForm* plain = plainFormOf(character)) {
        // This comes back to appendNonAsciiText for each non-ASCII character of the plain form.
        // The recursion stops there because those characters have code page 850 bytes; a table row
        // that broke this rule could recurse without end.
        out += ipfTextOfBytes(plain->text, PageEncoding::Utf8);
    } else {
        out += '?';
    }
}

void appendEntityCharacterText(std::string& out, char32_t character) {
    if (isUnwrittenControl(character)) return;
    if (character >= 0x80) {
        appendNonAsciiText(out, character);
    } else if (character == '&') {
        out += "&amp.";
    } else {
        appendAscii(out, static_cast<char>(character));
    }
}

// Names compare byte by byte, so "Eacute" and "eacute" are different names, and the table must be
// sorted in that same order.
const NamedCharacter* findNamedCharacter(std::string_view name) {
    const auto table = namedCharacters();
    auto at = std::lower_bound(table.begin(), table.end(), name,
                               [](const NamedCharacter& row, std::string_view n) { return row.name < n; });
    return at == table.end() || at->name != name ? nullptr : &*at;
}

std::optional<char32_t> numericReferenceCharacter(unsigned long value) {
    if (value == 0 || value > kMaxCodePoint || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    // So "&#128;" gives the euro sign and not the control code U+0080.
    if (value >= 0x80 && value <= 0x9F)
        return singleByteCharacter(PageEncoding::Windows1252, static_cast<unsigned char>(value));
    return static_cast<char32_t>(value);
}

char32_t singleByteCharacter(PageEncoding encoding, unsigned char byte) {
    // The early return keeps the index below within the 128 entries. Any encoding but ISO-8859-15
    // reads the windows-1252 table, so callers must sort out UTF-8 and passed-through bytes
    // beforehand.
    if (byte < 0x80) return byte;
    return encoding == PageEncoding::Iso8859_15 ? iso8859_15High()[byte - 0x80] : windows1252High()[byte - 0x80];
}

std::string ipfCommentText(std::string_view name) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        // A line feed, 0x0A, becomes "%0A"; a "%" already in the name is copied unchanged.
        if (isControlByte(c)) {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

std::string ipfTextOfBytes(std::string_view bytes, PageEncoding encoding) {
    std::string out;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte == '&') {
            // An ampersand alone would open an IPF symbol.
            out += "&amp.";
            ++pos;
        } else if (byte < 0x80 || encoding == PageEncoding::PassThrough) {
            appendAscii(out, static_cast<char>(byte));
            ++pos;
        } else if (encoding == PageEncoding::Utf8) {
            TextBytes rest{bytes, pos + 1};
            const std::optional<char32_t> character = decodeUtf8Sequence(byte, rest);
            // The position moves on after a failure too, past the lead and the continuation bytes
            // accepted so far. The byte that broke the sequence is then read on its own: 0xE2 0x82
            // 'A' gives "?" and then "A".
            pos = rest.pos;
            if (character) {
                appendNonAsciiText(out, *character);
            } else {
                out += '?';
            }
        } else {
            appendNonAsciiText(out, singleByteCharacter(encoding, byte));
            ++pos;
        }
    }
    return out;
}

} // namespace quillon
