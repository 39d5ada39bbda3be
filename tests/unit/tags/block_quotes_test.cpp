// Quotations: their margins by depth, what ends them, tables, open links, the page's end.
#include "tags/block_quotes.h"

#include "page_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

using testing::convertModernPage;
using testing::PageConversion;

// The margin is 1 + 4 * depth with the depth held at 8, so depth 2 gives 9 and both 8 and 9 give
// 33. The last case shows that the limit has to apply before the multiplication: 4 * 4000000000
// does not fit in 32 bits.
TEST(BlockQuotes, EachQuotationIndentsUpToTheLimit) {
    struct Case {
        std::uint32_t depth;
        std::uint32_t margin;
    } cases[] = {{0, 1}, {1, 5}, {2, 9}, {8, 33}, {9, 33}, {4000000000u, 33}};
    for (const Case& c : cases)
        EXPECT_EQ(quotationMargin(c.depth), c.margin) << "depth " << c.depth;
}

// A closing tag writes the margin of the depth it returns to, not a fixed one: the nested case
// goes 5, 9, 5, 1. With a table set, the tags write neither margin nor paragraph and only the text
// is left.
TEST(BlockQuotes, WriteTheMarginOfEachNewDepthAndAParagraph) {
    struct Case {
        std::string html;
        bool tableSet;
        std::string ipf;
    } cases[] = {
        {"a<BLOCKQUOTE>b</BLOCKQUOTE>c", false, "a:lm margin=5.\n:p.b:lm margin=1.\n:p.c"},
        {"<blockquote cite=\"x\">a<BLOCKQUOTE>b</blockquote>c</BLOCKQUOTE>", false,
         ":lm margin=5.\n:p.a:lm margin=9.\n:p.b:lm margin=5.\n:p.c:lm margin=1.\n:p."},
        // A closing tag with no quotation open does nothing, and takes no depth away.
        {"</BLOCKQUOTE>a<BLOCKQUOTE>b</BLOCKQUOTE></BLOCKQUOTE>c", false, "a:lm margin=5.\n:p.b:lm margin=1.\n:p.c"},
        {"<BLOCKQUOTE>a</BLOCKQUOTE>", true, "a"},
    };
    for (const Case& c : cases) {
        const testing::ConvertedPage page = convertModernPage(c.html, c.tableSet);
        EXPECT_EQ(page.ipf, c.ipf) << c.html;
        EXPECT_EQ(page.console, "") << c.html;
    }
}

// The tags add up to one more opening than closing, so counting them would leave 2, ignoring only
// the openings 0 and ignoring only the closings 3. Only a depth left alone stays at 1.
TEST(BlockQuotes, InsideATableTheDepthStaysAsItWas) {
    PageConversion conversion("<BLOCKQUOTE></BLOCKQUOTE><BLOCKQUOTE>", true);
    conversion.state().modern = true;
    conversion.state().blockQuoteDepth = 1;
    conversion.run();
    EXPECT_EQ(conversion.state().blockQuoteDepth, 1u);
}

// The link is ended before the margin, so neither the margin nor the paragraph mark
// is part of its text.
TEST(BlockQuotes, CloseAnOpenLinkFirst) {
    struct Case {
        std::string html;
        std::string ipf;
    } cases[] = {
        {"<BLOCKQUOTE>x", ":elink.:lm margin=5.\n:p.x"},
        {"<BLOCKQUOTE></BLOCKQUOTE>x", ":elink.:lm margin=5.\n:p.:lm margin=1.\n:p.x"},
    };
    for (const Case& c : cases) {
        PageConversion conversion(c.html);
        ConversionState& state = conversion.state();
        state.modern = true;
        // The flag is set by hand, without an A tag. In the second case the opening tag clears it,
        // so the closing tag writes no second :elink.
        state.linkOpen = true;
        EXPECT_EQ(conversion.run().ipf, c.ipf) << c.html;
        EXPECT_FALSE(state.linkOpen);
    }
}

// However many quotations are open, the page's end writes one margin of 1 and no paragraph mark.
// In the second case that margin comes from the closing tag, and the page's end adds nothing.
TEST(BlockQuotes, ThePageEndRestoresThePanelMargin) {
    struct Case {
        std::string html;
        std::string ipf;
    } cases[] = {
        {"<BLOCKQUOTE><BLOCKQUOTE>a", ":lm margin=5.\n:p.:lm margin=9.\n:p.a:lm margin=1.\n"},
        {"<BLOCKQUOTE>a</BLOCKQUOTE>", ":lm margin=5.\n:p.a:lm margin=1.\n:p."},
        {"a", "a"},
    };
    for (const Case& c : cases) {
        PageConversion conversion(c.html);
        ConversionState& state = conversion.state();
        state.modern = true;
        conversion.run();
        closeBlockQuotesAtPageEnd(state);
        EXPECT_EQ(state.blockQuoteDepth, 0u) << c.html;
        closeBlockQuotesAtPageEnd(state); // nothing is open any more
        EXPECT_EQ(conversion.written().ipf, c.ipf) << c.html;
        EXPECT_EQ(conversion.written().console, "") << c.html;
    }
}

} // namespace
} // namespace quillon
