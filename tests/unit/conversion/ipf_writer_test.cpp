// The IPF writer: the blank-line rule, link-text capture and the table-cell diversion.
#include "conversion/ipf_writer.h"

#include "host/console.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "tables/table_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// One call of writeIpf with the result it must give.
struct Write {
    std::string text;
    bool markup;
    // The count of characters that went to the file: 0 for a text that was dropped, but also for
    // one that went into a table cell.
    int result; // what writeIpf returns
};

// Gives each test a fresh state whose output is the string sink, so what would be the book can be
// compared as text. `files` and `console` are declared before `state` because members are built in
// that order and `state` is built from both.
class IpfWriterTest : public ::testing::Test {
  protected:
    IpfWriterTest() { state.output = &ipf; }

    // The order of the writes matters, since each may change the lead character that the next one
    // is judged by.
    void writeAll(const std::vector<Write>& writes) {
        for (const Write& write : writes)
            EXPECT_EQ(writeIpf(state, write.text, write.markup), write.result) << "text: " << write.text;
    }

    // A table with one row and one cell, as the TABLE, TR and TD handlers leave it.
    void openTableCell() {
        state.currentTable = std::make_unique<TableBuilder>();
        state.currentTable->addRow();
        state.currentTable->addCell();
    }

    StringSink ipf;
    StringConsole console;
    FileSystem files{"/"};
    ConversionState state{files, console};
};

// A text that is not markup is dropped whole when it and the last text written both begin with a
// line end. So "\nb" after "a\n" is kept, because that text began with "a", although two line ends
// then meet in the book.
TEST_F(IpfWriterTest, BlankLineRuleComparesFirstCharactersAndSparesMarkup) {
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::string written;
    } cases[] = {
        {"a first line end is written", {{"\n", false, 1}}, "\n"},
        {"a second line end is dropped", {{"\n", false, 1}, {"\n", false, 0}, {"\n", false, 0}}, "\n"},
        {"markup is never dropped", {{"\n", false, 1}, {"\n", true, 1}, {"\n", true, 1}}, "\n\n\n"},
        {"a longer text is dropped whole", {{"\n", false, 1}, {"\n.br\n", false, 0}, {"x", false, 1}}, "\nx"},
        {"only the first character counts", {{"a\n", false, 2}, {"\nb", false, 2}}, "a\n\nb"},
        {"after markup that begins with a line end", {{"\n.br\n", true, 5}, {"\n", false, 0}}, "\n.br\n"},
        {"after markup that does not", {{":p.", true, 3}, {"\n", false, 1}}, ":p.\n"},
        {"markup sets the lead character too", {{"x", false, 1}, {"\n:link.", true, 7}, {"\n", false, 0}}, "x\n:link."},
    };
    for (const Case& c : cases) {
        ipf.clear();
        // Without this reset a case would inherit the lead character of the one before, and its
        // first line end could be dropped.
        state.lastLeadChar = 0;
        writeAll(c.writes);
        EXPECT_EQ(ipf.text(), c.written) << c.what;
    }
}

TEST_F(IpfWriterTest, InsideAModernPreformattedBlockEveryLineEndIsKept) {
    // A depth above 0 suspends the rule. The "x" is the last text inside the block, so after the
    // close the first line end is written and only the second is dropped.
    state.preformattedDepth = 1;
    writeAll({{"\n", false, 1}, {"\n", false, 1}, {"\n.br\n", false, 5}, {"x", false, 1}});
    EXPECT_EQ(ipf.text(), "\n\n\n.br\nx");
    state.preformattedDepth = 0;
    writeAll({{"\n", false, 1}, {"\n", false, 0}});
    EXPECT_EQ(ipf.text(), "\n\n\n.br\nx\n") << "once it is closed the rule holds again";
}

TEST_F(IpfWriterTest, OpenLinkCapturesDocumentTextOnly) {
    ReferenceEntry target("", "B.HTM", "INDEX.HTM");
    // Capture needs both the open flag and an entry; the test takes each away in turn.
    state.currentLinkEntry = &target;
    state.linkOpen = true;
    writeAll({{"next", false, 4},
              {":hp2.", true, 5},
              {" page", false, 5},
              {"\n", false, 1},
              {"\n", false, 0},
              {":elink.", true, 7}});
    EXPECT_EQ(ipf.text(), "next:hp2. page\n:elink.");
    EXPECT_EQ(target.linkText(), "next page\n") << "markup and a dropped line end are not captured";

    state.linkOpen = false;
    writeAll({{"after", false, 5}});
    EXPECT_EQ(target.linkText(), "next page\n") << "nothing is captured once the link is closed";

    // An open link without an entry has nowhere to collect its text, which must still reach the
    // file.
    state.linkOpen = true;
    state.currentLinkEntry = nullptr;
    writeAll({{"loose", false, 5}});
    EXPECT_EQ(ipf.text(), "next:hp2. page\n:elink.afterloose");
}

// A piece that would bring the link text to 500 characters or more is left out whole and not cut,
// so no symbol is captured in part. That does not end the capture: a shorter piece after it is
// still taken if it fits.
TEST_F(IpfWriterTest, LinkTextStaysBelowFiveHundredCharacters) {
    ReferenceEntry target("", "B.HTM", "INDEX.HTM");
    state.currentLinkEntry = &target;
    state.linkOpen = true;
    const std::string start(495, 'w');
    writeAll({{start, false, 495}, {"&asterisk.", false, 10}, {"tail", false, 4}, {"!", false, 1}});
    EXPECT_EQ(target.linkText(), start + "tail") << "495 + 10 would reach 500; 495 + 4 stays below; 499 + 1 does not";
    EXPECT_EQ(ipf.text(), start + "&asterisk.tail!") << "text left out of the link is still written";
}

TEST_F(IpfWriterTest, TableWithoutCellWritesToTheFileWithoutTheBlankLineRule) {
    // No text below begins with "q", so finding it unchanged at the end shows that these writes do
    // not set the lead character.
    state.lastLeadChar = 'q';
    state.currentTable = std::make_unique<TableBuilder>();
    writeAll({{"\n", false, 1}, {"\n", false, 1}, {"x", false, 1}});
    EXPECT_EQ(ipf.text(), "\n\nx");
    EXPECT_EQ(state.lastLeadChar, 'q');
}

TEST_F(IpfWriterTest, TextInATableCellGoesToTheCell) {
    // "ab" or ":hp2." would replace this value if cell text set the lead character; the last check
    // finds it as it was.
    state.lastLeadChar = '\n';
    openTableCell();
    ReferenceEntry target("", "B.HTM", "INDEX.HTM");
    state.currentLinkEntry = &target;
    state.linkOpen = true;
    writeAll({{"ab", false, 0}, {"\n", false, 0}, {"\n", false, 0}, {":hp2.", true, 0}});
    EXPECT_EQ(ipf.text(), "") << "nothing reaches the file";
    const TableCell& cell = state.currentTable->rows().back().cells().back();
    EXPECT_EQ(cell.text(), "ab\n\n:hp2.") << "every line end is kept in a cell";
    // "ab" and the two line ends make 4; the five characters of ":hp2." are in the cell's text but
    // not in its length.
    EXPECT_EQ(cell.contentLength(), 4) << "markup takes no width";
    EXPECT_EQ(target.linkText(), "ab\n\n") << "link text is captured in table mode too";
    EXPECT_EQ(state.lastLeadChar, '\n');
}

TEST_F(IpfWriterTest, AFullPanelContinuesInAPanelWithANumberOfItsOwn) {
    // Cells of 2 different words; a panel titled "T" is full past 4 cells (the 9th word).
    balanceBook(state);
    // The limits are tiny so that one line fills the panel. Its ten different words make five
    // cells, one too many, yet the line stays whole, and the new heading comes before the next
    // text, "k". That heading repeats the level and title and adds "(2)".
    state.markup.setPanelLimits(
        {.wordsPerCell = 2, .entryBytes = 20, .bytesPerCell = 100000, .percentUsed = 50, .pieceBytes = 1});
    writeOutput(state, ":h2 res=7.T\n");
    writeOutput(state, "a b c d e f g h i j\n");
    writeOutput(state, "k\n");
    finishBookMarkup(state);
    EXPECT_EQ(ipf.text(), ":h2 res=7.T\na b c d e f g h i j\n:h2 res=100.T (2)\nk\n");
    // The first heading was written as finished text with its number in it and made no entry, so
    // the single entry belongs to the continuation.
    ASSERT_EQ(state.referenceList.size(), 1U) << "the panel's number is an entry's";
    state.referenceList.forEachEntry([](const ReferenceEntry& entry) {
        EXPECT_EQ(entry.number(), 100);
        EXPECT_TRUE(entry.pageName().empty()) << "of no page";
        EXPECT_TRUE(entry.handled()) << "its heading is written";
    });
    EXPECT_EQ(state.lastPanel.attribute(), "res=100") << "the text after it is in it";
    // The continuation has the level of the panel it continues, as its ":h2" shows.
    EXPECT_EQ(state.lastPanelLevel, 2);
    // Two headings stand in the book but only the continuation is counted, as the test wrote the
    // first one itself.
    EXPECT_EQ(state.counts.panelsWritten, 1U);
}

} // namespace
} // namespace quillon
