// The IPF text of characters beyond plain page bytes: decoded page characters and
// entity characters, written in code page 850.
#pragma once

#include "characters/character_tables.h"
#include "characters/page_encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

constexpr char32_t kNoBreakSpaceCharacter = 0xA0;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Appends the text for a character above U+007F: its code page 850 byte (the two
// cedilla letters as their IPF symbols), else its plain form, else "?". U+00A0 is a blank.
void appendNonAsciiText(std::string& out, char32_t character);

// Appends the text for an entity's character: ASCII through the IPF symbols (and
// "&" as "&amp."), anything else as appendNonAsciiText; a control character other
// than tab and line feed appends nothing.
void appendEntityCharacterText(std::string& out, char32_t character);

// A control character that no reference writes: below U+0020 but tab and line feed,
// and U+007F.
constexpr bool isUnwrittenControl(char32_t character) {
    return (character < 0x20 && character != '\t' && character != '\n') || character == 0x7F;
}

// A byte below 0x20 or 0x7F, which ends or breaks the line of IPF markup it stands in.
constexpr bool isControlByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
}

// `name` as an IPF comment line holds it: every control byte written %XX, so that
// nothing in it ends the comment's line and starts a line of IPF markup.
std::string ipfCommentText(std::string_view name);

// The code page 850 byte of a character above U+007F; none when the code page lacks it.
std::optional<std::uint8_t> codePage850Byte(char32_t character);

// The named character reference `name` (without ";"), compared exactly.
const NamedCharacter* findNamedCharacter(std::string_view name);

// The character a numeric reference stands for, as HTML reads it (the bytes 0x80
// to 0x9F as windows-1252); none for 0, a surrogate or a value above U+10FFFF.
std::optional<char32_t> numericReferenceCharacter(unsigned long value);

// The character of a byte above 0x7F in a single-byte encoding.
char32_t singleByteCharacter(PageEncoding encoding, unsigned char byte);

// `bytes` decoded from `encoding` and written as page text would be (reserved
// characters and the ampersand as IPF symbols); an invalid sequence becomes "?".
std::string ipfTextOfBytes(std::string_view bytes, PageEncoding encoding);

} // namespace quillon
