// The modern reading's lists where a book cannot show them: whether a list is open,
// the tags that act only inside the right list, and the state a page leaves behind.
#include "tags/nested_lists.h"

#include "messages/message_catalogue.h"
#include "page_conversion.h"
#include "reading/end_of_document.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

using testing::convertModernPage;
using testing::convertPage;
using testing::PageConversion;

TEST(NestedLists, InsideListHoldsWhileAnyListIsOpenInEitherReading) {
    struct Case {
        const char* html;
        bool plain;
        bool modern;
    } cases[] = {
        {"", false, false},
        {"<LI>x<DT>y<DD>z", false, false},
        {"<UL>", true, true},
        {"<ol><li>x", true, true},
        {"<DL><DT>t", true, true},
        {"<MENU>", true, true},
        {"<UL></UL><OL></OL><DL></DL>", false, false},
        // A closing tag of another kind closes nothing.
        {"<UL></OL></DL>", true, true},
        // Only the modern reading nests definition lists: the plain one ignores the
        // inner DL, and its /DL closes the one list.
        {"<DL><DD><DL></DL>", false, true},
        // /MENU closes a MENU only in the modern reading.
        {"<MENU></MENU>", true, false},
        // The modern /UL closes the OL opened inside its list too.
        {"<UL><OL></UL>", true, false},
    };
    for (const Case& c : cases) {
        PageConversion plain(c.html);
        plain.run();
        EXPECT_EQ(plain.state().insideList(), c.plain) << c.html;
        PageConversion modern(c.html);
        modern.state().modern = true;
        modern.run();
        EXPECT_EQ(modern.state().insideList(), c.modern) << c.html;
    }
}

// DT and DD act only on a definition list that is the innermost list, LI and LH only
// on an unordered or ordered one, and a paragraph is a list part only there.
TEST(NestedLists, TagsActOnlyInsideTheListTheyBelongTo) {
    struct Case {
        const char* html;
        const char* ipf;
    } cases[] = {
        {"<DT>a<DD>b", "ab"},
        {"<UL><LI>a<DT>b<DD>c</UL>", ":ul compact.\n:li.abc:eul.\n"},
        {"<DL><DT>a<DD><OL><LI>b<DD>c</OL>", ":dl compact.\n:dt.\na:dd.\n:ol compact.\n:li.bc:eol.\n"},
        {"<LH>h", "h"},
        {"<LI>a", "a"},
        {"<DL><DT>t<LI>a</DL>", ":dl compact.\n:dt.\nta:dd.\n:edl.\n"},
        {"<OL><LI>a<DL><LI>b</DL><LI>c</OL>", ":ol compact.\n:li.a:dl compact.\nb:edl.\n:li.c:eol.\n"},
        {"<DL><LH>h</DL>", ":dl compact.\nh:edl.\n"},
        {"<OL><LH>h</OL>", ":ol compact.\n:lp.h:eol.\n"},
        {"<P>a<DL><DD><P>b</DL>", ":p.a:dl compact.\n:dt.\n:dd.\n:p.b:edl.\n"},
        {"<UL><P>a<LI>b<DL><DD>c</DL><P>d</UL><P>e",
         ":ul compact.\n:lp.a:li.b:dl compact.\n:dt.\n:dd.\nc:edl.\n:lp.d:eul.\n:p.e"},
    };
    for (const Case& c : cases) {
        const testing::ConvertedPage page = convertModernPage(c.html);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, "") << c.html;
    }
    EXPECT_EQ(convertPage("<UL><P>a</UL>").ipf, ":ul compact.\n:p.a:eul.\n") << "the plain reading keeps its paragraph";
}

TEST(NestedLists, ThePageEndLeavesNoListOpenForTheNextPage) {
    PageConversion conversion("<UL><LI>a<DL><DT>t");
    conversion.state().modern = true;
    conversion.run();
    runEndOfDocumentChecks(conversion.state());
    EXPECT_EQ(conversion.written().ipf, ":ul compact.\n:li.a:dl compact.\n:dt.\nt:dd.\n:edl.\n:eul.\n");
    EXPECT_EQ(conversion.written().console, formatted(messages::kMissingDlSolved, "PAGE.HTM", 0) +
                                                formatted(messages::kMissingUlSolved, "PAGE.HTM", 0));
    EXPECT_FALSE(conversion.state().insideList());
    // A second page end finds nothing left to close.
    runEndOfDocumentChecks(conversion.state());
    EXPECT_EQ(conversion.written().ipf, ":ul compact.\n:li.a:dl compact.\n:dt.\nt:dd.\n:edl.\n:eul.\n");
}

} // namespace
} // namespace quillon
