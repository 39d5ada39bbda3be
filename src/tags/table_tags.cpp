// TABLE, /TABLE, TR, TD and /TD.
#include "tags/table_tags.h"

namespace quillon {

int handleTable(ConversionState& state, std::string&) {
    // A table still being collected is dropped without output.
    if (state.currentTable) state.currentTable->abandon();
    state.currentTable = std::make_unique<TableBuilder>(state);
    return 0;
}

int handleTableEnd(ConversionState& state, std::string&) {
    // reset() clears currentTable before the builder writes the table.
    state.currentTable.reset();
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

int handleTableCellEnd(ConversionState&, std::string&) { return 0; }

} // namespace quillon
