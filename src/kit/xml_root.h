// Where an XML document's root element starts, for the formats that are XML (SVG):
// their signature is the root element's name, which may follow a prolog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillon::kit {

// The furthest the prolog is followed: documents with a longer one are not recognised
// by their content (their name still leads to their reader).
constexpr std::size_t kMaxXmlProlog = 64 * 1024;

// The offset of the `<` that opens the root element: after a UTF-8 byte-order mark,
// white space, the XML declaration and other processing instructions, comments and a
// document type declaration (its internal subset too). npos when the bytes hold
// anything else before it, or end or reach kMaxXmlProlog first.
std::size_t xmlRootElementAt(std::span<const std::uint8_t> bytes);

// Whether the root element's start tag opens with `opening` (`<svg`) and its name ends
// there (the next byte is not one of a name: `<svgx` and `<svg:svg` are not `<svg`).
bool xmlRootElementOpensWith(std::span<const std::uint8_t> bytes, std::string_view opening);

} // namespace quillon::kit
