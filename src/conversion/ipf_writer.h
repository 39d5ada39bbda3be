// The one writer of IPF text while pages are converted. It drops repeated line ends
// of document text (not inside a modern PRE), copies document text into an open
// link's reference entry, diverts text into the current table cell while a table
// is collected, and collects a modern section heading's text as its title.
#pragma once

#include "conversion/conversion_state.h"

#include <string>
#include <string_view>

namespace quillon {

// Writes `text`; `markup` marks IPF control text. Returns the bytes written to the
// file, 0 when the text was dropped or went into a table cell.
int writeIpf(ConversionState& state, std::string_view text, bool markup);

// Whether page text goes straight to the book now, with no rule of writeIpf's but the
// dropped repeated line end: no table cell, link text, section title, pending
// heading or page chrome takes or drops it.
bool writesPageTextStraight(const ConversionState& state);

// Page text gathered while writesPageTextStraight holds and written in one piece, as
// writeIpf would write its pieces one after another, every line end a piece of its
// own: a line end right after a line end is dropped (outside text kept as written).
class StraightPageText {
  public:
    // Gathers into `storage`, which it empties.
    StraightPageText(const ConversionState& state, std::string& storage)
        : text_(storage), keepsLines_(state.keepsLinesAsWritten()), afterLineEnd_(state.lastLeadChar == '\n') {
        text_.clear();
    }

    void append(std::string_view bytes) {
        if (bytes.empty()) return;
        notePiece(bytes.front());
        text_.append(bytes);
    }
    void append(char byte) {
        notePiece(byte);
        text_.push_back(byte);
    }
    void appendLineEnd() {
        if (afterLineEnd_ && !keepsLines_) return;
        lastLead_ = '\n';
        afterLineEnd_ = true;
        text_.push_back('\n');
    }
    bool empty() const { return text_.empty(); }

  private:
    friend void writeStraightPageText(ConversionState& state, const StraightPageText& text);
    void notePiece(char front) {
        if (afterLineEnd_ || lastLead_ == 0) lastLead_ = front;
        afterLineEnd_ = false;
    }

    std::string& text_;
    bool keepsLines_;
    bool afterLineEnd_;
    char lastLead_ = 0; // the first byte of the last piece; none yet
};

// Writes the gathered text; the writer's memory is as after writing its pieces.
void writeStraightPageText(ConversionState& state, const StraightPageText& text);

// The title of a heading that would have none: the current page's file name, without
// its directory (else the compiler takes the panel's next line for the title).
std::string fileNameTitle(const ConversionState& state);

// With /MODERN, writes the start page's heading tag (":h1 name=doc.") that waited for
// the page's title; its title follows. Nothing once it is written.
void writePendingDocHeading(ConversionState& state);
// The same with the page's file name for its title, when no title is to come.
void writePendingDocHeadingWithFileName(ConversionState& state);

// Writes bytes straight to the output, outside the writer's rules (the finished
// table and the document frame use it). The first failed write is reported once
// ("ERROR: Cannot write output file ...") and ends the run.
bool writeOutput(ConversionState& state, std::string_view bytes);

// From now on the book's bytes are balanced (see MarkupBalance) on their way to the
// output.
void balanceBook(ConversionState& state);
// The page ends: the highlights, fonts, lists, lines and links it left open in the book
// are closed.
void endPageMarkup(ConversionState& state);
// The book is complete: every byte taken goes to the output.
void finishBookMarkup(ConversionState& state);

// Reports a failed write, flush or close of the output, once per run.
void reportOutputFailure(ConversionState& state);

// The book's output for text written outside the writer's rules (a finished table):
// every write goes through writeOutput, so the first failure is reported once.
class BookOutput final : public OutputSink {
  public:
    explicit BookOutput(ConversionState& state) : state_(state) {}
    bool write(std::string_view bytes) override { return writeOutput(state_, bytes); }
    // The run closes the book itself.
    bool close() override { return !state_.outputFailed; }
    bool failed() const override { return state_.outputFailed; }

  private:
    ConversionState& state_;
};

} // namespace quillon
