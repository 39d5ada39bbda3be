// The table that binds tag names to their handlers, searched from the first row.
#pragma once

#include "reader/conversion_state.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

// A tag handler gets the tag text: what follows "<" up to ">", its first line end
// turned into a blank. It may change the text. Its result is not examined.
using TagHandler = int (*)(ConversionState& state, std::string& tagText);

struct TagRow {
    std::string_view name; // upper case, without angle brackets
    TagHandler handler;
};

// The program's tag table.
std::span<const TagRow> tagTable();

// The first row whose name equals `name` ignoring case, or none.
const TagRow* findTag(std::span<const TagRow> table, std::string_view name);

} // namespace quillon
