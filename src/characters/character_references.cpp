// Character references in attribute values, decoded into the page's encoding.
#include "characters/character_references.h"

#include "characters/ipf_characters.h"

#include <cstddef>
#include <optional>

namespace quillon {

namespace {

// Longer than any name of the named character references.
constexpr std::size_t kMaxReferenceNameLength = 40;
// Enough digits for any value up to U+10FFFF with leading zeros; more is no character.
constexpr std::size_t kMaxReferenceDigits = 16;

// Plain ASCII tests, unlike those of <cctype>, do not depend on the locale and accept a negative
// char.
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isAsciiLetterOrDigit(char c) {
    return isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The -1 marks a byte that is no digit; numericReference ends its run of digits there.
constexpr int hexDigitValue(char c) {
    if (isAsciiDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Nothing here checks the range, so the caller must pass a character up to U+10FFFF. The lead byte
// takes the top bits and each later byte six more: U+00E9 gives 0xC3 0xA9, and U+20AC gives 0xE2
// 0x82 0xAC.
void appendUtf8(std::string& out, char32_t character) {
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | (character >> 6));
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | (character >> 12));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | (character >> 18));
        byte(0x80 | ((character >> 12) & 0x3F));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// The byte above 0x7F of a single-byte encoding that stands for `character`.
std::optional<std::uint8_t> singleByteOf(PageEncoding encoding, char32_t character) {
    if (encoding == PageEncoding::PassThrough) return codePage850Byte(character);
    // The tables run from byte to character, so the way back is a scan in which the lowest
    // matching byte wins. The counter is wider than a byte so that it can pass 0xFF and end the
    // loop.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
        if (singleByteCharacter(encoding, static_cast<unsigned char>(byte)) == character)
            return static_cast<std::uint8_t>(byte);
    return std::nullopt;
}

// A reference read at the start of a text that begins with "&".
struct Reference {
    std::size_t length = 0; // of the reference as written; 0 when it is none
    char32_t first = 0;
    char32_t second = 0;        // 0 for a single character
    bool writesNothing = false; // a control character: the reference stands for nothing
};

// The text must start with "&#". For "&#xE9;" the digits start at 3, the value is 14 * 16 + 9 =
// 233, and the length is 6 with the ";".
Reference numericReference(std::string_view text) {
    const bool hexadecimal = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    std::size_t pos = hexadecimal ? 3 : 2;
    const std::size_t digitsAt = pos;
    unsigned long value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexadecimal ? hexDigitValue(text[pos]) : (isAsciiDigit(text[pos]) ? text[pos] - '0' : -1);
        if (digit < 0) break;
        if (pos - digitsAt == kMaxReferenceDigits) return {};
        value = value * (hexadecimal ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    // Without a digit, as in "&#;", the result has length 0 and the caller keeps the "&" as text.
    if (pos == digitsAt) return {};
    const std::optional<char32_t> character = numericReferenceCharacter(value);
    if (!character) return {};
    if (pos < text.size() && text[pos] == ';') ++pos;
    return {pos, *character, 0, isUnwrittenControl(*character)};
}

// For "&eacute;" `end` stops at 7 on the ";", the name is the 6 bytes from position 1, and the
// length is 8.
Reference namedReference(std::string_view text) {
    std::size_t end = 1;
    // A run of more than 40 letters and digits leaves `end` at 41 on one of them, so the test for
    // ";" below turns it down.
    while (end < text.size() && end <= kMaxReferenceNameLength && isAsciiLetterOrDigit(text[end]))
        ++end;
    if (end == 1 || end >= text.size() || text[end] != ';') return {};
    const NamedCharacter* named = findNamedCharacter(text.substr(1, end - 1));
    if (named == nullptr) return {};
    return {end + 1, named->first, named->second};
}

} // namespace

bool appendInPageEncoding(std::string& out, char32_t character, PageEncoding encoding) {
    // ASCII is the same byte in each of the encodings, so it needs no lookup.
    if (character < 0x80) {
        out += static_cast<char>(character);
        return true;
    }
    if (encoding == PageEncoding::Utf8) {
        appendUtf8(out, character);
        return true;
    }
    const std::optional<std::uint8_t> byte = singleByteOf(encoding, character);
    if (!byte) return false;
    out += static_cast<char>(*byte);
    return true;
}

// Decoded characters go straight to `out` and are not read again, so "&amp;lt;" becomes "&lt;" and
// no further.
void appendDecodedReferences(std::string& out, std::string_view text, PageEncoding encoding) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t amp = text.find('&', pos);
        out += text.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
        if (amp == std::string_view::npos) return;
        const std::string_view rest = text.substr(amp);
        const Reference reference = rest.size() > 1 && rest[1] == '#' ? numericReference(rest) : namedReference(rest);
        // A reference may write two characters. When the first fits the encoding and the second
        // does not, the first is already in `out`, and this size lets it be taken back.
        const std::size_t before = out.size();
        const bool written = reference.length > 0 &&
                             (reference.writesNothing ||
                              (appendInPageEncoding(out, reference.first, encoding) &&
                               (reference.second == 0 || appendInPageEncoding(out, reference.second, encoding))));
        if (written) {
            pos = amp + reference.length;
        } else {
            // Kept as written: the "&" here, the rest as ordinary text.
            out.resize(before);
            out += '&';
            // Stepping over the "&" alone lets a reference right behind it still be read, as in
            // "&&eacute;", and keeps the loop moving forward.
            pos = amp + 1;
        }
    }
}

} // namespace quillon
