/*
 * Converts small in-memory pages and compares both the IPF written and the console text, for tags
 * whose own markup yields no IPF. A script is dropped together with its content up to its closing
 * tag, while SPAN, FRAMESET and APPLET lose only the tags and keep what stands between them. FRAME
 * writes nothing and reports a source it cannot read. Messages carry a line number counted from 0,
 * so skipped text has to count its line ends too.
 */
#include "messages/message_catalogue.h"
#include "page_conversion.h"
#include "tags/ignored_tags.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::convertPage;
using testing::PageConversion;

// The line number is fixed at 0, so this text fits only scripts whose tag ends on the page's first
// line.
const std::string kScriptWarning = formatted(messages::kScriptIgnored, "PAGE.HTM", 0);
const std::string kEndOfFile = formatted(messages::kSkipPassedEnd, "</SCRIPT>");

struct PageCase {
    std::string html;
    std::string ipf;
    std::string console;
};

// Both texts are compared whole, so an extra message fails a case just as a missing one does.
void expectConversions(const std::vector<PageCase>& cases) {
    for (const PageCase& c : cases) {
        const testing::ConvertedPage page = convertPage(c.html);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, c.console) << c.html;
    }
}

// The search has to cope with a false start: in "</SCRIP</SCRIPT>" the partial match breaks off at
// the second "<", which must itself count as the start of a new one.
TEST(Scripts, AreSkippedToTheFirstClosingTagWhateverPrecedesIt) {
    const std::string warning = kScriptWarning;
    expectConversions({
        {"<SCRIPT>var a;</SCRIPT>after", "after", warning},
        {"<script language=vbscript>x</script>after", "after", warning},
        {"<SCRIPT>x</Script>after", "after", warning},
        // A "<" right before the closing tag does not hide it.
        {"<SCRIPT>if (a<b</SCRIPT>after", "after", warning},
        {"<SCRIPT><<</SCRIPT>after", "after", warning},
        {"<SCRIPT></SCRIP</SCRIPT>after", "after", warning},
        // A closing tag inside a string of the script ends the skip there.
        {"<SCRIPT>s=\"</SCRIPT>\";</SCRIPT>z", "&odq.&semi.z", warning},
        // A byte 0xFF is an ordinary byte of the script.
        {"<SCRIPT>\xff</SCRIPT>a", "a", warning},
        {"<SCRIPT>1</SCRIPT><SCRIPT>2</SCRIPT>b", "b", warning + warning},
    });
}

TEST(Scripts, CountTheLineEndsTheySkip) {
    const testing::ConvertedPage page =
        convertPage("<SCRIPT>\n\n\n\n\n</SCRIPT>\n<SCRIPT\n>\n\n\n\n\n</SCRIPT>\n<SPAN>");
    EXPECT_EQ(page.console, std::string(kScriptWarning) +
                                "PAGE.HTM (7) warning: <script language=\"JavaScript\"> is ignored.\n"
                                "PAGE.HTM (13) warning: <SPAN> is ignored.\n");
    EXPECT_EQ(page.ipf, "\n");
}

TEST(Scripts, EndingInsideAScriptEndsThePage) {
    const std::string warning = kScriptWarning;
    expectConversions({
        {"a<SCRIPT>never closed", "a", warning + kEndOfFile},
        {"<SCRIPT></SCRIPT", "", warning + kEndOfFile},
        // The "<" of "a<b" cannot swallow the closing tag, but a page without one still ends.
        {"<SCRIPT>a<b", "", warning + kEndOfFile},
    });
    // The blank before the line end keeps "</SCRIPT " from matching, so the skip runs to the end
    // of the input and counts all three line ends.
    PageConversion conversion("<SCRIPT>\n\n</SCRIPT \n");
    conversion.run();
    EXPECT_EQ(conversion.state().lineNumber, 3);
    // The input stays at its end: nothing more is read.
    EXPECT_EQ(conversion.state().currentInput->get(), TextReader::kEnd);
}

// The text matches in lower case as well, and the line end skipped on the way is counted. The next
// byte read is the one after ">", so conversion can go on from there.
TEST(Scripts, SkipToTextStopsRightAfterTheText) {
    PageConversion conversion("ab\n</script>rest");
    ConversionState& state = conversion.state();
    EXPECT_TRUE(skipToText(state, kScriptEnd));
    EXPECT_EQ(state.lineNumber, 1);
    EXPECT_EQ(state.currentInput->get(), 'r');
}

// With no input there is nothing to skip, so the message about passing the end must not appear
// either.
TEST(Scripts, WithoutAnInputOnlyTheWarningIsPrinted) {
    PageConversion conversion("");
    ConversionState& state = conversion.state();
    state.currentInput.reset();
    std::string tagText = "SCRIPT";
    EXPECT_EQ(handleScript(state, tagText), 0);
    EXPECT_EQ(conversion.run().console, kScriptWarning);
}

// The tag name is compared as a whole, so ESPAN gives no SPAN warning. Closing tags add no second
// message.
TEST(IgnoredTags, WarnAndConvertTheirContent) {
    expectConversions({
        {"<SPAN CLASS=x>a</SPAN>b", "ab", "PAGE.HTM (0) warning: <SPAN> is ignored.\n"},
        {"<ESPAN>a", "a", ""},
        {"<FRAMESET COLS=2>\n</FRAMESET>", "\n", "PAGE.HTM (0) warning: FRAMES are not supported yet.\n"},
        {"\n<APPLET CODE=x>a</APPLET>", "\na",
         "PAGE.HTM (1) warning: Found <APPLET>. JAVA applets are not supported.\n"},
    });
}

// The checks go in order and a tag gets at most one message: first the source attribute, then an
// opening quote after it, then the closing one.
TEST(Frames, ReportASourceThatCannotBeRead) {
    const std::string missingSource = "PAGE.HTM (0) error: Missing SRC in <FRAME> tag\n";
    const std::string missingOpen = "PAGE.HTM (0) error: Missing open quote after SRC while reading <FRAME> tag\n";
    const std::string missingClose =
        "PAGE.HTM (0) error: Missing close quote in source def while reading <FRAME> tag\n";
    expectConversions({
        {"<FRAME SRC=\"a.htm\">", "", ""},
        {"<frame src=\"a.htm\" name=main>", "", ""},
        {"<FRAME NAME=main>", "", missingSource},
        {"<FRAME>", "", missingSource},
        {"<FRAME SRC=a.htm>", "", missingOpen},
        // Only quotes after the source attribute count.
        {"<FRAME NAME=\"top\" SRC=a.htm>", "", missingOpen},
        {"<FRAME SRC=a.htm TITLE=\"x\">", "", ""},
        {"<FRAME SRC=\"a.htm>", "", missingClose},
    });
}

} // namespace
} // namespace quillon
