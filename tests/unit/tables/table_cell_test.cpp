// A cell's store: its limit with the refusal message, width counting and artwork.
#include "table_fixture.h"

#include "messages/message_catalogue.h"

namespace quillon::testing {
namespace {

const std::string kFull = formatted(messages::kCellFull);

class TableCellTest : public TableTest {};

TEST_F(TableCellTest, RefusesATextThatWouldBringTheCellToTheLimit) {
    struct Case {
        std::size_t stored;
        std::size_t appended;
        bool markup;
        bool accepted;
    } cases[] = {
        {19990, 9, false, true},  {19990, 9, true, true},  {19990, 10, false, false},
        {19990, 10, true, false}, {19998, 1, false, true}, {19999, 1, false, false},
        {19999, 1, true, false},  {0, 19999, false, true}, {0, 20000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored << " stored, " << c.appended << " appended, markup " << c.markup);
        TableCell cell;
        cell.appendText(std::string(c.stored, 'x'), false, console);
        console.clear();
        cell.appendText(std::string(c.appended, 'y'), c.markup, console);
        const std::size_t expectedLength = c.accepted ? c.stored + c.appended : c.stored;
        EXPECT_EQ(cell.text().size(), expectedLength);
        EXPECT_EQ(cell.text(), std::string(c.stored, 'x') + std::string(c.accepted ? c.appended : 0, 'y'));
        EXPECT_EQ(cell.contentLength(), static_cast<int>(c.accepted && !c.markup ? expectedLength : c.stored));
        EXPECT_EQ(console.text(), c.accepted ? "" : kFull);
    }
}

TEST_F(TableCellTest, AFullCellPrintsTheMessageForEveryRefusedAppend) {
    TableCell cell;
    cell.appendText(std::string(19999, 'x'), false, console);
    for (const char* text : {"a", "&per.", "b"})
        cell.appendText(text, false, console);
    cell.appendText(":artwork name='x.bmp'.", true, console);
    EXPECT_EQ(console.text(), std::string(kFull) + std::string(kFull) + std::string(kFull) + std::string(kFull));
    EXPECT_EQ(cell.text(), std::string(19999, 'x'));
    EXPECT_EQ(cell.contentLength(), 19999);
}

TEST_F(TableCellTest, ARefusedTextLeavesRoomForShorterOnes) {
    TableCell cell;
    cell.appendText(std::string(19995, 'x'), false, console);
    for (const char* text : {"a", "&colon.", "b", "&per.", "c", "d", "e"})
        cell.appendText(text, false, console);
    EXPECT_EQ(cell.text(), std::string(19995, 'x') + "abcd");
    EXPECT_EQ(cell.contentLength(), 19999);
    EXPECT_EQ(console.text(), std::string(kFull) + std::string(kFull) + std::string(kFull));
}

TEST_F(TableCellTest, MarkupIsStoredButNotCounted) {
    TableCell cell;
    cell.appendText(":artwork name='pic.bmp'.", true, console);
    EXPECT_EQ(cell.contentLength(), 0);
    cell.appendText("ab", false, console);
    cell.appendText("&amp.", false, console);
    cell.appendText("\n:hp2.", true, console);
    cell.appendText("        ", false, console);
    EXPECT_EQ(cell.text(), ":artwork name='pic.bmp'.ab&amp.\n:hp2.        ");
    EXPECT_EQ(cell.contentLength(), 2 + 5 + 8);
    EXPECT_EQ(console.text(), "");
}

TEST_F(TableCellTest, AnEmptyTextChangesNothing) {
    TableCell cell;
    cell.appendText("", false, console);
    cell.appendText("", true, console);
    EXPECT_EQ(cell.text(), "");
    EXPECT_EQ(cell.contentLength(), 0);

    TableCell full;
    full.appendText(std::string(19999, 'x'), false, console);
    full.appendText("", false, console);
    EXPECT_EQ(console.text(), "") << "nothing is refused when nothing is given";
}

TEST_F(TableCellTest, DisplayWidthIsTheCountedLengthButAtLeastThree) {
    struct Case {
        std::size_t counted;
        int width;
    } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {57, 57}, {19999, 19999}};
    for (const Case& c : cases) {
        TableCell cell;
        cell.appendText(std::string(c.counted, 'w'), false, console);
        cell.appendText(std::string(30, 'm'), true, console);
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
        cell.appendText(c.text, true, console);
        EXPECT_EQ(cell.hasArtwork(), c.artwork) << c.text;
    }
}

} // namespace
} // namespace quillon::testing
