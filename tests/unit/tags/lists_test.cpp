#include "page_conversion.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::PageConversion;

struct ListCase {
    const char* html;
    const char* ipf;
    std::uint32_t unorderedDepth;
    std::uint32_t orderedDepth;
};

TEST(Lists, CountLevelsPerKindAndWriteCompactLists) {
    const ListCase cases[] = {
        {"<UL><LI>a<LI>b</UL>", ":ul compact.\n:li.a:li.b:eul.\n", 0, 0},
        {"<UL COMPACT>", ":ul compact.\n", 1, 0},
        {"<ul>", ":ul compact.\n", 1, 0},
        {"<OL TYPE=a START=3>", ":ol compact.\n", 0, 1},
        {"</UL></OL>", "", 0, 0},
        {"<UL><OL></UL></OL>", ":ul compact.\n:ol compact.\n:eul.\n:eol.\n", 0, 0},
        {"<UL></OL>", ":ul compact.\n", 1, 0},
        {"<UL><UL></UL>", ":ul compact.\n:ul compact.\n:eul.\n", 1, 0},
        // A closing MENU tag has no row: only /UL or the page's end closes a MENU.
        {"<MENU><LI>x</MENU>", ":ul compact.\n:li.x", 1, 0},
        {"<MENU><LI>x</MENU></UL>", ":ul compact.\n:li.x:eul.\n", 0, 0},
        {"<LI>x</LI>", ":li.x", 0, 0},
        {"<LH>y<OL><LH>z", ":dthd.y:ol compact.\n:dthd.z", 0, 1},
    };
    for (const ListCase& c : cases) {
        PageConversion conversion(c.html);
        EXPECT_EQ(conversion.run().ipf, c.ipf) << c.html;
        EXPECT_EQ(conversion.state().unorderedListDepth, c.unorderedDepth) << c.html;
        EXPECT_EQ(conversion.state().orderedListDepth, c.orderedDepth) << c.html;
    }
}

TEST(Lists, AreWrittenTheSameWhileATableIsCollected) {
    PageConversion conversion("<UL><LI>a</UL><DL><DT>t<DD>d</DL>", true);
    EXPECT_EQ(conversion.run().ipf, ":ul compact.\n:li.a:eul.\n:dl compact.\n:dthd.\nt:ddhd.\nd:edl.\n");
}

struct DefinitionCase {
    const char* html;
    const char* ipf;
    bool open;
    DefinitionListState state;
};

// Each state of an open definition list met by DT and by DD, and the ways a list is
// closed or refused.
TEST(DefinitionLists, StepThroughTheirStatesAsTheStateTableGives) {
    using S = DefinitionListState;
    const DefinitionCase cases[] = {
        {"<DL>", ":dl compact.\n", true, S::Start},
        // Start: DT makes the term heading, DD an empty term before a description.
        {"<DL><DT>a", ":dl compact.\n:dthd.\na", true, S::HeadingTerm},
        {"<DL><DD>x</DL>", ":dl compact.\n:dt.\n:dd.x:edl.\n", false, S::Description},
        // HeadingTerm: a second DT joins the heading term; DD makes the description heading.
        {"<DL><DT>a<DT>b<DD>c", ":dl compact.\n:dthd.\nab:dd.\nc", true, S::Description},
        {"<DL><DT>a<DD>b", ":dl compact.\n:dthd.\na:ddhd.\nb", true, S::HeadingDescription},
        // HeadingDescription: DT starts a term, a second DD joins the heading description.
        {"<DL><DT>a<DD>b<DT>c<DD>d</DL>", ":dl compact.\n:dthd.\na:ddhd.\nb:dt.\nc:dd.\nd:edl.\n", false,
         S::Description},
        {"<DL><DT>a<DD>b<DD>c</DL>", ":dl compact.\n:dthd.\na:ddhd.\nbc:edl.\n", false, S::Description},
        // Term: the owed description comes before the next term, or at the list's end.
        {"<DL><DT>a<DD>b<DT>c<DT>e", ":dl compact.\n:dthd.\na:ddhd.\nb:dt.\nc:dd.\n:dt.e", true, S::Term},
        {"<DL><DT>a<DD>b<DT>c</DL>", ":dl compact.\n:dthd.\na:ddhd.\nb:dt.\nc:dd.\n:edl.\n", false, S::Term},
        // Description: DT starts a term, DD gets an empty term in front of it.
        {"<DL><DD>a<DT>b</DL>", ":dl compact.\n:dt.\n:dd.a:dt.\nb:dd.\n:edl.\n", false, S::Term},
        {"<DL><DD>a<DD>b</DL>", ":dl compact.\n:dt.\n:dd.a:dt.\n:dd.b:edl.\n", false, S::Description},
        // Outside a definition list DT, DD and /DL do nothing.
        {"<DT>a<DD>b</DL>", "ab", false, S::None},
        {"<DL></DL><DT>a<DD>b</DL>", ":dl compact.\n:edl.\nab", false, S::Start},
        // Definition lists do not nest: the inner /DL closes the one list.
        {"<DL><DT>a<DL><DT>b</DL><DT>c<DD>d</DL>", ":dl compact.\n:dthd.\nab:dd.\n:edl.\ncd", false, S::Term},
        // Attributes and letter case do not matter; the closing DT and DD do nothing.
        {"<dl compact><dt>a</dt><dd>b</dd>", ":dl compact.\n:dthd.\na:ddhd.\nb", true, S::HeadingDescription},
    };
    for (const DefinitionCase& c : cases) {
        PageConversion conversion(c.html);
        EXPECT_EQ(conversion.run().ipf, c.ipf) << c.html;
        EXPECT_EQ(conversion.state().definitionListOpen, c.open) << c.html;
        EXPECT_EQ(conversion.state().definitionListState, c.state) << c.html;
    }
}

TEST(Lists, ReportNothing) {
    EXPECT_EQ(testing::convertPage("</UL></OL><DT><DD></DL><DL><DL><UL><MENU><OL><LI><LH>").console, "");
}

} // namespace
} // namespace quillon
