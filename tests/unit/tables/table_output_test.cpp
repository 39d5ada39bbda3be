// The five outcomes of closing a table, written straight to the output.
#include "table_fixture.h"

namespace quillon::testing {
namespace {

// Joins pieces of expected text.
std::string join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

const CellText kArtA{"", ":artwork name='a.bmp'."};
const CellText kArtB{"", ":artwork name='b.bmp'."};

class TableOutputTest : public TableTest {};

TEST_F(TableOutputTest, EachShapeIsWrittenInItsForm) {
    struct Case {
        const char* what;
        std::vector<RowTexts> rows;
        std::string ipf;
        std::string messages;
    } cases[] = {
        {"no rows", {}, "", "ERROR: Found empty table....\n"},
        {"rows without cells", {{}, {}, {}}, "", "ERROR: Found empty table....\n"},
        {"one column of three rows",
         {{{"one"}}, {{"two\n"}}, {{"three", "\n:hp2."}}},
         "one\n.br\ntwo\n\n.br\nthree\n:hp2.\n.br\n",
         ""},
        {"one column, a row without cells writes nothing", {{}, {{"a"}}, {}, {{"b"}}}, "a\n.br\nb\n.br\n", ""},
        {"two rows of two cells",
         {{{"ab"}, {"c"}}, {{"d"}, {"efghij"}}},
         "\n:dl compact tsize=5.\n:dt.ab:dd.c:dt.d:dd.efghij:edl.\n\n.br\n",
         ""},
        {"definition list with a one-cell row and an empty row",
         {{{"term"}, {"desc"}}, {}, {{"alone"}}, {}},
         "\n:dl compact tsize=7.\n:dt.term:dd.desc:dt.alone:dd.\n:edl.\n\n.br\n",
         "warning: No data found in table\nwarning: No data found in table\n"},
        {"definition list with its widest first cell",
         {{{std::string(57, 'a')}, {"b"}}},
         join({"\n:dl compact tsize=42.\n:dt.", std::string(57, 'a'), ":dd.b:edl.\n\n.br\n"}),
         ""},
        {"image table whose later rows have two cells",
         {{{"Pic"}, {"Name"}, {"Note"}}, {kArtA, {"first"}}, {kArtB, {"second"}}},
         "PicNameNote\n.br\n:artwork name='a.bmp'.     first\n.br\n:artwork name='b.bmp'.     second\n.br\n:p.\n",
         "Yes found an image table"},
        {"image table with three cells in a later row and an empty first row",
         {{}, {kArtA, {"first"}, {" one"}}, {kArtB, {""}}},
         ":artwork name='a.bmp'.     first one\n.br\n:artwork name='b.bmp'.     \n.br\n:p.\n",
         "Yes found an image table"},
        {"four columns",
         {{{"a"}, {std::string(10, 'b')}, {std::string(45, 'c')}, {""}}, {{"dd"}, {"ee"}, {"ff"}}},
         join({"\n:table cols='3 10 40 3 '.\n\n:row.\n:c.a\n:c.", std::string(10, 'b'), "\n:c.", std::string(45, 'c'),
               "\n:c.\n:row.\n:c.dd\n:c.ee\n:c.ff:etable.\n"}),
         ""},
        {"three columns in a single row",
         {{kArtA, {"x"}, {"y"}}},
         "\n:table cols='3 3 3 '.\n\n:row.\n:c.:artwork name='a.bmp'.\n:c.x\n:c.y:etable.\n",
         ""},
        {"three columns, a later row without artwork",
         {{{"a"}, {"b"}, {"c"}}, {{"no art"}, {"x"}}},
         "\n:table cols='6 3 3 '.\n\n:row.\n:c.a\n:c.b\n:c.c\n:row.\n:c.no art\n:c.x:etable.\n",
         ""},
        {"three columns, a later row with only its artwork",
         {{{"a"}, {"b"}, {"c"}}, {kArtA}},
         "\n:table cols='3 3 3 '.\n\n:row.\n:c.a\n:c.b\n:c.c\n:row.\n:c.:artwork name='a.bmp'.:etable.\n",
         ""},
        {"an IPF table with a row without cells",
         {{{"a"}, {"b"}, {"c"}, {"d"}}, {}, {{"e"}}},
         "\n:table cols='3 3 3 3 '.\n\n:row.\n:c.a\n:c.b\n:c.c\n:c.d\n:row.\n:row.\n:c.e:etable.\n",
         ""},
    };
    for (const Case& c : cases) {
        console.clear();
        EXPECT_EQ(written(tableOf(c.rows)), c.ipf) << c.what;
        EXPECT_EQ(console.text(), c.messages) << c.what;
    }
}

TEST_F(TableOutputTest, ATableOfMoreThanAHundredColumnsKeepsTheFirstHundred) {
    RowTexts wide;
    for (int i = 1; i <= 103; ++i)
        wide.push_back({i == 100 ? std::string(50, 'w') : join({"c", std::to_string(i)})});
    std::string expected = "\n:table cols='";
    for (int i = 1; i <= 99; ++i)
        expected += i == 1 ? "4 " : "3 ";
    expected += "40 '.\n\n:row.";
    for (int i = 1; i <= 100; ++i)
        expected += join({"\n:c.", i == 100 ? std::string(50, 'w') : join({"c", std::to_string(i)})});
    expected += "\n:row.\n:c.last:etable.\n";

    EXPECT_EQ(written(tableOf({wide, {{"last"}}})), expected);
    EXPECT_EQ(console.text(), "warning: Table with 103 columns, only the first 100 written\n");
}

TEST_F(TableOutputTest, AHundredColumnsAreWrittenWithoutWarning) {
    RowTexts row(100, CellText{"x"});
    std::string expected = "\n:table cols='";
    for (int i = 0; i < 100; ++i)
        expected += "3 ";
    expected += "'.\n\n:row.";
    for (int i = 0; i < 100; ++i)
        expected += "\n:c.x";
    expected += ":etable.\n";
    EXPECT_EQ(written(tableOf({row})), expected);
    EXPECT_EQ(console.text(), "");
}

TEST_F(TableOutputTest, ADroppedTableWritesNothing) {
    for (const std::vector<RowTexts>& rows : {std::vector<RowTexts>{{{"a"}, {"b"}}}, std::vector<RowTexts>{}}) {
        state.currentTable = tableOf(rows);
        finishTable(state, TableEnd::Dropped);
        EXPECT_EQ(state.currentTable, nullptr);
    }
    finishTable(state, TableEnd::Written); // no table: nothing to write
    EXPECT_EQ(ipf.text(), "");
    EXPECT_EQ(console.text(), "") << "not even the empty-table error";
}

TEST_F(TableOutputTest, TheOutputBypassesTheWriterRules) {
    // The last text written began with a line end and a link is open: neither the
    // blank-line rule nor the link-text capture applies to the table.
    state.lastLeadChar = '\n';
    ReferenceEntry entry("", "B.HTM", "INDEX.HTM");
    state.linkOpen = true;
    state.currentLinkEntry = &entry;
    EXPECT_EQ(written(tableOf({{{"\n"}}, {{"x"}}})), "\n\n.br\nx\n.br\n");
    EXPECT_EQ(state.lastLeadChar, '\n');
    EXPECT_EQ(entry.linkText(), "");
}

} // namespace
} // namespace quillon::testing
