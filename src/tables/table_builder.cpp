// The table model and the table output: a one-column table becomes lines, two
// columns a definition list (lines when the first column holds a list or a block
// such as a PRE's lines), three with artwork lines of artwork, any other shape an
// IPF table, whose cells write their lists as text, or lines when the IPF table
// would be wider than the compiler takes.
#include "tables/table_builder.h"

#include "messages/message_catalogue.h"
#include "tables/ipf_table_limits.h"

#include <algorithm>

namespace quillon {

namespace {

// Collects a table cell by cell with running measurements of the text, then writes it in the one
// form its shape and contents allow. Spans are filled with extra cells as rows are built, so a
// column keeps the same position in every row its spans reach. A row has to be closed with
// endSpannedRow() before the next begins, or spans from above lose their place. The form is not
// stored: writesList() and write() each work it out from the cells as they stand, so their answers
// agree only while the table stays unchanged between them.
constexpr std::string_view kLineBreak = "\n.br\n";

void put(OutputSink& out, std::string_view text) {
    if (!text.empty()) out.write(text);
}

// Whether the widths add up to no more than the compiler takes; the sum stops as soon
// as it is past the limit.
bool withinIpfTableWidth(const std::vector<std::size_t>& widths) {
    std::size_t total = 0;
    for (const std::size_t width : widths) {
        // Comparing with what is left keeps `total` at or below the limit, so the unsigned
        // subtraction cannot wrap. Widths 120 and 130 pass with 0 left; a further width of 1
        // fails.
        if (width > kMaxIpfTableWidth - total) return false;
        total += width;
    }
    return true;
}

} // namespace

// Markup is stored but not measured, and it does not end a word: "ab", a tag and "cd" count as one
// word of four.
void TableCell::appendText(std::string_view text, bool markup) {
    text_.append(text);
    if (markup) return;
    contentLength_ += text.size();
    longestWord_.add(text);
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') ++visibleLength_;
        currentLine_ = c == '\n' ? 0 : currentLine_ + 1;
        longestLine_ = std::max(longestLine_, currentLine_);
    }
}

// Records the text from `from` to the end as one list mark. That text must have been appended as
// markup, because visibleLength_ is read after it and has to stand for what came before the mark.
// Nothing is recorded when no text was added since `from`.
void TableCell::markListText(std::size_t from, bool newLine, std::string_view bullet, std::uint32_t number) {
    if (from >= text_.size()) return;
    // Written as a list or as text, a list mark is no part of a word.
    longestWord_.endWord();
    listMarks_.push_back(CellListMark{from, text_.size() - from, visibleLength_, newLine, bullet, number});
}

// Replaces each list mark by its number or bullet and copies the text between. A new line is made
// of `width` blanks and is held back until visible text follows, so a list that ends the cell adds
// no empty line. With width 10, "Fruit", a new-line mark with bullet "o" and "apple" give "Fruit",
// ten blanks and "o apple".
void TableCell::writeWithoutLists(OutputSink& out, std::size_t width) const {
    std::size_t written = 0;
    std::size_t visibleSeen = 0;
    bool lineHoldsText = false;
    bool newLineOwed = false;
    const auto startText = [&] {
        if (newLineOwed) put(out, std::string(width, ' '));
        newLineOwed = false;
        lineHoldsText = true;
    };
    // The cell's text up to `end`, which holds visible characters up to `visible`.
    const auto putText = [&](std::size_t end, std::size_t visible) {
        if (visible > visibleSeen) startText();
        visibleSeen = visible;
        put(out, std::string_view(text_).substr(written, end - written));
    };
    for (const CellListMark& mark : listMarks_) {
        putText(mark.offset, mark.visibleBefore);
        // Steps over the mark's own text. Marks must be in text order without overlap, or `end -
        // written` would wrap.
        written = mark.offset + mark.length;
        // Only a line that holds text is ended, so a mark at the start of the cell, or several
        // marks in a row, cause no extra line.
        if (mark.newLine && lineHoldsText) {
            newLineOwed = true;
            lineHoldsText = false;
        }
        // A number takes precedence over a bullet; a mark with neither only removes its text and
        // may owe a new line.
        if (mark.number > 0) {
            startText();
            put(out, std::to_string(mark.number) + ". ");
        } else if (!mark.bullet.empty()) {
            startText();
            put(out, mark.bullet);
            put(out, " ");
        }
    }
    putText(text_.size(), visibleLength_);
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

// The longest unbroken run can raise the width above kMaxColumnWidth, which caps only the ordinary
// width.
std::size_t TableBuilder::ipfColumnWidth(std::size_t position) const {
    std::size_t width = columnWidth(position);
    for (const TableRow& row : rows_)
        width = std::max(width, row.cellLongestUnbroken(position));
    return width;
}

std::vector<std::size_t> TableBuilder::ipfColumnWidths() const {
    std::vector<std::size_t> widths;
    for (std::size_t column = 0; column < static_cast<std::size_t>(columnCount()); ++column)
        widths.push_back(ipfColumnWidth(column));
    return widths;
}

// Cells owed by a column span come first: they pass over columns whose row counts the same cell
// has just set, which the second loop would otherwise use up one row early. That loop then fills
// columns covered from above until it meets a free one.
void TableBuilder::addSpannedCells() {
    for (; spanCellsOwed_ > 0; --spanCellsOwed_)
        addCell();
    for (std::size_t column = currentRowCells(); column < rowsSpannedBelow_.size() && rowsSpannedBelow_[column] > 0;
         column = currentRowCells()) {
        --rowsSpannedBelow_[column];
        addCell();
    }
}

// `columns` must be at least 1, since `columns - 1` is unsigned. The remaining cells are owed, not
// added, so the spanning cell stays the row's last until the next cell or the row's end. For 2
// columns and 3 rows at column 0, one cell is owed and both counts become 2, one for each row
// below.
void TableBuilder::addSpanningCell(std::uint32_t columns, std::uint32_t rows) {
    addSpannedCells();
    const std::size_t column = currentRowCells();
    addCell();
    spanCellsOwed_ = columns - 1;
    if (rows <= 1) return;
    if (rowsSpannedBelow_.size() < column + columns) rowsSpannedBelow_.resize(column + columns, 0);
    // Where spans overlap, the one reaching further down wins.
    for (std::size_t spanned = column; spanned < column + columns; ++spanned)
        rowsSpannedBelow_[spanned] = std::max(rowsSpannedBelow_[spanned], rows - 1);
}

// Fills the row up to the last column still covered from above, free columns between included.
// With counts 0, 0, 1 and one cell in the row, two cells are added and the last count drops to 0;
// uncovered columns at the end get none.
void TableBuilder::endSpannedRow() {
    addSpannedCells();
    std::size_t last = rowsSpannedBelow_.size();
    while (last > currentRowCells() && rowsSpannedBelow_[last - 1] == 0)
        --last;
    for (std::size_t column = currentRowCells(); column < last; ++column) {
        if (rowsSpannedBelow_[column] > 0) --rowsSpannedBelow_[column];
        addCell();
    }
}

bool TableBuilder::holdsArtwork() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const TableRow& row) {
        return std::any_of(row.cells().begin(), row.cells().end(),
                           [](const TableCell& cell) { return cell.hasArtwork(); });
    });
}

bool TableBuilder::holdsList() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const TableRow& row) {
        return std::any_of(row.cells().begin(), row.cells().end(),
                           [](const TableCell& cell) { return cell.holdsList(); });
    });
}

bool TableBuilder::firstColumnHoldsListOrBlock() const {
    // The check for a cell guards cells()[0] in a row that has none.
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const TableRow& row) { return row.hasCurrentCell() && row.cells()[0].holdsListOrBlock(); });
}

bool TableBuilder::isImageTable() const {
    // The first row may be a heading and is not tested. Without this check a single row would
    // pass, as all_of is true for an empty range.
    if (rows_.size() < 2) return false;
    return std::all_of(rows_.begin() + 1, rows_.end(), [](const TableRow& row) { return row.hasImagePair(); });
}

// The order of the tests matters: an image table has to be recognized before the artwork test,
// which would turn it into lines.
TableForm TableBuilder::form() const {
    const int columns = columnCount();
    if (columns == 0) return TableForm::Empty;
    if (columns == 1) return TableForm::Lines;
    if (columns == 3 && isImageTable()) return TableForm::ImageTable;
    // The compiler drops artwork in a definition list and in an IPF table's cell;
    // lines keep the pictures with the text.
    if (holdsArtwork()) return TableForm::Lines;
    // A term ends at a list or a block: a first column holding one is no column of
    // terms, and lines keep it whole.
    if (columns == 2) return firstColumnHoldsListOrBlock() ? TableForm::Lines : TableForm::DefinitionList;
    // Lines keep every word whole and need no width the compiler could refuse.
    return withinIpfTableWidth(ipfColumnWidths()) ? TableForm::IpfTable : TableForm::Lines;
}

// Tells whether the output will contain list tags. A definition list is one itself, while an IPF
// table has its cells' lists rewritten as text.
bool TableBuilder::writesList() const {
    switch (form()) {
    case TableForm::DefinitionList:
        return true;
    case TableForm::Lines:
    case TableForm::ImageTable:
        return holdsList();
    case TableForm::Empty:
    case TableForm::IpfTable:
        return false;
    }
    return false;
}

void TableBuilder::write(OutputSink& out, MessageLog& log) const {
    switch (form()) {
    case TableForm::Empty:
        report(log, messages::kEmptyTable);
        return;
    case TableForm::Lines:
        writeLines(out);
        return;
    case TableForm::ImageTable:
        report(log, messages::kImageTableFound);
        writeImageTable(out);
        return;
    case TableForm::DefinitionList:
        writeDefinitionList(out, log);
        return;
    case TableForm::IpfTable:
        writeIpfTable(out, ipfColumnWidths());
        return;
    }
}

// Every cell ends its line, even an empty one. The break starts with a line end because a control
// word such as .br must begin a line.
void TableBuilder::writeLines(OutputSink& out) const {
    for (const TableRow& row : rows_) {
        for (const TableCell& cell : row.cells()) {
            put(out, cell.text());
            put(out, kLineBreak);
        }
    }
}

void TableBuilder::writeDefinitionList(OutputSink& out, MessageLog& log) const {
    // The term column gets two more than the capped width of the first column: 12 gives tsize=14.
    put(out, "\n:dl compact tsize=" + std::to_string(columnWidth(0) + 2) + ".\n");
    for (const TableRow& row : rows_) {
        if (row.cellCount() == 0) {
            report(log, messages::kNoDataInRow);
            continue;
        }
        put(out, ":dt.");
        put(out, row.cells()[0].text());
        if (row.cellCount() >= 2) {
            put(out, ":dd.");
            put(out, row.cells()[1].text());
        } else {
            // A row with a term alone still gets an empty description, so each :dt. has its :dd.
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
            // An empty first row still uses up the heading's place; the next row is written as a
            // picture row.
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

// `widths` needs an entry for each column of the longest row, as cells index it directly. Widths
// 10 and 20 give cols='10 20 ', or cols='10 20' with exactColumns_, which also fills short rows
// with empty cells.
void TableBuilder::writeIpfTable(OutputSink& out, const std::vector<std::size_t>& widths) const {
    std::string header = "\n:table cols='";
    for (const std::size_t width : widths)
        header += std::to_string(width) + " ";
    if (exactColumns_ && !widths.empty()) header.pop_back();
    header += "'.\n";
    put(out, header);
    for (const TableRow& row : rows_) {
        put(out, "\n:row.");
        for (std::size_t column = 0; column < row.cells().size(); ++column) {
            put(out, "\n:c.");
            row.cells()[column].writeWithoutLists(out, widths[column]);
        }
        if (exactColumns_)
            for (std::size_t missing = row.cells().size(); missing < widths.size(); ++missing)
                put(out, "\n:c.");
    }
    put(out, ":etable.\n");
}

} // namespace quillon
