// Character references of attribute values, decoded into the page's encoding.
#include "characters/character_references.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

TEST(CharacterReferences, AreDecodedIntoThePagesOwnBytes) {
    using enum PageEncoding;
    const struct {
        const char* text;
        PageEncoding encoding;
        const char* decoded;
    } cases[] = {
        {"a&amp;b &lt;&gt; &quot;&apos;", Utf8, "a&b <> \"'"},
        // Every length of UTF-8 sequence.
        {"&#xE9;&#x20AC;&#x1F600;", Utf8, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        // The bytes 0x80 to 0x9F are read as windows-1252, as HTML reads them.
        {"&#150;", Utf8, "\xE2\x80\x93"},
        {"&#150;", Windows1252, "\x96"},
        // A reference of two characters.
        {"&nGt;", Utf8, "\xE2\x89\xAB\xE2\x83\x92"},
        {"&nGt;", Windows1252, "&nGt;"},
        // Each single-byte encoding has its own byte, or none.
        {"&eacute;&euro;&frac12;", Windows1252, "\xE9\x80\xBD"},
        {"&eacute;&euro;&frac12;", Iso8859_15, "\xE9\xA4&frac12;"},
        {"&eacute;&euro;&frac12;", PassThrough, "\x82&euro;\xAB"},
        // Numeric references may go without their ";", named ones may not.
        {"&#65&#x42 &amp", Utf8, "AB &amp"},
        {"&#x;&#xZ1;&#-1;&#99999999999999999999;", Utf8, "&#x;&#xZ1;&#-1;&#99999999999999999999;"},
        {"&Eacute;&eacute;&EACUTE;", Utf8, "\xC3\x89\xC3\xA9&EACUTE;"},
        {"&&amp;&", Utf8, "&&&"},
        // A control character but tab and line feed stands for nothing: no name holds
        // one through a reference.
        {"pic&#10;.gif&#9;x", Utf8, "pic\n.gif\tx"},
        {"b&#13;&#x1A;&#127&#27;.htm", Utf8, "b.htm"},
        {"a&#x7F;b&#12;", PassThrough, "ab"},
        {"", Utf8, ""},
    };
    for (const auto& c : cases) {
        std::string out = "[";
        appendDecodedReferences(out, c.text, c.encoding);
        EXPECT_EQ(out, std::string("[") + c.decoded) << c.text << " in " << encodingName(c.encoding);
    }
}

} // namespace
} // namespace quillon
