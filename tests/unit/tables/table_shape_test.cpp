// What the output form and the column widths are decided from: cell widths, the
// column count, the capped column widths and the image-table pattern.
#include "table_fixture.h"

namespace quillon::testing {
namespace {

const CellText kArt{"", ":artwork name='a.bmp'."};

class TableShapeTest : public TableTest {};

TEST_F(TableShapeTest, CellWidthIsZeroWhereTheRowHasNoCell) {
    auto table = tableOf({{{"a"}, {"abcdef"}}});
    const TableRow& row = table->rows().front();
    EXPECT_EQ(row.cellCount(), 2);
    EXPECT_EQ(row.cellWidth(0), 3);
    EXPECT_EQ(row.cellWidth(1), 6);
    EXPECT_EQ(row.cellWidth(2), 0);
    EXPECT_EQ(row.cellWidth(100), 0);
}

TEST_F(TableShapeTest, AnImagePairIsAnArtworkCellFollowedByAnyCell) {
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
    auto table = tableOf({
        {{std::string(57, 'a')}, {"bb"}, {"", ":artwork name='wide-picture-name.bmp'."}, {"d"}},
        {{"a"}, {std::string(40, 'b')}, {"c"}},
        {{std::string(39, 'a')}, {std::string(41, 'b')}},
    });
    EXPECT_EQ(table->columnWidth(0), 40);
    EXPECT_EQ(table->columnWidth(1), 40);
    EXPECT_EQ(table->columnWidth(2), 3) << "markup takes no width";
    EXPECT_EQ(table->columnWidth(3), 3) << "rows without a cell there count 0";

    auto narrow = tableOf({{{"ab"}, {std::string(10, 'x')}}, {{"a"}, {std::string(9, 'x')}}});
    EXPECT_EQ(narrow->columnWidth(0), 3);
    EXPECT_EQ(narrow->columnWidth(1), 10);
}

TEST_F(TableShapeTest, AnImageTableHasImagePairsInEveryRowAfterTheFirst) {
    struct Case {
        const char* what;
        std::vector<RowTexts> rows;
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

} // namespace
} // namespace quillon::testing
