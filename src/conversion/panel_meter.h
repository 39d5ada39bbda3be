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
// bytes, were every byte a word of two bytes), and read then, and as it comes after.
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
        if (text_.size() >= due_ || 2 * text_.size() + cellBytes_ + earlierCellBytes_ > fullBytes_) readText();
    }
    // A tag or a control word: it ends a word.
    void endWord() {
        if (!text_.empty() && text_.back() != '\0') text_ += '\0';
    }
    // A word that is no text of the panel (a list item's bullet or number), by its hash.
    void addWord(std::uint32_t hash) {
        if (distinct_ == limits_.wordsPerCell) nextCell();
        std::size_t slot = hash & mask_;
        while (stamps_[slot] == generation_) {
            if (hashes_[slot] == hash) {
                addBytes(1);
                return;
            }
            slot = (slot + 1) & mask_;
        }
        stamps_[slot] = generation_;
        hashes_[slot] = hash;
        ++distinct_;
        addBytes(1);
    }
    // Encoded bytes of the panel that are no word (tags, line breaks).
    void addBytes(std::uint32_t bytes) {
        panelBytes_ += bytes;
        cellBytes_ += bytes;
        if (cellBytes_ + earlierCellBytes_ > fullBytes_) updateFill();
    }
    PanelFill fill() const { return fill_; }
    // The panel's cells and encoded bytes as read so far.
    std::uint32_t cells() const { return cells_; }
    std::uint64_t bytes() const { return panelBytes_; }
    std::size_t pieceBytes() const { return limits_.pieceBytes; }

  private:
    void noteLinesChange(bool inLines);
    // Reads the text held.
    void readText();
    void read(std::string_view bytes, bool inLines);
    void startToken() {
        if (afterToken_) addBytes(1);
    }
    void nextCell();
    void updateFill();

    PanelLimits limits_;
    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint32_t> stamps_; // a slot is used when it holds the generation
    std::size_t mask_ = 0;
    std::uint32_t generation_ = 1;
    std::uint32_t distinct_ = 0;
    std::uint32_t cells_ = 1;
    std::uint64_t panelBytes_ = 0;
    std::uint64_t cellBytes_ = 0;        // of the current cell
    std::uint64_t earlierCellBytes_ = 0; // of the one before
    // The word being read, when one is.
    bool inWord_ = false;
    bool inSymbol_ = false;
    // The last word ended right before: the compiler may put a byte between the two
    // that switches its spacing off or on.
    bool afterToken_ = false;
    std::uint32_t hash_ = 0;
    std::uint32_t blanks_ = 0;
    // The text not read yet (a NUL where a word ends), the offsets where it goes into
    // lines or out of them, and whether it starts in lines; it is read once this long.
    std::string text_;
    std::vector<std::size_t> lineChanges_;
    bool textStartsInLines_ = false;
    bool lastInLines_ = false;
    std::size_t due_ = 0;
    bool readAny_ = false; // the panel's text has been read from its start
    // The panel's thresholds: cells and bytes for Full and for Brim.
    std::uint32_t fullCells_ = 0, brimCells_ = 0;
    std::uint64_t fullBytes_ = 0, brimBytes_ = 0;
    PanelFill fill_ = PanelFill::Room;
};

} // namespace quillon
