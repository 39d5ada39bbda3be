#include "tags/section_panels.h"

#include "tags/page_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

struct LevelCase {
    int pageLevel, firstRank, rank, lastPanelLevel, expected;
};

// Below the page by the rank's distance from the page's first heading, at least one
// below the page, at most one below the panel before, never past 6.
TEST(SectionPanels, SectionLevels) {
    const LevelCase cases[] = {
        {1, 1, 2, 1, 2}, // H2 after a page's H1
        {1, 1, 3, 2, 3}, // H3 after that H2
        {1, 1, 4, 2, 3}, // a rank skipped: one below the panel before
        {1, 2, 2, 1, 2}, // as high as the first heading: still below the page
        {1, 2, 1, 3, 2}, // above the first heading: still below the page
        {1, 2, 3, 2, 2}, // DocBook's sect2 under a chapter's H2
        {3, 1, 2, 3, 4}, // a page at level 3 of a topic map
        {5, 1, 6, 6, 6}, // never past 6
        {6, 1, 2, 6, 6},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(sectionLevel(c.pageLevel, c.firstRank, c.rank, c.lastPanelLevel), c.expected)
            << c.pageLevel << " " << c.firstRank << " " << c.rank << " " << c.lastPanelLevel;
}

const std::string kH1 = ":font facename=Helv size=24x24.\n.br\nA\n.br\n:font facename=Helv size=0x0.";

TEST(SectionPanels, LaterHeadingsStartPanelsTitledWithTheirTextAndHeadingsInListsAreBold) {
    const struct {
        const char* html;
        std::string ipf;
    } cases[] = {
        {"<h1>A</h1>x<h2>B</h2>y", kH1 + "x\n:h2 res=100.B\ny"},
        {"<h1>A</h1><h2>  B\n<a href=\"#q\">l&amp;nk</a> <b>c</b>\n</h2>", kH1 + "\n:h2 res=100.B l&amp.nk c\n"},
        {"<h1>A</h1><h3></h3>", kH1 + "\n:h2 res=100.PAGE&per.HTM\n"},
        {"<h1>A</h1><h2>B<h3>C</h3>", kH1 + "\n:h2 res=100.B\n:h3 res=101.C\n"},
        {"<h1>A</h1><ul><li><h2>B</h2></ul>", kH1 + ":ul compact.\n:li.\n.br\n:hp2.B:ehp2.\n.br\n:eul.\n"},
        {"<h2>A</h2><h2>B", ":font facename=Helv size=18x18.\n.br\nA\n.br\n:font facename=Helv size=0x0.\n"
                            ":h2 res=100.B\n"},
    };
    for (const auto& c : cases) {
        testing::PageConversion conversion(c.html);
        conversion.state().modern = true;
        conversion.run();
        closeHeadingAtPageEnd(conversion.state());
        EXPECT_EQ(conversion.written().ipf, c.ipf) << c.html;
    }
}

TEST(SectionPanels, ATitleTooLongForTheContentsIsCutAtABlankAndWrittenInFull) {
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "word" + std::to_string(i) + " ";
    words.pop_back();
    const std::string page = testing::convertModernPage("<h1>A</h1><h2>" + words + "</h2>").ipf;
    const std::size_t heading = page.find(":h2 res=100.");
    ASSERT_NE(heading, std::string::npos) << page;
    const std::size_t titleEnd = page.find('\n', heading);
    const std::string title = page.substr(heading + 12, titleEnd - heading - 12);
    EXPECT_LE(title.size(), kSectionTitleLimit);
    EXPECT_EQ(words.substr(0, title.size() + 1), title + " ") << "cut at a blank";
    EXPECT_EQ(page.substr(titleEnd + 1), words + "\n") << "the whole text in the panel";
}

// A heading whose closing tag never comes is written once its text outgrows what a
// title collects; the text goes on in its panel, none of it lost.
TEST(SectionPanels, AHeadingLeftOpenEndsWhenItsTextOutgrowsATitle) {
    std::string words;
    for (int i = 0; i < 400; ++i)
        words += "w" + std::to_string(i) + " ";
    const std::string page = testing::convertModernPage("<h1>A</h1><h2>" + words + "<p>after").ipf;
    const std::size_t heading = page.find(":h2 res=100.w0 w1 ");
    ASSERT_NE(heading, std::string::npos) << page;
    std::string text = page.substr(page.find('\n', heading) + 1);
    for (char& c : text)
        if (c == '\n') c = ' ';
    EXPECT_NE(text.find("w0 w1 w2 "), std::string::npos);
    EXPECT_NE(text.find("w398 w399"), std::string::npos);
    EXPECT_NE(text.find(":p.after"), std::string::npos) << "the page goes on in the section's panel";
    EXPECT_LT(page.find('\n', heading) - heading, kSectionTitleLimit + 20) << "the title itself is cut";
}

// The anchors met since the panel before last wrote text, those on the heading and
// inside it, and those before the section's first text are the section's.
TEST(SectionPanels, AnchorsAroundTheHeadingLandInTheSection) {
    testing::PageConversion conversion(
        "<h1>A</h1><a name=n0></a>x<a name=n1></a><div id=n2><h2 id=n3>B<a id=n4></a></h2><p id=n5>text");
    ConversionState& state = conversion.state();
    state.modern = true;
    state.lastPanel = PanelRef::numbered(5);
    conversion.run();
    const auto panelOf = [&](const char* name) {
        const ReferenceEntry* anchor = state.referenceList.findAnchorInFile(name, state.currentPage);
        return anchor == nullptr ? std::string("none") : state.anchorPanels.at(anchor->number()).attribute();
    };
    EXPECT_EQ(panelOf("n0"), "res=5");
    const std::string section = panelOf("n3");
    EXPECT_NE(section, "res=5");
    EXPECT_NE(conversion.written().ipf.find(":h2 " + section + ".B\n"), std::string::npos) << conversion.written().ipf;
    for (const char* name : {"n1", "n2", "n4", "n5"})
        EXPECT_EQ(panelOf(name), section) << name;
}

} // namespace
} // namespace quillon
