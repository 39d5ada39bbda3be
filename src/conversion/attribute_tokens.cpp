// The attributes of a tag's text by HTML's rules.
#include "conversion/attribute_tokens.h"

#include "host/text_case.h"

#include <algorithm>

namespace quillon {

namespace {

// HTML's blanks: space, tab, line feed, form feed and carriage return.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

std::size_t tagNameEnd(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end]) && !(text[end] == '/' && end > 0))
        ++end;
    return end;
}

// The value after an "=" whose following blanks end at `start`.
void readValue(std::string_view text, std::size_t start, AttributeToken& token) {
    if (start < text.size() && (text[start] == '"' || text[start] == '\'')) {
        token.quote = text[start];
        token.valueAt = start + 1;
        const std::size_t close = text.find(token.quote, token.valueAt);
        token.closed = close != std::string_view::npos;
        const std::size_t valueEnd = token.closed ? close : text.size();
        token.valueSize = valueEnd - token.valueAt;
        token.end = token.closed ? close + 1 : text.size();
        return;
    }
    std::size_t end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    token.valueAt = start;
    token.valueSize = end - start;
    token.end = end;
}

bool alreadyNamed(const std::vector<AttributeToken>& tokens, std::string_view text, std::string_view name) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [&](const AttributeToken& token) { return equalsIgnoringCase(token.name(text), name); });
}

} // namespace

std::vector<AttributeToken> tokenizeAttributes(std::string_view text) {
    std::vector<AttributeToken> tokens;
    tokens.reserve(4);
    std::size_t pos = tagNameEnd(text);
    for (;;) {
        while (pos < text.size() && (isBlank(text[pos]) || text[pos] == '/'))
            ++pos;
        if (pos == text.size()) break;
        AttributeToken token;
        token.nameAt = pos;
        // An "=" that starts a name is part of it.
        ++pos;
        while (pos < text.size() && !isBlank(text[pos]) && text[pos] != '=' && text[pos] != '/')
            ++pos;
        token.nameSize = pos - token.nameAt;
        token.end = pos;
        token.valueAt = pos;
        const std::size_t equals = skipBlanks(text, pos);
        if (equals < text.size() && text[equals] == '=') {
            readValue(text, skipBlanks(text, equals + 1), token);
            pos = token.end;
        }
        if (!alreadyNamed(tokens, text, token.name(text))) tokens.push_back(token);
    }
    return tokens;
}

} // namespace quillon
