// Link schemes and what each becomes.
#include "conversion/link_scheme.h"

#include "host/text_case.h"

#include <array>
#include <cstdio>

namespace quillon {

namespace {

// Sorts a link value by looking up the scheme before its colon in a fixed table, and builds launch
// link openings around an escaped address. The two parts share no state: launchLinkOpening does
// not look at the kind, so its caller has to choose.
struct SchemeRow {
    std::string_view scheme;
    LinkKind kind;
};

// Schemes not listed are unsupported.
constexpr std::array kSchemes{
    SchemeRow{"http", LinkKind::Launch}, SchemeRow{"https", LinkKind::Launch},   SchemeRow{"ftp", LinkKind::Launch},
    SchemeRow{"mailto", LinkKind::Mail}, SchemeRow{"file", LinkKind::LocalFile},
};

constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isSchemeCharacter(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

} // namespace

std::string_view linkScheme(std::string_view value) {
    if (value.empty() || !isLetter(value.front())) return {};
    std::size_t end = 1;
    while (end < value.size() && isSchemeCharacter(value[end]))
        ++end;
    // "C:" stops with end at 1, and "page#a:b" stops at the "#", so neither has a scheme;
    // "mailto:x" stops at 6, on its colon.
    if (end < 2 || end == value.size() || value[end] != ':') return {};
    return value.substr(0, end);
}

LinkKind linkKindOf(std::string_view value) {
    const std::string_view scheme = linkScheme(value);
    if (scheme.empty()) return LinkKind::Reference;
    for (const SchemeRow& row : kSchemes)
        if (equalsIgnoringCase(scheme, row.scheme)) return row.kind;
    return LinkKind::Unsupported;
}

std::string launchData(std::string_view address) {
    std::string data;
    for (const char c : address) {
        // Where char is signed, 0xE9 would otherwise widen to a negative int and print as
        // FFFFFFE9, cut to "%FF" by the buffer.
        const auto byte = static_cast<unsigned char>(c);
        // A "%" passes unchanged, so "%20" in an address is not encoded twice.
        if (byte == '\'' || byte < 0x20 || byte > 0x7E) {
            // Holds the percent sign, two digits and the terminating NUL.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            data += escaped;
        } else {
            data += c;
        }
    }
    return data;
}

std::string launchLinkOpening(std::string_view address) {
    return "\n:link reftype=launch object='netscape.exe' data='" + launchData(address) + "'";
}

} // namespace quillon
