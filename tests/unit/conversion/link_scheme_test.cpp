// Link values' schemes and what each becomes.
#include "conversion/link_scheme.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// A scheme begins with a letter, goes on with letters, digits, "+", "-" or ".", and ends at the
// first colon. It needs at least two characters, so the drive letter of "C:\\doc\\x.htm" is not
// one. In "a/b:c.htm" the slash comes before the colon, so that is a reference too.
TEST(LinkScheme, AValuesKindIsDecidedByItsWholeScheme) {
    const struct {
        const char* value;
        const char* scheme;
        LinkKind kind;
    } cases[] = {
        {"http://example.org/a", "http", LinkKind::Launch},
        {"HTTPS://example.org", "HTTPS", LinkKind::Launch},
        {"https:", "https", LinkKind::Launch},
        {"ftp://example.org/x.zip", "ftp", LinkKind::Launch},
        {"FTP:x", "FTP", LinkKind::Launch},
        {"mailto:ann@example.org", "mailto", LinkKind::Mail},
        {"file:///tmp/x.htm", "file", LinkKind::LocalFile},
        {"javascript:void(0)", "javascript", LinkKind::Unsupported},
        {"news:comp.os.os2", "news", LinkKind::Unsupported},
        {"irc://irc.example.org", "irc", LinkKind::Unsupported},
        {"data:text/plain,x", "data", LinkKind::Unsupported},
        {"svn+ssh://host/repo", "svn+ssh", LinkKind::Unsupported},
        {"x-y.z9:a", "x-y.z9", LinkKind::Unsupported},
        {"httpx:a", "httpx", LinkKind::Unsupported},
        // No scheme: a page or anchor of the book, whatever its letters.
        {"C:\\doc\\x.htm", "", LinkKind::Reference},
        {"c:x.htm", "", LinkKind::Reference},
        {"fileinput.htm", "", LinkKind::Reference},
        {"httpd.htm", "", LinkKind::Reference},
        {"ftpnote.htm", "", LinkKind::Reference},
        {"mailto.htm", "", LinkKind::Reference},
        {"http", "", LinkKind::Reference},
        {"a/b:c.htm", "", LinkKind::Reference},
        {"#top", "", LinkKind::Reference},
        {"page.htm#a:b", "", LinkKind::Reference},
        {"9p:x", "", LinkKind::Reference},
        {"+ab:x", "", LinkKind::Reference},
        {" http://example.org", "", LinkKind::Reference},
        {":x", "", LinkKind::Reference},
        {"", "", LinkKind::Reference},
    };
    for (const auto& c : cases) {
        // The scheme comes back in the letters of the value, "HTTPS" for "HTTPS:", while its kind
        // does not depend on case.
        EXPECT_EQ(linkScheme(c.value), c.scheme) << c.value;
        // The whole scheme must match: "httpx" is Unsupported although it begins with "http", and
        // "httpd.htm", having no colon, stays a reference.
        EXPECT_EQ(linkKindOf(c.value), c.kind) << c.value;
    }
}

TEST(LaunchData, QuotesAndBytesOutsidePrintableAsciiAreUrlEncoded) {
    // "%" is left alone, so an escape already in the address, such as "%20", is not encoded a
    // second time.
    EXPECT_EQ(launchData("http://example.org/a?b=1&c=%20"), "http://example.org/a?b=1&c=%20");
    EXPECT_EQ(launchData("https://example.org/it's"), "https://example.org/it%27s");
    // Each such byte becomes "%" and two upper-case hex digits, with a leading zero where needed:
    // the tab gives "%09".
    EXPECT_EQ(launchData("ftp://h/\xE9\t\x7F"), "ftp://h/%E9%09%7F");
    EXPECT_EQ(launchData(""), "");
}

} // namespace
} // namespace quillon
