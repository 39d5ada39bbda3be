// The table model and the table output: a one-column table becomes lines, two
// columns a definition list, three with artwork lines of artwork, any other shape
// an IPF table.
#include "tables/table_builder.h"

#include "messages/message_catalogue.h"

#include <algorithm>

namespace quillon {

namespace {

constexpr std::string_view kLineBreak = "\n.br\n";

void put(OutputSink& out, std::string_view text) {
    if (!text.empty()) out.write(text);
}

} // namespace

void TableCell::appendText(std::string_view text, bool markup) {
    text_.append(text);
    if (!markup) contentLength_ += text.size();
}

int TableBuilder::columnCount() const {
    int count = 0;
    for (const TableRow& row : rows_)
        count = std::max(count, row.cellCount());
    return count;
}

std::size_t TableBuilder::columnWidth(std::size_t position) const {
    std::size_t width = 0;
    for (const TableRow& row : rows_)
        width = std::max(width, row.cellWidth(position));
    return std::min(width, kMaxColumnWidth);
}

bool TableBuilder::isImageTable() const {
    if (rows_.size() < 2) return false;
    return std::all_of(rows_.begin() + 1, rows_.end(), [](const TableRow& row) { return row.hasImagePair(); });
}

void TableBuilder::write(OutputSink& out, Console& console) const {
    const int columns = columnCount();
    if (columns == 0) {
        report(console, messages::kEmptyTable);
    } else if (columns == 1) {
        writeSingleColumn(out);
    } else if (columns == 2) {
        writeDefinitionList(out, console);
    } else if (columns == 3 && isImageTable()) {
        report(console, messages::kImageTableFound);
        writeImageTable(out);
    } else {
        writeIpfTable(out, console, columns);
    }
}

void TableBuilder::writeSingleColumn(OutputSink& out) const {
    for (const TableRow& row : rows_) {
        for (const TableCell& cell : row.cells()) {
            put(out, cell.text());
            put(out, kLineBreak);
        }
    }
}

void TableBuilder::writeDefinitionList(OutputSink& out, Console& console) const {
    put(out, "\n:dl compact tsize=" + std::to_string(columnWidth(0) + 2) + ".\n");
    for (const TableRow& row : rows_) {
        if (row.cellCount() == 0) {
            report(console, messages::kNoDataInRow);
            continue;
        }
        put(out, ":dt.");
        put(out, row.cells()[0].text());
        if (row.cellCount() >= 2) {
            put(out, ":dd.");
            put(out, row.cells()[1].text());
        } else {
            put(out, ":dd.\n");
        }
    }
    put(out, ":edl.\n");
    put(out, kLineBreak);
}

void TableBuilder::writeImageTable(OutputSink& out) const {
    bool first = true;
    for (const TableRow& row : rows_) {
        const std::vector<TableCell>& cells = row.cells();
        if (cells.empty()) {
            first = false;
            continue;
        }
        if (first) {
            for (const TableCell& cell : cells)
                put(out, cell.text());
        } else {
            put(out, cells[0].text());
            put(out, "     ");
            for (std::size_t i = 1; i < cells.size(); ++i)
                put(out, cells[i].text());
        }
        put(out, kLineBreak);
        first = false;
    }
    put(out, ":p.\n");
}

void TableBuilder::writeIpfTable(OutputSink& out, Console& console, int columns) const {
    if (static_cast<std::size_t>(columns) > kMaxTableColumns) {
        report(console, messages::kTooManyColumns, columns);
        columns = static_cast<int>(kMaxTableColumns);
    }
    std::string header = "\n:table cols='";
    for (int column = 0; column < columns; ++column)
        header += std::to_string(columnWidth(static_cast<std::size_t>(column))) + " ";
    header += "'.\n";
    put(out, header);
    for (const TableRow& row : rows_) {
        put(out, "\n:row.");
        const std::size_t cells = std::min<std::size_t>(row.cells().size(), static_cast<std::size_t>(columns));
        for (std::size_t i = 0; i < cells; ++i) {
            put(out, "\n:c.");
            put(out, row.cells()[i].text());
        }
    }
    put(out, ":etable.\n");
}

} // namespace quillon
