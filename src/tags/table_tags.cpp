// TABLE, /TABLE, TR, TD and /TD, and the modern reading's TABLE, TR, TD, TH, /TH and
// CAPTION.
#include "tags/table_tags.h"

#include "conversion/ipf_writer.h"
#include "conversion/tag_attributes.h"
#include "messages/message_catalogue.h"
#include "tags/nested_lists.h"
#include "tags/tag_support.h"
#include "tags/text_styles.h"

#include <algorithm>
#include <cstdint>

namespace quillon {

namespace {

constexpr std::string_view kHeaderCellBold = ":hp2.";
constexpr std::string_view kHeaderCellBoldEnd = ":ehp2.";

// A header cell's bold ends with the cell: at the next cell or row, or the table's end.
// An italic opened inside it and still open goes on alone.
void endHeaderCell(ConversionState& state) {
    if (!state.headerCellOpen) return;
    state.headerCellOpen = false;
    if (!state.currentTable || !state.currentTable->hasCurrentCell()) return;
    if (!endBoldUnderStyles(state)) state.currentTable->appendText(kHeaderCellBoldEnd, true);
}

} // namespace

void finishTable(ConversionState& state, TableEnd end) {
    closeCellLists(state);
    endHeaderCell(state);
    // The table stops being current first, so nothing it writes is captured again.
    const std::unique_ptr<TableBuilder> table = std::move(state.currentTable);
    if (!table || end == TableEnd::Dropped || state.inPageChrome()) return;
    // Inside a list item after a nested list only a list holds a block.
    const bool inList = !state.openLists.empty();
    if (inList && table->form() != TableForm::Empty) startBlock(state);
    BookOutput book(state);
    table->write(book, state.log);
    if (inList && table->writesList()) noteListWrittenInItem(state);
}

void finishTableAtPageEnd(ConversionState& state) {
    if (!state.currentTable) return;
    reportAtLine(state, messages::kMissingTableEnd);
    finishTable(state, TableEnd::Written);
}

// A table still being collected is dropped without output.
int handleTable(ConversionState& state, std::string&) {
    finishTable(state, TableEnd::Dropped);
    state.currentTable = std::make_unique<TableBuilder>();
    return 0;
}

int handleTableEnd(ConversionState& state, std::string&) {
    finishTable(state, TableEnd::Written);
    return 0;
}

int handleTableRow(ConversionState& state, std::string&) {
    if (state.currentTable) state.currentTable->addRow();
    return 0;
}

int handleTableCell(ConversionState& state, std::string&) {
    if (state.currentTable) state.currentTable->addCell();
    return 0;
}

int handleTableCellEnd(ConversionState&, std::string&) {
    return 0;
}

namespace {

// The modern reading's table: cols without a trailing blank, header cells (their
// text bold) and a caption, a paragraph above the table (text before the first cell
// is written before the table).
int handleModernTable(ConversionState& state, std::string&) {
    finishTable(state, TableEnd::Dropped);
    beginCellsItem(state);
    state.currentTable = std::make_unique<TableBuilder>(true);
    return 0;
}

// A COLSPAN or ROWSPAN value: 1 when it is absent or unreadable, at most 1,000.
std::uint32_t spanOf(const TagAttributes& cell, Attribute span) {
    constexpr std::uint32_t kMaxSpan = 1000;
    const AttributeValue value = cell.find(span);
    if (value.status != AttributeStatus::Value) return 1;
    std::uint32_t count = 0;
    for (const char c : value.value) {
        if (c < '0' || c > '9') break;
        count = std::min(kMaxSpan, count * 10 + static_cast<std::uint32_t>(c - '0'));
    }
    return std::max<std::uint32_t>(count, 1);
}

int handleModernTableRow(ConversionState& state, std::string& tagText) {
    closeCellLists(state);
    endHeaderCell(state);
    if (state.currentTable && state.currentTable->currentRowCells() > 0) state.currentTable->endSpannedRow();
    return handleTableRow(state, tagText);
}

int handleModernTableCell(ConversionState& state, std::string& tagText) {
    closeCellLists(state);
    endHeaderCell(state);
    if (!state.currentTable || state.currentTable->rows().empty()) return handleTableCell(state, tagText);
    const TagAttributes cell(AttributeTag::Cell, tagText, state.attributeReading());
    state.currentTable->addSpanningCell(spanOf(cell, Attribute::Colspan), spanOf(cell, Attribute::Rowspan));
    return 0;
}

int handleHeaderCell(ConversionState& state, std::string& tagText) {
    handleModernTableCell(state, tagText);
    if (!state.currentTable || !state.currentTable->hasCurrentCell()) return 0;
    state.currentTable->appendText(kHeaderCellBold, true);
    state.headerCellOpen = true;
    return 0;
}

int handleHeaderCellEnd(ConversionState& state, std::string&) {
    closeCellLists(state);
    endHeaderCell(state);
    return 0;
}

// In an unordered or ordered list the caption's paragraph is a list part.
int handleCaption(ConversionState& state, std::string&) {
    endTermAtBlock(state);
    writeIpf(state, paragraphMark(state), true);
    return 0;
}

} // namespace

std::span<const TagRow> modernTableTags() {
    static constexpr TagRow kRows[] = {
        {"TABLE", handleModernTable},       {"TR", handleModernTableRow}, {"TD", handleModernTableCell},
        {"TH", handleHeaderCell},           {"/TH", handleHeaderCellEnd}, {"CAPTION", handleCaption},
        {"/CAPTION", handleRecognisedOnly},
    };
    return kRows;
}

std::span<const TagRow> tableTags() {
    static constexpr TagRow kRows[] = {
        {"TABLE", handleTable},      {"/TABLE", handleTableEnd}, {"TD", handleTableCell},
        {"/TD", handleTableCellEnd}, {"TR", handleTableRow},
    };
    return kRows;
}

} // namespace quillon
