// The encoding of a page: a byte-order mark, a declaration near its start, or the
// bytes themselves decide it. Pages in no understood encoding pass unchanged.
#pragma once

#include "host/text_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

constexpr std::size_t kDeclarationWindow = 1024;

enum class PageEncoding { PassThrough, Utf8, Windows1252, Iso8859_15 };

struct EncodingDecision {
    PageEncoding encoding = PageEncoding::PassThrough;
    bool byteOrderMark = false;   // the page starts with a UTF-8 byte-order mark
    bool declaredUnknown = false; // a declaration names an encoding not understood
    std::string unknownLabel;
    std::int32_t declarationLine = 0;
};

// The encoding named by a WHATWG label (or an IBM code page label); none known
// when the label is not understood.
bool encodingForLabel(std::string_view label, PageEncoding& encoding);

// Decides from the start of the page and, when nothing declares the encoding,
// from whether the whole page is valid UTF-8 with a byte above 0x7F.
EncodingDecision decidePageEncoding(TextReader& reader);

// True when `bytes` is valid UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF); `sawHighByte` is set when a byte above 0x7F occurs. `pending` carries
// an incomplete sequence from one block to the next.
struct Utf8Validator {
    bool feed(std::string_view bytes);
    bool finish() const { return needed_ == 0; }
    bool sawHighByte = false;

  private:
    int needed_ = 0;
    std::uint8_t low_ = 0x80, high_ = 0xBF;
};

const char* encodingName(PageEncoding encoding);

// What a UTF-8 lead byte starts: how many continuation bytes follow, the value bits
// it carries, and the range the first continuation byte must lie in (which rules
// out overlong forms, surrogates and values above U+10FFFF). None for a byte that
// cannot start a sequence.
struct Utf8Lead {
    int continuations;
    char32_t value;
    std::uint8_t low;
    std::uint8_t high;
};
std::optional<Utf8Lead> utf8Lead(std::uint8_t byte);

// The character a UTF-8 sequence starting with `lead` stands for, its continuation
// bytes taken from `source` (peek() gives the next byte, or a negative value at the
// end; get() consumes it). None for an invalid sequence; the byte that breaks it is
// left unread.
template <class Source> std::optional<char32_t> decodeUtf8Sequence(std::uint8_t lead, Source& source) {
    const std::optional<Utf8Lead> start = utf8Lead(lead);
    if (!start) return std::nullopt;
    char32_t value = start->value;
    int low = start->low, high = start->high;
    for (int needed = start->continuations; needed > 0; --needed) {
        const int next = source.peek();
        if (next < low || next > high) return std::nullopt;
        source.get();
        value = (value << 6) | static_cast<char32_t>(next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return value;
}

} // namespace quillon
