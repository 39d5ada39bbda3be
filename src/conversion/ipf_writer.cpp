// The IPF writer: blank-line rule, link-text capture, table-cell diversion.
#include "conversion/ipf_writer.h"

#include "characters/ipf_characters.h"
#include "host/paths.h"
#include "messages/message_catalogue.h"

namespace quillon {

namespace {

void captureLinkText(ConversionState& state, std::string_view text, bool markup) {
    if (state.linkOpen && state.currentLinkEntry != nullptr && !markup) state.currentLinkEntry->appendLinkText(text);
}

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

bool allBlank(std::string_view text) {
    for (const char c : text)
        if (!isBlank(c)) return false;
    return true;
}

// Page text in a list's item: a link after it does not begin the item.
void noteItemText(ConversionState& state, std::string_view text) {
    if (state.itemAwaitsText && state.tagHandlerDepth == 0 && !allBlank(text)) state.itemAwaitsText = false;
}

// A title is one line: line ends and runs of blanks become one blank, and it starts
// with its first word.
void appendTitleText(std::string& title, std::string_view text) {
    for (const char c : text) {
        if (!isBlank(c)) {
            title += c;
        } else if (!title.empty() && title.back() != ' ') {
            title += ' ';
        }
    }
}

// The start page's heading with its file name for a title, before text that comes
// ahead of any TITLE or BODY; the blanks and line ends before it are not written.
bool startPageHeadingFirst(ConversionState& state, std::string_view text, bool markup) {
    if (!markup && allBlank(text)) return false;
    writePendingDocHeadingWithFileName(state);
    return true;
}

// The book's output behind the balance, which takes the panels that continue full ones
// from the reference list, as entries of no page.
class BookBalanceSink final : public BalanceSink {
  public:
    explicit BookBalanceSink(ConversionState& state) : BalanceSink(*state.output), state_(state) {}
    std::string continuationPanel(int level) override {
        ReferenceEntry& entry =
            state_.referenceList.append(state_.referenceList.makeEntry("", PageName(), state_.currentFileName()));
        entry.markHeadingWritten();
        const PanelRef panel = PanelRef::forHeading(entry.number());
        state_.recordHeading(panel, false, level);
        return panel.headingAttribute();
    }

  private:
    ConversionState& state_;
};

} // namespace

std::string fileNameTitle(const ConversionState& state) {
    const std::string& name = state.currentFileName();
    return ipfTextOfBytes(std::string_view(name).substr(fileNamePartStart(name)), PageEncoding::PassThrough);
}

void writePendingDocHeading(ConversionState& state) {
    if (!state.docHeadingPending) return;
    state.docHeadingPending = false;
    // Straight to the book: a table collected already does not take the heading.
    writeOutput(state, ":h1 name=doc.");
    if (!state.currentTable) state.lastLeadChar = ':';
}

void writePendingDocHeadingWithFileName(ConversionState& state) {
    if (!state.docHeadingPending) return;
    writePendingDocHeading(state);
    writeOutput(state, fileNameTitle(state) + "\n");
    if (!state.currentTable) state.lastLeadChar = '\n';
}

void reportOutputFailure(ConversionState& state) {
    if (state.outputFailed) return;
    state.outputFailed = true;
    report(state.log, messages::kCannotWriteOutput, state.outputName.c_str());
}

bool writeOutput(ConversionState& state, std::string_view bytes) {
    if (state.outputFailed || state.output == nullptr) return false;
    if (!bytes.empty()) state.lastByteWritten = bytes.back();
    if (state.markup.attached() ? state.markup.write(bytes) : state.output->write(bytes)) return true;
    reportOutputFailure(state);
    return false;
}

void balanceBook(ConversionState& state) {
    state.balancedBook = std::make_unique<BookBalanceSink>(state);
    state.markup.attach(state.balancedBook.get());
}

void endPageMarkup(ConversionState& state) {
    if (!state.markup.attached() || state.outputFailed) return;
    if (!state.markup.endPage()) reportOutputFailure(state);
}

void finishBookMarkup(ConversionState& state) {
    if (!state.markup.attached() || state.outputFailed) return;
    if (!state.markup.flush()) reportOutputFailure(state);
}

int writeIpf(ConversionState& state, std::string_view text, bool markup) {
    // Page chrome is not written (its links are still followed).
    if (text.empty() || state.inPageChrome()) return 0;
    if (!markup) noteItemText(state, text);
    if (state.docHeadingPending && !startPageHeadingFirst(state, text, markup)) return 0;
    // A section heading's page text is its title; its tags' own texts are dropped.
    if (state.openHeading.form == OpenHeading::Form::Section) {
        captureLinkText(state, text, markup);
        if (!markup && state.tagHandlerDepth == 0) appendTitleText(state.openHeading.title, text);
        if (state.openHeading.title.size() > OpenHeading::kCollectedLimit) state.openHeading.writeNow(state);
        return 0;
    }
    if (state.currentTable) {
        captureLinkText(state, text, markup);
        if (state.currentTable->hasCurrentCell()) {
            state.currentTable->appendText(text, markup);
            return 0;
        }
    } else {
        if (text.front() == '\n' && state.lastLeadChar == '\n' && !markup && !state.keepsLinesAsWritten()) return 0;
        state.lastLeadChar = text.front();
        captureLinkText(state, text, markup);
    }
    if (!writeOutput(state, text)) return 0;
    if (!markup) state.textBytesWritten += text.size();
    return static_cast<int>(text.size());
}

bool writesPageTextStraight(const ConversionState& state) {
    return !state.inPageChrome() && !state.docHeadingPending && state.openHeading.form != OpenHeading::Form::Section &&
           !state.currentTable && !(state.linkOpen && state.currentLinkEntry != nullptr);
}

void writeStraightPageText(ConversionState& state, const StraightPageText& text) {
    if (text.text_.empty()) return;
    noteItemText(state, text.text_);
    if (!writeOutput(state, text.text_)) return;
    state.lastLeadChar = text.lastLead_;
    state.textBytesWritten += text.text_.size();
}

} // namespace quillon
