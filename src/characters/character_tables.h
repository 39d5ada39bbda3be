// Generated character data (scripts/generate-character-tables): the HTML named
// character references, the characters of code page 850, and plain forms for
// characters that code page 850 lacks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillon {

struct NamedCharacter {
    std::string_view name; // without its ";"
    char32_t first;
    char32_t second; // 0 for a single character
};

struct CodePageCharacter {
    char32_t codePoint;
    std::uint8_t byte;
};

struct PlainForm {
    char32_t codePoint;
    std::string_view text; // UTF-8; every character of it is in code page 850
};

std::span<const NamedCharacter> namedCharacters(); // sorted by name
std::span<const CodePageCharacter> codePage850();  // sorted by code point
std::span<const PlainForm> plainForms();           // sorted by code point
// The characters of the bytes 0x80 to 0xFF.
std::span<const char32_t, 128> windows1252High();
std::span<const char32_t, 128> iso8859_15High();

} // namespace quillon
