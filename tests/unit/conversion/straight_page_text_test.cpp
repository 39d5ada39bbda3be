// Page text written in one piece while the writer takes it straight: the book, the
// count of text bytes and the writer's memory of a line end are what writing its
// pieces one by one through writeIpf gives.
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

// What the two ways of writing are compared by, taken from a Writer once its text is written.
struct Written {
    std::string book;
    std::uint64_t textBytes;
    // Whether the last character remembered is a line end. The character itself is not compared,
    // so the two ways may remember different ones as long as they agree on this.
    bool afterLineEnd;
};

// The state a Writer starts from, since what was written before decides whether a line end at the
// start of the text is kept.
struct Setting {
    char lastLead; // the writer's memory before the text
    bool keepsLines;
};

// A conversion state that writes into a string. The state is built from files and console and is
// given the address of ipf, so it is declared after them and the Writer must not be moved while in
// use.
class Writer {
  public:
    explicit Writer(Setting setting) {
        state.output = &ipf;
        state.lastLeadChar = setting.lastLead;
        if (setting.keepsLines) state.preformattedDepth = 1;
    }
    Written written() const { return {ipf.text(), state.textBytesWritten, state.lastLeadChar == '\n'}; }

    StringSink ipf;
    StringConsole console;
    FileSystem files{"/"};
    ConversionState state{files, console};
};

// A line end is the piece "\n"; every other piece holds none.
Written onePieceAtATime(Setting setting, const std::vector<std::string>& pieces) {
    // The yardstick: each piece passes through writeIpf by itself, with the state carried on from
    // one to the next.
    Writer writer(setting);
    for (const std::string& piece : pieces)
        writeIpf(writer.state, piece, false);
    return writer.written();
}

Written gathered(Setting setting, const std::vector<std::string>& pieces) {
    Writer writer(setting);
    // The straight way may be taken only when this holds, so a setting that rules it out fails
    // here and not as a puzzling difference in the text.
    EXPECT_TRUE(writesPageTextStraight(writer.state));
    // The storage starts with old text on purpose. It must not reach the book, which the case
    // without pieces shows best: its book is empty.
    std::string storage = "left from before";
    StraightPageText text(writer.state, storage);
    for (const std::string& piece : pieces) {
        // The three ways to append are each used: a line end has a call of its own, a single
        // character goes to the overload for one, and longer pieces go as text.
        if (piece == "\n") {
            text.appendLineEnd();
        } else if (piece.size() == 1) {
            text.append(piece.front());
        } else {
            text.append(piece);
        }
    }
    writeStraightPageText(writer.state, text);
    return writer.written();
}

// Line ends in a row shrink to one, so "a\n\n\nb\n" becomes "a\nb\n", but blanks between them
// count as text: "\n  \n\n" gives "\n  \n".
TEST(StraightPageText, WritesWhatItsPiecesWrittenOneByOneWrite) {
    struct Case {
        std::vector<std::string> pieces;
        std::string book; // with nothing written before and lines not kept
    } cases[] = {
        {{"one", "\n", "two"}, "one\ntwo"},
        {{"a", "\n", "\n", "\n", "b", "\n"}, "a\nb\n"},
        {{"\n", "\n", "x"}, "\nx"},
        {{"&lbrk.", " ", "x", "        ", "\n", "y"}, "&lbrk. x        \ny"},
        {{"\n"}, "\n"},
        {{"\n", "  ", "\n", "\n"}, "\n  \n"},
        {{"text"}, "text"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // The spelled-out book is checked for one setting only. It keeps the comparison below from
        // passing when both ways go wrong alike.
        EXPECT_EQ(gathered({0, false}, c.pieces).book, c.book);
        for (const char lastLead : {'\0', '\n', 'x', ':'}) {
            for (const bool keepsLines : {false, true}) {
                const Written expected = onePieceAtATime({lastLead, keepsLines}, c.pieces);
                const Written got = gathered({lastLead, keepsLines}, c.pieces);
                // The character is printed as a number, since a NUL or a line end would not show
                // in the message.
                EXPECT_EQ(got.book, expected.book) << "after " << int{lastLead} << ", lines kept " << keepsLines;
                EXPECT_EQ(got.textBytes, expected.textBytes);
                EXPECT_EQ(got.afterLineEnd, expected.afterLineEnd);
            }
        }
    }
}

// Each condition is set, checked and taken back before the next, so that a refusal has one cause.
// Only preformattedDepth stays at 1, which is harmless as it doesn't stop the straight way.
TEST(StraightPageText, OnlyPlainPageTextGoesStraight) {
    Writer writer({0, false});
    ConversionState& state = writer.state;
    EXPECT_TRUE(writesPageTextStraight(state));
    state.preformattedDepth = 1;
    EXPECT_TRUE(writesPageTextStraight(state)) << "text kept as written goes straight too";

    state.currentTable = std::make_unique<TableBuilder>();
    EXPECT_FALSE(writesPageTextStraight(state)) << "a table collects its text";
    state.currentTable.reset();

    ReferenceEntry entry("", "B.HTM", "A.HTM");
    state.linkOpen = true;
    // The state is given the address of a local entry. Clearing it below also shows that an open
    // link alone is no obstacle: it takes an entry to capture the text.
    state.currentLinkEntry = &entry;
    EXPECT_FALSE(writesPageTextStraight(state)) << "an open link captures its text";
    state.currentLinkEntry = nullptr;
    EXPECT_TRUE(writesPageTextStraight(state)) << "a link whose text is not kept";
    state.linkOpen = false;

    state.docHeadingPending = true;
    EXPECT_FALSE(writesPageTextStraight(state)) << "the start page's heading waits for its first text";
    state.docHeadingPending = false;

    state.openHeading.form = OpenHeading::Form::Section;
    EXPECT_FALSE(writesPageTextStraight(state)) << "a section heading collects its title";
    state.openHeading.form = OpenHeading::Form::Font;
    EXPECT_TRUE(writesPageTextStraight(state));

    state.chromeTag = "nav";
    EXPECT_FALSE(writesPageTextStraight(state)) << "page chrome is not written";
}

} // namespace
} // namespace quillon
