// The book's bytes on their way out, read as the IPF compiler reads them, so that the
// highlights, fonts, lists, lines and links a panel or a table cell opens are closed
// where it ends, and a panel continues in another before the compiler's limits.
//
// The compiler crashes on an end of highlight with none open (its highlights are one
// stack for the whole book), never ends a panel while lines are open, drops any tag
// but an inline one inside a link, cuts a link a cell leaves open, and reads nested
// lists by recursion, so deep enough ones overflow its stack. So:
//   - a heading or the book's end closes what the panel has open: the font, the link,
//     the highlights and the blocks (lists, lines), innermost first; after the
//     heading's line (its title) the blocks and highlights are opened again and the
//     font set again, since the page that opened them goes on; a page's end closes
//     them for good;
//   - a table cell's end (:c., :row., :etable.) closes the highlights and the link the
//     cell opened, and gives back the font the table started in when the cell set
//     another;
//   - an end tag that finds nothing of its kind open (in a cell: opened in that cell)
//     is dropped, as is an item outside its list; a block's end closes the blocks
//     opened inside it first; a tag that is no inline tag ends an open link first;
//   - blocks nest at most kDeepestNesting deep and highlights kMostHighlights: the
//     ones past that are not written, nor their ends.
// What the compiler ignores is not counted: tags on a heading's line and on a control
// line (.ce), block tags inside lines, and in a table cell every tag but highlights,
// fonts, links, lines and the cell's end. The meter counts the panel's words and
// bytes; when it is full, the panel continues in a new one with the same title and
// " (2)", " (3)"..., at the same level, at the next line (in a table: at the next row,
// the table ending before the heading and starting again after it).
#pragma once

#include "conversion/panel_meter.h"
#include "host/output_sink.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Where the balance writes, and where it takes the panel that continues a full one.
class BalanceSink {
  public:
    explicit BalanceSink(OutputSink& out) : out_(out) {}
    virtual ~BalanceSink() = default;
    bool write(std::string_view bytes) { return out_.write(bytes); }
    // The heading attribute ("res=N" or "id=N") of a new panel that continues the
    // current one at `level`.
    virtual std::string continuationPanel(int level) = 0;

  private:
    OutputSink& out_;
};

class MarkupBalance {
  public:
    static constexpr std::size_t kDeepestNesting = 100;
    static constexpr std::size_t kMostHighlights = 16;
    static constexpr std::size_t kBlockSize = 1 << 16;

    explicit MarkupBalance(const PanelLimits& limits = kCompilerPanelLimits) : meter_(limits) {}

    // The book's bytes from now on go to `sink`, balanced (none: the balance is off).
    void attach(BalanceSink* sink) { sink_ = sink; }
    bool attached() const { return sink_ != nullptr; }
    // Takes bytes of the book; they are read and passed on in blocks. False once a
    // write failed.
    bool write(std::string_view bytes) {
        staged_.append(bytes);
        if (staged_.size() >= kBlockSize) flush();
        return !failed_;
    }
    // Reads and passes on the bytes taken so far: what the run does next may depend on
    // the panels they continue in.
    bool flush();
    // The page ends: what it left open is closed, and not opened again.
    bool endPage();
    bool failed() const { return failed_; }
    // The limits panels are kept within (the compiler's, but for tests).
    void setPanelLimits(const PanelLimits& limits) { meter_ = PanelMeter(limits); }

    // The blocks that can be open, what a tag does, and a tag's row in the table of
    // tags.
    enum class Block : std::uint8_t { None, Unordered, Ordered, Simple, Definition, Parameters, Lines };
    enum class Role : std::uint8_t;
    struct Row;

  private:
    // Reads the bytes, balancing them, and passes them on.
    void feed(std::string_view bytes);
    // An open block: its kind, its opening tag as written, in a definition list the
    // last item tag (none, dthd, ddhd, dt, dd) and in an ordered list its items.
    struct OpenBlock {
        Block kind;
        std::uint32_t item = 0;
        std::string opening;
    };
    // Highlights open, as the digits of their levels, and those past the most (not
    // written); whether a link is open; the font set (empty: the default), and in a
    // cell whether the cell set one.
    struct Inline {
        std::string highlights;
        std::uint32_t unwrittenHighlights = 0;
        bool link = false;
        std::string font;
        bool fontSet = false;
    };
    enum class Mode : std::uint8_t { Text, Tag, ControlWord, ControlLine };

    // Writing: the bytes fed pass through in one piece where nothing changes; what the
    // balance adds goes in at insertAt_, the bytes before it written first.
    void put(std::string_view bytes) {
        if (bytes.empty() || failed_) return;
        lastWritten_ = bytes.back();
        if (!sink_->write(bytes)) failed_ = true;
    }
    void writeInputTo(std::size_t to);
    void emit(std::string_view text);

    // A control word at the start of a line, and the reading of a tag, a control word or
    // a control line begun in earlier bytes; each returns where it stopped.
    std::size_t controlWord(std::size_t at);
    std::size_t continueMode(std::size_t at);
    // Text of the panel: for the meter, or the title on a heading's line.
    void text(std::string_view bytes);

    void handleTag(std::string_view tag);
    void finishTag();
    void handleTagInTable(const Row& row);
    void handleTagInPanel(const Row& row);
    void handleBlockEnd(Block kind);
    bool handleItem(const Row& row);
    // A tag that finds nothing to end or to be part of is not written.
    void drop();
    // Whether a split may come here, at a line's start or not.
    bool splitWanted(bool lineStart) const;
    void split();
    void splitTable();
    // A highlight opened or ended where `open` keeps them: past the most, or with none
    // open, it is not written.
    void openHighlight(Inline& open);
    void closeHighlight(Inline& open);
    void endLink(Inline& open);
    void endArtLink();
    void closeInline(Inline& open);
    void closePanel(bool reopenAfter);
    void closeCell();
    void reopen();
    void startTitle(int level);
    void endTitle();
    bool inLines() const { return cellLines_ || (!blocks_.empty() && blocks_.back().kind == Block::Lines); }
    Block innermostBlock() const { return blocks_.empty() ? Block::None : blocks_.back().kind; }

    BalanceSink* sink_ = nullptr;
    std::string staged_;      // taken, not yet read
    std::string_view input_;  // the bytes being fed
    std::size_t written_ = 0; // how far they are written or skipped
    std::size_t insertAt_ = 0;
    std::size_t nextColon_ = 0;   // where the next colon and line end are, when past
    std::size_t nextLineEnd_ = 0; // where the reading stands
    PanelMeter meter_;
    bool failed_ = false;
    Mode mode_ = Mode::Text;
    std::string tag_;          // a tag being read across writes, from its colon
    char quote_ = 0;           // the quote open in it
    std::string heldTag_;      // such a tag, complete, while it is handled
    std::string_view tagText_; // the tag being handled: in the bytes fed...
    std::size_t tagAt_ = 0;    // ...from here
    std::size_t tagEnd_ = 0;   // ...to here, when tagInInput_, else in heldTag_
    bool tagInInput_ = false;
    bool tagDropped_ = false;
    bool tagAtLineStart_ = false; // it started its line
    std::string control_;         // a control word being read across writes
    bool tagsIgnored_ = false;    // on a heading's line and a control line
    bool titleLine_ = false;      // on a heading's line: its text is the title
    bool lineStart_ = true;       // the next byte starts a line
    bool dropLineEnd_ = false;    // a tag alone on its line was dropped
    bool afterBlank_ = false;     // the text read last ended in a blank
    char lastWritten_ = '\n';

    // What the panel has open: blocks outermost first, those past the deepest nesting
    // (not written), and the inline elements; what a heading closed and its line's end
    // opens again.
    std::vector<OpenBlock> blocks_;
    std::vector<Block> unwrittenBlocks_;
    Inline panel_;
    std::vector<OpenBlock> reopenBlocks_;
    Inline reopenInline_;
    // A table: whether one is being read, its opening, its rows so far, what the cell
    // has open and whether it is in lines.
    bool inTable_ = false;
    std::string tableOpening_;
    std::uint32_t tableRows_ = 0;
    Inline cell_;
    bool cellLines_ = false;
    bool inArtLink_ = false;

    // The current panel: its level, title as written, and the number the next
    // continuation takes in its title.
    int level_ = 1;
    std::string title_;
    int continuation_ = 2;
};

} // namespace quillon
