// TITLE and BODY on a page held in memory, PAGE.HTM in the start directory /.
#include "tags/page_conversion.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::PageConversion;

const std::string kComment = "\n.*------------------------------------------------\n"
                             ".* Panel heading made while reading:[PAGE.HTM]\n"
                             ".* Refenced from:[INDEX.HTM]\n"
                             ".*------------------------------------------------\n";

struct HeadingCase {
    std::string html;
    bool linked; // a link from INDEX.HTM named the page, with the text "the link"
    std::string ipf;
};

TEST(PanelHeadings, WhichHeadingAPageGetsWithoutATopicMap) {
    const HeadingCase cases[] = {
        // The heading's line ends after its title; a line end of the page after it is
        // not written twice.
        {"<title>T</title>x", true, kComment + ":h1 res=100.T\nx"},
        {"<title>T</title>\nx", true, kComment + ":h1 res=100.T\nx"},
        {"<body>x", true, kComment + ":h1 res=100.the link\nx"},
        // A title is never wrapped, however long.
        {"<title>" + std::string(90, 'a') + " " + std::string(10, 'b') + "</title>x", true,
         kComment + ":h1 res=100." + std::string(90, 'a') + " " + std::string(10, 'b') + "\nx"},
        // A title without text: the page's file name.
        {"<title></title>x", true, kComment + ":h1 res=100.PAGE&per.HTM\nx"},
        // One heading per page, at whichever tag comes first; the other writes nothing
        // and a later title's text stays page text.
        {"<title>T</title><title>U</title><body>x", true, kComment + ":h1 res=100.T\nUx"},
        {"<body><title>T</title>x", true, kComment + ":h1 res=100.the link\nTx"},
        // Not named by a link: no heading, and the title's text is dropped.
        {"<title>T</title>x", false, "x"},
        {"<body>x", false, "x"},
        // Every tag ends a suppressed title.
        {"<title>a<x>b</title>c", false, "bc"},
        // Inside a suppressed title symbols and entities write nothing.
        {"<title>a:b&amp;</title>c", false, "c"},
    };
    for (const HeadingCase& c : cases) {
        PageConversion conversion(c.html);
        ConversionState& state = conversion.state();
        state.processedFiles.add(state.currentPage);
        if (c.linked) {
            ReferenceEntry& entry =
                state.referenceList.append(state.referenceList.makeEntry("", conversion.name("page.htm"), "INDEX.HTM"));
            entry.setTargetKind(TargetKind::FileTarget);
            entry.appendLinkText("the link");
        }
        const testing::ConvertedPage page = conversion.run();
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, "") << c.html;
        EXPECT_TRUE(state.processedFiles.isHeadingWritten(conversion.name("PAGE.HTM"))) << c.html;
        if (c.linked) {
            EXPECT_TRUE(state.referenceList.findFile(conversion.name("PAGE.HTM"))->handled()) << c.html;
        }
    }
}

TEST(PanelHeadings, OnlyTheFirstWholePageEntryIsMarkedHandled) {
    PageConversion conversion("<title>T</title>");
    ConversionState& state = conversion.state();
    state.processedFiles.add(state.currentPage);
    ReferenceEntry& first =
        state.referenceList.append(state.referenceList.makeEntry("", conversion.name("/page.htm"), "INDEX.HTM"));
    ReferenceEntry& second =
        state.referenceList.append(state.referenceList.makeEntry("", conversion.name("PAGE.HTM"), "B.HTM"));
    second.setNumber(first.number());
    conversion.run();
    EXPECT_TRUE(first.handled());
    EXPECT_FALSE(second.handled());
    EXPECT_TRUE(second.isUnhandledFileReference());
}

TEST(PanelHeadings, APageMissingFromTheProcessedFilesIsReportedAndStillHeaded) {
    const char* message = "ERROR: INTERNAL COMPILER ERROR DURING TITLE TAG. Could not set PAGE.HTM as handled\n";
    for (const char* html : {"<title>T</title>x", "<body>x"}) {
        PageConversion conversion(html);
        conversion.state().referenceList.append(
            conversion.state().referenceList.makeEntry("", conversion.name("PAGE.HTM"), "INDEX.HTM"));
        const testing::ConvertedPage page = conversion.run();
        EXPECT_EQ(page.console, message) << html;
        EXPECT_EQ(page.ipf.substr(0, kComment.size()), kComment) << html;
    }
}

TEST(PanelHeadings, HtmlTagsWriteNothing) {
    PageConversion conversion("<html>a</HTML>b");
    EXPECT_EQ(conversion.run().ipf, "ab");
}

} // namespace
} // namespace quillon
