// IMG names that cannot stand in the artwork tag, on pages held in memory (PAGE.HTM
// in the start directory /).
#include "tags/page_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

std::string notSupported(int line, const std::string& name) {
    return "PAGE.HTM (" + std::to_string(line) + ") ERROR: Image file name not supported [" + name + "]\n";
}

// A quote would end the artwork's name attribute and a control byte (a line end in a
// tag that spans lines, or a reference to one in the modern reading) its line, so
// that the rest of the name would start IPF markup: such a name is refused, and the
// IMG writes nothing at all.
TEST(ArtworkTag, ANameHoldingAQuoteOrAControlByteIsRefused) {
    const struct {
        bool modern;
        std::string html;
        std::string console;
    } cases[] = {
        {false, "<IMG SRC=\"it's.gif\" ALT=\"x\">after", notSupported(0, "it's.gif")},
        // A tag's first line end is read as a blank, the later ones stay.
        {false, "<IMG ALT=\"x\"\nSRC=\"pic\n.IM SECRET.IPF\">after", notSupported(2, "pic\n.IM SECRET.IPF")},
        {false, "<IMG SRC=\"a\tb.gif\">after", notSupported(0, "a\tb.gif")},
        {false, "<IMG SRC=\"a\x1a.gif\">after", notSupported(0, "a\x1a.gif")},
        {false, "<IMG SRC=\"a\x7f.gif\">after", notSupported(0, "a\x7f.gif")},
        {true, "<IMG SRC=\"pic&#10;.im secret.gif\" ALT=\"x\">after", notSupported(0, "pic\n.im secret.gif")},
        {true, "<IMG ALT=\"x\" SRC='a&#x9;b.gif'>after", notSupported(0, "a\tb.gif")},
    };
    for (const auto& c : cases) {
        const testing::ConvertedPage page =
            c.modern ? testing::convertModernPage(c.html) : testing::convertPage(c.html);
        EXPECT_EQ(page.ipf, "after") << c.html;
        EXPECT_EQ(page.console, c.console) << c.html;
    }
}

} // namespace
} // namespace quillon
