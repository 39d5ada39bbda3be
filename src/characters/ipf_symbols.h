// The characters IPF reserves, with the symbols written in their place, and the
// HTML entities the scanner knows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillon {

struct IpfSymbol {
    std::uint8_t character;
    std::string_view symbol;
};

// Searched from the first row; the three bytes above 0x7F are in code page 850.
inline constexpr std::array<IpfSymbol, 20> kIpfSymbolTable{{
    {0x5B, "&lbrk."},     {0x5D, "&rbrk."},   {0x28, "&lpar."}, {0x29, "&rpar."},   {0x7B, "&lbrc."},
    {0x7D, "&rbrc."},     {0x3B, "&semi."},   {0x3D, "&eq."},   {0x3A, "&colon."},  {0x2C, "&comma."},
    {0x5C, "&bsl."},      {0x40, "&atsign."}, {0x22, "&odq."},  {0xA8, "&odq."},    {0x2E, "&per."},
    {0x2A, "&asterisk."}, {0x87, "&cc."},     {0x80, "&Cc."},   {0x24, "&dollar."}, {0x23, "&numsign."},
}};
static_assert(kIpfSymbolTable.size() == 20);

struct EntityRow {
    std::string_view name; // compared ignoring case; numeric names as text
    std::string_view text;
};

inline constexpr std::array<EntityRow, 8> kEntityTable{{
    {"lt", "<"},
    {"gt", "&gt."},
    {"amp", "&amp."},
    {"quot", "&odq."},
    {"nbsp", " "},
    {"#139", "<"},
    {"#155", ">"},
    {"#047", "/"},
}};
static_assert(kEntityTable.size() == 8);

// The symbol of the first row for `c`, or an empty view when `c` has no row.
std::string_view ipfSymbolFor(std::uint8_t c);

// The text of the first entity row whose name equals `name` ignoring case, or none.
const EntityRow* findEntity(std::string_view name);

} // namespace quillon
