// TABLE, /TABLE, TR, TD and /TD.
#include "tags/table_tags.h"

#include "conversion/ipf_writer.h"
#include "messages/message_catalogue.h"
#include "tags/tag_support.h"

namespace quillon {

void finishTable(ConversionState& state, TableEnd end) {
    // The table stops being current first, so nothing it writes is captured again.
    const std::unique_ptr<TableBuilder> table = std::move(state.currentTable);
    if (!table || end == TableEnd::Dropped) return;
    BookOutput book(state);
    table->write(book, state.console);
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

std::span<const TagRow> tableTags() {
    static constexpr TagRow kRows[] = {
        {"TABLE", handleTable},      {"/TABLE", handleTableEnd}, {"TD", handleTableCell},
        {"/TD", handleTableCellEnd}, {"TR", handleTableRow},
    };
    return kRows;
}

} // namespace quillon
