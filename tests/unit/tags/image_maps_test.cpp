/*
 * Checks how image map tags turn into IPF links, from the splitting of an HREF value up to the
 * text and references a whole page yields. One test calls parseAreaHref on a state it builds
 * itself; the others run a small page through PageConversion and compare the IPF text, the console
 * text or the reference list left in the state. The AREA tags stand without a MAP around them, so
 * their links do not depend on one. Reference numbers start at 100 in each new conversion and grow
 * within it, which is why the table tests build a fresh conversion for every row.
 */
#include "tags/image_maps.h"

#include "host/console.h"
#include "host/file_system.h"
#include "tags/page_conversion.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::PageConversion;

// One HREF text and what parsing it must give. The two parts count only when ok is true; the
// console text is compared for every row.
struct HrefCase {
    const char* hrefText; // from the attribute's name on, in upper case as AREA gives it
    bool ok;
    const char* filePart;
    const char* anchorPart;
    const char* console;
};

TEST(ParseAreaHref, SplitsTheValueAtItsNumberSign) {
    // An unclosed quote has two outcomes. Without a number sign the value is accepted although an
    // error is printed; with one, as in "B.HTM#X", it is refused and the message shows only the
    // piece before the sign.
    const HrefCase cases[] = {
        {"HREF=\"B.HTM\"", true, "B.HTM", "", ""},
        {"HREF=\"B.HTM\" ALT=\"X\"", true, "B.HTM", "", ""},
        {"HREF=\"B.HTM#PART\"", true, "B.HTM", "PART", ""},
        {"HREF=\"#TOP\"", true, "", "TOP", ""},
        {"HREF = \"SUB/C.HTM\"", true, "SUB/C.HTM", "", ""},
        {"HREF='B.HTM#PART' ALT=\"X\"", true, "B.HTM", "PART", ""},
        {"HREF=B.HTM#PART ALT=X", true, "B.HTM", "PART", ""},
        {"HREF=B.HTM", true, "B.HTM", "", ""},
        // A number sign in a later attribute is not the value's.
        {"HREF=\"B.HTM\" ALT=\"#X\"", true, "B.HTM", "", ""},
        // No closing quote and no number sign: the rest of the tag, as a link's HREF takes it.
        {"HREF=\"B.HTM", true, "B.HTM", "", "INTERNAL ERROR: Closing string failed\n"},
        {"HREF='B.HTM", true, "B.HTM", "", "INTERNAL ERROR: Closing string failed\n"},
        {"HREF=\"\"", false, "", "", "PAGE.HTM (3) warning: HREF reference string is empty\n"},
        {"HREF=\"B.HTM#X", false, "", "", "ERROR: HREF [B.HTM] string not closed with \" \n"},
        {"HREF='B.HTM#X", false, "", "", "ERROR: HREF [B.HTM] string not closed with \" \n"},
        {"HREF", false, "", "", "ERROR: HREF string does not start with \" or #\n"},
    };
    for (const HrefCase& c : cases) {
        FileSystem files("/");
        StringConsole console;
        ConversionState state(files, console);
        // The page name and the line number below supply the "PAGE.HTM (3)" in front of the
        // warning about an empty reference.
        state.setCurrentPage(PageName(state.host, "PAGE.HTM"));
        state.lineNumber = 3;
        AreaHref parts;
        // A wrong result ends the whole test here, so the rows after it are not run.
        ASSERT_EQ(parseAreaHref(state, c.hrefText, parts), c.ok) << c.hrefText;
        if (c.ok) {
            EXPECT_EQ(parts.filePart, c.filePart) << c.hrefText;
            EXPECT_EQ(parts.anchorPart, c.anchorPart) << c.hrefText;
        }
        EXPECT_EQ(console.text(), c.console) << c.hrefText;
    }
}

struct CoordsCase {
    const char* coords;
    const char* link; // the values after "res=100 ", none when the area is refused
};

// The blank before the tag keeps the link, which begins with a line end, from
// being dropped as a repeated line end.
TEST(Area, WritesTheRectangleOfTheCoordsValueAsThePageGivesIt) {
    // The sizes are differences of corners: "10,20,110,70" gives cx = 110 - 10 = 100 and cy = 70 -
    // 20 = 50. Corners in reverse order are not swapped, so "50,50,20,10" keeps cx=-30 and cy=-40.
    // Three numbers are a centre and a radius: "60,40,10" starts at 60 - 10 = 50 and 40 - 10 = 30
    // and is 20 wide and high. Text without a leading number counts as 0, and fewer than three
    // numbers are refused.
    const CoordsCase cases[] = {
        {"10,20,110,70", "x=10 y=20 cx=100 cy=50"},
        {" 10, 20 ,110 , 70", "x=10 y=20 cx=100 cy=50"},
        {"-5,+3,5,3", "x=-5 y=3 cx=10 cy=0"},
        {"50,50,20,10", "x=50 y=50 cx=-30 cy=-40"},
        {"a,b,c,d", "x=0 y=0 cx=0 cy=0"},
        {"7px,8,9,10", "x=7 y=8 cx=2 cy=2"},
        // A polygon: its first four numbers, the fourth up to the closing quote.
        {"1,2,30,40,5,60", "x=1 y=2 cx=29 cy=38"},
        // A circle: its bounding rectangle.
        {"60,40,10", "x=50 y=30 cx=20 cy=20"},
        {"5,5,10", "x=-5 y=-5 cx=20 cy=20"},
        // Beyond the range of the coordinates: the largest value.
        {"99999999999,0,0,0", "x=2147483647 y=0 cx=-2147483647 cy=0"},
        {"1,2", nullptr},
        {"7", nullptr},
        {"", nullptr},
    };
    for (const CoordsCase& c : cases) {
        PageConversion conversion(std::string(" <AREA COORDS=\"") + c.coords + "\" HREF=\"b.htm\">");
        const auto result = conversion.run();
        if (c.link != nullptr) {
            EXPECT_EQ(result.ipf, std::string(" \n:link reftype=hd res=100 ") + c.link + ".\n") << c.coords;
            EXPECT_EQ(result.console, "") << c.coords;
            // An accepted area uses up exactly one number, 100.
            EXPECT_EQ(conversion.state().referenceList.nextNumber(), 101) << c.coords;
        } else {
            // A refused area leaves only the blank before the tag, takes no number and makes no
            // link entry, so the next link would still get 100.
            EXPECT_EQ(result.ipf, " ") << c.coords;
            EXPECT_EQ(result.console, "ERROR: AREA tag COORDS not understood\n") << c.coords;
            EXPECT_EQ(conversion.state().referenceList.nextNumber(), 100) << c.coords;
            EXPECT_EQ(conversion.state().currentLinkEntry, nullptr) << c.coords;
        }
    }
}

// All three areas share one page, so the numbers run on from 100 to 101. The last has two
// coordinates and is refused without disturbing the links before it.
TEST(Area, CoordsAndHrefInAnyQuoting) {
    PageConversion conversion(" <AREA COORDS=1,2,3,4 HREF=b.htm> <area coords='0,0,5,5' href='c.htm' alt=\"#x\">"
                              " <AREA COORDS=1,2 HREF=\"b.htm\">");
    const auto result = conversion.run();
    EXPECT_EQ(result.ipf, " \n:link reftype=hd res=100 x=1 y=2 cx=2 cy=2.\n \n:link reftype=hd res=101 x=0 y=0 "
                          "cx=5 cy=5.\n ");
    EXPECT_EQ(result.console, "ERROR: AREA tag COORDS not understood\n");
}

// The scheme picks between a launch link, a warning and silence, but a launch link still needs
// valid coordinates: "0,0" is reported as for a page link. An apostrophe in the address is written
// as %27, because apostrophes enclose the data value. An address whose quote is not closed gives
// no link and no message.
TEST(Area, AnHrefWithASchemeIsDecidedByIt) {
    const struct {
        const char* tag;
        const char* ipf;
        const char* console;
    } cases[] = {
        // Web and file-transfer addresses are launch links, as the page writes them.
        {" <AREA COORDS=\"1,2,11,22\" HREF=\"Http://Example.org/A b\">",
         " \n:link reftype=launch object='netscape.exe' data='Http://Example.org/A b' x=1 y=2 cx=10 cy=20.\n", ""},
        {" <area coords='0,0,1,1' href=ftp://x.org/it's>",
         " \n:link reftype=launch object='netscape.exe' data='ftp://x.org/it%27s' x=0 y=0 cx=1 cy=1.\n", ""},
        {" <AREA COORDS=\"0,0,1,1\" HREF=\"http://x.org/>", " ", ""},
        {" <AREA COORDS=\"0,0\" HREF=\"http://x.org/\">", " ", "ERROR: AREA tag COORDS not understood\n"},
        {" <AREA COORDS=\"0,0,1,1\" HREF=\"mailto:Ann@x.org\">", " ",
         "PAGE.HTM (0) warning: Cannot solve mail reference HREF=\"mailto:Ann@x.org\"\n"},
        {" <AREA COORDS=\"0,0,1,1\" HREF=\"file:///x.htm\">", " ", ""},
        {" <AREA COORDS=\"0,0,1,1\" HREF=\"javascript:go()\">", " ",
         "PAGE.HTM (0) warning: Unsupported link [javascript:go()]\n"},
    };
    for (const auto& c : cases) {
        PageConversion conversion(c.tag);
        const auto result = conversion.run();
        EXPECT_EQ(result.ipf, c.ipf) << c.tag;
        EXPECT_EQ(result.console, c.console) << c.tag;
        // Not even a launch link takes a reference number, as it points to no panel of the
        // converted document.
        EXPECT_EQ(conversion.state().referenceList.nextNumber(), 100) << c.tag;
    }
}

// Every area adds an entry and advances the counter, even when its link shows an older number. The
// four areas draw 100 to 103, but the second and the fourth fall back to 100 because b.htm already
// has a whole-page entry. So "#top" gets 102, not 101, and the next number is 104.
TEST(Area, RecordsEachTargetAndReusesTheNumberOfAnEarlierWholePageEntry) {
    PageConversion conversion(" <AREA COORDS=\"0,0,1,1\" HREF=\"b.htm\">"
                              " <AREA COORDS=\"0,0,1,1\" HREF=\"B.HTM#Part\">"
                              " <AREA COORDS=\"0,0,1,1\" HREF=\"#top\">"
                              " <AREA COORDS=\"0,0,1,1\" HREF=\"b.htm\">");
    const auto result = conversion.run();
    EXPECT_EQ(result.ipf, " \n:link reftype=hd res=100 x=0 y=0 cx=1 cy=1.\n"
                          " \n:link reftype=hd res=100 x=0 y=0 cx=1 cy=1.\n"
                          " \n:link reftype=hd res=102 x=0 y=0 cx=1 cy=1.\n"
                          " \n:link reftype=hd res=100 x=0 y=0 cx=1 cy=1.\n");
    const ReferenceList& list = conversion.state().referenceList;
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.nextNumber(), 104);

    const ReferenceEntry* page = list.findFile(conversion.name("B.HTM"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->number(), 100);
    EXPECT_EQ(page->targetKind(), TargetKind::FileTarget);
    EXPECT_EQ(page->referencingFile(), "PAGE.HTM");

    // The anchor is stored in upper case, and its entry keeps the page's number 100 without being
    // marked as a file target.
    const ReferenceEntry* anchored = list.findAnchorInFile("PART", conversion.name("B.HTM"));
    ASSERT_NE(anchored, nullptr);
    EXPECT_EQ(anchored->anchorName(), "PART");
    EXPECT_EQ(anchored->number(), 100);
    EXPECT_EQ(anchored->targetKind(), TargetKind::NotSet);

    // "#top" names an anchor of the page the area is on.
    const ReferenceEntry* top = list.findAnchorInFile("TOP", conversion.name("PAGE.HTM"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->fileName(), "PAGE.HTM");
    EXPECT_EQ(top->number(), 102);

    // The last area's entry stays the current link entry.
    ASSERT_NE(conversion.state().currentLinkEntry, nullptr);
    EXPECT_EQ(conversion.state().currentLinkEntry->number(), 100);
    // Both entries carry number 100, so only comparing the pointers shows that the last area got
    // an entry of its own.
    EXPECT_NE(conversion.state().currentLinkEntry, page);
}

TEST(Area, PrefixesARelativeFilePartWithThePagesDirectory) {
    PageConversion conversion(" <AREA COORDS=\"0,0,1,1\" HREF=\"c.htm\">"
                              " <AREA COORDS=\"0,0,1,1\" HREF=\"/abs/d.htm\">"
                              " <AREA COORDS=\"0,0,1,1\" HREF=\"..\\e.htm\">");
    // Must come before the run, since relative file parts are resolved against the directory of
    // the current page.
    conversion.state().setCurrentPage(conversion.name("/SITE/SUB/PAGE.HTM"));
    conversion.run();
    const ReferenceList& list = conversion.state().referenceList;
    const ReferenceEntry* c = list.findFile(conversion.name("/site/sub/c.htm"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fileName(), "/SITE/SUB/C.HTM");
    const ReferenceEntry* d = list.findFile(conversion.name("/abs/d.htm"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fileName(), "/ABS/D.HTM");
    // The backslash has become a slash and the ".." stays in the stored name, yet the lookup by
    // the shortened path still finds the entry.
    const ReferenceEntry* e = list.findFile(conversion.name("/site/e.htm"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->fileName(), "/SITE/SUB/../E.HTM");
}

TEST(ImageMap, MapAndMapEndWriteTheArtLinkBlockAndEndThePendingMap) {
    PageConversion conversion("<MAP NAME=\"x\"></MAP>");
    // Set by hand before the run, so that the false found afterwards can only come from the MAP
    // tags.
    conversion.state().mapPending = true;
    EXPECT_EQ(conversion.run().ipf, ":artlink.\n:eartlink.\n");
    EXPECT_FALSE(conversion.state().mapPending);
}

} // namespace
} // namespace quillon
