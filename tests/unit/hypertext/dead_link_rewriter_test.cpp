/*
 * Feeds small books to a rewriter that changes the links whose panel number is in a table of dead
 * numbers, and compares the text and the two counts it gives with those expected. Data goes from
 * the book through feed() in blocks to a sink, and finish() must come before the text or the
 * counts are read. Each book is run with several block sizes, since the result must not depend on
 * where a block ends. A sink that fails on purpose shows that a write error reaches the caller.
 */
#include "hypertext/dead_link_rewriter.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// 105 and 106 are dead with a target, 107 and 108 lead to pages never converted;
// every other number is live.
DeadLinks deadNumbers() {
    DeadLinks dead;
    // The form of the target decides the attribute written: numbered(100) gives res=100, withId(7)
    // gives refid=7 and doc() gives refid=doc. An empty PanelRef means there is no panel to lead
    // to, so the link's tags go and its text stays. 70000 is its own target: the panel is right,
    // but it has to be named with refid=.
    dead.targets = {{105, PanelRef::numbered(100)},
                    {106, PanelRef::withId(7)},
                    {109, PanelRef::doc()},
                    {107, PanelRef()},
                    {108, PanelRef()},
                    {70000, PanelRef::withId(70000)}};
    return dead;
}

struct RewriteCase {
    const char* what;
    std::string book;
    std::string expected;
    // Links led to another panel; 70000 going from res= to refid= keeps its panel and adds nothing
    // here.
    std::size_t repointed;
    // Links whose tags were dropped. An area's link has no text of its own but counts too, so a
    // picture between two text links to 107 gives 3.
    std::size_t asText;
};

// A link is recognised only at the start of a line, the book's first line included. Dropping one
// removes its two tags and no line end: "a\n:link reftype=hd res=107.missing\n:elink.b" becomes
// "a\nmissing\nb".
const RewriteCase kCases[] = {
    {"a live link is untouched", "x\n:link reftype=hd res=100.text\n:elink.y\n",
     "x\n:link reftype=hd res=100.text\n:elink.y\n", 0, 0},
    {"a link to a heading named with id= for its number takes refid=, and is not counted as repointed",
     "\n:link reftype=hd res=70000.t:elink.", "\n:link reftype=hd refid=70000.t:elink.", 0, 0},
    {"a dead link takes its target's number", "x\n:link reftype=hd res=105.text\n:elink.y\n",
     "x\n:link reftype=hd res=100.text\n:elink.y\n", 1, 0},
    {"an id heading is named with refid", "\n:link reftype=hd res=106.t:elink.", "\n:link reftype=hd refid=7.t:elink.",
     1, 0},
    {"the start page is named doc", "\n:link reftype=hd res=109.t:elink.", "\n:link reftype=hd refid=doc.t:elink.", 1,
     0},
    {"a link to a page never converted keeps its text and the line end before it",
     "a\n:link reftype=hd res=107.missing\n:elink.b\n:link reftype=hd res=100.live:elink.",
     "a\nmissing\nb\n:link reftype=hd res=100.live:elink.", 0, 1},
    {"the link end dropped is the next one, past other tags",
     "\n:link reftype=hd res=108.:hp2.bold:ehp2.:elink.:elink.", "\n:hp2.bold:ehp2.:elink.", 0, 1},
    {"an area's link keeps its rectangle", "\n:artlink.\n:link reftype=hd res=105 x=1 y=2 cx=3 cy=4.\n:eartlink.\n",
     "\n:artlink.\n:link reftype=hd res=100 x=1 y=2 cx=3 cy=4.\n:eartlink.\n", 1, 0},
    {"an area's link to a page never converted goes with its line",
     "\n:artlink.\n:link reftype=hd res=107 x=1 y=2 cx=3 cy=4.\n:link reftype=hd res=100 x=5 y=6 cx=7 "
     "cy=8.\n:eartlink.\n",
     "\n:artlink.\n:link reftype=hd res=100 x=5 y=6 cx=7 cy=8.\n:eartlink.\n", 0, 1},
    {"a link end in a comment line is not the dropped link's",
     "\n:link reftype=hd res=107.t\n.* Refenced from:[a:elink.htm]\n:elink.x", "\nt\n.* Refenced from:[a:elink.htm]\nx",
     0, 1},
    {"a picture inside a link takes the link's target",
     "\n:link reftype=hd res=105.a:elink.:artwork name='p.bmp' runin.\n:artlink.\n:link reftype=hd res=105.\n"
     ":eartlink.\n\n:link reftype=hd res=105.b:elink.",
     "\n:link reftype=hd res=100.a:elink.:artwork name='p.bmp' runin.\n:artlink.\n:link reftype=hd res=100.\n"
     ":eartlink.\n\n:link reftype=hd res=100.b:elink.",
     3, 0},
    {"a picture's link to a page never converted goes with its line, and the text links around it lose theirs",
     "\n:link reftype=hd res=107.a:elink.:artwork name='p.bmp' runin.\n:artlink.\n:link reftype=hd res=107.\n"
     ":eartlink.\n\n:link reftype=hd res=107.b:elink.",
     "\na:artwork name='p.bmp' runin.\n:artlink.\n:eartlink.\n\nb", 0, 3},
    {"comment lines are copied as they are", ".* Refenced from:[a:link reftype=hd res=105.htm]\n:elink.",
     ".* Refenced from:[a:link reftype=hd res=105.htm]\n:elink.", 0, 0},
    {"a link in the middle of a line is not one the run wrote",
     "\n:link reftype=launch object='x' data='a:link reftype=hd res=105.'.t:elink.",
     "\n:link reftype=launch object='x' data='a:link reftype=hd res=105.'.t:elink.", 0, 0},
    {"a longer number is another number", "\n:link reftype=hd res=1050.t:elink.\n:link reftype=hd res=10.t:elink.",
     "\n:link reftype=hd res=1050.t:elink.\n:link reftype=hd res=10.t:elink.", 0, 0},
    {"a number too long for a panel is left alone", "\n:link reftype=hd res=99999999999105.t:elink.",
     "\n:link reftype=hd res=99999999999105.t:elink.", 0, 0},
    {"a link cut off by the end of the book", "\n:link reftype=hd res=105", "\n:link reftype=hd res=105", 0, 0},
    {"the first line of the book", ":link reftype=hd res=105.t:elink.", ":link reftype=hd res=100.t:elink.", 1, 0},
};

std::string rewritten(const std::string& book, std::size_t blockSize, const RewriteCase& c) {
    const DeadLinks dead = deadNumbers();
    StringSink out;
    DeadLinkRewriter rewriter(dead, out);
    // substr() shortens the last block to what is left of the book.
    for (std::size_t at = 0; at < book.size(); at += blockSize)
        EXPECT_TRUE(rewriter.feed(std::string_view(book).substr(at, blockSize)));
    // A link cut between blocks has to be held back, as its attribute may still change, so the
    // output is complete only after finish().
    EXPECT_TRUE(rewriter.finish());
    EXPECT_EQ(rewriter.repointed(), c.repointed) << c.what;
    EXPECT_EQ(rewriter.writtenAsText(), c.asText) << c.what;
    return out.text();
}

TEST(DeadLinkRewriter, ChangesOnlyTheDeadLinksWhateverTheBlocks) {
    for (const RewriteCase& c : kCases) {
        // The small sizes cut tags and numbers at many places, so that 105 may arrive before it is
        // known whether 1050 follows. The last size is larger than any book and gives it whole.
        for (const std::size_t blockSize : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{1} << 20})
            EXPECT_EQ(rewritten(c.book, blockSize, c), c.expected) << c.what << ", blocks of " << blockSize;
    }
}

// A sink that fails from its second write on.
class FailingSink final : public OutputSink {
  public:
    // The count rises before it is compared, so the first call succeeds and each later one fails.
    bool write(std::string_view) override { return ++writes_ == 1; }
    bool close() override { return false; }
    bool failed() const override { return writes_ > 1; }

  private:
    int writes_ = 0;
};

TEST(DeadLinkRewriter, AFailedWriteIsReported) {
    const DeadLinks dead = deadNumbers();
    FailingSink out;
    DeadLinkRewriter rewriter(dead, out);
    const std::string book = "a\n:link reftype=hd res=105.t:elink.\nb\n";
    bool ok = true;
    // feed() stands before && so that it runs for each character even after a failure, and one
    // false result stays in ok.
    for (const char c : book)
        ok = rewriter.feed(std::string_view(&c, 1)) && ok;
    // The failure may show in feed() or only in finish(); either satisfies the test, and finish()
    // is not called once a feed has failed.
    EXPECT_FALSE(ok && rewriter.finish());
}

} // namespace
} // namespace quillon
