// The table that binds tag names to their handlers, searched from the first row.
#pragma once

#include "conversion/tag_handler.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

struct TagRow {
    std::string_view name; // upper case, without angle brackets
    TagHandler handler;
};

// The program's tag table.
std::span<const TagRow> tagTable();

// The first row whose name equals `name` ignoring case, or none.
const TagRow* findTag(std::span<const TagRow> table, std::string_view name);

} // namespace quillon
