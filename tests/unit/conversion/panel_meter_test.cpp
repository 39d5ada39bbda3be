// The panel meter: the compiler's cells of a panel and its encoded bytes, and when a
// panel is full, against small limits.
#include "conversion/panel_meter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// Cells of 3 different words; a panel of one cell, so that its text is read as it comes.
constexpr PanelLimits kCounting{
    .wordsPerCell = 3, .entryBytes = 4, .bytesPerCell = 100000, .percentUsed = 100, .pieceBytes = 1};

struct Count {
    std::uint32_t cells;
    std::uint64_t bytes;
    bool operator==(const Count&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Count& count) {
    return out << count.cells << " cells, " << count.bytes << " bytes";
}

// An empty piece stands for a tag.
Count countOf(const std::vector<std::string>& pieces, bool inLines = false) {
    PanelMeter meter(kCounting);
    meter.startPanel(1);
    for (const std::string& piece : pieces) {
        if (piece.empty())
            meter.endWord();
        else
            meter.text(piece, inLines);
    }
    meter.endWord();
    meter.text(" ", inLines);
    return {meter.cells(), meter.bytes()};
}

TEST(PanelMeter, CountsTheCompilersCellsAndBytes) {
    struct Case {
        const char* what;
        std::vector<std::string> text;
        bool inLines;
        Count count;
    } cases[] = {
        {"a cell holds three different words", {"a b c d e f g"}, false, {3, 7}},
        {"a word again and again fills none", {"a a a a a a a"}, false, {1, 7}},
        {"once a cell is full, the next word starts one, even a word it holds", {"a b c a b c a"}, false, {3, 7}},
        {"a word's pieces are one word", {"ab", "c de", "f"}, false, {1, 2}},
        {"a NUL (a tag in between) ends a word; two words with no blank between may take a spacing byte",
         {"ab", std::string(1, '\0'), "cd"},
         false,
         {1, 3}},
        {"a tag between pieces read as they come ends a word too", {"ab", "", "cd"}, false, {1, 3}},
        {"punctuation is a word of its own", {"a,b;c"}, false, {2, 9}},
        {"a symbol is one word to its period", {"&amp.&lbrk.x&amp."}, false, {2, 7}},
        {"a byte beyond ASCII is a letter", {"caf\x82 na\xa8ve"}, false, {1, 2}},
        {"blanks between words are the compiler's; more than one are written", {"a  b   c\n"}, false, {1, 7}},
        {"in lines a run of blanks is a word, and a line end a byte", {"a  b   c\n"}, true, {2, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countOf(c.text, c.inLines), c.count) << c.what;
}

// Cells of 2 different words; a panel titled with one byte takes (20 - 1) / 2 = 9
// cells and is full past 4 of them, at its brim past 6; its bytes are full past 50 and
// at the brim past 75.
constexpr PanelLimits kSmall{
    .wordsPerCell = 2, .entryBytes = 20, .bytesPerCell = 100, .percentUsed = 50, .pieceBytes = 1};

// The fill after each piece of text.
std::vector<PanelFill> fills(std::size_t title, const std::vector<std::string>& pieces) {
    PanelMeter meter(kSmall);
    meter.startPanel(title);
    std::vector<PanelFill> seen;
    for (const std::string& piece : pieces) {
        meter.text(piece, false);
        seen.push_back(meter.fill());
    }
    return seen;
}

constexpr PanelFill R = PanelFill::Room;
constexpr PanelFill F = PanelFill::Full;
constexpr PanelFill B = PanelFill::Brim;

TEST(PanelMeter, APanelIsFullPastItsShareOfTheCellsAndAtItsBrimHalfwayToTheLimit) {
    EXPECT_EQ(fills(1, {"a b c d e f g h ", "i ", "j k l ", "m "}), (std::vector{R, F, F, B}))
        << "the 9th different word starts the 5th cell, the 13th the 7th";
    EXPECT_EQ(fills(1, {"a a a a a a a a a a a a a a a a a a "}), (std::vector{R}));
    // A title of 10 bytes leaves (20 - 10) / 2 = 5 cells: full past 2, the brim past 3.
    EXPECT_EQ(fills(10, {"a b c d ", "e ", "f g "}), (std::vector{R, F, B}));
    // One longer than four fifths of the entry leaves it a fifth: 2 cells, full and at
    // the brim past 1.
    EXPECT_EQ(fills(60, {"a b ", "c "}), (std::vector{R, B}));
}

TEST(PanelMeter, TheBytesOfTheLastTwoCellsFillThePanel) {
    PanelMeter meter(kSmall);
    meter.startPanel(1);
    meter.addBytes(45);
    meter.text("a b c d ", false);
    EXPECT_EQ(meter.fill(), R) << "49 bytes in the first two cells";
    meter.text("e ", false);
    meter.addBytes(45);
    EXPECT_EQ(meter.fill(), R) << "the first cell's 47 bytes no longer count: 48";
    meter.addBytes(3);
    EXPECT_EQ(meter.fill(), F) << "51";
    EXPECT_EQ(meter.bytes(), 98U) << "the panel's";
}

TEST(PanelMeter, EncodedBytesFillThePanel) {
    PanelMeter meter(kSmall);
    meter.startPanel(1);
    meter.addBytes(50);
    EXPECT_EQ(meter.fill(), R);
    meter.addBytes(1);
    EXPECT_EQ(meter.fill(), F);
    meter.text("a a a a a a a a a a a a a a a a a a a a a a a a a ", false);
    EXPECT_EQ(meter.fill(), B) << "a word is a byte";
    meter.startPanel(1);
    EXPECT_EQ(meter.fill(), R) << "a new panel starts empty";
    EXPECT_EQ(meter.bytes(), 0U);
}

TEST(PanelMeter, TextHeldUntilItMattersCountsAsTextReadAtOnce) {
    // Short text is held: the same words, in one piece or byte by byte, give the same
    // cells, those the compiler makes.
    constexpr PanelLimits kHolding{.wordsPerCell = 2, .entryBytes = 20, .bytesPerCell = 100000, .percentUsed = 50};
    std::string words;
    for (char c = 'a'; c <= 'z'; ++c)
        words += std::string(1, c) + " ";
    PanelMeter whole(kHolding);
    whole.startPanel(1);
    whole.text(words, false);
    PanelMeter pieces(kHolding);
    pieces.startPanel(1);
    for (const char c : words)
        pieces.text(std::string(1, c), false);
    EXPECT_EQ(whole.cells(), 13U);
    EXPECT_EQ(pieces.cells(), 13U);
    EXPECT_EQ(whole.fill(), B);
    EXPECT_EQ(pieces.fill(), B);
}

// A panel of many cells: its text is held at first, and again after each read while
// it could not reach the panel's share; the words are read as held, in their places.
constexpr PanelLimits kHeld{.wordsPerCell = 2, .entryBytes = 252, .bytesPerCell = 100, .percentUsed = 50};

TEST(PanelMeter, WhatComesWhileTextIsHeldCountsInItsPlace) {
    // Cells of two words; the bytes are full past 50 in the last two cells.
    PanelMeter meter(kHeld);
    meter.startPanel(1);
    meter.text("a b c d ", false); // cells [a b] [c d]
    meter.addBytes(30);            // the second cell's
    meter.text("e f ", false);     // [e f]: the last two cells hold 32 and 2 bytes
    EXPECT_EQ(meter.fill(), R);
    meter.addBytes(20);
    EXPECT_EQ(meter.fill(), F) << "32 + 22 bytes; had the 30 gone to the first cell, 2 + 22";
    meter.startPanel(1);
    meter.text("a b ", false);
    meter.addWord(7);
    meter.text("a b ", false);
    EXPECT_EQ(meter.cells(), 3U) << "[a b] [item a] [b]; had the item come first, [item a] [b a b]";
}

TEST(PanelMeter, APanelReadInPartsFillsAtTheWordThatPassesItsShare) {
    // A title of one byte leaves 125 cells, full past 62: the 125th different word,
    // which starts the 63rd cell, fills the panel, whether the words come one by one
    // or in runs, and the text is held in between.
    constexpr PanelLimits kWords{.wordsPerCell = 2, .entryBytes = 252, .bytesPerCell = 1000000, .percentUsed = 50};
    for (const std::size_t run : {std::size_t{1}, std::size_t{7}, std::size_t{40}}) {
        PanelMeter meter(kWords);
        meter.startPanel(1);
        std::size_t firstFull = 0;
        std::string text;
        for (std::size_t word = 1; word <= 200; ++word) {
            text += "w" + std::to_string(word) + " ";
            if (word % run != 0 && word != 200) continue;
            meter.text(text, false);
            text.clear();
            if (firstFull == 0 && meter.fill() != R) firstFull = word;
        }
        EXPECT_EQ(firstFull, run == 1 ? 125U : (125 + run - 1) / run * run) << "runs of " << run;
    }
}

TEST(PanelMeter, HeldTextFillsThePanelWhereTextReadAsItComesDoes) {
    // The meter holds text while a bound of what it could make stays below the panel's
    // share; a meter made to read after every piece shows where the panel fills. Pieces
    // of every kind of byte, in lines and not, with tags between, in runs long enough to
    // be bounded eight bytes at a time and short enough to end a word between runs.
    const std::vector<std::string> kinds = {
        "word, ", "a\tb  c\n", "&amp.x ", "(p) ",    "caf\x82 ",           "   ", "\n\n", "ab",
        "cd;",    "x1 y2 z3 ", "...",     "\v\f q ", "                 x",
    };
    for (const std::uint32_t bytesPerCell : {40U, 100000U}) {
        for (const std::uint32_t entryBytes : {20U, 252U}) {
            const PanelLimits limits{.wordsPerCell = 3,
                                     .entryBytes = entryBytes,
                                     .bytesPerCell = bytesPerCell,
                                     .percentUsed = 50,
                                     .pieceBytes = 1};
            PanelMeter held(limits);
            PanelMeter reading(limits);
            held.startPanel(1);
            reading.startPanel(1);
            std::uint32_t choice = 1;
            for (std::size_t piece = 0; piece < 5000; ++piece) {
                choice = choice * 1103515245u + 12345u;
                const std::string& text = kinds[(choice >> 16) % kinds.size()];
                const bool inLines = piece / 50 % 2 == 1;
                if ((choice >> 8) % 11 == 0) {
                    held.endWord();
                    reading.endWord();
                }
                held.text(text, inLines);
                reading.text(text, inLines);
                reading.cells();
                ASSERT_EQ(held.fill(), reading.fill())
                    << "piece " << piece << ", cells of " << bytesPerCell << " bytes, entry of " << entryBytes;
                if (held.fill() != R) {
                    held.startPanel(1);
                    reading.startPanel(1);
                }
            }
            EXPECT_EQ(held.cells(), reading.cells());
            EXPECT_EQ(held.bytes(), reading.bytes());
        }
    }
}

} // namespace
} // namespace quillon
