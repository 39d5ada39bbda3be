#include "hypertext/dead_links.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

class DeadLinksTest : public ::testing::Test {
  protected:
    ReferenceEntry& add(const std::string& anchor, const std::string& file) {
        return list.append(list.makeEntry(anchor, PageName(files, file), "/D/INDEX.HTM"));
    }

    FileSystem files{"/D"};
    ReferenceList list;
    ProcessedFileList processed;
};

// Numbers up to 64000 are headed with res=; past it a heading is named with id=, and
// every link written with its number is then pointed at it with refid=.
TEST_F(DeadLinksTest, HeadingsPastTheLargestResNumberAreReachedByTheirId) {
    ReferenceEntry& small = add("", "a.htm");
    small.markHeadingWritten();
    EXPECT_FALSE(small.idHeading());
    while (list.nextNumber() <= kMaxResNumber)
        add("x", "c.htm");
    ReferenceEntry& large = add("", "b.htm");
    ASSERT_EQ(large.number(), kMaxResNumber + 1);
    large.markHeadingWritten();
    EXPECT_TRUE(large.idHeading());
    EXPECT_TRUE(list.findFileTarget(PageName(files, "b.htm"))->idHeading) << "later links use refid=";
    // An anchor of b.htm, never headed, placed in b.htm's panel.
    const int anchor = add("here", "b.htm").number();
    PageName converted(files, "a.htm");
    processed.add(converted);

    const DeadLinks dead = findDeadLinks(list, processed, "", {{anchor, PanelRef::forHeading(large.number())}});
    EXPECT_EQ(dead.find(small.number()), nullptr) << "a heading within res= is live";
    ASSERT_NE(dead.find(large.number()), nullptr);
    EXPECT_EQ(dead.find(large.number())->attribute(), "refid=64001");
    ASSERT_NE(dead.find(anchor), nullptr);
    EXPECT_EQ(dead.find(anchor)->attribute(), "refid=64001");
    EXPECT_EQ(PanelRef::forHeading(kMaxResNumber).headingAttribute(), "res=64000");
    EXPECT_EQ(PanelRef::forHeading(kMaxResNumber + 1).headingAttribute(), "id=64001");
}

} // namespace
} // namespace quillon
