// Collecting a table: the tag handlers, the writer's diversion into the current
// cell, and the end-of-page step that writes a table left open.
#include "table_fixture.h"

#include "conversion/ipf_writer.h"
#include "reading/end_of_document.h"
#include "tags/table_tags.h"

namespace quillon::testing {
namespace {

// Plays a page's tags by hand on the shared state: the handlers open and close the table, rows and
// cells held in state.currentTable, and writeIpf puts text into the current cell, or straight into
// the output when there is none. What landed where is then read back from the cells, ipf, the
// console or a link entry.
class TableCaptureTest : public TableTest {
  protected:
    void tag(int (*handler)(ConversionState&, std::string&)) {
        std::string text = "TAG";
        EXPECT_EQ(handler(state, text), 0);
    }
    // The cell texts of the table being collected, row by row.
    std::vector<std::vector<std::string>> cells() const {
        // Dereferences state.currentTable, so call it only while a table is open. The texts are
        // copied, and a row without cells stays as an empty inner vector, which keeps one empty
        // row distinct from no row.
        std::vector<std::vector<std::string>> rows;
        for (const TableRow& row : state.currentTable->rows()) {
            rows.emplace_back();
            for (const TableCell& cell : row.cells())
                rows.back().push_back(cell.text());
        }
        return rows;
    }
};

using Rows = std::vector<std::vector<std::string>>;

TEST_F(TableCaptureTest, TextBeforeTheFirstCellOfARowGoesStraightToTheFile) {
    state.lastLeadChar = '\n';
    tag(handleTable);
    EXPECT_EQ(writeIpf(state, "\n", false), 1) << "no blank-line rule while a table is open";
    EXPECT_EQ(writeIpf(state, "cap", false), 3);
    tag(handleTableCell); // before any row: opens no cell
    EXPECT_EQ(writeIpf(state, "\n", false), 1);
    tag(handleTableRow);
    // A row alone gives no place for text: the 4 bytes go to the output and their count comes
    // back, where a captured text returns 0.
    EXPECT_EQ(writeIpf(state, "lead", false), 4);
    EXPECT_EQ(ipf.text(), "\ncap\nlead");
    EXPECT_EQ(state.lastLeadChar, '\n') << "not updated in table mode";
    EXPECT_EQ(cells(), Rows{{}});
}

TEST_F(TableCaptureTest, TextInACellIsCapturedWithEveryLineEnd) {
    state.lastLeadChar = 'q';
    tag(handleTable);
    tag(handleTableRow);
    tag(handleTableCell);
    for (const char* text : {"a", "\n", "\n", "\n", "b"})
        EXPECT_EQ(writeIpf(state, text, false), 0);
    // Passed as markup, so its five bytes are stored in the cell but stay out of contentLength.
    EXPECT_EQ(writeIpf(state, "\n.br\n", true), 0);
    tag(handleTableCellEnd);
    writeIpf(state, "after", false); // after /TD, still the same cell
    tag(handleTableCell);
    writeIpf(state, "c", false);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "d", false);
    EXPECT_EQ(ipf.text(), "");
    EXPECT_EQ(state.lastLeadChar, 'q');
    EXPECT_EQ(cells(), (Rows{{"a\n\n\nb\n.br\nafter", "c"}, {"d"}}));
    // Counted are a, three line ends and b, which make 5, and the 5 letters of after; the markup
    // between them adds nothing.
    EXPECT_EQ(state.currentTable->rows()[0].cells()[0].contentLength(), 10);
}

TEST_F(TableCaptureTest, LinkTextIsCapturedWhetherTheTextGoesToACellOrToTheFile) {
    ReferenceEntry entry("", "B.HTM", "INDEX.HTM");
    state.linkOpen = true;
    state.currentLinkEntry = &entry;
    tag(handleTable);
    writeIpf(state, "ahead ", false);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "in", false);
    writeIpf(state, ":hp2.", true);
    writeIpf(state, " cell", false);
    // Link text is gathered from page text wherever it goes, 6 + 2 + 5 bytes here, and leaves out
    // the markup.
    EXPECT_EQ(entry.linkText(), "ahead in cell");
    EXPECT_EQ(ipf.text(), "ahead ");
    EXPECT_EQ(cells(), (Rows{{"in:hp2. cell"}}));
}

TEST_F(TableCaptureTest, TableEndWritesTheTableAndClearsTheTable) {
    tag(handleTable);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "a", false);
    tag(handleTableEnd);
    EXPECT_EQ(state.currentTable, nullptr);
    EXPECT_EQ(ipf.text(), "a\n.br\n");
    writeIpf(state, "c", false);
    EXPECT_EQ(ipf.text(), "a\n.br\nc");
}

// A sink that notes, at every write, whether a table was still being collected.
class WatchingSink final : public OutputSink {
  public:
    // Keeps a reference, not a copy, so each write sees currentTable as it is at that moment; the
    // state must outlive the sink.
    explicit WatchingSink(const ConversionState& state) : state_(state) {}
    bool write(std::string_view bytes) override {
        text += bytes;
        if (state_.currentTable) sawTable = true;
        return true;
    }
    bool close() override { return true; }
    bool failed() const override { return false; }
    std::string text;
    bool sawTable = false;

  private:
    const ConversionState& state_;
};

TEST_F(TableCaptureTest, TheTableIsClearedBeforeItIsWritten) {
    WatchingSink sink(state);
    state.output = &sink;
    tag(handleTable);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "a", false);
    tag(handleTableEnd);
    EXPECT_EQ(sink.text, "a\n.br\n");
    EXPECT_FALSE(sink.sawTable);

    tag(handleTable);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "b", false);
    runEndOfDocumentChecks(state);
    EXPECT_EQ(sink.text, "a\n.br\nb\n.br\n");
    EXPECT_FALSE(sink.sawTable);
    // The sink is a local and the state is a fixture member that outlives it, so the output must
    // not keep pointing at it.
    state.output = &ipf;
}

TEST_F(TableCaptureTest, ASecondTableAbandonsTheFirstWithoutOutput) {
    tag(handleTable);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "a", false);
    tag(handleTable);
    EXPECT_EQ(ipf.text(), "");
    EXPECT_EQ(console.text(), "");
    ASSERT_NE(state.currentTable, nullptr);
    EXPECT_TRUE(state.currentTable->rows().empty());
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "b", false);
    tag(handleTableEnd);
    writeIpf(state, "c", false);
    // The first table was replaced, not stacked, so this second end finds no table and leaves the
    // output alone.
    tag(handleTableEnd);
    EXPECT_EQ(ipf.text(), "b\n.br\nc");
    EXPECT_EQ(console.text(), "");
}

TEST_F(TableCaptureTest, TableTagsWithoutATableDoNothing) {
    state.lastLeadChar = 'x';
    for (auto handler : {handleTableRow, handleTableCell, handleTableCellEnd, handleTableEnd})
        tag(handler);
    EXPECT_EQ(state.currentTable, nullptr);
    EXPECT_EQ(ipf.text(), "");
    EXPECT_EQ(console.text(), "");
    EXPECT_EQ(writeIpf(state, "t", false), 1);
    EXPECT_EQ(state.lastLeadChar, 't');
}

TEST_F(TableCaptureTest, APageEndingInsideATableClosesListsIntoTheCellAndResetsTheFontAfterIt) {
    state.setCurrentPage(PageName(state.host, "INDEX.HTM"));
    state.lineNumber = 7;
    tag(handleTable);
    tag(handleTableRow);
    tag(handleTableCell);
    writeIpf(state, "a", false);
    tag(handleTableCell);
    writeIpf(state, ":ul.\n", false);
    writeIpf(state, ":li.", false);
    writeIpf(state, "b", false);
    state.unorderedListDepth = 1;
    // The 3 is the line shown in the message as the place where FONT was defined.
    state.styles[textStyleIndex("FONT")] = StyleMark{true, 3};
    runEndOfDocumentChecks(state);
    EXPECT_EQ(state.currentTable, nullptr);
    // Two cells in the row make a definition list; tsize is the first column's width plus 2, here
    // 3 + 2 as a single letter is raised to the least width 3. The list end stands before :edl.
    // because it was captured into the second cell, while the font reset follows the finished
    // table.
    EXPECT_EQ(ipf.text(), "\n:dl compact tsize=5.\n:dt.a:dd.:ul.\n:li.b:eul.\n:edl.\n\n.br\n"
                          ":font facename=default size=0x0.");
    EXPECT_EQ(console.text(), "INDEX.HTM (7) warning: solved missing </UL>\n"
                              "INDEX.HTM (7) warning: missing </TABLE>\n"
                              "INDEX.HTM (7) warning: missing </FONT> while <FONT> was defined at (3)\n");
}

TEST_F(TableCaptureTest, APageEndingBeforeTheFirstCellStillWritesTheTable) {
    state.setCurrentPage(PageName(state.host, "INDEX.HTM"));
    state.lineNumber = 0;
    tag(handleTable);
    tag(handleTableRow);
    state.orderedListDepth = 1;
    runEndOfDocumentChecks(state);
    EXPECT_EQ(ipf.text(), ":eol.\n") << "the list end has no cell to go into";
    // A row without cells counts as an empty table: the missing end is reported first, then the
    // error from finishing it.
    EXPECT_EQ(console.text(), "INDEX.HTM (0) warning: solved missing </OL>\n"
                              "INDEX.HTM (0) warning: missing </TABLE>\n"
                              "ERROR: Found empty table....\n");
    EXPECT_EQ(state.currentTable, nullptr);
}

} // namespace
} // namespace quillon::testing
