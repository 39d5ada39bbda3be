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

} // namespace
} // namespace quillon::testing
