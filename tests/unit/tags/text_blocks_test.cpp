#include "tags/text_blocks.h"

#include "page_conversion.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::convertPage;
using testing::PageConversion;

struct BlockCase {
    const char* html;
    const char* ipf;
};

void expectIpf(std::initializer_list<BlockCase> cases, bool tableSet = false) {
    for (const BlockCase& c : cases) {
        const testing::ConvertedPage page = convertPage(c.html, tableSet);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, "") << c.html;
    }
}

TEST(TextBlocks, WriteTheirFixedTexts) {
    expectIpf({
        {"<H1>a</H1>", ":font facename=Helv size=24x24.\n.br\na\n.br\n:font facename=Helv size=0x0."},
        {"<H2>a</H2>", ":font facename=Helv size=18x18.\n.br\na\n.br\n:font facename=Helv size=0x0."},
        {"x<H3>a</H3>", "x\n.br\n:hp2.a:ehp2.\n.br\n"},
        {"a<BR>b", "a\n.br\nb"},
        {"a<CENTER>b</CENTER>", "a\n.ce b"},
        {"<P>a</P>", ":p.a"},
        {"<PRE>a</PRE>", ":lines.\n:font facename=Courier size=13x8.\na:font facename=default size=0x0.\n:elines."},
        {"<HR>", ":lines.\n:font facename=Courier size=13x8.\n:font facename=default size=0x0.\n:elines.\n"},
        {"<hr size=2 noshade>",
         ":lines.\n:font facename=Courier size=13x8.\n:font facename=default size=0x0.\n:elines.\n"},
    });
}

// Texts that begin with a line end and are written as document text are dropped
// right after a line end; those written as markup never are.
TEST(TextBlocks, LineEndsAfterALineEndAreDroppedOnlyForDocumentText) {
    expectIpf({
        {"a\n<CENTER>b", "a\nb"},
        {"a<BR><CENTER>b", "a\n.br\nb"},
        {"a\n<H3>b", "a\n:hp2.b"},
        {"<H3>a\n</H3>", "\n.br\n:hp2.a\n:ehp2.\n.br\n"},
        {"<H3>a</H3><H3>b", "\n.br\n:hp2.a:ehp2.\n.br\n:hp2.b"},
        {"<H2>a\n</H2>", ":font facename=Helv size=18x18.\n.br\na\n:font facename=Helv size=0x0."},
        {"a\n<BR>b", "a\n\n.br\nb"},
        {"a<BR><BR>b", "a\n.br\n\n.br\nb"},
        {"<H1>a\n</H1>", ":font facename=Helv size=24x24.\n.br\na\n\n.br\n:font facename=Helv size=0x0."},
        // Inside PRE an empty line is lost like anywhere else.
        {"<PRE>a\n\nb</PRE>",
         ":lines.\n:font facename=Courier size=13x8.\na\nb:font facename=default size=0x0.\n:elines."},
    });
}

// A "/" after the name and a tab or line end before the attributes end the name.
TEST(TextBlocks, BreakTagsInTheirOtherSpellings) {
    expectIpf({
        {"a<BR/>b", "a\n.br\nb"},
        {"a<br />b", "a\n.br\nb"},
        {"a<BR\tCLEAR=ALL>b", "a\n.br\nb"},
        {"a<BR\nCLEAR=ALL>b", "a\n.br\nb"},
        {"a<BR CLEAR=ALL>b", "a\n.br\nb"},
    });
}

TEST(TextBlocks, InsideTablesBreaksAndThirdHeadingsAndParagraphMarksAreSkipped) {
    expectIpf(
        {
            {"a<BR>b", "ab"},
            {"<H3>a</H3>", "a"},
            {"<P>a", "a"},
            {"<H1>a</H1>", ":font facename=Helv size=24x24.\n.br\na\n.br\n:font facename=Helv size=0x0."},
            {"<H2>a</H2>", ":font facename=Helv size=18x18.\n.br\na\n.br\n:font facename=Helv size=0x0."},
            {"\n<CENTER>a", "\n\n.ce a"},
            {"<PRE>a</PRE>", ":lines.\n:font facename=Courier size=13x8.\na:font facename=default size=0x0.\n:elines."},
            {"<HR>", ":lines.\n:font facename=Courier size=13x8.\n:font facename=default size=0x0.\n:elines.\n"},
        },
        true);
}

// P closes an open link as /A does, so the paragraph mark is not part of the link.
TEST(TextBlocks, ParagraphClosesAnOpenLinkFirst) {
    struct Case {
        const char* html;
        bool tableSet;
        bool suppressed;
        const char* ipf;
    } cases[] = {
        {"<P>x", false, false, ":elink.:p.x"},
        {"<P>\nx", false, false, ":elink.:p.\n\n.br\nx"},
        {"<P>x", true, false, ":elink.x"},
        {"<P>x", false, true, ":p.x"},
    };
    for (const Case& c : cases) {
        PageConversion conversion(c.html, c.tableSet);
        ConversionState& state = conversion.state();
        state.linkOpen = !c.suppressed;
        state.linkSuppressed = c.suppressed;
        EXPECT_EQ(conversion.run().ipf, c.ipf) << c.html;
        EXPECT_FALSE(state.linkOpen);
        // A suppressed anchor has no link to close; P leaves it alone.
        EXPECT_EQ(state.linkSuppressed, c.suppressed);
        EXPECT_EQ(state.currentLinkEntry, nullptr);
    }
}

const std::string kPreOpening = ":lines.\n:font facename=Courier size=13x8.\n";
const std::string kPreClosing = ":font facename=default size=0x0.\n:elines.";

// The modern PRE writes what PRE writes; while one is open every line end is kept and
// no line is wrapped, in a table too.
TEST(TextBlocks, ModernPreformattedTextKeepsItsLines) {
    const std::string words(20, 'w');
    const std::string longLine = words + " " + words + " " + words + " " + words + " " + words;
    struct Case {
        std::string html;
        bool tableSet;
        std::string ipf;
    } cases[] = {
        {"<PRE>\na\n\n\nb\n</PRE>\n\nc", false, kPreOpening + "\na\n\n\nb\n" + kPreClosing + "\nc"},
        // After the PRE a long line wraps again.
        {"<PRE>" + longLine + "</PRE>\n" + longLine, false,
         kPreOpening + longLine + kPreClosing + "\n" + longLine.substr(0, 84) + "\n" + longLine.substr(84)},
        {"<PRE>" + longLine + "\n\n</PRE>", true, kPreOpening + longLine + "\n\n" + kPreClosing},
        // A nested PRE ends with its own /PRE; the outer one still keeps its lines.
        {"<PRE><PRE>a</PRE>\n\nb</PRE>\n\nc", false,
         kPreOpening + kPreOpening + "a" + kPreClosing + "\n\nb" + kPreClosing + "\nc"},
        // A /PRE without its PRE writes its texts and opens nothing.
        {"</PRE>a\n\nb", false, kPreClosing + "a\nb"},
    };
    for (const Case& c : cases) {
        const testing::ConvertedPage page = testing::convertModernPage(c.html, c.tableSet);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, "") << c.html;
    }
}

TEST(TextBlocks, ThePageEndClosesEveryModernPreformattedBlock) {
    PageConversion conversion("<PRE>a<PRE>b");
    ConversionState& state = conversion.state();
    state.modern = true;
    conversion.run();
    EXPECT_TRUE(state.keepsLinesAsWritten());
    closePreformattedAtPageEnd(state);
    EXPECT_FALSE(state.keepsLinesAsWritten()) << "the next page is read as usual";
    closePreformattedAtPageEnd(state);
    EXPECT_EQ(conversion.written().ipf, kPreOpening + "a" + kPreOpening + "b" + kPreClosing + kPreClosing);
}

// A page's first heading is written in its rank's heading font, the smaller ones
// too; in a table it is bold text, and a closing tag with no heading open writes
// nothing.
TEST(TextBlocks, ModernFirstHeadingInItsFontAndInTablesBold) {
    const std::string end = "\n.br\n:font facename=Helv size=0x0.";
    EXPECT_EQ(testing::convertModernPage("<H4>a\n</H4>\n", false).ipf,
              ":font facename=Helv size=14x14.\n.br\na\n" + end + "\n");
    EXPECT_EQ(testing::convertModernPage("</H5><H6>a</H6>", false).ipf,
              ":font facename=Helv size=10x10.\n.br\na" + end);
    EXPECT_EQ(testing::convertModernPage("<H4>a\n</H4>\n", true).ipf, ":hp2.a\n:ehp2.\n");
    EXPECT_EQ(testing::convertModernPage("</H5><H6>a</H6>", true).ipf, ":hp2.a:ehp2.");
}

} // namespace
} // namespace quillon
