// The A tag on pages held in memory: the page is PAGE.HTM in the start directory /.
#include "tags/page_conversion.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::convertPage;

struct AnchorCase {
    const char* html;
    const char* ipf;
    const char* console;
};

void expectConversions(std::initializer_list<AnchorCase> cases) {
    for (const AnchorCase& c : cases) {
        const testing::ConvertedPage page = convertPage(c.html);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, c.console) << c.html;
    }
}

TEST(AnchorTag, NameAnchorsBecomeLevelTwoHeadings) {
    expectConversions({
        // No reference named it yet: the next number, no comment block.
        {"<a name=\"top\">Top</a>", ":h2 res=100.top\nTop", ""},
        // The first quoted value of the tag is the name, whatever attribute holds it.
        {"<a id=\"first\" name=\"second\">x</a>", ":h2 res=100.first\nx", ""},
        {"<A NAME=\"up\">x</A>", ":h2 res=100.up\nx", ""},
        // The heading text goes through the IPF symbols.
        {"<a name=\"x[1]:y\">", ":h2 res=100.x&lbrk.1&rbrk.&colon.y\n", ""},
        // Without two double quotes nothing is written, and the /A writes nothing.
        {"<a name=top>x</a>", "x", ""},
        {"<a name=\"top>x</a>", "x", ""},
        // Neither HREF nor NAME: the tag is ignored.
        {"<a id=\"x\">x</a>", "x", ""},
        {"<a Href=\"b.htm\">x</a>", "x", ""},
    });
}

TEST(AnchorTag, AReferenceBeforeTheNameGetsTheCommentBlockAndItsNumber) {
    expectConversions({
        {"<a href=\"#top\">up</a><a name=\"top\">",
         "\n:link reftype=hd res=100.up:elink."
         "\n.*------------------------------------------------\n"
         ".* Panel heading made while reading:[PAGE.HTM]\n"
         ".* Refenced from:[PAGE.HTM]\n"
         ".*------------------------------------------------\n"
         ":h2 res=100.top\n",
         ""},
        // A name met first: later references link to it and consume no number.
        {"<a name=\"top\"><a href=\"#top\">a</a><a href=\"#x\">b</a>",
         ":h2 res=100.top\n\n:link reftype=hd res=100.a:elink.\n:link reftype=hd res=101.b:elink.", ""},
        // Anchor names are compared exactly.
        {"<a name=\"top\"><a href=\"#Top\">a</a>", ":h2 res=100.top\n\n:link reftype=hd res=101.a:elink.", ""},
    });
}

TEST(AnchorTag, NumberSignReferences) {
    expectConversions({
        // A lone number sign names an empty anchor, which no lookup ever finds again.
        {"<a href=\"#\">x</a><a href=\"#\">y</a>",
         "\n:link reftype=hd res=100.x:elink.\n:link reftype=hd res=101.y:elink.", ""},
        // Without a closing quote the name runs to the end of the tag.
        {"<a href=#top>x</a><a name=\"top\">",
         "\n:link reftype=hd res=100.x:elink.\n.*------------------------------------------------\n"
         ".* Panel heading made while reading:[PAGE.HTM]\n.* Refenced from:[PAGE.HTM]\n"
         ".*------------------------------------------------\n:h2 res=100.top\n",
         ""},
        {"<a href=#>x</a>", "x", "PAGE.HTM (0) warning: HREF string is not closed by \" or is empty href=#\n"},
    });
}

TEST(AnchorTag, PageReferences) {
    expectConversions({
        {"<a href=\"b.htm\">b</a>", "\n:link reftype=hd res=100.b:elink.", "\nb.htm expanded to:/b.htm\n"},
        // Another attribute's number sign splits the reference there.
        {"<a href=\"b.htm\" title=\"#x\">t</a>", "\n:link reftype=hd res=100.t:elink.",
         "\nb.htm\" title=\" expanded to:/b.htm\" title=\"\n"},
        // One page under two spellings; anchor names compare exactly, so X is not x.
        {"<a href=\"b.htm#x\">t</a><a href=\"B.HTM#x\">u</a><a href=\"b.htm#X\">v</a>",
         "\n:link reftype=hd res=100.t:elink.\n:link reftype=hd res=100.u:elink.\n:link reftype=hd res=102.v:elink.",
         "\nb.htm expanded to:/b.htm\n\nB.HTM expanded to:/B.HTM\n\nb.htm expanded to:/b.htm\n"},
        {"<a href=b.htm#x>t</a>", "t", "ERROR: HREF [b.htm] string not closed with \" \n"},
        // An unquoted page reference takes the rest of the tag.
        {"<a href=b.htm>t</a>", "\n:link reftype=hd res=100.t:elink.",
         "INTERNAL ERROR: Closing string failed\n\nb.htm expanded to:/b.htm\n"},
        {"<a href>t</a>", "t", "ERROR: HREF string does not start with \" or #\n"},
        {"<a href=\"\">t</a>", "t", "PAGE.HTM (0) warning: HREF reference string is empty\n"},
    });
}

TEST(AnchorTag, WebAddressesBecomeLaunchLinks) {
    expectConversions({
        {"<a href=\"http://x.org/\">w</a>",
         "\n:link reftype=launch object='netscape.exe' data='http://x.org/'.w:elink.", ""},
        // Only the first four characters are compared, ignoring case.
        {"<a href=\"HTTPS://x.org/\">w</a>",
         "\n:link reftype=launch object='netscape.exe' data='HTTPS://x.org/'.w:elink.", ""},
        {"<a href=\"httpd.htm\">w</a>", "\n:link reftype=launch object='netscape.exe' data='httpd.htm'.w:elink.", ""},
        // A quote and bytes outside printable ASCII are URL-encoded.
        {"<a href=\"http://x.org/it's\ta\">w</a>",
         "\n:link reftype=launch object='netscape.exe' data='http://x.org/it%27s%09a'.w:elink.", ""},
        // Without a closing quote the reference is rejected silently.
        {"<a href=http://x.org/>w</a>", "w", ""},
        {"<a href=\"mailto:a@b\">m</a>", "m",
         "PAGE.HTM (0) warning: Cannot solve mail reference href=\"mailto:a@b\"\n"},
        {"<a href=\"FILE:x.htm\">f</a>", "f", ""},
    });
}

TEST(AnchorTag, AnATagWhileALinkIsOpenClosesItFirst) {
    expectConversions({
        {"<a href=\"#a\">one<a href=\"#b\">two</a>",
         "\n:link reftype=hd res=100.one:elink.\n:link reftype=hd res=101.two:elink.", ""},
        {"<a href=\"#a\">one<a name=\"b\">two</a>", "\n:link reftype=hd res=100.one:elink.:h2 res=101.b\ntwo", ""},
        {"<a href=\"#a\">one<a id=\"x\">two</a>", "\n:link reftype=hd res=100.one:elink.two", ""},
        // A launch link is an open link too.
        {"<a href=\"http://x/\">one<a href=\"#b\">two</a>",
         "\n:link reftype=launch object='netscape.exe' data='http://x/'.one:elink.\n:link reftype=hd "
         "res=100.two:elink.",
         ""},
    });
}

TEST(AnchorTag, TheOpenLinkCapturesTheTextOfItsFirstEntry) {
    testing::PageConversion conversion("<a href=\"b.htm\">see\nc</a> and <a href=\"B.htm\">again</a>");
    conversion.run();
    const ReferenceEntry* first = conversion.state().referenceList.findFile(conversion.name("/b.htm"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->number(), 100);
    EXPECT_EQ(first->targetKind(), TargetKind::FileTarget);
    EXPECT_EQ(first->referencingFile(), "PAGE.HTM");
    EXPECT_EQ(first->linkText(), "see\nc");
    EXPECT_FALSE(conversion.state().linkOpen);
    EXPECT_EQ(conversion.state().currentLinkEntry, nullptr);
}

} // namespace
} // namespace quillon
