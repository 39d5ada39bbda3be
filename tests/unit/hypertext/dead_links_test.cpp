#include "hypertext/dead_links.h"

#include <gtest/gtest.h>

#include <optional>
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

// The table of dead numbers: the first target given a number stays, numbers never
// given (below, between and past those given, and negative ones) have none, and a
// number's target reads the same by pointer and by value.
TEST(PanelTargets, KeepTheFirstTargetOfEachNumber) {
    PanelTargets targets{{105, PanelRef::numbered(100)}, {70000, PanelRef::withId(70000)}, {106, PanelRef()}};
    targets.emplace(105, PanelRef::doc());
    targets.emplace(107, PanelRef::withId(9));
    targets.emplace(-1, PanelRef::doc());
    EXPECT_FALSE(targets.empty());
    EXPECT_EQ(targets.size(), 4u);
    const struct {
        int number;
        const char* attribute; // nullptr: no target
    } cases[] = {
        {105, "res=100"}, {106, ""},      {107, "refid=9"}, {70000, "refid=70000"}, {0, nullptr},
        {104, nullptr},   {108, nullptr}, {69999, nullptr}, {70001, nullptr},       {-1, nullptr},
    };
    for (const auto& c : cases) {
        const PanelRef* found = targets.find(c.number);
        const std::optional<PanelRef> target = targets.target(c.number);
        EXPECT_EQ(targets.count(c.number), c.attribute != nullptr ? 1u : 0u) << c.number;
        ASSERT_EQ(found != nullptr, c.attribute != nullptr) << c.number;
        ASSERT_EQ(target.has_value(), c.attribute != nullptr) << c.number;
        if (found == nullptr) continue;
        EXPECT_EQ(found->attribute(), c.attribute) << c.number;
        EXPECT_EQ(target->attribute(), c.attribute) << c.number;
        EXPECT_EQ(target->form, found->form) << c.number;
    }
    EXPECT_TRUE(PanelTargets().empty());
}

} // namespace
} // namespace quillon
