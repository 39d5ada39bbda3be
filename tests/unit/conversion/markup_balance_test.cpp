// The balance of the book's markup: what a panel or a table cell opens is closed where
// it ends, stray ends are dropped, and a full panel continues in another.
#include "conversion/markup_balance.h"

#include "host/output_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// Continuation panels numbered from 500, their levels recorded.
class Continuations final : public BalanceSink {
  public:
    // The sink passes the balanced text on to the given output sink, so what a test reads at the
    // end comes from the StringSink it built.
    explicit Continuations(OutputSink& out) : BalanceSink(out) {}
    // Called when a full panel needs another one. The returned text goes into the heading the
    // balancer writes, so the first continuation comes out as ":h2 res=500.T (2)" and the next as
    // res=501.
    std::string continuationPanel(int level) override {
        levels.push_back(level);
        return "res=" + std::to_string(next++);
    }
    // One entry for each continuation asked for, in order. It stays empty when a panel was never
    // split, which is how a test tells a new heading of the book from a continuation.
    std::vector<int> levels;
    // Starts far above the res numbers in the test books, so that a continuation can't be mistaken
    // for a heading of the input.
    int next = 500;
};

// A balancer wired to a string. Members are built in the order they are declared: out before the
// sink that takes it, and balance last. The constructors attach the address of this object's own
// sink, so a Balanced has to stay where it was built. Open tags and the panel's fill live on
// between calls, hence one object for each book.
struct Balanced {
    Balanced() { balance.attach(&sink); }
    explicit Balanced(const PanelLimits& limits) : balance(limits) { balance.attach(&sink); }
    // The book as balanced, its bytes given in one piece.
    std::string run(std::string_view ipf) {
        // The flush comes before the text is read, so that nothing the balancer still holds back
        // is missing from the result.
        balance.write(ipf);
        balance.flush();
        return out.text();
    }
    // The same, read a byte at a time.
    std::string runByteByByte(std::string_view ipf) {
        // The view covers the loop's own one-byte copy and is good for this turn only. Flushing
        // after each byte makes it the hardest way to cut the input: a tag such as ":ehp2."
        // arrives in six writes with a flush between them and still has to be recognised as one
        // tag, with the same output as from run.
        for (const char c : ipf) {
            balance.write(std::string_view(&c, 1));
            balance.flush();
        }
        return out.text();
    }
    StringSink out;
    Continuations sink{out};
    MarkupBalance balance;
};

// The name of the case goes into the failure message; the other two are the input and the exact
// bytes expected, line ends included.
struct Case {
    const char* what;
    std::string ipf;
    std::string balanced;
};

// Runs each book through two fresh balancers, whole and byte by byte, so that no tag left open by
// one run can reach the next. The expected text is the same for both: where the input happens to
// be cut must not show.
void expectBalanced(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Balanced().run(c.ipf), c.balanced) << c.what;
        EXPECT_EQ(Balanced().runByteByByte(c.ipf), c.balanced) << c.what << ", read a byte at a time";
    }
}

// At a heading the open tags are closed in reverse order before it, and those that can go on are
// opened again after its title line. In the first case ":ehp2." is written right before ":h2
// res=2.B", ":hp2." right before "still", and the page's own ":ehp2." then closes the second one.
// A definition list comes back with the ":dt." and ":dd." needed to reach the place it was in,
// while an ":li." is not repeated. A link does not come back, so its later end has no opening and
// goes.
TEST(MarkupBalance, APanelEndClosesWhatThePanelOpenedAndItsTitleLineOpensItAgain) {
    expectBalanced({
        {"a highlight", ":h1 res=1.A\n:hp2.bold\n:h2 res=2.B\nstill:ehp2.\n",
         ":h1 res=1.A\n:hp2.bold\n:ehp2.:h2 res=2.B\n:hp2.still:ehp2.\n"},
        {"lines in Courier: the font goes back to the default first",
         ":h1 res=1.A\n:lines.\n:font facename=Courier size=13x8.\ncode\n:h2 res=2.x\nmore\n"
         ":font facename=default size=0x0.\n:elines.\n",
         ":h1 res=1.A\n:lines.\n:font facename=Courier size=13x8.\ncode\n:font facename=default size=0x0.:elines.\n"
         ":h2 res=2.x\n:lines.\n:font facename=Courier size=13x8.more\n:font facename=default size=0x0.\n:elines.\n"},
        {"a list", ":h1 res=1.A\n:ul compact.\n:li.one\n:h2 res=2.x\n:li.two\n:eul.\n",
         ":h1 res=1.A\n:ul compact.\n:li.one\n:eul.\n:h2 res=2.x\n:ul compact.\n:li.two\n:eul.\n"},
        {"a definition list in a description",
         ":h1 res=1.A\n:dl compact.\n:dt.\nterm\n:dd.\ndesc\n:h2 res=2.x\nmore\n:edl.\n",
         ":h1 res=1.A\n:dl compact.\n:dt.\nterm\n:dd.\ndesc\n:edl.\n:h2 res=2.x\n:dl "
         "compact.\n:dt.\n:dd.\nmore\n:edl.\n"},
        {"a definition list in a term, whose description comes empty",
         ":h1 res=1.A\n:dl compact.\n:dt.\nterm\n:h2 res=2.x\nmore\n:dd.\nd\n:edl.\n",
         ":h1 res=1.A\n:dl compact.\n:dt.\nterm\n:dd.\n:edl.\n:h2 res=2.x\n:dl compact.\n:dt.\nmore\n:dd.\nd\n:edl.\n"},
        {"a link is closed for good: its end is dropped",
         ":h1 res=1.A\n:link reftype=hd res=9.text\n:h2 res=2.x\nafter:elink.\n",
         ":h1 res=1.A\n:link reftype=hd res=9.text\n:elink.:h2 res=2.x\nafter\n"},
        {"lists inside lists, the innermost first, opened again outermost first",
         ":h1 res=1.A\n:ul compact.\n:li.a\n:ol compact.\n:li.b\n:h2 res=2.x\n:li.c\n:eol.\n:eul.\n",
         ":h1 res=1.A\n:ul compact.\n:li.a\n:ol compact.\n:li.b\n:eol.\n:eul.\n:h2 res=2.x\n:ul compact.\n:ol "
         "compact.\n"
         ":li.c\n:eol.\n:eul.\n"},
        {"the book's end: the highlight, then the list", ":h1 res=1.A\n:ol compact.\n:li.x:hp1.y\n:euserdoc.\n",
         ":h1 res=1.A\n:ol compact.\n:li.x:hp1.y\n:ehp1.:eol.\n:euserdoc.\n"},
        {"a heading in a table cell ends no panel",
         ":hp2.x\n:table cols='5'.\n:row.\n:c.:h2 res=3.y\n:etable.\nz:ehp2.\n",
         ":hp2.x\n:table cols='5'.\n:row.\n:c.:h2 res=3.y\n:etable.\nz:ehp2.\n"},
    });
}

// Unlike a heading, the end of a page opens nothing again. The highlight and the list are closed
// at once, innermost first, and the ":ehp2." and ":eul." of the next page find nothing open:
// "z:ehp2." becomes "z" and the line of ":eul." disappears.
TEST(MarkupBalance, APageEndClosesWhatThePageLeftOpenForGood) {
    // The balancer is driven directly here because endPage has to fall between two writes, which
    // run leaves no room for.
    Balanced book;
    book.balance.write(":h1 res=1.A\n:ul compact.\n:li.x:hp2.y\n");
    book.balance.endPage();
    book.balance.write(":h1 res=2.B\nz:ehp2.\n:eul.\n");
    book.balance.flush();
    EXPECT_EQ(book.out.text(), ":h1 res=1.A\n:ul compact.\n:li.x:hp2.y\n:ehp2.:eul.\n:h1 res=2.B\nz\n");
}

// A dropped tag that stands alone takes its line with it, so "x\n:eul.\ny\n" becomes "x\ny\n"
// without an empty line; one within a line leaves the text on both sides, so "text:ehp2.more"
// becomes "textmore". An end that matches an outer list closes the inner ones first: ":eul." with
// an ":ol" open inside writes ":eol.\n:eul.\n", and the later ":eol." is then a stray one.
TEST(MarkupBalance, EndsWithoutTheirOpeningAndItemsWithoutTheirListAreDropped) {
    expectBalanced({
        {"a highlight's end", ":h1 res=1.A\ntext:ehp2.more\n", ":h1 res=1.A\ntextmore\n"},
        {"a list's end, with the line it stands on", ":h1 res=1.A\nx\n:eul.\ny\n", ":h1 res=1.A\nx\ny\n"},
        {"the end of lines and of a definition list", "x\n:elines.\n:edl.\ny\n", "x\ny\n"},
        {"a link's end", "a:elink.b\n", "ab\n"},
        {"items outside their lists", ":h1 res=1.A\n:li.x\n:dt.\ny\n:dd.\n", ":h1 res=1.A\nx\ny\n"},
        {"a list's end closes the lists opened inside it first; an item after both has no list",
         ":ul compact.\n:li.a\n:ol compact.\n:li.b\n:eul.\n:li.c\n:eol.\n",
         ":ul compact.\n:li.a\n:ol compact.\n:li.b\n:eol.\n:eul.\nc\n"},
        {"a definition item in another kind of list", ":ul compact.\n:dt.\nx\n:eul.\n", ":ul compact.\nx\n:eul.\n"},
    });
}

// The link's end is written directly before the tag that forces it, on the same line, as in
// ":elink.:ul compact.", and the page's own ":elink." is dropped when it comes. A second link
// counts as such a tag, so two links are never open at once. Inside an art link a link tag stands
// alone: it is not remembered as open, and the heading after it gets no ":elink.".
TEST(MarkupBalance, ABlockTagEndsAnOpenLinkAndAnInlineOneDoesNot) {
    expectBalanced({
        {"a list", ":link reftype=hd res=3.x\n:ul compact.\n:li.y:elink.\n:eul.\n",
         ":link reftype=hd res=3.x\n:elink.:ul compact.\n:li.y\n:eul.\n"},
        {"a paragraph", ":link reftype=hd res=3.x:p.y", ":link reftype=hd res=3.x:elink.:p.y"},
        {"a table", ":link reftype=hd res=3.x\n:table cols='3'.\n:row.\n:c.a\n:etable.\n",
         ":link reftype=hd res=3.x\n:elink.:table cols='3'.\n:row.\n:c.a\n:etable.\n"},
        {"the end of lines", ":lines.\n:link reftype=hd res=3.x\n:elines.\n",
         ":lines.\n:link reftype=hd res=3.x\n:elink.:elines.\n"},
        {"a link ends the link before it", ":link reftype=hd res=3.x:link reftype=hd res=4.y:elink.",
         ":link reftype=hd res=3.x:elink.:link reftype=hd res=4.y:elink."},
        {"inline tags and breaks",
         ":link reftype=hd res=3.x:hp2.y:ehp2.:font facename=default size=0x0.\n.br\nz:elink.",
         ":link reftype=hd res=3.x:hp2.y:ehp2.:font facename=default size=0x0.\n.br\nz:elink."},
        {"a picture's link in an art link has no end",
         ":artlink.\n:link reftype=hd res=4 x=0 y=0 cx=5 cy=5.\n:eartlink.\n:h2 res=5.x\n",
         ":artlink.\n:link reftype=hd res=4 x=0 y=0 cx=5 cy=5.\n:eartlink.\n:h2 res=5.x\n"},
    });
}

// The first thing that is no link gets ":eartlink." on a line of its own before it. In the first
// case that is the "x", so the ":eartlink." which follows in the input is a second end and is
// dropped with its line.
TEST(MarkupBalance, AnArtLinkHoldsLinksOnly) {
    expectBalanced({
        {"text ends it, and its end is dropped",
         ":lines.\n:artlink.\n:link reftype=hd res=4 x=0 y=0 cx=5 cy=5.\nx\n:eartlink.\n:elines.\n",
         ":lines.\n:artlink.\n:link reftype=hd res=4 x=0 y=0 cx=5 cy=5.\n:eartlink.\nx\n:elines.\n"},
        {"a tag other than a link ends it", ":artlink.\n:p.x\n", ":artlink.\n:eartlink.\n:p.x\n"},
        {"the book's end ends it", ":artlink.\n:link reftype=hd res=4 x=0 y=0 cx=5 cy=5.\n:euserdoc.\n",
         ":artlink.\n:link reftype=hd res=4 x=0 y=0 cx=5 cy=5.\n:eartlink.\n:euserdoc.\n"},
    });
}

// These tags are copied as they stand but not remembered as open. That shows in what follows:
// after ":h1 res=1.A :hp2.B" the ":ehp2." in the next line has no opening and is dropped. Likewise
// a list's end within lines is copied and not taken for a stray one. The book's end is the
// exception on a centred line, where a line end is put before it.
TEST(MarkupBalance, WhatTheCompilerIgnoresOpensAndClosesNothing) {
    expectBalanced({
        {"tags on a heading's line", ":h1 res=1.A :hp2.B\nx:ehp2.\n", ":h1 res=1.A :hp2.B\nx\n"},
        {"tags on a centred line", ":h1 res=1.A\n.ce :hp2.c\nx:ehp2.\n", ":h1 res=1.A\n.ce :hp2.c\nx\n"},
        {"the book's end on a centred line ends the line first", ".ce x:euserdoc.\n", ".ce x\n:euserdoc.\n"},
        {"list tags in lines", ":lines.\n:ul compact.\nx\n:eul.\n:elines.\n:h2 res=5.y\n",
         ":lines.\n:ul compact.\nx\n:eul.\n:elines.\n:h2 res=5.y\n"},
        {"a comment", ".* :hp2. :eul.\nx\n", ".* :hp2. :eul.\nx\n"},
    });
}

// A cell ends at the next ":c.", ":row." or ":etable.", and what it opened is closed there and not
// opened again in the next cell, so "b:ehp2." loses its end. The cell can't close what was opened
// outside either: with ":hp1." open before the table, the ":ehp1." in the cell is dropped and the
// one after the table is the one that counts. A font is set back only if the cell has not already
// done so.
TEST(MarkupBalance, ATableCellClosesWhatItOpened) {
    expectBalanced({
        {"a highlight over two cells", ":table cols='5 5'.\n:row.\n:c.:hp2.a\n:c.b:ehp2.\n:etable.\n",
         ":table cols='5 5'.\n:row.\n:c.:hp2.a\n:ehp2.:c.b\n:etable.\n"},
        {"a link, at the table's end", ":table cols='5'.\n:row.\n:c.:link reftype=hd res=5.a\n:etable.\n",
         ":table cols='5'.\n:row.\n:c.:link reftype=hd res=5.a\n:elink.:etable.\n"},
        {"a font, at the next row",
         ":table cols='5'.\n:row.\n:c.:font facename=Courier size=13x8.a\n:row.\n:c.b\n:etable.\n",
         ":table cols='5'.\n:row.\n:c.:font facename=Courier size=13x8.a\n:font facename=default size=0x0.:row.\n:c.b\n"
         ":etable.\n"},
        {"a font set back within the cell needs nothing",
         ":table cols='5'.\n:row.\n:c.:font facename=Courier size=13x8.a:font facename=default size=0x0.\n:etable.\n",
         ":table cols='5'.\n:row.\n:c.:font facename=Courier size=13x8.a:font facename=default size=0x0.\n:etable.\n"},
        {"an end in a cell of a highlight opened before the table",
         ":hp1.x\n:table cols='5'.\n:row.\n:c.a:ehp1.\n:etable.\ny:ehp1.\n",
         ":hp1.x\n:table cols='5'.\n:row.\n:c.a\n:etable.\ny:ehp1.\n"},
        {"lists in a cell are the compiler's to ignore", ":table cols='5'.\n:row.\n:c.:ul compact.\n:li.a\n:etable.\n",
         ":table cols='5'.\n:row.\n:c.:ul compact.\n:li.a\n:etable.\n"},
    });
}

// Openings past the limit are left out, and their ends must go too, or the remaining ends would
// outnumber the lists. The same is checked for lists and for highlights, each with its own limit.
TEST(MarkupBalance, NestingStopsAtTheDeepestLevelsTheCompilerIsGivenAndSoDoTheirEnds) {
    std::string nested;
    std::string expected;
    for (std::size_t level = 0; level < MarkupBalance::kDeepestNesting + 20; ++level) {
        nested += ":ul compact.\n";
        // The first kDeepestNesting openings are written; the 20 after them are not.
        if (level < MarkupBalance::kDeepestNesting) expected += ":ul compact.\n";
    }
    nested += "deep\n";
    expected += "deep\n";
    for (std::size_t level = 0; level < MarkupBalance::kDeepestNesting + 20; ++level) {
        nested += ":eul.\n";
        // Ends come innermost first, so the first 20 belong to the 20 lists left out. The
        // kDeepestNesting ends after them match the lists that were written.
        if (level >= 20) expected += ":eul.\n";
    }
    EXPECT_EQ(Balanced().run(nested), expected);

    // Twenty slots of five blanks, each then overwritten by ":hp1.", which is five bytes long, so
    // no replacement moves the others.
    std::string highlights(20 * 5, ' ');
    std::string expectedHighlights;
    for (int i = 0; i < 20; ++i)
        highlights.replace(static_cast<std::size_t>(i) * 5, 5, ":hp1.");
    // The expected text can't ask for more highlights than the 20 given, so this part holds only
    // while kMostHighlights is at most 20.
    for (std::size_t i = 0; i < MarkupBalance::kMostHighlights; ++i)
        expectedHighlights += ":hp1.";
    expectedHighlights += "x";
    for (std::size_t i = 0; i < MarkupBalance::kMostHighlights; ++i)
        expectedHighlights += ":ehp1.";
    std::string ends;
    for (int i = 0; i < 20; ++i)
        ends += ":ehp1.";
    EXPECT_EQ(Balanced().run(highlights + "x" + ends), expectedHighlights);
}

// A panel titled "T" takes 9 cells of 2 words; it is full past 4 of them (the 9th word)
// and at its brim past 6 (the 13th).
constexpr PanelLimits kSmallPanels{
    .wordsPerCell = 2, .entryBytes = 20, .bytesPerCell = 100000, .percentUsed = 50, .pieceBytes = 1};

// A full panel waits for a good place to split. In the first case "i" is the 9th word and fills
// it, but the split comes after the line end that follows "j". Without a line end the 13th word,
// "m", brings the brim and the split follows the next blank. Open lists and tables are closed
// before the new heading and opened again after it. When the book's own heading comes first, it
// starts a panel anyway and no continuation is asked for.
TEST(MarkupBalance, AFullPanelContinuesInAnotherOfTheSameTitleAndLevel) {
    struct SplitCase {
        const char* what;
        std::string ipf;
        std::string balanced;
        // The level of each continuation heading in order; its length is the number of splits.
        std::vector<int> levels;
    } cases[] = {
        {"at the next line",
         ":h2 res=1.T\na b c d e f g h i j\nk l\n:euserdoc.\n",
         ":h2 res=1.T\na b c d e f g h i j\n:h2 res=500.T (2)\nk l\n:euserdoc.\n",
         {2}},
        {"at the brim, after the next blank",
         ":h1 res=1.T\na b c d e f g h i j k l m n o\n",
         ":h1 res=1.T\na b c d e f g h i j k l m \n:h1 res=500.T (2)\nn o\n",
         {1}},
        {"again and again, numbered on",
         ":h1 res=1.T\na b c d e f g h i\nj k l m n o p q r\ns t u v w x y z A\nB\n",
         ":h1 res=1.T\na b c d e f g h i\n:h1 res=500.T (2)\nj k l m n o p q r\n:h1 res=501.T (3)\ns t u v w x y z A\n"
         ":h1 res=502.T (4)\nB\n",
         {1, 1, 1}},
        {"with the lists it is in, opened again",
         ":h1 res=1.T\n:ul compact.\n:li.a b c d e f g h i j\n:li.k\n:eul.\n",
         ":h1 res=1.T\n:ul compact.\n:li.a b c d e f g h i j\n:eul.\n:h1 res=500.T (2)\n:ul compact.\n:li.k\n:eul.\n",
         {1}},
        {"a table between two rows",
         ":h1 res=1.T\n:table cols='3'.\n:row.\n:c.a b c d e\n:row.\n:c.f g h i\n:row.\n:c.j\n:etable.\n",
         ":h1 res=1.T\n:table cols='3'.\n:row.\n:c.a b c d e\n:row.\n:c.f g h i\n:etable.\n:h1 res=500.T (2)\n"
         ":table cols='3'.\n:row.\n:c.j\n:etable.\n",
         {1}},
        {"never before a heading, a comment or a line break",
         ":h1 res=1.T\na b c d e f g h i j\n.br\n.* note\n:h1 res=2.U\nk\n",
         ":h1 res=1.T\na b c d e f g h i j\n.br\n.* note\n:h1 res=2.U\nk\n",
         {}},
        {"a word repeated fills no cell",
         ":h1 res=1.T\na a a a a a a a a a a a a a a\na a\n",
         ":h1 res=1.T\na a a a a a a a a a a a a a a\na a\n",
         {}},
    };
    for (const SplitCase& c : cases) {
        // Kept by name, because the levels its sink recorded are read after the run.
        Balanced whole(kSmallPanels);
        EXPECT_EQ(whole.run(c.ipf), c.balanced) << c.what;
        EXPECT_EQ(whole.sink.levels, c.levels) << c.what;
        // Flushing after each byte must not move a split: the panel has to break at the same word
        // as when the book comes in one piece.
        EXPECT_EQ(Balanced(kSmallPanels).runByteByByte(c.ipf), c.balanced) << c.what << ", read a byte at a time";
    }
}

} // namespace
} // namespace quillon
