/*
 * Checks the list of link targets, in which each entry names a page, an anchor in a page, or an
 * anchor of no page. Entries are made by makeEntry(), take a number when appended, and stay at
 * their address while the list grows, so the tests keep references to them. Lookups go by the
 * page's identity, whatever the spelling, and give the first match in list order. Two walks build
 * on that order: nextCandidate() goes over entries, and nextPageToConvert() gives pages still to
 * be converted, leaving out those in a ProcessedFileList.
 */
#include "hypertext/reference_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// Relative names are taken against /D, so "a.htm" and "/D/A.HTM" are one page.
class ReferenceListTest : public ::testing::Test {
  protected:
    PageName nameOf(const std::string& file) const { return PageName(files, file); }
    // An empty anchor makes the entry stand for the whole page.
    ReferenceEntry& addPage(const std::string& file) {
        return list.append(list.makeEntry("", nameOf(file), "/D/INDEX.HTM"));
    }
    // Without a file the entry is an anchor that belongs to no page.
    ReferenceEntry& addAnchor(const std::string& anchor, const std::string& file = "") {
        return list.append(list.makeEntry(anchor, nameOf(file), "/D/INDEX.HTM"));
    }

    FileSystem files{"/D"};
    ReferenceList list;
};

TEST_F(ReferenceListTest, NumbersStartAtOneHundredAndEveryAppendConsumesOne) {
    EXPECT_EQ(list.nextNumber(), 100);
    EXPECT_EQ(addPage("a.htm").number(), 100);
    EXPECT_EQ(addAnchor("top").number(), 101);
    // A second reference to a.htm takes the first one's number after its append; the
    // counter has still moved on, so the next new target gets 103.
    ReferenceEntry& again = addPage("A.HTM");
    EXPECT_EQ(again.number(), 102);
    // Sharing a number is the caller's step: append() does not look for an earlier entry of the
    // same page. findFile() gives the first entry, numbered 100, and not the one just appended.
    again.setNumber(list.findFile(nameOf("a.htm"))->number());
    EXPECT_EQ(again.number(), 100);
    EXPECT_EQ(list.nextNumber(), 103);
    EXPECT_EQ(addPage("c.htm").number(), 103);
}

TEST_F(ReferenceListTest, TheLineOfAReferenceIsKeptForTheFirstEntryNamingItsPage) {
    // The second argument of append() is the line of the reference; leaving it out, as addPage()
    // does, gives an entry without a line.
    ReferenceEntry& anchored = list.append(list.makeEntry("x", nameOf("b.htm"), "/D/INDEX.HTM"), 4);
    ReferenceEntry& whole = list.append(list.makeEntry("", nameOf("B.HTM"), "/D/INDEX.HTM"), 9);
    ReferenceEntry& withoutLine = addPage("c.htm");
    ReferenceEntry& ofNoPage = list.append(list.makeEntry("top", PageName(), "/D/INDEX.HTM"), 2);
    // The first entry naming b.htm, an anchor of it, keeps its line; the later whole-page
    // entry is not the one the queue takes b.htm up through.
    EXPECT_EQ(list.lineOfFirstNaming(anchored), 4);
    EXPECT_EQ(list.lineOfFirstNaming(whole), std::nullopt);
    EXPECT_EQ(list.lineOfFirstNaming(withoutLine), std::nullopt);
    EXPECT_EQ(list.lineOfFirstNaming(ofNoPage), std::nullopt);
}

TEST_F(ReferenceListTest, FindFileIgnoresCaseComparesFullPathsAndReturnsTheFirstWholePageEntry) {
    // This entry comes first and names the same page, so a lookup that did not pass over anchors
    // would return it.
    ReferenceEntry& anchorInA = addAnchor("sec", "/D/a.htm");
    ReferenceEntry& first = addPage("/D/sub/../a.htm");
    ReferenceEntry& second = addPage("A.HTM");
    addPage("/E/a.htm");

    for (const char* name : {"/D/a.htm", "/d/A.HTM", "a.htm", "./A.htm", "/D/A.HTM"})
        EXPECT_EQ(list.findFile(nameOf(name)), &first) << name;
    EXPECT_NE(list.findFile(nameOf("/D/a.htm")), &second);
    EXPECT_NE(list.findFile(nameOf("/D/a.htm")), &anchorInA);
    EXPECT_EQ(list.findFile(nameOf("b.htm")), nullptr);
    EXPECT_EQ(list.findFile(nameOf("")), nullptr);
    // The fourth append, after 100, 101 and 102. It shares only the last part of its name with the
    // others, so the directory must count in the comparison.
    EXPECT_EQ(list.findFile(nameOf("/E/A.HTM"))->number(), 103);
}

// A null result is not final: the same question finds the page once a whole-page entry is
// appended.
TEST_F(ReferenceListTest, FindFileSkipsAnchorEntriesAndFindsAPageLinkedOnlyLater) {
    addAnchor("top", "/D/a.htm");
    EXPECT_EQ(list.findFile(nameOf("/D/a.htm")), nullptr);
    ReferenceEntry& page = addPage("/D/a.htm");
    EXPECT_EQ(list.findFile(nameOf("/D/a.htm")), &page);
}

TEST_F(ReferenceListTest, AnchorsBelongToTheirPageAndCompareExactly) {
    ReferenceEntry& noPage = addAnchor("sec"); // an area's anchor of no page
    ReferenceEntry& first = addAnchor("sec", "/D/p.htm");
    ReferenceEntry& second = addAnchor("sec", "P.HTM");
    ReferenceEntry& upper = addAnchor("Sec", "/D/p.htm");
    ReferenceEntry& inQ = addAnchor("sec", "/D/q.htm");

    // Pages compare by identity, anchors exactly.
    EXPECT_EQ(list.findAnchorInFile("sec", nameOf("/D/p.htm")), &first);
    EXPECT_EQ(list.findAnchorInFile("sec", nameOf("p.htm")), &first);
    EXPECT_NE(list.findAnchorInFile("sec", nameOf("p.htm")), &second);
    EXPECT_EQ(list.findAnchorInFile("Sec", nameOf("./P.HTM")), &upper);
    // Only the page's name ignores case. "sec" and "Sec" are two anchors, and "SEC" is neither.
    EXPECT_EQ(list.findAnchorInFile("SEC", nameOf("p.htm")), nullptr);
    EXPECT_EQ(list.findAnchorInFile("sec", nameOf("q.htm")), &inQ);
    EXPECT_NE(list.findAnchorInFile("sec", nameOf("q.htm")), &noPage);
    EXPECT_EQ(list.findAnchorInFile("low", nameOf("/D/p.htm")), nullptr);
    EXPECT_EQ(list.findAnchorInFile("sec", nameOf("/D/r.htm")), nullptr);
    // An empty page name does not stand for "no page": the entry noPage is not found through it,
    // nor does an empty anchor find anything in p.htm.
    EXPECT_EQ(list.findAnchorInFile("sec", nameOf("")), nullptr);
    EXPECT_EQ(list.findAnchorInFile("", nameOf("/D/p.htm")), nullptr);
}

// Unlike findFile(), this lookup accepts an anchor entry, so b.htm is found through "sec" although
// a whole-page entry follows.
TEST_F(ReferenceListTest, FirstNamingIsThePagesFirstEntryOfAnyKind) {
    addAnchor("top");
    ReferenceEntry& anchor = addAnchor("sec", "b.htm");
    addPage("B.HTM");
    ReferenceEntry& page = addPage("c.htm");
    addAnchor("x", "c.htm");
    EXPECT_EQ(list.firstNaming(nameOf("/D/b.htm")), &anchor);
    EXPECT_EQ(list.firstNaming(nameOf("c.htm")), &page);
    EXPECT_EQ(list.firstNaming(nameOf("d.htm")), nullptr);
    EXPECT_EQ(list.firstNaming(nameOf("")), nullptr);
}

TEST_F(ReferenceListTest, LookupsOnAnEmptyListFindNothing) {
    EXPECT_EQ(list.findFile(nameOf("a.htm")), nullptr);
    EXPECT_EQ(list.firstNaming(nameOf("a.htm")), nullptr);
    EXPECT_EQ(list.findAnchorInFile("top", nameOf("a.htm")), nullptr);
    // Null as the argument asks for the first entry, so an empty list ends a walk before it
    // begins.
    EXPECT_EQ(list.nextCandidate(nullptr), nullptr);
}

TEST_F(ReferenceListTest, UnhandledFileReferenceIsAnUnhandledWholePageEntry) {
    struct Case {
        const char* anchor;
        const char* file;
        bool handled;
        bool expected;
    };
    // All three conditions must hold: no anchor, a file name, and not yet handled. The last case
    // has neither anchor nor file and so refers to nothing.
    const Case cases[] = {
        {"", "a.htm", false, true}, {"", "a.htm", true, false}, {"top", "a.htm", false, false},
        {"top", "", false, false},  {"", "", false, false},
    };
    for (const Case& c : cases) {
        ReferenceEntry& entry = addAnchor(c.anchor, c.file);
        if (c.handled) entry.markHandled();
        EXPECT_EQ(entry.isUnhandledFileReference(), c.expected) << c.anchor << "|" << c.file << "|" << c.handled;
    }
}

// Being handled is not enough to be passed over: an entry with a file name is still visited,
// whether it names the page or an anchor in it. Of the four entries here only "done" drops out.
TEST_F(ReferenceListTest, NextCandidateSkipsOnlyHandledEntriesWithoutAFileName) {
    ReferenceEntry& handledAnchor = addAnchor("done");
    handledAnchor.markHandled();
    ReferenceEntry& openAnchor = addAnchor("open");
    ReferenceEntry& handledPage = addPage("a.htm");
    handledPage.markHandled();
    ReferenceEntry& handledAnchorInPage = addAnchor("sec", "b.htm");
    handledAnchorInPage.markHandled();

    std::vector<const ReferenceEntry*> walked;
    for (ReferenceEntry* e = list.nextCandidate(nullptr); e != nullptr; e = list.nextCandidate(e))
        walked.push_back(e);
    const std::vector<const ReferenceEntry*> expected{&openAnchor, &handledPage, &handledAnchorInPage};
    EXPECT_EQ(walked, expected);
}

TEST_F(ReferenceListTest, TheWalkReachesEntriesAppendedWhileItRuns) {
    ReferenceEntry& first = addPage("a.htm");
    std::vector<int> numbers;
    const ReferenceEntry* firstSeen = nullptr;
    // The next entry is looked up after the body has run, so entries appended by the last visit
    // are still reached.
    for (ReferenceEntry* e = list.nextCandidate(nullptr); e != nullptr; e = list.nextCandidate(e)) {
        if (firstSeen == nullptr) firstSeen = e;
        numbers.push_back(e->number());
        // Each page visited links to two more, until 40 pages exist; the deque keeps
        // the entry last returned valid while the list grows.
        if (list.size() < 40) {
            // The name is built before the append, so each takes the current size and no two are
            // alike: p1.htm and p2.htm on the first visit, p3.htm and p4.htm on the second.
            addPage("p" + std::to_string(list.size()) + ".htm");
            addPage("p" + std::to_string(list.size()) + ".htm");
        }
    }
    EXPECT_EQ(firstSeen, &first);
    // The list starts with one entry and grows by two a visit: 1, 3, 5 and so on to 39, which is
    // still below 40 and gives 41. From then on the walk only catches up.
    ASSERT_EQ(numbers.size(), 41U);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], 100 + static_cast<int>(i));
    EXPECT_EQ(&first, list.findFile(nameOf("a.htm")));
    EXPECT_EQ(first.fileName(), "a.htm");
}

TEST_F(ReferenceListTest, AnUpperCaseRewriteOfAFileNameChangesNoLookup) {
    ReferenceEntry& page = addPage("/D/sub/b.htm");
    // The new name differs from the old only in case and so leads to the same page. The name goes
    // through the list, not the entry alone, and the page must still be found by any spelling.
    list.setFileName(page, "/D/SUB/B.HTM");
    EXPECT_EQ(list.findFile(nameOf("/d/sub/b.htm")), &page);
    EXPECT_EQ(list.findFile(nameOf("sub/B.htm")), &page);
}

TEST_F(ReferenceListTest, EveryEntryKeepsItsOwnSpellingOfAPageHoweverManyThereAre) {
    // More spellings than a page's record holds, each met several times, some longer
    // than the page's identity.
    const std::vector<std::string> spellings = {"/D/a.htm", "/D/A.htm",      "/D/a.HTM", "/D/A.HTM",
                                                "/d/a.htm", "/D/x/../a.htm", "a.htm",    "/D/./x/y/../../A.Htm"};
    // Pointers are kept across 24 appends, which works because growth does not move the entries.
    std::vector<const ReferenceEntry*> entries;
    for (int round = 0; round < 3; ++round)
        for (const std::string& spelling : spellings)
            entries.push_back(&addPage(spelling));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The eight spellings repeat in each round, so entry 10 must show spelling 2, "/D/a.HTM",
        // while the lookup below still gives entry 0 for all of them.
        EXPECT_EQ(entries[i]->fileName(), spellings[i % spellings.size()]);
        EXPECT_EQ(list.findFile(nameOf(spellings[i % spellings.size()])), entries[0]);
    }
}

TEST_F(ReferenceListTest, NextPageToConvertGivesEachNamedPageOnceInListOrderWithOrWithoutAnAnchor) {
    ProcessedFileList processed;
    PageName start = nameOf("index.htm");
    processed.add(start);
    EXPECT_EQ(list.nextPageToConvert(processed, nullptr), nullptr);

    addAnchor("top", "index.htm");  // an anchor of the start page, processed already
    addPage("c.htm").markHandled(); // a handled entry starts no page
    ReferenceEntry& a = addPage("a.htm");
    addPage("/D/INDEX.HTM");                         // recorded as processed already
    ReferenceEntry& sec = addAnchor("sec", "b.htm"); // b.htm is named by an anchor only
    // The anchor in index.htm is passed over because its page is processed, and c.htm because its
    // entry is handled, which leaves a.htm.
    EXPECT_EQ(list.nextPageToConvert(processed, nullptr), &a);
    // The second argument is the entry to go on after. An anchor entry is returned when it is the
    // first to name its page, as here for b.htm.
    EXPECT_EQ(list.nextPageToConvert(processed, &a), &sec);

    // Entries appended while b.htm is converted: other spellings of a.htm and b.htm.
    addPage("A.HTM");
    addPage("b.htm");
    addAnchor("x", "A.htm");
    // Each of the three new entries names a page that an earlier entry named, so none starts a
    // page.
    EXPECT_EQ(list.nextPageToConvert(processed, &sec), nullptr);

    // A page recorded as processed after it was named, and a new page.
    addAnchor("y", "e.htm");
    // The page is recorded under another spelling than the link's, which must not matter. It drops
    // out although its entry "y" is the first to name it and is not handled.
    PageName mapped = nameOf("E.HTM");
    processed.add(mapped);
    ReferenceEntry& d = addPage("d.htm");
    addPage("d.htm");
    EXPECT_EQ(list.nextPageToConvert(processed, &sec), &d);
    EXPECT_EQ(list.nextPageToConvert(processed, &d), nullptr);
    // Starting over from the front gives nothing, although a.htm, b.htm and d.htm were neither
    // marked handled nor added to processed here: a page once given is not given again.
    EXPECT_EQ(list.nextPageToConvert(processed, nullptr), nullptr);
}

// The spelling stays as the link had it, while the key is the full path with ".." resolved and in
// upper case. Here "sub/../a.htm" against /D gives /D/A.HTM, the same key as "/d/a.htm".
TEST_F(ReferenceListTest, AnEntrysPageNameHasItsSpellingAndThePagesKey) {
    ReferenceEntry& entry = addPage("sub/../a.htm");
    const PageName name = entry.pageName();
    EXPECT_EQ(name.spelling(), "sub/../a.htm");
    EXPECT_EQ(name.key(), "/D/A.HTM");
    EXPECT_EQ(addAnchor("sec", "/d/a.htm").pageName().key(), "/D/A.HTM");
    EXPECT_TRUE(addAnchor("top").pageName().empty());
}

// Text added to a later entry of the same page, or to an anchor of no page, is dropped without an
// error. linkTextOrNone() then gives null, so callers have to test for it.
TEST_F(ReferenceListTest, OnlyThePagesFirstEntryKeepsLinkText) {
    ReferenceEntry& first = addPage("a.htm");
    ReferenceEntry& second = addPage("A.HTM");
    ReferenceEntry& anchor = addAnchor("top");
    for (ReferenceEntry* entry : {&first, &second, &anchor})
        entry->appendLinkText("see");
    EXPECT_EQ(first.linkText(), "see");
    EXPECT_EQ(second.linkTextOrNone(), nullptr);
    EXPECT_EQ(anchor.linkTextOrNone(), nullptr);
}

// A piece is taken whole or not at all, so an escape such as "&asterisk." is never cut in two. A
// dropped piece does not close the text: a shorter one after it may still fit. The longest text
// possible is 499 characters.
TEST(ReferenceEntry, LinkTextTakesOnlyPiecesThatKeepItBelowFiveHundred) {
    ReferenceEntry entry("", "a.htm", "INDEX.HTM");
    EXPECT_EQ(entry.linkTextOrNone(), nullptr);
    // An empty piece must not turn "no text" into an empty text.
    entry.appendLinkText("");
    EXPECT_EQ(entry.linkTextOrNone(), nullptr);

    entry.appendLinkText(std::string(495, 'x'));
    EXPECT_EQ(entry.linkTextLength(), 495U);
    entry.appendLinkText("&asterisk."); // 505: dropped whole
    EXPECT_EQ(entry.linkTextLength(), 495U);
    entry.appendLinkText("abcd"); // 499: taken
    EXPECT_EQ(entry.linkTextLength(), 499U);
    entry.appendLinkText("e"); // 500: dropped
    EXPECT_EQ(entry.linkTextLength(), 499U);
    ASSERT_NE(entry.linkTextOrNone(), nullptr);
    EXPECT_EQ(*entry.linkTextOrNone(), std::string(495, 'x') + "abcd");
}

// Built directly and not through a list, an entry has number 0, which no list in these tests gives
// out, as their numbers start at 100.
TEST(ReferenceEntry, AFreshEntryHasNoNumberFlagsOrKind) {
    const ReferenceEntry entry("top", "", "/D/PAGE.HTM");
    EXPECT_EQ(entry.anchorName(), "top");
    EXPECT_EQ(entry.fileName(), "");
    EXPECT_EQ(entry.referencingFile(), "/D/PAGE.HTM");
    EXPECT_EQ(entry.number(), 0);
    EXPECT_FALSE(entry.handled());
    EXPECT_FALSE(entry.idHeading());
    EXPECT_EQ(entry.targetKind(), TargetKind::NotSet);
}

} // namespace
} // namespace quillon
