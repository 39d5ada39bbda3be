// The tag table: one row per translated tag, in the order the lookup searches.
#include "reader/tag_table.h"

#include "host/text_case.h"
#include "hypertext/anchors.h"
#include "hypertext/panel_headings.h"
#include "tables/table_tags.h"

#include <array>

namespace quillon {

namespace {

// Rows in lookup order; each tag family's handlers live in their own file.
constexpr auto kTagTable = std::to_array<TagRow>({
    {"HTML", handleHtml},
    {"/HTML", handleHtml},
    {"TITLE", headingFromTitle},
    {"/TITLE", handleTitleEnd},
    {"A", handleAnchorTag},
    {"/A", handleAnchorEnd},
    {"TABLE", handleTable},
    {"/TABLE", handleTableEnd},
    {"TD", handleTableCell},
    {"/TD", handleTableCellEnd},
    {"TR", handleTableRow},
    {"BODY", handleBody},
});

} // namespace

std::span<const TagRow> tagTable() { return kTagTable; }

const TagRow* findTag(std::span<const TagRow> table, std::string_view name) {
    for (const TagRow& row : table)
        if (equalsIgnoringCase(row.name, name)) return &row;
    return nullptr;
}

} // namespace quillon
