// A tag's text cut into its attributes by HTML's rules: the tag name, then names
// with optional values in double quotes, single quotes or none.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillon {

// One attribute; positions refer to the tag text.
struct AttributeToken {
    std::size_t nameAt = 0;
    std::size_t nameSize = 0;
    std::size_t valueAt = 0; // the value as written, without its quotes
    std::size_t valueSize = 0;
    std::size_t end = 0; // just past the value and its closing quote; past the name without a value
    char quote = '\0';   // the quote that opened the value; none when unquoted or absent
    bool closed = true;  // false for a value opened by a quote that is never closed

    std::string_view name(std::string_view tagText) const { return tagText.substr(nameAt, nameSize); }
    std::string_view value(std::string_view tagText) const { return tagText.substr(valueAt, valueSize); }
};

// The attributes of `tagText` (the text between "<" and ">"), in their order. The
// tag name runs to the first blank, or to a "/" after its first character. A name
// runs to a blank, "=" or "/"; an "=" (blanks around it allowed) gives it a value,
// quoted to the same quote (to the end of the text when it is never closed) or
// unquoted to the next blank; without one its value is empty. A "/" between
// attributes (as in "/>") is passed over. Of two attributes whose names differ only
// in letter case, the first is kept.
std::vector<AttributeToken> tokenizeAttributes(std::string_view tagText);

} // namespace quillon
