#include "hypertext/topic_map.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

struct LineCase {
    std::string line;
    const char* fileName; // nullptr: no entry
    const char* panelName;
    int level;
    const char* console;
};

class TopicLines : public ::testing::Test {
  protected:
    void expectLines(const std::vector<LineCase>& cases) {
        for (const LineCase& c : cases) {
            TopicMap map(files);
            StringConsole console;
            MessageLog log(console);
            map.parseTopicLine(c.line, log);
            EXPECT_EQ(console.text(), c.console) << c.line;
            if (c.fileName == nullptr) {
                EXPECT_TRUE(map.entries().empty()) << c.line;
                continue;
            }
            ASSERT_EQ(map.entries().size(), 1U) << c.line;
            const TopicEntry& entry = map.entries().front();
            EXPECT_EQ(entry.page.spelling(), c.fileName) << c.line;
            EXPECT_EQ(entry.panelName, c.panelName) << c.line;
            EXPECT_EQ(entry.headingLevel, c.level) << c.line;
        }
    }

    FileSystem files{"/D"};
};

TEST_F(TopicLines, TheDocumentedExamples) {
    expectLines({
        {"#intro 1 h2\n", "uni00001.htm", "intro", 2, ""},
        {"#Intro Chapter1.HTM H3\n", "chapter1.htm", "intro", 3, ""},
        {"#start index\n", "index.htm", "start", 1, ""},
        {"#start page h2\n", "uni0page.htm", "start", 2, ""},
        {"#start x.htm heading h3\n", "x.htm", "start", 1, ""},
        {"any line not beginning with a number sign\n", nullptr, "", 0, ""},
    });
}

TEST_F(TopicLines, TopicNumbersAreWidenedByLengthAlone) {
    expectLines({
        {"#name 7 h2\n", "uni00007.htm", "name", 2, ""},
        {"#name 42\n", "uni00042.htm", "name", 1, ""},
        {"#name 123\n", "uni00123.htm", "name", 1, ""},
        {"#name 1234\n", "uni01234.htm", "name", 1, ""},
        {"#name 12345\n", "12345.htm", "name", 1, ""},
        {"#name a.b\n", "uni00a.b.htm", "name", 1, ""},
        {"#name ABCD\n", "uni0abcd.htm", "name", 1, ""},
        {"#name A.HTM\n", "a.htm", "name", 1, ""},
        {"#name Guide\\Page.htm\n", "guide/page.htm", "name", 1, ""},
    });
}

TEST_F(TopicLines, LevelsComeFromTheFirstLowerCaseHOrElseTheFirstUpperCaseH) {
    expectLines({
        {"#n x.htm h9\n", "x.htm", "n", 9, ""},
        {"#n x.htm h1\n", "x.htm", "n", 1, ""},
        {"#n x.htm h0\n", "x.htm", "n", 1, ""},
        {"#n x.htm H4 h5\n", "x.htm", "n", 5, ""},
        {"#n x.htm H4\n", "x.htm", "n", 4, ""},
        {"#n x.htm level2\n", "x.htm", "n", 1, ""},
        {"#n x.htm h\n", "x.htm", "n", 1, ""},
        {"#n x.htm h2", "x.htm", "n", 2, ""},
    });
}

TEST_F(TopicLines, BlanksTabsAndLineEndsAroundTheFields) {
    expectLines({
        // Blanks and tabs after the number sign are skipped; a tab ends the name.
        {"# \tname\tx.htm h2\n", "x.htm", "name", 2, ""},
        // After the name all white space is skipped.
        {"#name \t  x.htm\n", "x.htm", "name", 1, ""},
        // A tab before the level is part of the file spec, and the level stays 1.
        {"#start x.htm\th2\n", "x.htm\th2", "start", 1, ""},
        // A tab right before the end of the file spec is dropped.
        {"#start x.htm\t h2\n", "x.htm", "start", 2, ""},
        {"#start x.htm\t\n", "x.htm", "start", 1, ""},
        // No line end: the file spec runs to the end of what was read.
        {"#start x.htm", "x.htm", "start", 1, ""},
        // A line with leading blanks is not an entry line.
        {"  #start x.htm\n", nullptr, "", 0, ""},
        {"\n", nullptr, "", 0, ""},
        {"", nullptr, "", 0, ""},
    });
}

TEST_F(TopicLines, ALineEndingBeforeAnyBlankOrTabMakesNoEntry) {
    const char* message = "ERROR MAP FILE:Line break found before file spec\n";
    expectLines({
        {"#intro\n", nullptr, "", 0, message},
        {"#intro", nullptr, "", 0, message},
        {"#\n", nullptr, "", 0, message},
        {"#  \n", nullptr, "", 0, message},
    });
}

TEST_F(TopicLines, APanelNameOfMoreThan180CharactersIsNotStored) {
    const std::string name180(180, 'N');
    const std::string name181(181, 'N');
    expectLines({
        {"#" + name180 + " x.htm h2\n", "x.htm", std::string(180, 'n').c_str(), 2, ""},
        {"#" + name181 + " x.htm h2\n", "x.htm", "", 2, ""},
    });
}

// A panel name is written into the IPF heading tag: one holding anything but letters,
// digits and underscores is refused, and the line is read as one without a name (its
// page is still converted in map order). A name too long to be stored goes without
// the message, as before.
TEST_F(TopicLines, APanelNameOfAnythingButLettersDigitsAndUnderscoresIsRefused) {
    auto refused = [](const std::string& name) { return "ERROR: Panel name not supported [" + name + "]\n"; };
    expectLines({
        {"#Part_2b x.htm h2\n", "x.htm", "part_2b", 2, ""},
        {"#_ x.htm\n", "x.htm", "_", 1, ""},
        {"#x.:hp2. page.htm\n", "page.htm", "", 1, refused("x.:hp2.").c_str()},
        {"#Intro-1 x.htm h3\n", "x.htm", "", 3, refused("Intro-1").c_str()},
        {"#a'b x.htm\n", "x.htm", "", 1, refused("a'b").c_str()},
        {"#a\x01b x.htm\n", "x.htm", "", 1, refused("a\x01b").c_str()},
        {"#caf\xe9 x.htm\n", "x.htm", "", 1, refused("caf\xe9").c_str()},
        {"#" + std::string(181, '.') + " x.htm\n", "x.htm", "", 1, ""},
    });
}

TEST_F(TopicLines, AFileNameTooLongForItsFieldRefusesTheLine) {
    // 250 characters without a dot become 254 with ".HTM": the most the field holds.
    const std::string spec250(250, 'f');
    const std::string spec251(251, 'f');
    expectLines({
        {"#a " + spec250 + "\n", (spec250 + ".htm").c_str(), "a", 1, ""},
        {"#a " + spec251, nullptr, "", 0, ("ERROR: Name too long, ignored [" + std::string(60, 'f') + "]\n").c_str()},
    });
}

class TopicMapFile : public ::testing::Test {
  protected:
    testing::TempDir dir;
    FileSystem files{dir.path()};
    StringConsole console;
    MessageLog log{console};
};

TEST_F(TopicMapFile, LinesAreReadAt254CharactersAndTheRestIsALineOfItsOwn) {
    // A comment line of 254 characters is split there; its continuation begins with
    // a number sign and so is an entry line.
    const std::string text = std::string(254, 'x') + "#cut cut.htm h3\n" + "#next next.htm\r\n";
    TopicMap map(files);
    const std::string name = dir.write("book.map", text);
    map.readTopicMap(files, &name, log);
    ASSERT_EQ(map.entries().size(), 2U);
    EXPECT_EQ(map.entries()[0].page.spelling(), "cut.htm");
    EXPECT_EQ(map.entries()[0].headingLevel, 3);
    EXPECT_EQ(map.entries()[1].page.spelling(), "next.htm");
    EXPECT_EQ(console.text(), "");
}

TEST_F(TopicMapFile, AMapThatCannotBeOpenedStaysEmpty) {
    TopicMap map(files);
    const std::string name = dir.file("missing.map");
    map.readTopicMap(files, &name, log);
    EXPECT_EQ(console.text(), "ERROR : Cannot open mappings file " + name + "\n");
    EXPECT_EQ(map.nextMappedFile(), nullptr);

    TopicMap none(files);
    none.readTopicMap(files, nullptr, log);
    EXPECT_EQ(none.nextMappedFile(), nullptr);
}

TEST_F(TopicMapFile, NextMappedFileGoesInMapOrderRepeatsIncluded) {
    TopicMap map(files);
    const std::string name = dir.write("book.map", "#a a.htm\n#b 7\n#c a.htm h2\n");
    map.readTopicMap(files, &name, log);
    std::vector<std::string> order;
    while (PageName* file = map.nextMappedFile())
        order.push_back(file->spelling());
    EXPECT_EQ(order, (std::vector<std::string>{"a.htm", "uni00007.htm", "a.htm"}));
    EXPECT_EQ(map.nextMappedFile(), nullptr);
}

TEST_F(TopicMapFile, LookupAnswersFromTheFirstEntryOfAPageComparingFullPaths) {
    TopicMap map(files);
    std::string text(1, '#');
    text.append(181, 'n').append(" a.htm\n#later a.htm h2\n#bee sub/b.htm h3\n");
    const std::string name = dir.write("book.map", text);
    map.readTopicMap(files, &name, log);

    // The first line for a.htm has no panel name, so the later one is not consulted.
    EXPECT_FALSE(map.lookupPanelName(PageName(files, "a.htm")).has_value());

    for (const std::string& page : std::vector<std::string>{"sub/b.htm", "SUB/B.HTM", dir.path() + "/sub/b.htm",
                                                            dir.path() + "/x/../sub/B.htm"}) {
        const std::optional<PanelName> panel = map.lookupPanelName(PageName(files, page));
        ASSERT_TRUE(panel.has_value()) << page;
        EXPECT_EQ(panel->name, "bee");
        EXPECT_EQ(panel->level, 3);
    }
    EXPECT_FALSE(map.lookupPanelName(PageName(files, "b.htm")).has_value());
    EXPECT_FALSE(map.lookupPanelName(PageName(files, "/elsewhere/sub/b.htm")).has_value());
    EXPECT_FALSE(map.lookupPanelName(PageName(files, "")).has_value());

    // The file queue rewrites a returned name in upper case; lookups do not change.
    while (PageName* file = map.nextMappedFile())
        file->makeSpellingUpper();
    ASSERT_TRUE(map.lookupPanelName(PageName(files, "sub/b.htm")).has_value());
}

TEST_F(TopicMapFile, AnEmptyMapAnswersNothing) {
    TopicMap map(files);
    EXPECT_FALSE(map.lookupPanelName(PageName(files, "a.htm")).has_value());
    EXPECT_EQ(map.nextMappedFile(), nullptr);
}

} // namespace
} // namespace quillon
