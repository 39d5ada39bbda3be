// The modern reading's tags as a page meets them: read only with the flag, the
// aliases exactly as the styles they act as, the silent tags without a trace.
#include "messages/message_catalogue.h"
#include "page_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

using testing::convertModernPage;
using testing::convertPage;
using testing::PageConversion;

const std::string kCourier = ":font facename=Courier size=13x8.\n";
const std::string kDefault = ":font facename=default size=0x0.";

TEST(ModernTags, AreReadOnlyInTheModernReading) {
    struct Case {
        std::string html;
        std::string plain;
        std::string modern;
    } cases[] = {
        {"<STRONG>a</STRONG>", "a", ":hp2.a:ehp2."},
        {"<em>a</em><CITE>b</CITE><Dfn>c</Dfn><VAR>d</VAR>", "abcd",
         ":hp1.a:ehp1.:hp1.b:ehp1.:hp1.c:ehp1.:hp1.d:ehp1."},
        {"<CODE>a</CODE><KBD>b</KBD><samp>c</samp>", "abc",
         kCourier + "a" + kDefault + kCourier + "b" + kDefault + kCourier + "c" + kDefault},
        {"<H4>a</H4>", "a", ":font facename=Helv size=14x14.\n.br\na\n.br\n:font facename=Helv size=0x0."},
        {"<H5>a</H5>", "a", ":font facename=Helv size=12x12.\n.br\na\n.br\n:font facename=Helv size=0x0."},
        {"<h6>a</h6>", "a", ":font facename=Helv size=10x10.\n.br\na\n.br\n:font facename=Helv size=0x0."},
        {"<BLOCKQUOTE>a</BLOCKQUOTE>", "a", ":lm margin=5.\n:p.a:lm margin=1.\n:p."},
        {"<PRE>a\n\nb</PRE>", ":lines.\n" + kCourier + "a\nb" + kDefault + "\n:elines.",
         ":lines.\n" + kCourier + "a\n\nb" + kDefault + "\n:elines."},
        // U has no row, so INS, which acts as U, does nothing in either reading.
        {"<INS>a</INS>", "a", "a"},
        // Tags that are in the table anyway do the same in both.
        {"<B>a</B><TT>b</TT>", ":hp2.a:ehp2." + kCourier + "b" + kDefault, ":hp2.a:ehp2." + kCourier + "b" + kDefault},
    };
    for (const Case& c : cases) {
        const testing::ConvertedPage plain = convertPage(c.html);
        EXPECT_EQ(plain.ipf, c.plain) << c.html;
        EXPECT_EQ(plain.console, "") << c.html;
        const testing::ConvertedPage modern = convertModernPage(c.html);
        EXPECT_EQ(modern.ipf, c.modern) << c.html;
        EXPECT_EQ(modern.console, "") << c.html;
    }
}

// An alias shares the mark of its style: either tag closes it, its refusals and stray
// closings are the style's, and so are its rules inside tables.
TEST(ModernTags, AliasesActExactlyAsTheirStyles) {
    const std::string strayItalic = formatted(messages::kStrayItalicEnd, "PAGE.HTM", 0);
    struct Case {
        std::string html;
        bool tableSet;
        std::string ipf;
        std::string console;
    } cases[] = {
        {"<STRONG>a</B>b", false, ":hp2.a:ehp2.b", ""},
        {"<B>a</STRONG>b", false, ":hp2.a:ehp2.b", ""},
        {"<EM>a</I><I>b</VAR>", false, ":hp1.a:ehp1.:hp1.b:ehp1.", ""},
        {"<STRONG>a<EM>b</EM>", false, ":hp2.ab", formatted(messages::kItalicRefused, "PAGE.HTM", 0) + strayItalic},
        {"<CITE>a<STRONG>b</STRONG>", false, ":hp1.ab", formatted(messages::kBoldRefused, "PAGE.HTM", 0)},
        {"</DFN>", false, "", strayItalic},
        {"</STRONG>", false, "", ""},
        // A style opened again while open nests: only its outer closing closes it.
        {"<CODE>a<KBD>b</KBD>c</SAMP>", false, kCourier + "abc" + kDefault, ""},
        {"<EM>a<EM>b</EM>c</EM>d", false, ":hp1.abc:ehp1.d", ""},
        {"<STRONG>a<B>b</B>c</STRONG></B>", false, ":hp2.abc:ehp2.", ""},
        {"<TT>a</CODE>", false, kCourier + "a" + kDefault, ""},
        // Inside a table B and TT do nothing, I acts as anywhere else.
        {"<STRONG>a</STRONG>", true, "a", ""},
        {"<CODE>a</CODE>", true, "a", ""},
        {"<EM>a</EM>", true, ":hp1.a:ehp1.", ""},
    };
    for (const Case& c : cases) {
        const testing::ConvertedPage page = convertModernPage(c.html, c.tableSet);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, c.console) << c.html;
    }
}

TEST(ModernTags, AnAliasLeftOpenIsTheStyleLeftOpen) {
    PageConversion conversion("\n<STRONG>a\n<KBD>b");
    conversion.state().modern = true;
    conversion.run();
    const ConversionState& state = conversion.state();
    EXPECT_TRUE(state.styles[textStyleIndex("B")].open);
    EXPECT_EQ(state.styles[textStyleIndex("B")].line, 1);
    EXPECT_TRUE(state.styles[textStyleIndex("TT")].open);
    EXPECT_EQ(state.styles[textStyleIndex("TT")].line, 2);
}

// Whatever their attributes, with or without a table, these neither write nor report.
TEST(ModernTags, SilentTagsLeaveOnlyTheirText) {
    const char* names[] = {"SUB",    "SUP",    "S",     "DEL",   "DIV",   "SECTION",  "ARTICLE", "MAIN",
                           "HEADER", "FOOTER", "THEAD", "TBODY", "TFOOT", "COLGROUP", "COL"};
    for (const char* name : names) {
        const std::string tag(name);
        const std::string html = "a<" + tag + " class=\"x\">b</" + tag + ">c<" + tag + "/>";
        for (const bool tableSet : {false, true}) {
            const testing::ConvertedPage page = convertModernPage(html, tableSet);
            EXPECT_EQ(page.ipf, "abc") << html << (tableSet ? " in a table" : "");
            EXPECT_EQ(page.console, "") << html;
        }
    }
}

} // namespace
} // namespace quillon
