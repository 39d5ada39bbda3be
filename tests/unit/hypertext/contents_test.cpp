// The contents of a start page's lists: levels by depth, the first naming's place, and
// whether the lists nest.
#include "hypertext/contents.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillon {
namespace {

class ContentsTest : public ::testing::Test {
  protected:
    ReferenceEntry& entryFor(const std::string& file) {
        return list.append(list.makeEntry("", PageName(files, file), "/D/INDEX.HTM"));
    }
    // Notes each (file, depth) in turn, and returns the files and levels noted.
    std::vector<std::pair<std::string, int>> noted(const std::vector<std::pair<std::string, std::size_t>>& links) {
        for (const auto& [file, depth] : links)
            contents.note(entryFor(file), depth);
        std::vector<std::pair<std::string, int>> items;
        for (const ContentsItem& item : contents.items())
            items.emplace_back(std::string(item.entry->fileName()), item.level);
        return items;
    }

    FileSystem files{"/D"};
    ReferenceList list;
    Contents contents;
};

TEST_F(ContentsTest, APageFirstNamedAtDepthDIsAtLevelDPlusOne) {
    const auto items =
        noted({{"part.htm", 1}, {"chapter.htm", 2}, {"section.htm", 3}, {"next.htm", 2}, {"last.htm", 1}});
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                         {"part.htm", 2}, {"chapter.htm", 3}, {"section.htm", 4}, {"next.htm", 3}, {"last.htm", 2}}));
    EXPECT_TRUE(contents.nested());
    // Every entry naming a page of the contents knows it, whatever its spelling.
    EXPECT_TRUE(entryFor("/D/CHAPTER.HTM").namesContentsPage());
    EXPECT_FALSE(entryFor("other.htm").namesContentsPage());
}

TEST_F(ContentsTest, LevelsRiseByOneAtMostAndStopAtTheDeepest) {
    const auto items = noted({{"a.htm", 3},
                              {"b.htm", 9},
                              {"c.htm", 9},
                              {"d.htm", 9},
                              {"e.htm", 9},
                              {"f.htm", 9},
                              {"g.htm", 9},
                              {"h.htm", 1}});
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"a.htm", 2},
                                                               {"b.htm", 3},
                                                               {"c.htm", 4},
                                                               {"d.htm", 5},
                                                               {"e.htm", 6},
                                                               {"f.htm", 6},
                                                               {"g.htm", 6},
                                                               {"h.htm", 2}}));
}

TEST_F(ContentsTest, APageNamedAgainKeepsItsFirstPlace) {
    const auto items = noted({{"a.htm", 1}, {"b.htm", 2}, {"A.HTM", 3}, {"b.htm", 1}});
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"a.htm", 2}, {"b.htm", 3}}));
}

TEST_F(ContentsTest, ListsThatDoNotNestGiveNoOrder) {
    noted({{"a.htm", 1}, {"b.htm", 1}});
    EXPECT_FALSE(contents.nested());
    // A link two lists deep nests them, even to a page named before.
    noted({{"a.htm", 2}});
    EXPECT_TRUE(contents.nested());
    EXPECT_EQ(contents.items().size(), 2U);
}

} // namespace
} // namespace quillon
