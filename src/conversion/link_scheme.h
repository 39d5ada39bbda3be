// The kind of a link value, decided by its scheme.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

enum class LinkKind {
    Reference,   // no scheme: a page or anchor of the book
    Launch,      // a web or file-transfer address, opened by a launch link
    Mail,        // a mail address, which no link can reach
    LocalFile,   // a file: address, rejected without a message
    Unsupported, // any other scheme
};

// The scheme of a value: a letter, then letters, digits, "+", "-" or ".", up to a
// colon, at least two characters in all (so "C:" is a drive letter, not a scheme).
// Empty when the value has none.
std::string_view linkScheme(std::string_view value);

// What a value with this scheme becomes; letter case does not count.
LinkKind linkKindOf(std::string_view value);

// The data of a launch link for an address: a quote, which would end the IPF
// attribute, and every byte outside printable ASCII are URL-encoded (%XX).
std::string launchData(std::string_view address);

// The opening of a launch link to `address`, up to its closing quote; a link ends it
// with "." and an area adds its rectangle first.
std::string launchLinkOpening(std::string_view address);

} // namespace quillon
