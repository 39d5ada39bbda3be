// One HTML table collected row by row and cell by cell; once finished it is written
// in the form its shape calls for, through the output and the console it is given.
#pragma once

#include "host/console.h"
#include "host/output_sink.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

constexpr std::size_t kMinColumnWidth = 3;
constexpr std::size_t kMaxColumnWidth = 40;
constexpr std::size_t kMaxTableColumns = 100;

class TableCell {
  public:
    // Appends captured text, however long the cell grows; text written as markup
    // takes no width.
    void appendText(std::string_view text, bool markup);
    bool hasArtwork() const { return text_.find(":artwork") != std::string::npos; }
    std::size_t displayWidth() const { return std::max(contentLength_, kMinColumnWidth); }
    std::size_t contentLength() const { return contentLength_; }
    const std::string& text() const { return text_; }

  private:
    std::size_t contentLength_ = 0;
    std::string text_;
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
    // A first cell holding artwork and a second cell.
    bool hasImagePair() const { return cells_.size() >= 2 && cells_[0].hasArtwork(); }
    const std::vector<TableCell>& cells() const { return cells_; }

  private:
    std::vector<TableCell> cells_;
};

class TableBuilder {
  public:
    void addRow() { rows_.emplace_back(); }
    void addCell() {
        if (!rows_.empty()) rows_.back().addCell();
    }
    bool hasCurrentCell() const { return !rows_.empty() && rows_.back().hasCurrentCell(); }
    void appendText(std::string_view text, bool markup) {
        if (hasCurrentCell()) rows_.back().currentCell().appendText(text, markup);
    }
    // Writes the collected table; its messages go to `console`.
    void write(OutputSink& out, Console& console) const;

    int columnCount() const;
    // The widest cell's content length in the column, between kMinColumnWidth and
    // kMaxColumnWidth.
    std::size_t columnWidth(std::size_t position) const;
    bool isImageTable() const;
    const std::vector<TableRow>& rows() const { return rows_; }

  private:
    void writeSingleColumn(OutputSink& out) const;
    void writeDefinitionList(OutputSink& out, Console& console) const;
    void writeImageTable(OutputSink& out) const;
    void writeIpfTable(OutputSink& out, Console& console, int columns) const;

    std::vector<TableRow> rows_;
};

} // namespace quillon
