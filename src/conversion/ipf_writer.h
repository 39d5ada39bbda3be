// The one writer of IPF text while pages are converted. It drops repeated line ends
// of document text (not inside a modern PRE), copies document text into an open
// link's reference entry, and diverts text into the current table cell while a table
// is collected.
#pragma once

#include "conversion/conversion_state.h"

#include <string_view>

namespace quillon {

// Writes `text`; `markup` marks IPF control text. Returns the bytes written to the
// file, 0 when the text was dropped or went into a table cell.
int writeIpf(ConversionState& state, std::string_view text, bool markup);

// Writes bytes straight to the output, outside the writer's rules (the finished
// table and the document frame use it). The first failed write is reported once
// ("ERROR: Cannot write output file ...") and ends the run.
bool writeOutput(ConversionState& state, std::string_view bytes);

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
