// The character scanner and entity translation.
#include "reader/scanner.h"

#include "reader/ipf_symbols.h"
#include "reader/ipf_writer.h"
#include "reader/tag_dispatch.h"

#include <string>

namespace quillon {

namespace {

constexpr int kNewline = '\n';
constexpr int kNoBreakSpace = 0xA0;
constexpr std::string_view kTabText = "        ";
constexpr std::string_view kLinkLineBreak = "\n.br\n";

void writeChar(ConversionState& state, int c) {
    const char byte = static_cast<char>(c);
    writeIpf(state, std::string_view(&byte, 1), false);
}

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// Writes entity output unless the title text is being suppressed.
void writeEntityText(ConversionState& state, std::string_view text) {
    if (!state.titleTextSuppressed) writeIpf(state, text, false);
}

// The numeric form after "&#". Returns true when the terminator was an "&", which
// starts another entity.
bool translateNumericEntity(ConversionState& state) {
    std::string name = "#";
    int c = readChar(state);
    while (isDigit(c)) {
        if (name.size() - 1 == kMaxEntityDigits) {
            // An eighth digit: one more character is read and the entity is dropped.
            readChar(state);
            return false;
        }
        name += static_cast<char>(c);
        c = readChar(state);
    }
    if (const EntityRow* row = findEntity(name)) writeEntityText(state, row->text);
    if (c == '&') return true;
    if (c != ';' && c != kEndOfInput) {
        const char byte = static_cast<char>(c);
        writeEntityText(state, std::string_view(&byte, 1));
    }
    return false;
}

// The named form; `first` is the character after the "&".
void translateNamedEntity(ConversionState& state, int first) {
    std::string name(1, static_cast<char>(first));
    for (;;) {
        const int c = readChar(state);
        if (c == kEndOfInput) return;
        name += static_cast<char>(c);
        if (const EntityRow* row = findEntity(name)) {
            writeEntityText(state, row->text);
            if (state.currentInput->peek() == ';') readChar(state);
            return;
        }
        if (name.size() == kEntityNameLimit) {
            state.console.printf("%s (%d) ERROR: Token too long and could not be stranslated [%s]\n",
                                 state.currentFileName.c_str(), state.lineNumber, name.c_str());
            writeEntityText(state, name);
            return;
        }
        if (c == ';') return;
    }
}

} // namespace

int readChar(ConversionState& state) {
    int c = state.currentInput->get();
    if (c == kNewline) {
        ++state.lineNumber;
        state.outputColumn = 0;
    } else if (c == kNoBreakSpace) {
        c = ' ';
    }
    return c;
}

bool translateReserved(ConversionState& state, int c) {
    const std::string_view symbol = ipfSymbolFor(static_cast<std::uint8_t>(c));
    if (symbol.empty()) return false;
    if (!state.titleTextSuppressed) writeIpf(state, symbol, false);
    return true;
}

void translateEntity(ConversionState& state) {
    bool another = true;
    while (another) {
        another = false;
        const int first = readChar(state);
        if (first == kEndOfInput) return;
        if (first == ' ') {
            writeEntityText(state, "&amp. ");
        } else if (first == '#') {
            another = translateNumericEntity(state);
        } else {
            translateNamedEntity(state, first);
        }
    }
}

void scanDocument(ConversionState& state) {
    while (state.currentInput && !state.outputFailed) {
        const int c = readChar(state);
        if (c == kEndOfInput || c == 0) break;
        if (c == '<') {
            dispatchTag(state);
            continue;
        }
        if (c == '&') {
            translateEntity(state);
            continue;
        }
        if (translateReserved(state, c)) continue;
        if (!state.titleTextSuppressed) {
            if (c == '\t') {
                writeIpf(state, kTabText, false);
            } else {
                writeChar(state, c);
            }
            ++state.outputColumn;
            if (c == ' ' && state.outputColumn > kWrapColumn) {
                writeIpf(state, "\n", false);
                state.outputColumn = 0;
            }
        }
        if (c == kNewline && state.linkJustClosed && !state.currentTable) writeIpf(state, kLinkLineBreak, true);
        state.linkJustClosed = false;
    }
    state.lastLeadChar = 0;
}

} // namespace quillon
