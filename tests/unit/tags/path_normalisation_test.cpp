#include "tags/path_normalisation.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

struct PathCase {
    const char* base;      // the page holding the reference
    std::string reference; // as the page writes it
    std::string result;    // the path afterwards
    std::string console;
};

// The start directory is /D; nothing here touches the disk.
class NormalisePath : public ::testing::Test {
  protected:
    void expectPaths(const std::vector<PathCase>& cases) {
        for (const PathCase& c : cases) {
            StringConsole console;
            ConversionState state(files, console);
            state.setCurrentPage(PageName(state.host, c.base));
            state.lineNumber = 3;
            const std::optional<PageName> page = normalisePath(state, c.base, c.reference);
            ASSERT_TRUE(page.has_value()) << c.base << " + " << c.reference;
            EXPECT_EQ(page->spelling(), c.result) << c.base << " + " << c.reference;
            // The key is the result's: its full path, folded, in upper case.
            EXPECT_EQ(page->key(), PageName(files, c.result).key()) << c.base << " + " << c.reference;
            EXPECT_EQ(console.text(), c.console) << c.base << " + " << c.reference;
        }
    }

    // The case of a reference that is normalised to `result`.
    static PathCase expanded(const char* base, const std::string& reference, const std::string& result) {
        return {base, reference, result, "\n" + reference + " expanded to:" + result + "\n"};
    }

    FileSystem files{"/D"};
};

TEST_F(NormalisePath, ReferencesFromAPageInADirectory) {
    const char* page = "/D/A/PAGE.HTM";
    expectPaths({
        expanded(page, "x.htm", "/D/A/x.htm"),
        expanded(page, "./x.htm", "/D/A/x.htm"),
        expanded(page, "../x.htm", "/D/x.htm"),
        // Two levels up from /D/A is the root; b follows it.
        expanded(page, "../../b/x.htm", "/b/x.htm"),
        expanded(page, "../sub/x.htm", "/D/sub/x.htm"),
        // A relative path with directories resolves against the page's directory.
        expanded(page, "sub/x.htm", "/D/A/sub/x.htm"),
        expanded(page, "sub/deeper/x.htm", "/D/A/sub/deeper/x.htm"),
        expanded(page, "sub/../x.htm", "/D/A/x.htm"),
        // An absolute path is only folded.
        expanded(page, "/docs/./y/../x.htm", "/docs/x.htm"),
        // Going up stops at the root.
        expanded(page, "../../../../x.htm", "/x.htm"),
    });
}

TEST_F(NormalisePath, BackslashesAreSeparatorsButTheMessageShowsTheReferenceAsWritten) {
    const char* page = "/D/A/PAGE.HTM";
    expectPaths({
        expanded(page, "..\\x.htm", "/D/x.htm"),
        expanded(page, "sub\\x.htm", "/D/A/sub/x.htm"),
        expanded(page, ".\\x.htm", "/D/A/x.htm"),
    });
}

TEST_F(NormalisePath, TheLeadingDotRulesAreTakenLiterally) {
    const char* page = "/D/A/PAGE.HTM";
    expectPaths({
        // "./" takes the base directory and the rest unfolded.
        expanded(page, "./sub/../x.htm", "/D/A/sub/../x.htm"),
        // A directory part that begins with a dot but is no ".." level is a full path
        // against the start directory, not against the page.
        expanded(page, ".hidden/x.htm", "/D/.hidden/x.htm"),
        // Two dots count one level, and the character after them is skipped as if it
        // were the separator.
        expanded(page, "..hidden/x.htm", "/D/hidden/x.htm"),
        // After one level the scan goes on while it meets a dot.
        expanded(page, "../.hidden/x.htm", "/D/.hidden/x.htm"),
        expanded(page, "../../x.htm", "/x.htm"),
    });
}

TEST_F(NormalisePath, APageWithoutADirectoryUsesItsFullPath) {
    const char* page = "INDEX.HTM";
    expectPaths({
        expanded(page, "b.htm", "/D/b.htm"),
        expanded(page, "./b.htm", "/D/b.htm"),
        expanded(page, "sub/b.htm", "/D/sub/b.htm"),
        expanded(page, "../b.htm", "/b.htm"),
        expanded(page, "/E/b.htm", "/E/b.htm"),
    });
}

TEST_F(NormalisePath, NamesBeginningWithFtpAreNormalisedLikeAnyOther) {
    const char* page = "/D/A/PAGE.HTM";
    expectPaths({
        expanded(page, "FTPnotes.htm", "/D/A/FTPnotes.htm"),
        expanded(page, "ftp", "/D/A/ftp"),
        expanded(page, "ftp/x.htm", "/D/A/ftp/x.htm"),
        expanded(page, "ft.htm", "/D/A/ft.htm"),
    });
}

TEST_F(NormalisePath, AnEmptyPathIsLeftAlone) {
    expectPaths({{"/D/A/PAGE.HTM", "", "", ""}});
}

TEST_F(NormalisePath, TheKeyIsTheFoldedFullPathInUpperCase) {
    struct Case {
        std::string reference;
        std::string key;
    };
    const Case cases[] = {
        {"./sub/../x.htm", "/D/A/X.HTM"}, // the spelling keeps "sub/.."
        {"..\\Sub\\X.htm", "/D/SUB/X.HTM"},
        {"ftp/X.htm", "/D/A/FTP/X.HTM"},
        {"", ""},
    };
    for (const Case& c : cases) {
        StringConsole console;
        ConversionState state(files, console);
        const std::optional<PageName> page = normalisePath(state, "/D/A/PAGE.HTM", c.reference);
        ASSERT_TRUE(page.has_value()) << c.reference;
        EXPECT_EQ(page->key(), c.key) << c.reference;
    }
}

TEST_F(NormalisePath, NamesTooLongForTheirBuffersAreRefusedUnchangedAndSilently) {
    struct Case {
        std::string reference;
        bool tooLong;
    };
    // From /D/PAGE.HTM the result is "/D/" and the reference: at most 254 characters.
    std::string deep;
    for (int i = 0; i < 123; ++i)
        deep += "a/"; // 246 characters
    const Case cases[] = {
        {deep + "x.htm", false},                         // result of 254 characters
        {deep + "xy.htm", true},                         // result of 255
        {"sub/" + std::string(94, 'n') + ".htm", false}, // name part of 99 with its separator
        {"sub/" + std::string(95, 'n') + ".htm", true},  // 100
        {std::string(256, 'p'), true},                   // longer than the path buffer
    };
    for (const Case& c : cases) {
        StringConsole console;
        ConversionState state(files, console);
        state.setCurrentPage(PageName(state.host, "/D/PAGE.HTM"));
        const std::optional<PageName> page = normalisePath(state, state.currentFileName(), c.reference);
        if (c.tooLong) {
            EXPECT_FALSE(page.has_value()) << c.reference;
            EXPECT_EQ(console.text(), "");
        } else {
            ASSERT_TRUE(page.has_value()) << c.reference;
            EXPECT_EQ(page->spelling(), "/D/" + c.reference);
            EXPECT_LE(page->spelling().size(), kMaxReferenceName);
        }
    }
}

} // namespace
} // namespace quillon
