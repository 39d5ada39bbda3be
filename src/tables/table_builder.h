// One HTML table collected row by row and cell by cell; once finished it is written
// in the form its shape calls for, through the output and the message log it is given.
#pragma once

#include "host/output_sink.h"
#include "messages/message_log.h"
#include "tables/longest_word.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

constexpr std::size_t kMinColumnWidth = 3;
constexpr std::size_t kMaxColumnWidth = 40; // unless a word of the column is longer

// A list's markup in a cell (an opening, an item, a term...): the cell's text from
// `offset` for `length` bytes. An IPF table's cell holds no list, so there the mark
// is written as text instead: a new line (when the cell's line holds text and more
// follows), then the item's bullet or number, if any.
struct CellListMark {
    std::size_t offset;
    std::size_t length;
    std::size_t visibleBefore; // the cell's visible characters when the mark was made
    bool newLine;
    std::string_view bullet;
    std::uint32_t number; // 0: none
};

class TableCell {
  public:
    // Appends captured text, however long the cell grows; text written as markup
    // takes no width and is no part of a word.
    void appendText(std::string_view text, bool markup);
    // Marks what was appended since the text was `from` bytes long as a list's markup
    // (nothing appended: nothing is marked).
    void markListText(std::size_t from, bool newLine, std::string_view bullet = {}, std::uint32_t number = 0);
    bool holdsList() const { return !listMarks_.empty(); }
    // The cell holds a block (lines), or a list or a block.
    void markBlock() { holdsBlock_ = true; }
    bool holdsListOrBlock() const { return holdsBlock_ || holdsList(); }
    // The longest text the compiler never breaks in the cell: a word, and in a cell
    // holding a block also a line (the compiler cuts a line of lines at the column's
    // width), counted as written.
    std::size_t longestUnbroken() const { return holdsBlock_ ? std::max(longestWord(), longestLine_) : longestWord(); }
    // Writes the text for an IPF table's cell `width` characters wide: every list
    // mark as its text, a new line as a run of blanks as wide as the column, which the
    // compiler ends the cell's line with (it takes no line break in a cell).
    void writeWithoutLists(OutputSink& out, std::size_t width) const;
    bool hasArtwork() const { return text_.find(":artwork") != std::string::npos; }
    std::size_t displayWidth() const { return std::max(contentLength_, kMinColumnWidth); }
    std::size_t contentLength() const { return contentLength_; }
    std::size_t longestWord() const { return longestWord_.length(); }
    const std::string& text() const { return text_; }

  private:
    std::size_t contentLength_ = 0;
    std::size_t visibleLength_ = 0; // content characters that are not blanks
    std::size_t currentLine_ = 0;   // the content characters since the last line end
    std::size_t longestLine_ = 0;
    LongestWord longestWord_;
    std::string text_;
    std::vector<CellListMark> listMarks_;
    bool holdsBlock_ = false;
};

class TableRow {
  public:
    void addCell() { cells_.emplace_back(); }
    bool hasCurrentCell() const { return !cells_.empty(); }
    TableCell& currentCell() { return cells_.back(); }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    // The display width of the cell at `position`, 0 when the row has none there.
    std::size_t cellWidth(std::size_t position) const {
        return position < cells_.size() ? cells_[position].displayWidth() : 0;
    }
    // The longest text the compiler never breaks in the cell at `position` (its
    // longest word, or line of a block), 0 when the row has none there.
    std::size_t cellLongestUnbroken(std::size_t position) const {
        return position < cells_.size() ? cells_[position].longestUnbroken() : 0;
    }
    // A first cell holding artwork and a second cell.
    bool hasImagePair() const { return cells_.size() >= 2 && cells_[0].hasArtwork(); }
    const std::vector<TableCell>& cells() const { return cells_; }

  private:
    std::vector<TableCell> cells_;
};

// The forms a table is written in.
enum class TableForm : std::uint8_t { Empty, Lines, ImageTable, DefinitionList, IpfTable };

class TableBuilder {
  public:
    // `exactColumns`: an IPF table's cols value without the blank after its last
    // width (which the compiler reads as one more column), and every row given the
    // table's number of cells (a row short of them is a compiler warning).
    explicit TableBuilder(bool exactColumns = false) : exactColumns_(exactColumns) {}
    void addRow() { rows_.emplace_back(); }
    void addCell() {
        if (!rows_.empty()) rows_.back().addCell();
    }
    bool hasCurrentCell() const { return !rows_.empty() && rows_.back().hasCurrentCell(); }
    // The cell being collected; there is one.
    TableCell& currentCell() { return rows_.back().currentCell(); }
    // The number of cells of the row being collected (0 before the first row).
    std::size_t currentRowCells() const { return rows_.empty() ? 0 : rows_.back().cells().size(); }
    // Spans: a new cell of the current row spanning `columns` and `rows`, after the
    // empty cells that stand for what earlier cells span up to it; and the end of the
    // current row, with the empty cells owed up to the last column a cell above still
    // spans (a row's last missing cells are added when the table is written).
    void addSpanningCell(std::uint32_t columns, std::uint32_t rows);
    void endSpannedRow();
    void appendText(std::string_view text, bool markup) {
        if (hasCurrentCell()) rows_.back().currentCell().appendText(text, markup);
    }
    // The form the table is written in.
    TableForm form() const;
    // Whether the book gets a list from the table: a definition list, or lists of its
    // cells written as lists (everywhere but in an IPF table's cells).
    bool writesList() const;
    // Writes the collected table; its messages go to `log`.
    void write(OutputSink& out, MessageLog& log) const;

    int columnCount() const;
    // The widest cell's content length in the column, between kMinColumnWidth and
    // kMaxColumnWidth.
    std::size_t columnWidth(std::size_t position) const;
    // The column's width in an IPF table: columnWidth, or the column's longest word
    // (or line of a block) where that is wider, so the compiler cuts no word.
    std::size_t ipfColumnWidth(std::size_t position) const;
    bool isImageTable() const;
    // Whether any cell holds artwork.
    bool holdsArtwork() const;
    // Whether any cell holds a list, and whether any first cell of a row holds a list
    // or a block.
    bool holdsList() const;
    bool firstColumnHoldsListOrBlock() const;
    const std::vector<TableRow>& rows() const { return rows_; }

  private:
    std::vector<std::size_t> ipfColumnWidths() const;
    void writeLines(OutputSink& out) const;
    void writeDefinitionList(OutputSink& out, MessageLog& log) const;
    void writeImageTable(OutputSink& out) const;
    void writeIpfTable(OutputSink& out, const std::vector<std::size_t>& widths) const;

    // The empty cells that stand for what spans cover: those owed after the current
    // cell, and per column the rows below that a cell above still spans.
    void addSpannedCells();

    std::vector<TableRow> rows_;
    bool exactColumns_ = false;
    std::size_t spanCellsOwed_ = 0;
    std::vector<std::uint32_t> rowsSpannedBelow_;
};

} // namespace quillon
