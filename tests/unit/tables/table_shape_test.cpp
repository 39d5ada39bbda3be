// What the output form and the column widths are decided from: cell widths, the
// column count, the capped column widths, their widening to the longest word and the
// image-table pattern.
#include "table_fixture.h"

namespace quillon::testing {
namespace {

const CellText kArt{"", ":artwork name='a.bmp'."};

class TableShapeTest : public TableTest {};

TEST_F(TableShapeTest, CellWidthIsZeroWhereTheRowHasNoCell) {
    auto table = tableOf({{{"a"}, {"abcdef"}}});
    const TableRow& row = table->rows().front();
    EXPECT_EQ(row.cellCount(), 2);
    EXPECT_EQ(row.cellWidth(0), 3u);
    EXPECT_EQ(row.cellWidth(1), 6u);
    // A column past the row's last cell gives 0, which keeps it apart from an empty cell, whose
    // width is 3.
    EXPECT_EQ(row.cellWidth(2), 0u);
    EXPECT_EQ(row.cellWidth(100), 0u);
    EXPECT_EQ(row.cellLongestUnbroken(1), 6u);
    EXPECT_EQ(row.cellLongestUnbroken(2), 0u);
}

TEST_F(TableShapeTest, AnImagePairIsAnArtworkCellFollowedByAnyCell) {
    // A pair needs :artwork in the first cell's stored text and a second cell, whose content does
    // not matter. The search covers stored text whatever its kind, so the tag counts even when
    // appended as page text, but it is case-sensitive.
    struct Case {
        const char* what;
        RowTexts row;
        bool pair;
    } cases[] = {
        {"no cells", {}, false},
        {"artwork alone", {kArt}, false},
        {"artwork and an empty cell", {kArt, {""}}, true},
        {"artwork and text", {kArt, {"name"}}, true},
        {"artwork, text and a third cell", {kArt, {"name"}, {"note"}}, true},
        {"text first", {{"name"}, kArt}, false},
        {"artwork written as page text", {{":artwork"}, {"x"}}, true},
        {"upper-case tag", {{"", ":ARTWORK name='a.bmp'."}, {"x"}}, false},
    };
    for (const Case& c : cases) {
        auto table = tableOf({c.row});
        EXPECT_EQ(table->rows().front().hasImagePair(), c.pair) << c.what;
    }
}

TEST_F(TableShapeTest, ColumnCountIsTheWidestRow) {
    struct Case {
        std::vector<RowTexts> rows;
        int columns;
    } cases[] = {
        {{}, 0},
        {{{}, {}}, 0},
        {{{{"a"}}, {{"b"}}, {{"c"}}}, 1},
        {{{{"a"}}, {}, {{"b"}, {"c"}, {"d"}}, {{"e"}, {"f"}}}, 3},
    };
    for (const Case& c : cases) {
        auto table = tableOf(c.rows);
        EXPECT_EQ(table->columnCount(), c.columns) << c.rows.size() << " rows";
    }
}

TEST_F(TableShapeTest, ColumnWidthIsTheWidestCellBetweenThreeAndForty) {
    // Column 0 holds cells of 57, 1 and 39 characters, so its widest is cut to 40; column 1 holds
    // 2, 40 and 41 and ends at 40 too. Column 3 has a cell in the first row alone.
    auto table = tableOf({
        {{std::string(57, 'a')}, {"bb"}, {"", ":artwork name='wide-picture-name.bmp'."}, {"d"}},
        {{"a"}, {std::string(40, 'b')}, {"c"}},
        {{std::string(39, 'a')}, {std::string(41, 'b')}},
    });
    EXPECT_EQ(table->columnWidth(0), 40u);
    EXPECT_EQ(table->columnWidth(1), 40u);
    EXPECT_EQ(table->columnWidth(2), 3u) << "markup takes no width";
    EXPECT_EQ(table->columnWidth(3), 3u) << "rows without a cell there count 0";
    EXPECT_EQ(table->ipfColumnWidth(0), 57u) << "an IPF table widens it to its word";
    EXPECT_EQ(table->ipfColumnWidth(1), 41u);
    EXPECT_EQ(table->ipfColumnWidth(2), 3u);

    auto narrow = tableOf({{{"ab"}, {std::string(10, 'x')}}, {{"a"}, {std::string(9, 'x')}}});
    EXPECT_EQ(narrow->columnWidth(0), 3u);
    EXPECT_EQ(narrow->columnWidth(1), 10u);
}

// Words of nine letters, each followed by a blank, `count` of them.
std::string shortWords(int count) {
    // A word and its blank take 10 bytes, so shortWords(30) counts 300 while its longest word has
    // 9. The trailing blank lets a caller append another word without joining it to the last.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "abcdefghi ";
    return text;
}

TEST_F(TableShapeTest, AnIpfTableColumnIsWidenedToItsLongestWordPastTheCapOnly) {
    struct Case {
        const char* what;
        std::vector<RowTexts> rows;
        // The larger of two values: the widest cell held between 3 and 40, and the longest word in
        // the column. In the 60-character case the cell's 69 characters are cut to 40 and the word
        // raises that to 60; for shortWords(30), 300 is cut to 40 and the 9-letter words change
        // nothing.
        std::size_t width;
    } cases[] = {
        {"a short cell keeps the least width", {{{"ab"}}}, 3},
        {"a cell within the bounds", {{{"abcdefghij"}}}, 10},
        {"a word as wide as the cap", {{{std::string(40, 'a')}}}, 40},
        {"a word one past the cap", {{{std::string(41, 'a')}}}, 41},
        {"a 60-character word", {{{"see " + std::string(60, 'u') + " here"}}}, 60},
        {"a 25,000-character word", {{{std::string(25000, 'x')}}}, 25000},
        {"long text of short words keeps the cap", {{{shortWords(30)}}}, 40},
        {"a long word among short ones", {{{shortWords(5) + std::string(45, 'l') + " " + shortWords(5)}}}, 45},
        {"the long word of another row", {{{shortWords(6)}}, {{std::string(44, 'l')}}, {{"x"}}}, 44},
        {"markup takes no width", {{{"ab", std::string(50, 'm')}}}, 3},
        {"rows without a cell there", {{}, {{std::string(42, 'q')}}, {}}, 42},
    };
    for (const Case& c : cases) {
        auto table = tableOf(c.rows);
        EXPECT_EQ(table->ipfColumnWidth(0), c.width) << c.what;
    }
}

TEST_F(TableShapeTest, AWordRunningOnAcrossMarkupIsOneWord) {
    // Built by hand because tableOf adds one text and then one markup per cell, and this case
    // needs text on both sides of the markup. The counted run is 30 + 20 = 50: columnWidth cuts it
    // to 40, and the IPF width takes the whole 50, without the 5 bytes of markup.
    auto table = std::make_unique<TableBuilder>();
    table->addRow();
    table->addCell();
    table->appendText(std::string(30, 'a'), false);
    table->appendText(":hp2.", true);
    table->appendText(std::string(20, 'b'), false);
    EXPECT_EQ(table->columnWidth(0), 40u);
    EXPECT_EQ(table->ipfColumnWidth(0), 50u);
}

TEST_F(TableShapeTest, AnImageTableHasImagePairsInEveryRowAfterTheFirst) {
    struct Case {
        const char* what;
        std::vector<RowTexts> rows;
        // True needs at least two rows, and a single later row without leading artwork or without
        // a second cell makes the whole table fail. The first row is skipped, so it may be empty,
        // plain text or artwork alone.
        bool image;
    } cases[] = {
        {"no rows", {}, false},
        {"a single artwork row", {{kArt, {"x"}, {"y"}}}, false},
        {"two rows, the second a pair", {{{"a"}, {"b"}, {"c"}}, {kArt, {"x"}}}, true},
        {"the first row is not examined", {{}, {kArt, {"x"}, {"y"}}, {kArt, {""}}}, true},
        {"the first row may hold artwork alone", {{kArt}, {kArt, {"x"}, {"y"}}}, true},
        {"a later row without artwork", {{{"a"}, {"b"}, {"c"}}, {kArt, {"x"}}, {{"p"}, {"q"}, {"r"}}}, false},
        {"a later row with only one cell", {{{"a"}, {"b"}, {"c"}}, {kArt, {"x"}}, {kArt}}, false},
        {"a later row without cells", {{{"a"}, {"b"}, {"c"}}, {kArt, {"x"}}, {}}, false},
    };
    for (const Case& c : cases) {
        auto table = tableOf(c.rows);
        EXPECT_EQ(table->isImageTable(), c.image) << c.what;
    }
}

// A table whose cells hold lists or blocks (as the modern reading's tags mark them): an
// IPF table writes the lists as text, lines and a definition list's descriptions as
// lists; a term ends at a list or a block, so a first column holding one makes the
// table lines.
TEST_F(TableShapeTest, ListsInCellsDecideTheFormWithTheShape) {
    struct Cell {
        std::string text;
        enum Holds { Text, List, Block, Artwork } holds = Text;
    };
    const Cell list{"", Cell::List};
    struct Case {
        const char* what;
        std::vector<std::vector<Cell>> rows;
        TableForm form;
        // Depends on the form as well as the content: a definition list gives true even with no
        // list in its cells, an IPF table false even with some, and lines true only where a cell
        // holds one. The too-wide case needs 3 + 200 + 60 = 263, over the limit of 250, so it
        // becomes lines and its list stays a list.
        bool writesList;
    } cases[] = {
        {"no cells", {{}}, TableForm::Empty, false},
        {"one column without a list", {{{"a"}}}, TableForm::Lines, false},
        {"one column with a list", {{{"a"}}, {list}}, TableForm::Lines, true},
        {"two columns without a list", {{{"a"}, {"b"}}}, TableForm::DefinitionList, true},
        {"a list in the second column", {{{"a"}, list}}, TableForm::DefinitionList, true},
        {"a list in the first column of a later row", {{{"a"}, {"b"}}, {list, {"c"}}}, TableForm::Lines, true},
        {"a block in the first column", {{{"a", Cell::Block}, {"b"}}}, TableForm::Lines, false},
        {"a block in the second column", {{{"a"}, {"b", Cell::Block}}}, TableForm::DefinitionList, true},
        {"three columns with lists", {{list, {"b"}, list}}, TableForm::IpfTable, false},
        {"three columns too wide", {{list, {std::string(200, 'w')}, {std::string(60, 'v')}}}, TableForm::Lines, true},
        {"artwork beside a list", {{{"", Cell::Artwork}, {"b"}, list}, {{"c"}}}, TableForm::Lines, true},
    };
    for (const Case& c : cases) {
        auto table = std::make_unique<TableBuilder>();
        for (const std::vector<Cell>& row : c.rows) {
            table->addRow();
            for (const Cell& cell : row) {
                table->addCell();
                table->appendText(cell.text, false);
                // Taken before the list markup is added: markListText marks the text from this
                // offset on, and an offset taken afterwards would cover nothing and so mark no
                // list.
                const std::size_t from = table->currentCell().text().size();
                if (cell.holds == Cell::Artwork) table->appendText(kArt.markup, true);
                if (cell.holds == Cell::Block) table->currentCell().markBlock();
                if (cell.holds != Cell::List) continue;
                table->appendText(":ul compact.\n:li.x:eul.\n", true);
                table->currentCell().markListText(from, true);
            }
        }
        EXPECT_EQ(table->form(), c.form) << c.what;
        EXPECT_EQ(table->writesList(), c.writesList) << c.what;
    }
}

// The compiler wraps no line of a block (a PRE's lines) in a cell but cuts it at the
// column's width, so a column holding one is as wide as its longest line, past the cap
// too; other text breaks at its blanks.
TEST_F(TableShapeTest, AColumnHoldingABlockIsAsWideAsItsLongestLine) {
    // Twelve words with their blanks make 120 bytes, while the longest word has 9, so line width
    // and word width cannot be confused.
    const std::string line = shortWords(12);
    // A line within the cap would show nothing of a block's widening past it.
    ASSERT_GT(line.size(), kMaxColumnWidth);
    for (const bool block : {false, true}) {
        auto table = std::make_unique<TableBuilder>();
        table->addRow();
        table->addCell();
        if (block) table->currentCell().markBlock();
        table->appendText(":lines.\n", true);
        // The counted text is 5 + 1 + 120 + 1 + 5 = 132 with its line ends, so a width of 120
        // shows that a block is measured by its longest line and not by the whole cell. Unmarked,
        // the same text stays at the cap.
        table->appendText("short\n" + line + "\nshort", false);
        table->appendText(":elines.", true);
        EXPECT_EQ(table->ipfColumnWidth(0), block ? line.size() : kMaxColumnWidth) << block;
    }
}

} // namespace
} // namespace quillon::testing
