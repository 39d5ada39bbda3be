// Letter case of texts as the host compares file names: ASCII letters only, so the
// result never depends on the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

constexpr char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
constexpr char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Whether `text` holds `word` anywhere, letter case ignored.
constexpr bool containsIgnoringCase(std::string_view text, std::string_view word) {
    if (word.empty()) return true;
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at)
        if (upperAscii(text[at]) == upperAscii(word.front()) && equalsIgnoringCase(text.substr(at, word.size()), word))
            return true;
    return false;
}

inline void makeUpper(std::string& text) {
    for (char& c : text)
        c = upperAscii(c);
}

inline void makeLower(std::string& text) {
    for (char& c : text)
        c = lowerAscii(c);
}

inline std::string upperCopy(std::string_view text) {
    std::string copy(text);
    makeUpper(copy);
    return copy;
}

} // namespace quillon
