// The table model and the table output: a one-column table becomes lines, two
// columns a definition list, three with artwork lines of artwork, any other shape
// an IPF table.
#include "tables/table_builder.h"

#include "conversion/conversion_state.h"
#include "conversion/ipf_writer.h"

#include <algorithm>

namespace quillon {

namespace {

constexpr std::string_view kLineBreak = "\n.br\n";

} // namespace

void TableCell::appendText(ConversionState& state, std::string_view text, bool markup) {
    if (text.empty()) return;
    if (text_.size() + text.size() >= kCellTextLimit) {
        state.console.print("ERROR: Maximum cellsize is 1000 chars");
        return;
    }
    text_.append(text);
    if (!markup) contentLength_ += static_cast<std::int32_t>(text.size());
}

TableBuilder::~TableBuilder() {
    if (!abandoned_) writeTable();
}

int TableBuilder::columnCount() const {
    int count = 0;
    for (const TableRow& row : rows_) count = std::max(count, row.cellCount());
    return count;
}

int TableBuilder::columnWidth(std::size_t position) const {
    int width = 0;
    for (const TableRow& row : rows_) width = std::max(width, row.cellWidth(position));
    return std::min(width, kMaxColumnWidth);
}

bool TableBuilder::isImageTable() const {
    if (rows_.size() < 2) return false;
    return std::all_of(rows_.begin() + 1, rows_.end(), [](const TableRow& row) { return row.hasImagePair(); });
}

void TableBuilder::write(std::string_view text) {
    if (!text.empty()) writeOutput(state_, text);
}

void TableBuilder::writeTable() {
    const int columns = columnCount();
    if (columns == 0) {
        state_.console.print("ERROR: Found empty table....\n");
    } else if (columns == 1) {
        writeSingleColumn();
    } else if (columns == 2) {
        writeDefinitionList();
    } else if (columns == 3 && isImageTable()) {
        state_.console.print("Yes found an image table");
        writeImageTable();
    } else {
        writeIpfTable(columns);
    }
}

void TableBuilder::writeSingleColumn() {
    for (const TableRow& row : rows_) {
        for (const TableCell& cell : row.cells()) {
            write(cell.text());
            write(kLineBreak);
        }
    }
}

void TableBuilder::writeDefinitionList() {
    write("\n:dl compact tsize=" + std::to_string(columnWidth(0) + 2) + ".\n");
    for (const TableRow& row : rows_) {
        if (row.cellCount() == 0) {
            state_.console.print("warning: No data found in table\n");
            continue;
        }
        write(":dt.");
        write(row.cells()[0].text());
        if (row.cellCount() >= 2) {
            write(":dd.");
            write(row.cells()[1].text());
        } else {
            write(":dd.\n");
        }
    }
    write(":edl.\n");
    write(kLineBreak);
}

void TableBuilder::writeImageTable() {
    bool first = true;
    for (const TableRow& row : rows_) {
        const std::vector<TableCell>& cells = row.cells();
        if (cells.empty()) {
            first = false;
            continue;
        }
        if (first) {
            for (const TableCell& cell : cells) write(cell.text());
        } else {
            write(cells[0].text());
            write("     ");
            for (std::size_t i = 1; i < cells.size(); ++i) write(cells[i].text());
        }
        write(kLineBreak);
        first = false;
    }
    write(":p.\n");
}

void TableBuilder::writeIpfTable(int columns) {
    if (static_cast<std::size_t>(columns) > kMaxTableColumns) {
        state_.console.printf("warning: Table with %d columns, only the first 100 written\n", columns);
        columns = static_cast<int>(kMaxTableColumns);
    }
    std::string header = "\n:table cols='";
    for (int column = 0; column < columns; ++column)
        header += std::to_string(columnWidth(static_cast<std::size_t>(column))) + " ";
    header += "'.\n";
    write(header);
    for (const TableRow& row : rows_) {
        write("\n:row.");
        const std::size_t cells = std::min<std::size_t>(row.cells().size(), static_cast<std::size_t>(columns));
        for (std::size_t i = 0; i < cells; ++i) {
            write("\n:c.");
            write(row.cells()[i].text());
        }
    }
    write(":etable.\n");
}

} // namespace quillon
