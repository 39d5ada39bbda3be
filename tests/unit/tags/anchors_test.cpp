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
        // The NAME attribute's own value, in any quoting and any letter case of the name.
        {"<a id=\"first\" name=\"second\">x</a>", ":h2 res=100.second\nx", ""},
        {"<A TITLE=\"t\" NAME=\"x\">y</A>", ":h2 res=100.x\ny", ""},
        {"<A NAME=\"up\">x</A>", ":h2 res=100.up\nx", ""},
        {"<a name='up'>x</a>", ":h2 res=100.up\nx", ""},
        {"<a name=up title=\"t\">x</a>", ":h2 res=100.up\nx", ""},
        {"<a Name=\"Up\">x</a>", ":h2 res=100.Up\nx", ""},
        // The heading text goes through the IPF symbols.
        {"<a name=\"x[1]:y\">", ":h2 res=100.x&lbrk.1&rbrk.&colon.y\n", ""},
        // A value whose quote is never closed writes nothing, and the /A writes nothing.
        {"<a name=\"top>x</a>", "x", ""},
        {"<a name='top>x</a>", "x", ""},
        {"<a name>x</a>", "x", ""},
        // Neither HREF nor NAME: the tag is ignored.
        {"<a id=\"x\">x</a>", "x", ""},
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
        // A lone number sign in quotes names an empty anchor, which no lookup ever finds again.
        {"<a href=\"#\">x</a><a href='#'>y</a>",
         "\n:link reftype=hd res=100.x:elink.\n:link reftype=hd res=101.y:elink.", ""},
        // An unquoted name runs to the next blank or the end of the tag.
        {"<a href=#top title=\"t\">x</a><a name=\"top\">",
         "\n:link reftype=hd res=100.x:elink.\n.*------------------------------------------------\n"
         ".* Panel heading made while reading:[PAGE.HTM]\n.* Refenced from:[PAGE.HTM]\n"
         ".*------------------------------------------------\n:h2 res=100.top\n",
         ""},
        {"<a href=#>x</a>", "x", "PAGE.HTM (0) warning: HREF string is not closed by \" or is empty href=#\n"},
        {"<a href=\"#>x</a>", "x", "PAGE.HTM (0) warning: HREF string is not closed by \" or is empty href=\"#\n"},
        {"<a href='#>x</a>", "x", "PAGE.HTM (0) warning: HREF string is not closed by \" or is empty href='#\n"},
    });
}

TEST(AnchorTag, PageReferences) {
    expectConversions({
        {"<a href=\"b.htm\">b</a>", "\n:link reftype=hd res=100.b:elink.", "\nb.htm expanded to:/b.htm\n"},
        {"<a href='b.htm'>b</a>", "\n:link reftype=hd res=100.b:elink.", "\nb.htm expanded to:/b.htm\n"},
        {"<a Href=\"b.htm\">b</a>", "\n:link reftype=hd res=100.b:elink.", "\nb.htm expanded to:/b.htm\n"},
        {"<a title=\"t\" href=\"b.htm\">b</a>", "\n:link reftype=hd res=100.b:elink.", "\nb.htm expanded to:/b.htm\n"},
        // Another attribute's number sign is not the reference's.
        {"<a href=\"b.htm\" title=\"#x\">t</a>", "\n:link reftype=hd res=100.t:elink.", "\nb.htm expanded to:/b.htm\n"},
        // Names that begin with the letters of a scheme are pages.
        {"<a href=\"fileinput.htm\">f</a><a href=\"httpd.htm\">h</a><a href=\"ftpnote.htm\">n</a>",
         "\n:link reftype=hd res=100.f:elink.\n:link reftype=hd res=101.h:elink.\n:link reftype=hd res=102.n:elink.",
         "\nfileinput.htm expanded to:/fileinput.htm\n\nhttpd.htm expanded to:/httpd.htm\n"
         "\nftpnote.htm expanded to:/ftpnote.htm\n"},
        // One page under two spellings; anchor names compare exactly, so X is not x.
        {"<a href=\"b.htm#x\">t</a><a href=\"B.HTM#x\">u</a><a href=\"b.htm#X\">v</a>",
         "\n:link reftype=hd res=100.t:elink.\n:link reftype=hd res=100.u:elink.\n:link reftype=hd res=102.v:elink.",
         "\nb.htm expanded to:/b.htm\n\nB.HTM expanded to:/B.HTM\n\nb.htm expanded to:/b.htm\n"},
        // An unquoted reference runs to the next blank or the end of the tag.
        {"<a href=b.htm#x title=y>t</a>", "\n:link reftype=hd res=100.t:elink.", "\nb.htm expanded to:/b.htm\n"},
        {"<a href=b.htm>t</a>", "\n:link reftype=hd res=100.t:elink.", "\nb.htm expanded to:/b.htm\n"},
        // A quote that is never closed: the reference takes the rest of the tag.
        {"<a href=\"b.htm#x>t</a>", "t", "ERROR: HREF [b.htm] string not closed with \" \n"},
        {"<a href='b.htm#x>t</a>", "t", "ERROR: HREF [b.htm] string not closed with \" \n"},
        {"<a href=\"b.htm>t</a>", "\n:link reftype=hd res=100.t:elink.",
         "INTERNAL ERROR: Closing string failed\n\nb.htm expanded to:/b.htm\n"},
        {"<a href>t</a>", "t", "ERROR: HREF string does not start with \" or #\n"},
        {"<a href=\"\">t</a>", "t", "PAGE.HTM (0) warning: HREF reference string is empty\n"},
        {"<a href=''>t</a>", "t", "PAGE.HTM (0) warning: HREF reference string is empty\n"},
        {"<a href= >t</a>", "t", "PAGE.HTM (0) warning: HREF reference string is empty\n"},
    });
}

TEST(AnchorTag, ValuesWithASchemeAreDecidedByIt) {
    expectConversions({
        {"<a href=\"http://x.org/\">w</a>",
         "\n:link reftype=launch object='netscape.exe' data='http://x.org/'.w:elink.", ""},
        // The scheme is compared ignoring case.
        {"<a href=\"HTTPS://x.org/\">w</a>",
         "\n:link reftype=launch object='netscape.exe' data='HTTPS://x.org/'.w:elink.", ""},
        {"<a href='ftp://x.org/a.zip'>f</a>",
         "\n:link reftype=launch object='netscape.exe' data='ftp://x.org/a.zip'.f:elink.", ""},
        {"<a href=http://x.org/ title=t>w</a>",
         "\n:link reftype=launch object='netscape.exe' data='http://x.org/'.w:elink.", ""},
        // A quote and bytes outside printable ASCII are URL-encoded.
        {"<a href=\"http://x.org/it's\ta\">w</a>",
         "\n:link reftype=launch object='netscape.exe' data='http://x.org/it%27s%09a'.w:elink.", ""},
        // Without its closing quote the address is rejected silently.
        {"<a href=\"http://x.org/>w</a>", "w", ""},
        {"<a href='ftp://x.org/>w</a>", "w", ""},
        {"<a href=\"mailto:a@b\">m</a>", "m",
         "PAGE.HTM (0) warning: Cannot solve mail reference href=\"mailto:a@b\"\n"},
        {"<a href=\"FILE:x.htm\">f</a>", "f", ""},
        // Any other scheme: no link, the text kept.
        {"<a href=\"javascript:go('x')\">j</a>", "j", "PAGE.HTM (0) warning: Unsupported link [javascript:go('x')]\n"},
        {"<a href=news:comp.os>n</a>", "n", "PAGE.HTM (0) warning: Unsupported link [news:comp.os]\n"},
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
