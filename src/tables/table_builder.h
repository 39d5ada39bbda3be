// One HTML table collected row by row and cell by cell; destroying the builder
// writes the table in the form its shape calls for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

struct ConversionState;

constexpr std::size_t kCellTextLimit = 20000; // a cell holds at most 19,999 characters
constexpr int kMinColumnWidth = 3;
constexpr int kMaxColumnWidth = 40;
constexpr std::size_t kMaxTableColumns = 100;

class TableCell {
public:
    TableCell() = default;
    virtual ~TableCell() = default;
    TableCell(TableCell&&) noexcept = default;
    TableCell& operator=(TableCell&&) noexcept = default;
    // Appends captured text; text written as markup takes no width. Refuses (with
    // its message) a text that would bring the cell to its limit.
    void appendText(ConversionState& state, std::string_view text, bool markup);
    bool hasArtwork() const { return text_.find(":artwork") != std::string::npos; }
    int displayWidth() const { return contentLength_ < kMinColumnWidth ? kMinColumnWidth : contentLength_; }
    int contentLength() const { return contentLength_; }
    const std::string& text() const { return text_; }

private:
    std::int32_t contentLength_ = 0;
    std::string text_;
};

class TableRow {
public:
    TableRow() = default;
    virtual ~TableRow() = default;
    TableRow(TableRow&&) noexcept = default;
    TableRow& operator=(TableRow&&) noexcept = default;
    void addCell() { cells_.emplace_back(); }
    bool hasCurrentCell() const { return !cells_.empty(); }
    TableCell& currentCell() { return cells_.back(); }
    int cellCount() const { return static_cast<int>(cells_.size()); }
    // The display width of the cell at `position`, 0 when the row has none there.
    int cellWidth(std::size_t position) const {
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
    explicit TableBuilder(ConversionState& state) : state_(state) {}
    // Writes the table to the output, unless it was abandoned.
    virtual ~TableBuilder();
    TableBuilder(const TableBuilder&) = delete;
    TableBuilder& operator=(const TableBuilder&) = delete;

    void addRow() { rows_.emplace_back(); }
    void addCell() {
        if (!rows_.empty()) rows_.back().addCell();
    }
    bool hasCurrentCell() const { return !rows_.empty() && rows_.back().hasCurrentCell(); }
    void appendText(std::string_view text, bool markup) {
        if (hasCurrentCell()) rows_.back().currentCell().appendText(state_, text, markup);
    }
    // The table is dropped without output when it is destroyed.
    void abandon() { abandoned_ = true; }

    int columnCount() const;
    int columnWidth(std::size_t position) const;
    bool isImageTable() const;
    const std::vector<TableRow>& rows() const { return rows_; }

private:
    void writeTable();
    void writeSingleColumn();
    void writeDefinitionList();
    void writeImageTable();
    void writeIpfTable(int columns);
    void write(std::string_view text);

    ConversionState& state_;
    std::vector<TableRow> rows_;
    bool abandoned_ = false;
};

} // namespace quillon
