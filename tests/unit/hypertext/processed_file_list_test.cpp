/*
 * Checks the record of pages already processed: names are compared by the page they lead to, not
 * by their spelling, and each page carries a flag telling whether its heading was written. The
 * tests build PageName objects against one FileSystem, add them to the list, then ask for them
 * under other spellings.
 */
#include "hypertext/processed_file_list.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// Relative names are taken against /D.
class ProcessedFiles : public ::testing::Test {
  protected:
    PageName nameOf(const std::string& name) const { return PageName(files, name); }

    FileSystem files{"/D"};
    ProcessedFileList list;
};

TEST_F(ProcessedFiles, AddTurnsTheCallersNameToUpperCase) {
    // add() changes the name passed to it, so it needs a variable and not a temporary.
    PageName name = nameOf("/D/sub/Page.htm");
    list.add(name);
    EXPECT_EQ(name.spelling(), "/D/SUB/PAGE.HTM");
    EXPECT_EQ(name.key(), "/D/SUB/PAGE.HTM");
    EXPECT_EQ(list.size(), 1U);
}

TEST_F(ProcessedFiles, NamesOfOnePageAreFoundWhateverTheirSpelling) {
    PageName start = nameOf("index.htm");
    list.add(start);
    for (const char* name :
         {"index.htm", "INDEX.HTM", "/D/index.htm", "/d/Index.Htm", "./index.htm", "/D/x/../INDEX.HTM"})
        EXPECT_TRUE(list.contains(nameOf(name))) << name;
    // The empty name is no page and must not match the base directory.
    for (const char* name : {"/E/index.htm", "sub/index.htm", "index.html", ""})
        EXPECT_FALSE(list.contains(nameOf(name))) << name;
}

TEST_F(ProcessedFiles, HeadingFlagsBelongToTheFirstRecordOfAPage) {
    PageName first = nameOf("/D/a.htm");
    PageName second = nameOf("A.HTM");
    list.add(first);
    // The same page added again makes a second record; the list does not merge them.
    list.add(second);
    EXPECT_EQ(list.size(), 2U);
    EXPECT_FALSE(list.isHeadingWritten(nameOf("a.htm")));
    // Marking through one spelling shows through the others, as the lookup stops at the page's
    // first record.
    EXPECT_TRUE(list.markHeadingWritten(nameOf("/d/A.htm")));
    EXPECT_TRUE(list.isHeadingWritten(nameOf("/D/A.HTM")));
    EXPECT_TRUE(list.isHeadingWritten(nameOf("a.htm")));

    // Marking a page that was not added returns false and adds no record.
    EXPECT_FALSE(list.markHeadingWritten(nameOf("b.htm")));
    EXPECT_FALSE(list.isHeadingWritten(nameOf("b.htm")));
    EXPECT_FALSE(list.markHeadingWritten(nameOf("")));
    EXPECT_FALSE(list.isHeadingWritten(nameOf("")));
}

TEST_F(ProcessedFiles, AnEmptyListHoldsNothing) {
    EXPECT_FALSE(list.contains(nameOf("a.htm")));
    EXPECT_FALSE(list.isHeadingWritten(nameOf("a.htm")));
    EXPECT_FALSE(list.markHeadingWritten(nameOf("a.htm")));
}

} // namespace
} // namespace quillon
