// The tag table: one row per translated tag, in the order the lookup searches.
#include "reading/tag_table.h"

#include "host/text_case.h"
#include "tags/anchors.h"
#include "tags/panel_headings.h"
#include "tags/artwork.h"
#include "tags/image_maps.h"
#include "tags/table_tags.h"
#include "tags/ignored_tags.h"
#include "tags/lists.h"
#include "tags/text_blocks.h"
#include "tags/text_styles.h"

#include <array>
#include <utility>

namespace quillon {

namespace {

// Every tag but the text styles, in lookup order; each tag family's handlers live in
// their own file.
constexpr auto kOtherTags = std::to_array<TagRow>({
    {"HTML", handleHtml},
    {"/HTML", handleHtml},
    {"P", handleParagraph},
    {"/P", handleParagraphEnd},
    {"IMG", handleImage},
    {"DL", handleDefinitionList},
    {"/DL", handleDefinitionListEnd},
    {"DT", handleDefinitionTerm},
    {"/DT", handleDefinitionTermEnd},
    {"DD", handleDefinitionDescription},
    {"/DD", handleDefinitionDescriptionEnd},
    {"BR", handleBreak},
    {"UL", handleUnorderedList},
    {"/UL", handleUnorderedListEnd},
    {"LH", handleListHeading},
    {"OL", handleOrderedList},
    {"/OL", handleOrderedListEnd},
    {"LI", handleListItem},
    {"/LI", handleListItemEnd},
    {"TITLE", headingFromTitle},
    {"/TITLE", handleTitleEnd},
    {"H1", handleHeading1},
    {"/H1", handleHeading1End},
    {"H2", handleHeading2},
    {"/H2", handleHeading2End},
    {"H3", handleHeading3},
    {"/H3", handleHeading3End},
    {"A", handleAnchorTag},
    {"/A", handleAnchorEnd},
    {"CENTER", handleCenter},
    {"MAP", handleMap},
    {"/MAP", handleMapEnd},
    {"AREA", handleArea},
    {"TABLE", handleTable},
    {"/TABLE", handleTableEnd},
    {"TD", handleTableCell},
    {"/TD", handleTableCellEnd},
    {"TR", handleTableRow},
    {"BODY", handleBody},
    {"PRE", handlePreformatted},
    {"/PRE", handlePreformattedEnd},
    {"FRAMESET", handleFrameset},
    {"/FRAMESET", handleFramesetEnd},
    {"FRAME", handleFrame},
    {"APPLET", handleApplet},
    {"SPAN", handleSpan},
    {"ESPAN", handleSpanEnd},
    {"HR", handleRule},
    {"MENU", handleUnorderedList},
    {"SCRIPT", handleScript},
});

// Each row of the style table gives its opening and its closing tag.
template <std::size_t... style> constexpr auto styleTagsOf(std::index_sequence<style...>) {
    return std::array<TagRow, 2 * sizeof...(style)>{
        {TagRow{kTextStyles[style].opening, handleStyleOpening<style>}...,
         TagRow{kTextStyles[style].closing, handleStyleClosing<style>}...}};
}

template <std::size_t first, std::size_t second>
constexpr std::array<TagRow, first + second> joined(const std::array<TagRow, first>& a,
                                                    const std::array<TagRow, second>& b) {
    std::array<TagRow, first + second> rows{};
    for (std::size_t i = 0; i < first; ++i) rows[i] = a[i];
    for (std::size_t i = 0; i < second; ++i) rows[first + i] = b[i];
    return rows;
}

constexpr auto kTagTable = joined(kOtherTags, styleTagsOf(std::make_index_sequence<kTextStyles.size()>{}));
static_assert(kTagTable.size() == 62);

// No two rows share a name, so the first match of a lookup is its only match.
constexpr bool namesAreUnique(std::span<const TagRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].name == rows[j].name) return false;
    return true;
}
static_assert(namesAreUnique(kTagTable));

} // namespace

std::span<const TagRow> tagTable() { return kTagTable; }

const TagRow* findTag(std::span<const TagRow> table, std::string_view name) {
    if (name.empty()) return nullptr;
    const char first = upperAscii(name.front());
    for (const TagRow& row : table)
        if (row.name.size() == name.size() && row.name.front() == first && equalsIgnoringCase(row.name, name))
            return &row;
    return nullptr;
}

} // namespace quillon
