#include "hypertext/processed_file_list.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// Relative names are taken against /D.
class ProcessedFiles : public ::testing::Test {
protected:
    FileSystem files{"/D"};
    ProcessedFileList list{files};
};

TEST_F(ProcessedFiles, AddTurnsTheCallersNameToUpperCase) {
    std::string name = "/D/sub/Page.htm";
    list.add(name);
    EXPECT_EQ(name, "/D/SUB/PAGE.HTM");
    EXPECT_EQ(list.size(), 1U);
}

TEST_F(ProcessedFiles, NamesOfOnePageAreFoundWhateverTheirSpelling) {
    std::string start = "index.htm";
    list.add(start);
    for (const char* name : {"index.htm", "INDEX.HTM", "/D/index.htm", "/d/Index.Htm", "./index.htm", "/D/x/../INDEX.HTM"})
        EXPECT_TRUE(list.contains(name)) << name;
    for (const char* name : {"/E/index.htm", "sub/index.htm", "index.html", ""})
        EXPECT_FALSE(list.contains(name)) << name;
}

TEST_F(ProcessedFiles, HeadingFlagsBelongToTheFirstRecordOfAPage) {
    std::string first = "/D/a.htm";
    std::string second = "A.HTM";
    list.add(first);
    list.add(second);
    EXPECT_EQ(list.size(), 2U);
    EXPECT_FALSE(list.isHeadingWritten("a.htm"));
    EXPECT_TRUE(list.markHeadingWritten("/d/A.htm"));
    EXPECT_TRUE(list.isHeadingWritten("/D/A.HTM"));
    EXPECT_TRUE(list.isHeadingWritten("a.htm"));

    EXPECT_FALSE(list.markHeadingWritten("b.htm"));
    EXPECT_FALSE(list.isHeadingWritten("b.htm"));
    EXPECT_FALSE(list.markHeadingWritten(""));
    EXPECT_FALSE(list.isHeadingWritten(""));
}

TEST_F(ProcessedFiles, AnEmptyListHoldsNothing) {
    EXPECT_FALSE(list.contains("a.htm"));
    EXPECT_FALSE(list.isHeadingWritten("a.htm"));
    EXPECT_FALSE(list.markHeadingWritten("a.htm"));
}

} // namespace
} // namespace quillon
