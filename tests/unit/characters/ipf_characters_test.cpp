// Names written into IPF comment lines.
#include "characters/ipf_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// Every byte below 0x20 and 0x7F is written %XX, so a name keeps to its comment's
// line; every other byte, "%" and the bytes above 0x7F included, is kept as it is.
TEST(IpfCharacters, ACommentHoldsEveryControlByteOfANameAsPercentHex) {
    const struct {
        std::string name;
        const char* comment;
    } cases[] = {
        {"INDEX.HTM", "INDEX.HTM"},
        {"B\n.IM SECRET.IPF", "B%0A.IM SECRET.IPF"},
        {"a\tb\rc\x1a\x7f", "a%09b%0Dc%1A%7F"},
        {std::string("x\0y", 3), "x%00y"},
        {"\x1f \x20", "%1F  "},
        {"100%.htm \x80\xff", "100%.htm \x80\xff"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ipfCommentText(c.name), c.comment) << c.name;
}

} // namespace
} // namespace quillon
