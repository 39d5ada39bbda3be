#include "tags/text_styles.h"

#include "page_conversion.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using testing::convertPage;
using testing::PageConversion;

struct StyleCase {
    const char* html;
    const char* ipf;
    const char* console;
};

void expectConversions(std::initializer_list<StyleCase> cases, bool tableSet = false) {
    for (const StyleCase& c : cases) {
        const testing::ConvertedPage page = convertPage(c.html, tableSet);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, c.console) << c.html;
    }
}

TEST(TextStyles, BoldAndItalicDoNotNest) {
    expectConversions({
        {"<B>a</B>", ":hp2.a:ehp2.", ""},
        {"<I>a</I>", ":hp1.a:ehp1.", ""},
        {"<B>a<I>b</I>c</B>", ":hp2.abc:ehp2.",
         "PAGE.HTM (0) warning: <B><I> Constuction not supported. Only Bold is set\n"
         "PAGE.HTM (0) warning: found </I> while no <I> was defined \n"},
        {"<I>a\n<B>b</B>c</I>", ":hp1.a\nbc:ehp1.",
         "PAGE.HTM (1) warning: <I><B> Construction not supported. Only Italic is set\n"},
        {"</B>", "", ""},
        {"\n</I>", "\n", "PAGE.HTM (1) warning: found </I> while no <I> was defined \n"},
        {"<b>a</b><i>b</i>", ":hp2.a:ehp2.:hp1.b:ehp1.", ""},
    });
}

TEST(TextStyles, FontsOpenAndCloseWithTheirExactTexts) {
    expectConversions({
        {"<TT>a</TT>", ":font facename=Courier size=13x8.\na:font facename=default size=0x0.", ""},
        {"<BIG>a</BIG>", ":font facename=Helv size=28x18.a:font facename=default size=0x0.", ""},
        {"<SMALL>a</SMALL>", ":font facename=Helv size=8x8.a:font facename=default size=0x0.", ""},
        {"</TT>", "", "PAGE.HTM (0) warning: found </TT> while no <TT> was defined \n"},
        {"</BIG>", "", "PAGE.HTM (0) warning: found </BIG> while no <BIG> was defined \n"},
        {"</SMALL>", "", "PAGE.HTM (0) warning: found </SMALL> while no <SMALL> was defined \n"},
        // A second SMALL writes the font again; the second /SMALL finds it closed.
        {"<SMALL>a<SMALL>b</SMALL>c</SMALL>",
         ":font facename=Helv size=8x8.a:font facename=Helv size=8x8.b:font facename=default size=0x0.c",
         "PAGE.HTM (0) warning: found </SMALL> while no <SMALL> was defined \n"},
        // The default font after a closing tag is document text: a line end before it stays.
        {"<BIG>a\n</BIG>", ":font facename=Helv size=28x18.a\n:font facename=default size=0x0.", ""},
    });
}

TEST(TextStyles, OnlyACourierFontIsTranslated) {
    expectConversions({
        {"<FONT FACE=\"Courier New\">a</FONT>", ":font facename=Courier size=13x8.a:font facename=default size=0x0.",
         ""},
        {"<font face=courier>a</font>", ":font facename=Courier size=13x8.a:font facename=default size=0x0.", ""},
        // "courier" anywhere in the tag counts.
        {"<FONT CLASS=COURIERLIKE SIZE=2>a</FONT>",
         ":font facename=Courier size=13x8.a:font facename=default size=0x0.", ""},
        {"<FONT FACE=Arial>a</FONT>", "a", ""},
        {"<FONT SIZE=+1 COLOR=red>a</FONT>", "a", ""},
        // A nested size-only FONT does nothing; the first /FONT ends the Courier font.
        {"<FONT FACE=Courier>a<FONT SIZE=2>b</FONT>c</FONT>",
         ":font facename=Courier size=13x8.ab:font facename=default size=0x0.c", ""},
    });
}

TEST(TextStyles, RecordTheLineOfTheLastOpening) {
    PageConversion conversion("<B>\n<I>\n\n<SMALL>\n<BIG><TT>\n\n\n<FONT FACE=COURIER>\n<B>\n<SMALL>");
    conversion.run();
    const ConversionState& state = conversion.state();
    EXPECT_TRUE(state.styles[textStyleIndex("B")].open);
    EXPECT_EQ(state.styles[textStyleIndex("B")].line, 8); // moved by the second B
    EXPECT_FALSE(state.styles[textStyleIndex("I")].open); // refused while bold is open
    EXPECT_EQ(state.styles[textStyleIndex("I")].line, 0);
    EXPECT_TRUE(state.styles[textStyleIndex("SMALL")].open);
    EXPECT_EQ(state.styles[textStyleIndex("SMALL")].line, 9);
    EXPECT_TRUE(state.styles[textStyleIndex("BIG")].open);
    EXPECT_EQ(state.styles[textStyleIndex("BIG")].line, 4);
    EXPECT_TRUE(state.styles[textStyleIndex("TT")].open);
    EXPECT_EQ(state.styles[textStyleIndex("TT")].line, 4);
    EXPECT_TRUE(state.styles[textStyleIndex("FONT")].open);
    EXPECT_EQ(state.styles[textStyleIndex("FONT")].line, 7);
}

TEST(TextStyles, ClosingTagsCloseTheirStyle) {
    PageConversion conversion("<B><SMALL><BIG><TT><FONT FACE=COURIER></FONT></TT></BIG></SMALL></B><I></I>");
    conversion.run();
    const ConversionState& state = conversion.state();
    EXPECT_FALSE(state.styles[textStyleIndex("B")].open || state.styles[textStyleIndex("I")].open ||
                 state.styles[textStyleIndex("SMALL")].open || state.styles[textStyleIndex("BIG")].open ||
                 state.styles[textStyleIndex("TT")].open || state.styles[textStyleIndex("FONT")].open);
}

// With a table set but no cell yet, what the handlers write still reaches the output,
// so the tags skipped in tables show as writing nothing.
TEST(TextStyles, InsideTablesSomeTagsAreSkipped) {
    expectConversions(
        {
            {"<TT>a</TT>", "a", ""},
            {"<B>a</B>", "a", ""},
            {"<FONT FACE=Courier>a</FONT>", "a", ""},
            {"<I>a</I>", ":hp1.a:ehp1.", ""},
            {"<SMALL>a</SMALL>", ":font facename=Helv size=8x8.a:font facename=default size=0x0.", ""},
            {"<BIG>a</BIG>", ":font facename=Helv size=28x18.a:font facename=default size=0x0.", ""},
            {"</SMALL>", "", "PAGE.HTM (0) warning: found </SMALL> while no <SMALL> was defined \n"},
            {"<I>a<B>b", ":hp1.ab", ""},
        },
        true);
    struct Flags {
        const char* html;
        bool bold, italic, small, big, tt, font;
    };
    const Flags flags[] = {
        {"<B>", false, false, false, false, false, false},
        {"<TT>", false, false, false, false, false, false},
        {"<FONT FACE=Courier>", false, false, false, false, false, false},
        {"<I>", false, true, false, false, false, false},
        {"<SMALL>", false, false, true, false, false, false},
        {"<BIG>", false, false, false, true, false, false},
    };
    for (const Flags& f : flags) {
        PageConversion conversion(f.html, true);
        conversion.run();
        const ConversionState& state = conversion.state();
        EXPECT_EQ(state.styles[textStyleIndex("B")].open, f.bold) << f.html;
        EXPECT_EQ(state.styles[textStyleIndex("I")].open, f.italic) << f.html;
        EXPECT_EQ(state.styles[textStyleIndex("SMALL")].open, f.small) << f.html;
        EXPECT_EQ(state.styles[textStyleIndex("BIG")].open, f.big) << f.html;
        EXPECT_EQ(state.styles[textStyleIndex("TT")].open, f.tt) << f.html;
        EXPECT_EQ(state.styles[textStyleIndex("FONT")].open, f.font) << f.html;
    }
}

TEST(TextStyles, ClosingTagsInsideTablesOfStylesOpenedBefore) {
    // /B inside a table leaves the highlighting open in the output but closes the style.
    PageConversion bold("</B>", true);
    bold.state().styles[textStyleIndex("B")].open = true;
    EXPECT_EQ(bold.run().ipf, "");
    EXPECT_FALSE(bold.state().styles[textStyleIndex("B")].open);
    // /TT is skipped in tables: the style stays open.
    PageConversion teletype("</TT>", true);
    teletype.state().styles[textStyleIndex("TT")].open = true;
    EXPECT_EQ(teletype.run().ipf, "");
    EXPECT_TRUE(teletype.state().styles[textStyleIndex("TT")].open);
    // /FONT acts inside tables too.
    PageConversion font("</FONT>", true);
    font.state().styles[textStyleIndex("FONT")].open = true;
    EXPECT_EQ(font.run().ipf, ":font facename=default size=0x0.");
    EXPECT_FALSE(font.state().styles[textStyleIndex("FONT")].open);
}

// With /MODERN an italic or bold opened inside a bold written by its own tag (a header
// cell's) combines with it, since IPF highlighted phrases do not nest; when that bold
// ends first, the style goes on alone and closes as it would outside it.
TEST(TextStyles, ModernStylesInsideAnOuterBoldGoOnAloneWhenItEnds) {
    struct Case {
        const char* style;
        const char* opened;
        const char* boldEnd; // in place of the bold's own closing
        const char* closed;
    } cases[] = {
        {"I", ":ehp2.:hp3.", ":ehp3.:hp1.", ":ehp1."},
        // Bold in bold writes nothing; the open bold goes on as this one's.
        {"B", "", "", ":ehp2."},
    };
    for (const Case& c : cases) {
        PageConversion conversion("");
        ConversionState& state = conversion.state();
        state.modern = true;
        state.headerCellOpen = true;
        std::string tagText;
        const std::size_t style = textStyleIndex(c.style);
        openTextStyle(state, style, tagText);
        EXPECT_EQ(conversion.written().ipf, c.opened) << c.style;
        state.headerCellOpen = false;
        EXPECT_TRUE(endBoldUnderStyles(state)) << c.style;
        EXPECT_EQ(conversion.written().ipf, std::string(c.opened) + c.boldEnd) << c.style;
        closeTextStyle(state, style);
        EXPECT_EQ(conversion.written().ipf, std::string(c.opened) + c.boldEnd + c.closed) << c.style;
        EXPECT_FALSE(endBoldUnderStyles(state)) << "nothing is left inside a bold";
    }
}

} // namespace
} // namespace quillon
