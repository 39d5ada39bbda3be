// The tag table: one row per translated tag, in the order the lookup searches.
#include "reader/tag_table.h"

#include "host/text_case.h"

#include <array>

namespace quillon {

namespace {

constexpr std::array<TagRow, 0> kTagTable{{}};

} // namespace

std::span<const TagRow> tagTable() { return kTagTable; }

const TagRow* findTag(std::span<const TagRow> table, std::string_view name) {
    for (const TagRow& row : table)
        if (equalsIgnoringCase(row.name, name)) return &row;
    return nullptr;
}

} // namespace quillon
