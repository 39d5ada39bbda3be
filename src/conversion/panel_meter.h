// What the IPF compiler counts in one panel, counted as the book is written, so that a
// panel can continue in another before the compiler's limits.
//
// The compiler stores a panel's text in cells: a cell takes words (a run of letters and
// other bytes between blanks and punctuation, a punctuation character, a symbol, and in
// lines a run of blanks) until its dictionary holds 245 different ones, and the next
// word starts a new cell. A panel's contents entry holds 3 bytes, 2 bytes a cell and the
// title, in at most 255 bytes: with more than 126 cells the compiler aborts, and past
// 255 bytes it cuts the title and warns. A cell's encoded text past 64,000 bytes draws a
// warning for every element after; the meter counts the bytes of the last two cells,
// which bound the compiler's cell even where the two count a word differently.
//
// Counting words costs more than writing them, so a panel's text is held until it is
// long enough to matter (its words could fill the cells it may have, or its bytes the
// bytes, were every byte a word of two bytes), read then, and held again while what
// comes could not take the panel past its share of the limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

struct PanelLimits {
    std::uint32_t wordsPerCell = 245;
    // The bytes of a contents entry for its cells and its title.
    std::uint32_t entryBytes = 252;
    std::uint32_t bytesPerCell = 64000;
    // The share of each limit a panel is given; past it the panel continues at its
    // next line, and past the middle between it and the limit at its next blank.
    std::uint32_t percentUsed = 85;
    // A run of text longer than this is counted a piece at a time, each piece to a
    // blank, so that a panel at its brim can continue after one.
    std::uint32_t pieceBytes = 1024;
};

inline constexpr PanelLimits kCompilerPanelLimits{};

enum class PanelFill : std::uint8_t {
    Room, // the panel takes more
    Full, // continue at the next line
    Brim, // continue at the next blank
};

class PanelMeter {
  public:
    explicit PanelMeter(const PanelLimits& limits = kCompilerPanelLimits);

    // A panel starts, its title `titleBytes` long (as the compiler stores it).
    void startPanel(std::size_t titleBytes);
    // Text of the panel, without tags, in lines or not; a word may go on in the next.
    void text(std::string_view bytes, bool inLines) {
        if (inLines != lastInLines_) noteLinesChange(inLines);
        text_.append(bytes);
        if (mayPassLimit()) readText();
    }
    // A line's end in the text.
    void lineEnd(bool inLines) {
        if (inLines != lastInLines_) noteLinesChange(inLines);
        text_ += '\n';
        if (mayPassLimit()) readText();
    }
    // A tag or a control word: it ends a word.
    void endWord() {
        if (text_.empty())
            endWordRead();
        else if (text_.back() != '\0')
            text_ += '\0';
    }
    // A word that is no text of the panel (a list item's bullet or number), by its hash;
    // held in its place when text is held.
    void addWord(std::uint32_t hash) {
        if (text_.empty()) {
            // A word of its own takes one of the bytes the text to come is let have.
            if (due_ > 1) --due_;
            return countWord(hash);
        }
        held_.push_back({text_.size(), Held::Word, hash});
        ++heldWords_;
        heldBytes_ += 2;
        if (mayPassLimit()) readText();
    }
    // Encoded bytes of the panel that are no word (tags, line breaks).
    void addBytes(std::uint32_t bytes) {
        if (text_.empty()) return countBytes(bytes);
        held_.push_back({text_.size(), Held::Bytes, bytes});
        heldBytes_ += bytes;
        if (mayPassLimit()) readText();
    }
    PanelFill fill() const { return fill_; }
    // The panel's cells and encoded bytes, what is held read first.
    std::uint32_t cells() {
        readText();
        return cells_;
    }
    std::uint64_t bytes() {
        readText();
        return finishedBytes_ + cellBytes_;
    }
    std::size_t pieceBytes() const { return limits_.pieceBytes; }

  private:
    // What came while text was held, where in the text it came.
    struct Held {
        std::size_t at;
        enum Kind : std::uint8_t { LinesChange, Word, Bytes } kind;
        std::uint32_t value;
    };

    // Whether what is held could take the panel past its share of the cells or the last
    // two cells' bytes. A byte of text is a word at most and two bytes at most, which
    // costs nothing to check; past that, the words and bytes the held text could make
    // are bounded by its runs, more closely and still without reading its words.
    bool mayPassLimit() {
        if (text_.size() + heldWords_ < due_ &&
            2 * text_.size() + heldBytes_ + cellBytes_ + earlierCellBytes_ <= holdBytes_)
            return false;
        // A panel long enough to have been read twice is read as it comes: bounding
        // its text would cost as much again as reading it.
        return readsThisPanel_ >= kReadsBeforeReadingOn || boundMayPassLimit();
    }
    bool boundMayPassLimit();
    void clearBound();
    void countBytes(std::uint64_t bytes) {
        cellBytes_ += bytes;
        if (cellBytes_ > cellRoom_) updateFill();
    }
    // Whether the word of `hash` is new to the cell of `generation`, which it then
    // joins. A slot holds a cell's generation and a word's hash; another generation's
    // is free.
    static bool joinsCell(std::uint64_t* slots, std::size_t mask, std::uint32_t generation, std::uint32_t hash) {
        const std::uint64_t entry = std::uint64_t{generation} << 32 | hash;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const std::uint64_t held = slots[slot];
            if (held == entry) return false;
            if (held >> 32 != generation) {
                slots[slot] = entry;
                return true;
            }
        }
    }
    void countWord(std::uint32_t hash) {
        if (distinct_ == limits_.wordsPerCell) nextCell();
        if (joinsCell(slots_.data(), mask_, generation_, hash)) ++distinct_;
        countBytes(1);
    }
    void endWordRead();
    void noteLinesChange(bool inLines);
    // Reads the text held, and holds what comes next while it could not reach the
    // panel's share of its limits.
    void readText();
    void read(std::string_view bytes, bool inLines);
    void nextCell();
    void updateFill();

    PanelLimits limits_;
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    std::uint32_t generation_ = 1;
    std::uint32_t distinct_ = 0;
    std::uint32_t cells_ = 1;
    std::uint64_t finishedBytes_ = 0;    // of the cells before the current one
    std::uint64_t cellBytes_ = 0;        // of the current cell
    std::uint64_t earlierCellBytes_ = 0; // of the one before
    std::uint64_t cellRoom_ = 0;         // the current cell's bytes up to the panel's share
    // The word being read, when one is.
    bool inWord_ = false;
    bool inSymbol_ = false;
    // The last word ended right before: the compiler may put a byte between the two
    // that switches its spacing off or on.
    bool afterToken_ = false;
    std::uint32_t hash_ = 0;
    std::uint32_t blanks_ = 0;
    // The text not read yet (a NUL where a word ends), what came while it was held and
    // the words and bytes that came, and whether it starts in lines; it is read once it
    // and the words come to due_, or the bytes it could make pass holdBytes_.
    std::string text_;
    std::vector<Held> held_;
    std::size_t heldWords_ = 0;
    std::uint64_t heldBytes_ = 0;
    bool textStartsInLines_ = false;
    bool lastInLines_ = false;
    std::size_t due_ = 0;
    std::uint64_t holdBytes_ = 0;
    // The reads of held text since the panel started.
    static constexpr std::uint32_t kReadsBeforeReadingOn = 2;
    std::uint32_t readsThisPanel_ = 0;
    // The most words and bytes the held text up to boundAt_ can make.
    std::size_t boundAt_ = 0;
    std::uint64_t boundWords_ = 0;
    std::uint64_t boundBytes_ = 0;
    // The panel's thresholds: cells and bytes for Full and for Brim.
    std::uint32_t fullCells_ = 0, brimCells_ = 0;
    std::uint64_t fullBytes_ = 0, brimBytes_ = 0;
    PanelFill fill_ = PanelFill::Room;
};

} // namespace quillon
