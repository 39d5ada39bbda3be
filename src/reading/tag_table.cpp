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

namespace quillon {

namespace {

// Rows in lookup order; each tag family's handlers live in their own file.
constexpr auto kTagTable = std::to_array<TagRow>({
    {"FONT", handleFont},
    {"HTML", handleHtml},
    {"/HTML", handleHtml},
    {"P", handleParagraph},
    {"/P", handleParagraphEnd},
    {"B", handleBold},
    {"/B", handleBoldEnd},
    {"IMG", handleImage},
    {"DL", handleDefinitionList},
    {"/DL", handleDefinitionListEnd},
    {"DT", handleDefinitionTerm},
    {"/DT", handleDefinitionTermEnd},
    {"DD", handleDefinitionDescription},
    {"/DD", handleDefinitionDescriptionEnd},
    {"I", handleItalic},
    {"/I", handleItalicEnd},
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
    {"BIG", handleBig},
    {"/BIG", handleBigEnd},
    {"TT", handleTeletype},
    {"/TT", handleTeletypeEnd},
    {"SMALL", handleSmall},
    {"/SMALL", handleSmallEnd},
    {"SPAN", handleSpan},
    {"ESPAN", handleSpanEnd},
    {"HR", handleRule},
    {"/FONT", handleFontEnd},
    {"MENU", handleUnorderedList},
    {"SCRIPT", handleScript},
});
static_assert(kTagTable.size() == 62);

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
