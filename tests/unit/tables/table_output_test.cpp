// The outcomes of closing a table, written straight to the output: each shape's form,
// and lines for a table wider than the IPF compiler takes.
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

// The artwork sits in the markup part, so the cell has no counted text; the two names let a test
// tell the rows' artwork apart.
const CellText kArtA{"", ":artwork name='a.bmp'."};
const CellText kArtB{"", ":artwork name='b.bmp'."};

class TableOutputTest : public TableTest {};

TEST_F(TableOutputTest, EachShapeIsWrittenInItsForm) {
    // Column count and artwork decide the form. One column gives lines, two a definition list,
    // more an IPF table; with three columns, artwork pairs in the rows after the first give an
    // image table, while artwork outside that pattern gives lines. The definition list's tsize is
    // the first column's width plus 2: ab gives 3 + 2 = 5, alone gives 5 + 2 = 7, and 57 letters
    // give 40 + 2 = 42. The four-column case has 45 for its third column because an IPF table
    // widens past 40 to a long word.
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
         join({"\n:table cols='3 10 45 3 '.\n\n:row.\n:c.a\n:c.", std::string(10, 'b'), "\n:c.", std::string(45, 'c'),
               "\n:c.\n:row.\n:c.dd\n:c.ee\n:c.ff:etable.\n"}),
         ""},
        // Artwork that no image-table form takes puts the table in lines: the compiler
        // drops artwork in an IPF table's cell and in a definition list.
        {"three columns in a single row", {{kArtA, {"x"}, {"y"}}}, ":artwork name='a.bmp'.\n.br\nx\n.br\ny\n.br\n", ""},
        {"two columns with artwork", {{{"a"}, kArtA}}, "a\n.br\n:artwork name='a.bmp'.\n.br\n", ""},
        {"three columns, a later row without artwork",
         {{{"a"}, {"b"}, {"c"}}, {{"no art"}, {"x"}}},
         "\n:table cols='6 3 3 '.\n\n:row.\n:c.a\n:c.b\n:c.c\n:row.\n:c.no art\n:c.x:etable.\n",
         ""},
        {"three columns, a later row with only its artwork",
         {{{"a"}, {"b"}, {"c"}}, {kArtA}},
         "a\n.br\nb\n.br\nc\n.br\n:artwork name='a.bmp'.\n.br\n",
         ""},
        {"an IPF table with a row without cells",
         {{{"a"}, {"b"}, {"c"}, {"d"}}, {}, {{"e"}}},
         "\n:table cols='3 3 3 3 '.\n\n:row.\n:c.a\n:c.b\n:c.c\n:c.d\n:row.\n:row.\n:c.e:etable.\n",
         ""},
    };
    for (const Case& c : cases) {
        // written() empties ipf for each case but leaves the console, whose messages would
        // otherwise add up across cases.
        console.clear();
        EXPECT_EQ(written(tableOf(c.rows)), c.ipf) << c.what;
        EXPECT_EQ(console.text(), c.messages) << c.what;
    }
}

// A row of `count` cells, each holding `text`.
RowTexts cellsOf(int count, const std::string& text) {
    return RowTexts(static_cast<std::size_t>(count), CellText{text});
}

// The IPF table of the rows, with their cells' texts, under `widths`.
std::string ipfTable(const std::string& widths, const std::vector<RowTexts>& rows) {
    // Only the cells' text is used, so rows with markup do not fit here. The widths string must
    // carry a blank after each number, the last one too, and :etable. follows the last cell on the
    // same line.
    std::string text = "\n:table cols='" + widths + "'.\n";
    for (const RowTexts& row : rows) {
        text += "\n:row.";
        for (const CellText& cell : row)
            text += "\n:c." + cell.text;
    }
    return text + ":etable.\n";
}

// Every cell's text followed by a line break, row after row.
std::string lines(const std::vector<RowTexts>& rows) {
    // Row ends leave no trace: rows {a, b} and {c} give the same text as three rows of one cell.
    // Markup is ignored.
    std::string text;
    for (const RowTexts& row : rows)
        for (const CellText& cell : row)
            text += cell.text + "\n.br\n";
    return text;
}

// "3 3 ... 3 ", `count` times.
std::string leastWidths(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "3 ";
    return text;
}

TEST_F(TableOutputTest, ATableWiderThanTheCompilerTakesIsWrittenAsLines) {
    const std::string w100(100, 'a');
    const std::string w47(47, 'b');
    // The words have no blank, so each column is as wide as its word: 100 + 100 + 50 = 250 is
    // still taken as an IPF table, and the one letter more in at251 turns it into lines. The same
    // limit parts 83 columns of width 3, which need 249, from 84, which need 252.
    const std::vector<RowTexts> at250{{{w100}, {w100}, {std::string(50, 'b')}}, {{"x"}}};
    const std::vector<RowTexts> at251{{{w100}, {w100}, {std::string(51, 'b')}}, {{"x"}}};
    std::string shortWords;
    for (int i = 0; i < 40; ++i)
        shortWords += "word ";
    // The texts are 200 and 400 bytes long but their longest word has 4, so both columns stay at
    // the cap of 40 and the sum is 40 + 40 + 3 = 83.
    const std::vector<RowTexts> capped{{{shortWords}, {shortWords + shortWords}, {"e"}}};
    // The column widths come from different rows: 100 from the first, then 100 and 47 from the
    // second, 247 in all.
    const std::vector<RowTexts> spaced{{{"a " + w100 + " b"}, {"c"}, {"d"}}, {{"e"}, {"f " + w100}, {w47}}};
    const std::vector<RowTexts> hundredAndTwo{cellsOf(102, "c"), {{"last"}}};
    struct Case {
        const char* what;
        std::vector<RowTexts> rows;
        std::string ipf;
    } cases[] = {
        {"widths adding up to 250", at250, ipfTable("100 100 50 ", at250)},
        {"widths adding up to 251", at251, lines(at251)},
        {"long cells of short words", capped, ipfTable("40 40 3 ", capped)},
        {"long words in several rows", spaced, ipfTable("100 100 47 ", spaced)},
        {"83 columns of the least width", {cellsOf(83, "x")}, ipfTable(leastWidths(83), {cellsOf(83, "x")})},
        {"84 columns of the least width", {cellsOf(84, "x")}, lines({cellsOf(84, "x")})},
        {"102 columns, every cell written", hundredAndTwo, lines(hundredAndTwo)},
        {"four cells of 25,000 characters",
         {cellsOf(4, std::string(25000, 'x'))},
         lines({cellsOf(4, std::string(25000, 'x'))})},
    };
    for (const Case& c : cases) {
        console.clear();
        EXPECT_EQ(written(tableOf(c.rows)), c.ipf) << c.what;
        EXPECT_EQ(console.text(), "") << c.what;
    }
}

TEST_F(TableOutputTest, TheOtherFormsKeepTheirShapeHoweverLongTheirWords) {
    const std::string word(300, 'w');
    // The term column stays at 40 + 2 although its word has 300 letters; a definition list is
    // neither widened to a word nor held to the limit of 250.
    EXPECT_EQ(written(tableOf({{{word}, {word}}})),
              join({"\n:dl compact tsize=42.\n:dt.", word, ":dd.", word, ":edl.\n\n.br\n"}));
    EXPECT_EQ(written(tableOf({{{word}}, {{"b"}}})), lines({{{word}}, {{"b"}}}));
    // Its columns would need 3 + 300 + 4 = 307 as an IPF table, yet the image form is kept
    // whatever the width.
    EXPECT_EQ(written(tableOf({{{"Pic"}, {word}, {"Note"}}, {kArtA, {word}}})),
              join({"Pic", word, "Note\n.br\n:artwork name='a.bmp'.     ", word, "\n.br\n:p.\n"}));
}

TEST_F(TableOutputTest, ADroppedTableWritesNothing) {
    for (const std::vector<RowTexts>& rows : {std::vector<RowTexts>{{{"a"}, {"b"}}}, std::vector<RowTexts>{}}) {
        state.currentTable = tableOf(rows);
        finishTable(state, TableEnd::Dropped);
        EXPECT_EQ(state.currentTable, nullptr);
    }
    finishTable(state, TableEnd::Written); // no table: nothing to write
    // ipf is not cleared in this test, so one check covers the three calls above.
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
    // The cell's own line end and the one opening its line break both come through, so the
    // expected text starts with two; x does not reach the entry's link text.
    EXPECT_EQ(written(tableOf({{{"\n"}}, {{"x"}}})), "\n\n.br\nx\n.br\n");
    EXPECT_EQ(state.lastLeadChar, '\n');
    EXPECT_EQ(entry.linkText(), "");
}

} // namespace
} // namespace quillon::testing
