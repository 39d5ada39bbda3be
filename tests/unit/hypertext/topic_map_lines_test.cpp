// The lines a topic map is written with: every line written is read back by the map's
// reader as the same page, panel name and level; what no line holds is a comment the
// reader never takes for an entry.
#include "hypertext/topic_map_lines.h"

#include "hypertext/topic_map.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillon {
namespace {

class TopicMapLines : public ::testing::Test {
  protected:
    // The entries the reader makes of `text`, read as a map file.
    std::vector<TopicEntry> readBack(const std::string& text) {
        const std::string path = dir.write("written.map", text);
        TopicMap map(files);
        StringConsole console;
        MessageLog log(console);
        map.readTopicMap(files, &path, log);
        EXPECT_EQ(console.text(), "") << text;
        return {map.entries().begin(), map.entries().end()};
    }

    testing::TempDir dir;
    FileSystem files{"/D"};
};

TEST_F(TopicMapLines, EveryHeldNameIsReadBackAsTheSamePage) {
    struct Case {
        std::string name;
        const char* spec; // nullptr: no spec holds the name
    } cases[] = {
        {"index.htm", "index.htm"},
        {"sub/page.html", "sub/page.html"},
        {"/abs/dir/page.htm", "/abs/dir/page.htm"},
        {"Upper.HTM", "Upper.HTM"},
        {"caf\xC3\xA9.htm", "caf\xC3\xA9.htm"},
        // One to four characters would be a topic number, no dot would get ".HTM".
        {"a.h", "./a.h"},
        {"1234", "./1234"},
        {"readme", "./readme"},
        {"sub/readme", "sub/./readme"},
        {"/abs/readme", "/abs/./readme"},
        {"ab", nullptr},
        {"x", nullptr},
        // A blank ends the spec, a control character breaks the line, a backslash
        // becomes a separator.
        {"my page.htm", nullptr},
        {"tab\tname.htm", nullptr},
        {"line\nend.htm", nullptr},
        {"cr\rend.htm", nullptr},
        {"back\\slash.htm", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> spec = fileSpecFor(c.name);
        if (c.spec == nullptr) {
            EXPECT_FALSE(spec) << c.name;
            continue;
        }
        ASSERT_TRUE(spec) << c.name;
        EXPECT_EQ(*spec, c.spec) << c.name;
        const std::optional<std::string> line = topicEntryLine("p_1", *spec, 3);
        ASSERT_TRUE(line) << c.name;
        const std::vector<TopicEntry> entries = readBack(*line);
        ASSERT_EQ(entries.size(), 1U) << *line;
        EXPECT_EQ(entries[0].page.key(), PageName(files, c.name).key()) << *line;
        EXPECT_EQ(entries[0].panelName, "p_1") << *line;
        EXPECT_EQ(entries[0].headingLevel, 3) << *line;
    }
}

TEST_F(TopicMapLines, EveryLevelIsReadBack) {
    for (int level = 1; level <= 6; ++level) {
        const std::vector<TopicEntry> entries = readBack(*topicEntryLine("name", "page.htm", level));
        ASSERT_EQ(entries.size(), 1U);
        EXPECT_EQ(entries[0].headingLevel, level);
    }
}

// The reader reads 254 characters of a line at a time: a line whose text is that
// long is written (its line end is read as a piece of its own), a longer one is not.
TEST_F(TopicMapLines, ALineLongerThanTheReaderReadsAtOnceIsNotWritten) {
    const std::string name(32, 'n');
    const std::size_t around = std::string("#" + name + " " + " h2").size();
    const std::string fits = std::string(kTopicLineReadLimit - around - 4, 'f') + ".htm";
    const std::optional<std::string> line = topicEntryLine(name, fits, 2);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size(), kTopicLineReadLimit + 1);
    const std::vector<TopicEntry> entries = readBack(*line);
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].page.key(), PageName(files, fits).key());
    EXPECT_EQ(entries[0].headingLevel, 2);
    // One character more, and the reader would cut the level off.
    EXPECT_FALSE(topicEntryLine(name, "f" + fits, 2));
    const std::vector<TopicEntry> cut = readBack("#" + name + " f" + fits + " h2\n");
    ASSERT_EQ(cut.size(), 1U);
    EXPECT_EQ(cut[0].headingLevel, 1);
}

TEST_F(TopicMapLines, ACommentIsNeverReadAsAnEntry) {
    EXPECT_EQ(topicCommentLine("my_page", "my page.htm", 3),
              "* my_page [my page.htm] h3: a file name a topic map cannot hold\n");
    EXPECT_EQ(topicCommentLine("x", "a\nb%#.htm", 2),
              "* x [a%0Ab%25%23.htm] h2: a file name a topic map cannot hold\n");
    // However long, no piece of it that the reader reads at once begins with '#'.
    std::string name;
    while (name.size() < 3 * kTopicLineReadLimit)
        name += "#dir with blanks/";
    const std::string comment = topicCommentLine("long", name, 2);
    EXPECT_GT(comment.size(), 2 * kTopicLineReadLimit);
    EXPECT_EQ(std::count(comment.begin(), comment.end(), '\n'), 1);
    EXPECT_TRUE(readBack(comment).empty());
}

TEST(PanelNames, AreMadeOfTheirPathsAndNeverRepeated) {
    PanelNames names;
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"index.html", "index"},
        {"tutorial/index.html", "tutorial_index"},
        {"c-api/init_config.html", "c_api_init_config"},
        {"whatsnew/3.11.html", "whatsnew_3_11"},
        {"2to3.html", "p2to3"},
        {"a-b.htm", "a_b"},
        {"a_b.htm", "a_b_2"},
        {"a--b.htm", "a_b_3"},
        {"Upper.HTM", "upper"},
        {"upper.htm", "upper_2"},
        {"INDEX.HTML", "index_2"},
        {"---.htm", "page"},
        {"-_x_-.htm", "x"},
        {"readme", "readme"},
        {"caf\xC3\xA9.htm", "caf"},
        {"a-very-long-file-name-for-a-panel-name-of-its-own.htm", "a_very_long_file_name_for_a_pane"},
        {"a-very-long-file-name-for-a-panel-name-too.htm", "a_very_long_file_name_for_a_pa_2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names.nameFor(c.path), c.name) << c.path;
    // Many pages of one name: each its own, within the limit, of letters, digits and
    // underscores only, beginning with a letter.
    std::vector<std::string> made;
    for (int page = 0; page < 120; ++page)
        made.push_back(names.nameFor("a-very-long-file-name-for-a-panel-name.htm"));
    std::vector<std::string> sorted = made;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
    for (const std::string& name : made) {
        EXPECT_LE(name.size(), kWrittenPanelNameLimit) << name;
        EXPECT_TRUE(name.front() >= 'a' && name.front() <= 'z') << name;
        EXPECT_TRUE(std::ranges::all_of(name, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        })) << name;
    }
}

} // namespace
} // namespace quillon
