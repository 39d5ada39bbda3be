// A cell's store: all of its text however long, width counting, its longest word and
// artwork.
#include "table_fixture.h"

namespace quillon::testing {
namespace {

class TableCellTest : public TableTest {};

// One piece of a cell's text and whether it is markup.
struct Piece {
    std::string text;
    bool markup = false;
};

TEST_F(TableCellTest, KeepsEveryTextHoweverLongTheCellGrows) {
    // Far past 20,000 characters, in pieces of every size and kind, across the old
    // limit one symbol at a time.
    const std::vector<Piece> pieces = {
        {std::string(19995, 'x')},
        {"a"},
        {"&colon."},
        {"b"},
        {"&per."},
        {"c"},
        {":hp2.", true},
        {"d"},
        {"e"},
        {std::string(230000, 'y')},
        {"\n:link reftype=hd res=7.", true},
        {" end"},
    };
    TableCell cell;
    std::string expected;
    std::size_t counted = 0;
    for (const Piece& piece : pieces) {
        cell.appendText(piece.text, piece.markup);
        expected += piece.text;
        if (!piece.markup) counted += piece.text.size();
    }
    EXPECT_EQ(cell.text(), expected);
    EXPECT_EQ(cell.contentLength(), counted);
    EXPECT_EQ(cell.contentLength(), 19995u + 1 + 7 + 1 + 5 + 1 + 1 + 1 + 230000 + 4);
}

TEST_F(TableCellTest, ACellFarPastTwentyThousandCharactersIsWrittenWholeWithoutAMessage) {
    const std::string big = std::string(60000, 'x') + " " + std::string(60000, 'z');
    EXPECT_EQ(written(tableOf({{{big}}, {{"after"}}})), big + "\n.br\nafter\n.br\n");
    EXPECT_EQ(console.text(), "");
}

TEST_F(TableCellTest, MarkupIsStoredButNotCounted) {
    TableCell cell;
    cell.appendText(":artwork name='pic.bmp'.", true);
    EXPECT_EQ(cell.contentLength(), 0u);
    cell.appendText("ab", false);
    cell.appendText("&amp.", false);
    cell.appendText("\n:hp2.", true);
    cell.appendText("        ", false);
    EXPECT_EQ(cell.text(), ":artwork name='pic.bmp'.ab&amp.\n:hp2.        ");
    EXPECT_EQ(cell.contentLength(), 2u + 5 + 8);
}

TEST_F(TableCellTest, AnEmptyTextChangesNothing) {
    TableCell cell;
    cell.appendText("", false);
    cell.appendText("", true);
    EXPECT_EQ(cell.text(), "");
    EXPECT_EQ(cell.contentLength(), 0u);
    EXPECT_EQ(cell.longestWord(), 0u);
}

TEST_F(TableCellTest, TheLongestWordIsTheLongestRunOfCountedBytesWithoutABlank) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::size_t longest;
    } cases[] = {
        {"no text", {}, 0},
        {"blanks only", {{" \t\n  "}}, 0},
        {"one word", {{"word"}}, 4},
        {"the longest of three", {{"ab abcde abc"}}, 5},
        {"a blank ends a word", {{"abc def"}}, 3},
        {"a tab ends a word", {{"abc\tdefg"}}, 4},
        {"a line end ends a word", {{"abcd\nefg"}}, 4},
        {"leading and trailing blanks", {{"  abc  "}}, 3},
        {"a word goes on into the next piece", {{"abc"}, {"def"}}, 6},
        {"a piece ending in a blank ends it", {{"abc "}, {"def"}}, 3},
        {"markup neither adds to a word", {{"ab"}, {":hp2.", true}, {"cd"}}, 4},
        {"nor ends it", {{"ab"}, {"\n:link reftype=hd res=3.", true}, {"cd"}}, 4},
        {"markup alone is no word", {{":artwork name='a-long-picture-name.bmp'.", true}}, 0},
        {"symbols count as written", {{"x&colon.y"}}, 9},
        {"punctuation is part of a word", {{"http://example.com/a-b_c"}}, 24},
        {"a carriage return is no blank", {{"ab\rcd"}}, 5},
        {"a 60-character word among short ones", {{"see "}, {std::string(60, 'w')}, {" and more"}}, 60},
    };
    for (const Case& c : cases) {
        TableCell cell;
        for (const Piece& piece : c.pieces)
            cell.appendText(piece.text, piece.markup);
        EXPECT_EQ(cell.longestWord(), c.longest) << c.what;
    }
}

TEST_F(TableCellTest, DisplayWidthIsTheCountedLengthButAtLeastThree) {
    struct Case {
        std::size_t counted;
        std::size_t width;
    } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {57, 57}, {19999, 19999}, {100000, 100000}};
    for (const Case& c : cases) {
        TableCell cell;
        cell.appendText(std::string(c.counted, 'w'), false);
        cell.appendText(std::string(30, 'm'), true);
        EXPECT_EQ(cell.displayWidth(), c.width) << c.counted << " counted characters";
    }
}

TEST_F(TableCellTest, ArtworkIsTheIpfArtworkTagInAnyPartOfTheText) {
    struct Case {
        std::string text;
        bool artwork;
    } cases[] = {
        {":artwork name='a.bmp'.", true},
        {"before\n:artwork name='a.bmp' align=center.\nafter", true},
        {":ARTWORK name='a.bmp'.", false},
        {":Artwork name='a.bmp'.", false},
        {"artwork", false},
        {"&colon.artwork", false},
        {":artlink.", false},
        {"", false},
    };
    for (const Case& c : cases) {
        TableCell cell;
        cell.appendText(c.text, true);
        EXPECT_EQ(cell.hasArtwork(), c.artwork) << c.text;
    }
}

// A cell's text given piece by piece: page text, markup, or a list's markup with what
// it is where no list can be (a new line, a bullet or a number).
struct CellPiece {
    std::string text;
    enum Kind { Text, Markup, ListMark } kind = Text;
    bool newLine = true;
    std::string_view bullet = {};
    std::uint32_t number = 0;
};

TableCell cellOf(const std::vector<CellPiece>& pieces) {
    TableCell cell;
    for (const CellPiece& piece : pieces) {
        const std::size_t from = cell.text().size();
        cell.appendText(piece.text, piece.kind != CellPiece::Text);
        if (piece.kind == CellPiece::ListMark) cell.markListText(from, piece.newLine, piece.bullet, piece.number);
    }
    return cell;
}

CellPiece item(std::string_view bullet = "*") {
    return {":li.", CellPiece::ListMark, true, bullet};
}

CellPiece numbered(std::uint32_t number) {
    return {":li.", CellPiece::ListMark, true, {}, number};
}

CellPiece listMark(std::string text) {
    return {std::move(text), CellPiece::ListMark};
}

// In an IPF table's cell a list is written as text: the compiler takes no line break
// there, so a new line is a run of blanks as wide as the column, which ends the
// cell's line. It is written only between visible texts: not at the cell's start,
// not after markup or blanks alone, not at the end, and once where marks meet.
TEST_F(TableCellTest, WrittenWithoutListsAListsLinesAreEndedByBlanksAsWideAsTheColumn) {
    const std::string b5(5, ' ');
    struct Case {
        const char* what;
        std::vector<CellPiece> pieces;
        std::string written; // in a column 5 characters wide
    } cases[] = {
        {"no list", {{"a b"}, {":hp2.", CellPiece::Markup}, {"c"}}, "a b:hp2.c"},
        {"items", {listMark(":ul.\n"), item(), {"a"}, item(), {"b"}, listMark(":eul.\n")}, "* a" + b5 + "* b"},
        {"text before and after the list",
         {{"Values:"}, listMark(":ul.\n"), item(), {"a"}, listMark(":eul.\n"), {"tail"}},
         "Values:" + b5 + "* a" + b5 + "tail"},
        {"markup and blanks are no text of a line",
         {{":hp2.", CellPiece::Markup},
          {" \n"},
          listMark(":dl.\n"),
          listMark(":dt.\n"),
          {"term"},
          {"\n"},
          listMark(":dd.\n"),
          {" "},
          listMark(":edl.\n"),
          {"\n"}},
         ":hp2. \nterm\n \n"},
        {"a term and its description",
         {listMark(":dl.\n"), listMark(":dt.\n"), {"t"}, listMark(":dd.\n"), {"d"}},
         "t" + b5 + "d"},
        {"an empty item keeps its line", {listMark(":ul.\n"), item(), item("-"), {"b"}}, "* " + b5 + "- b"},
        {"numbered items", {listMark(":ol.\n"), numbered(1), {"x"}, numbered(2), {"y"}}, "1. x" + b5 + "2. y"},
        {"a mark without a new line", {{"a"}, {":lp.", CellPiece::ListMark, false}, {"b"}}, "ab"},
    };
    for (const Case& c : cases) {
        const TableCell cell = cellOf(c.pieces);
        StringSink out;
        cell.writeWithoutLists(out, 5);
        EXPECT_EQ(out.text(), c.written) << c.what;
    }
}

TEST_F(TableCellTest, AListMarkEndsAWordAndTakesNoWidth) {
    const TableCell cell = cellOf({{"abc"}, item(), {"de"}, listMark(":eul.\n"), {"f"}});
    EXPECT_EQ(cell.longestWord(), 3u);
    EXPECT_EQ(cell.contentLength(), 6u);
    EXPECT_EQ(cell.text(), "abc:li.de:eul.\nf");
    EXPECT_TRUE(cell.holdsList());
    // A mark that holds nothing is none.
    TableCell empty;
    empty.appendText("a", false);
    empty.markListText(1, true, "*");
    EXPECT_FALSE(empty.holdsList());
}

} // namespace
} // namespace quillon::testing
