// Converts a page held in memory with the program's scanner and tag table, and
// returns what reached the IPF output and the console.
#pragma once

#include "conversion/conversion_state.h"
#include "host/console.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "reading/scanner.h"
#include "tables/table_builder.h"

#include <memory>
#include <string>
#include <utility>

namespace quillon::testing {

struct ConvertedPage {
    std::string ipf;
    std::string console;
};

// A conversion state reading `html` as PAGE.HTM into a string. With `tableSet` a
// table is being collected but has no cell yet, so what the handlers write still
// reaches the output, and the tags that are skipped in tables can be seen to write
// nothing.
class PageConversion {
  public:
    explicit PageConversion(std::string html, bool tableSet = false) : files_("/"), state_(files_, console_) {
        state_.output = &output_;
        state_.setCurrentPage(PageName(files_, "PAGE.HTM"));
        state_.currentInput = TextReader::fromBytes(std::move(html));
        if (tableSet) state_.currentTable = std::make_unique<TableBuilder>();
    }

    ConversionState& state() { return state_; }
    // `spelling` with its key, as the run makes it.
    PageName name(std::string spelling) const { return PageName(files_, std::move(spelling)); }

    ConvertedPage run() {
        scanDocument(state_);
        return written();
    }
    // What reached the output and the console so far (after steps run by hand, too).
    ConvertedPage written() const { return {output_.text(), console_.text()}; }

  private:
    FileSystem files_;
    StringConsole console_;
    StringSink output_;
    ConversionState state_;
};

inline ConvertedPage convertPage(std::string html, bool tableSet = false) {
    PageConversion conversion(std::move(html), tableSet);
    return conversion.run();
}

// The same in the modern reading (/MODERN).
inline ConvertedPage convertModernPage(std::string html, bool tableSet = false) {
    PageConversion conversion(std::move(html), tableSet);
    conversion.state().modern = true;
    return conversion.run();
}

} // namespace quillon::testing
