// The character scanner and entity translation.
#include "reading/scanner.h"

#include "characters/byte_classes.h"
#include "characters/ipf_characters.h"
#include "characters/ipf_symbols.h"
#include "characters/plain_stretch.h"
#include "conversion/ipf_writer.h"
#include "messages/message_catalogue.h"
#include "reading/tag_dispatch.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace quillon {

namespace {

constexpr int kNewline = '\n';
constexpr std::string_view kTabText = "        ";
constexpr std::string_view kLinkLineBreak = "\n.br\n";

// Whether a blank past the wrap column ends the output line here: everywhere but in
// text kept as written and in a panel title, whose line is the title.
bool wrapsAfter(const ConversionState& state, std::uint32_t column) {
    return column > kWrapColumn && !state.keepsLinesAsWritten() && !state.titleHeadingOpen;
}

void writeChar(ConversionState& state, int c) {
    const char byte = static_cast<char>(c);
    writeIpf(state, std::string_view(&byte, 1), false);
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Writes entity output unless the title text is being suppressed.
void writeEntityText(ConversionState& state, std::string_view text) {
    if (!state.titleTextSuppressed) writeIpf(state, text, false);
}

void writeEntityCharacter(ConversionState& state, char32_t character) {
    std::string text;
    appendEntityCharacterText(text, character);
    if (!text.empty()) writeEntityText(state, text);
}

// Reads the rest of a character after its first byte `lead` (above 0x7F) in a page
// that is decoded; none for an invalid sequence, whose first byte is consumed.
std::optional<char32_t> decodePageCharacter(ConversionState& state, int lead) {
    if (state.pageEncoding != PageEncoding::Utf8)
        return singleByteCharacter(state.pageEncoding, static_cast<unsigned char>(lead));
    return decodeUtf8Sequence(static_cast<std::uint8_t>(lead), *state.currentInput);
}

// A decoded page character above U+007F: one column, written in code page 850.
void writePageCharacter(ConversionState& state, int lead) {
    const std::optional<char32_t> character = decodePageCharacter(state, lead);
    if (!character && !state.invalidSequenceReported) {
        state.invalidSequenceReported = true;
        report(state.log, messages::kInvalidSequence, state.currentFileName().c_str(), state.lineNumber,
               encodingName(state.pageEncoding));
    }
    if (state.titleTextSuppressed) return;
    std::string text;
    if (character) {
        appendNonAsciiText(text, *character);
    } else {
        text.push_back('?'); // an assignment here trips a false -Wrestrict error in sanitizer builds
    }
    writeIpf(state, text, false);
    ++state.outputColumn;
    if (character == kNoBreakSpaceCharacter && wrapsAfter(state, state.outputColumn)) {
        writeIpf(state, "\n", false);
        state.outputColumn = 0;
    }
}

// The input taken by one run at most, which bounds the text it gathers.
constexpr std::size_t kRunInputLimit = std::size_t{1} << 16;

// The position before which a blank cannot end the line: the blank that brings the
// column past the wrap column ends it, one byte a column from `column` at `at`.
std::size_t blanksBefore(bool wrapping, std::size_t at, std::uint32_t column) {
    if (!wrapping) return std::string_view::npos;
    return at + (column < kWrapColumn ? kWrapColumn - column : 0);
}

// Writes a run of page text from the input buffer, what reading it a character at a
// time would write, and returns false when no byte could be taken. While the writer
// takes page text straight (writesPageTextStraight), the run goes on over blanks,
// tabs, line ends, carriage returns and control bytes as well, and up to a tag, an
// entity, the end of the page or an encoded character is written in one piece.
// Otherwise the run is what one piece of text was before: plain text, blanks and
// reserved characters up to any other byte or a wrap.
bool writeTextRun(ConversionState& state) {
    std::string_view bytes = state.currentInput->buffered();
    if (bytes.empty()) return false;
    bytes = bytes.substr(0, kRunInputLimit);
    const ByteClassTable& classes = byteClassesFor(state.pageEncoding);
    const bool straight = writesPageTextStraight(state) && !state.linkJustClosed;
    const bool wrapping = !state.keepsLinesAsWritten() && !state.titleHeadingOpen;
    StraightPageText text(state, state.textRun);
    std::uint32_t column = state.outputColumn;
    std::int32_t lineEnds = 0;
    bool plainSeen = false, wrap = false;
    std::size_t taken = 0;
    while (taken < bytes.size()) {
        const std::size_t end = plainStretchEnd(classes, bytes, taken, blanksBefore(wrapping, taken, column));
        if (end > taken) {
            text.append(bytes.substr(taken, end - taken));
            column += static_cast<std::uint32_t>(end - taken);
            plainSeen = true;
            taken = end;
            if (taken == bytes.size()) break;
        }
        const auto byte = static_cast<std::uint8_t>(bytes[taken]);
        const ByteClass kind = classes[byte];
        if (kind == ByteClass::Reserved) {
            text.append(ipfSymbolFor(byte));
            ++taken;
            continue;
        }
        // A blank here is one that ends the line; every other byte but a stop, a
        // straight run takes with it.
        if (kind == ByteClass::Stop || (!straight && kind != ByteClass::Blank)) break;
        ++taken;
        plainSeen = true;
        switch (kind) {
        case ByteClass::Blank:
        case ByteClass::NoBreakSpace:
            text.append(' ');
            ++column;
            if (wrapsAfter(state, column)) {
                column = 0;
                if (!straight) {
                    wrap = true;
                    break;
                }
                text.appendLineEnd();
            }
            break;
        case ByteClass::Tab:
            text.append(kTabText);
            ++column;
            break;
        case ByteClass::LineEnd:
            text.appendLineEnd();
            ++lineEnds;
            column = 1;
            break;
        case ByteClass::Control:
            text.append(static_cast<char>(byte));
            ++column;
            break;
        default: // a carriage return, dropped
            break;
        }
        if (wrap) break;
    }
    if (taken == 0) return false;
    state.currentInput->skipBuffered(taken);
    state.lineNumber += lineEnds;
    state.outputColumn = column;
    if (straight) {
        writeStraightPageText(state, text);
        return true;
    }
    writeIpf(state, state.textRun, false);
    if (wrap) writeIpf(state, "\n", false);
    if (plainSeen) state.linkJustClosed = false;
    return true;
}

// Decides the page's encoding before its first character is read.
void startPage(ConversionState& state) {
    ++state.counts.pagesConverted;
    const EncodingDecision decision = decidePageEncoding(*state.currentInput);
    state.pageEncoding = decision.encoding;
    state.invalidSequenceReported = false;
    if (decision.byteOrderMark)
        for (int i = 0; i < 3; ++i)
            state.currentInput->get();
    if (decision.declaredUnknown)
        report(state.log, messages::kUnknownCharset, state.currentFileName().c_str(), decision.declarationLine,
               decision.unknownLabel.c_str());
}

// The numeric form after "&#": decimal digits, or "x" and hexadecimal digits. Returns
// true when the terminator was an "&", which starts another entity.
bool translateNumericEntity(ConversionState& state) {
    std::string name = "#";
    int c = readChar(state);
    const bool hexadecimal = c == 'x' || c == 'X';
    if (hexadecimal) {
        name += static_cast<char>(c);
        c = readChar(state);
    }
    const std::size_t prefix = name.size();
    while (hexadecimal ? std::isxdigit(c) != 0 : isDigit(c)) {
        if (name.size() - prefix == kMaxEntityDigits) {
            // One digit too many: one more character is read and the entity is dropped.
            readChar(state);
            return false;
        }
        name += static_cast<char>(c);
        c = readChar(state);
    }
    if (const EntityRow* row = findEntity(name)) {
        writeEntityText(state, row->text);
    } else if (name.size() > prefix) {
        const unsigned long value = std::stoul(name.substr(prefix), nullptr, hexadecimal ? 16 : 10);
        if (const auto character = numericReferenceCharacter(value)) writeEntityCharacter(state, *character);
    }
    if (c == '&') return true;
    // The character that ends the reference is page text: through the IPF symbols, so
    // that it cannot begin a control word; as before, it begins no tag. A NUL is none
    // (the IPF compiler takes it for the end of its input).
    if (c != ';' && c != kEndOfInput && c != 0) {
        const char byte = static_cast<char>(c);
        writeEntityText(state, ipfTextOfBytes(std::string_view(&byte, 1), PageEncoding::PassThrough));
    }
    return false;
}

// A character that cannot be part of an entity name and means something of its own
// as page text (a blank or line end, a tag, another entity, a byte of an encoded
// character, the end of the input); it is left to be read as page text.
bool endsEntityName(int c) {
    return c == kEndOfInput || c == 0 || c == ' ' || c == '\t' || c == kNewline || c == '<' || c == '&' || c >= 0x80;
}

// An ampersand that begins no known reference keeps its text: "&amp." and the name's
// characters as page text (they hold none of the characters that end a name).
void writeNotAReference(ConversionState& state, std::string_view name) {
    writeEntityText(state, "&amp." + ipfTextOfBytes(name, PageEncoding::PassThrough));
}

// The named form, after the "&".
void translateNamedEntity(ConversionState& state) {
    std::string name;
    for (;;) {
        const int c = state.currentInput->peek();
        if (endsEntityName(c)) {
            writeNotAReference(state, name);
            return;
        }
        readChar(state);
        name += static_cast<char>(c);
        if (const EntityRow* row = findEntity(name)) {
            writeEntityText(state, row->text);
            if (state.currentInput->peek() == ';') readChar(state);
            return;
        }
        if (name.size() == kEntityNameLimit) {
            report(state.log, messages::kEntityTooLong, state.currentFileName().c_str(), state.lineNumber,
                   name.c_str());
            writeNotAReference(state, name);
            return;
        }
        if (c == ';') {
            // Beyond the eight table rows: any named character reference of HTML.
            name.pop_back();
            if (const NamedCharacter* named = findNamedCharacter(name)) {
                writeEntityCharacter(state, named->first);
                if (named->second != 0) writeEntityCharacter(state, named->second);
            } else {
                report(state.log, messages::kUnknownEntity, state.currentFileName().c_str(), state.lineNumber,
                       name.c_str());
                writeNotAReference(state, name + ";");
            }
            return;
        }
    }
}

} // namespace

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
        if (state.currentInput->peek() == '#') {
            readChar(state);
            another = translateNumericEntity(state);
        } else {
            translateNamedEntity(state);
        }
    }
}

void scanDocument(ConversionState& state) {
    if (state.currentInput) startPage(state);
    while (state.currentInput && !state.outputFailed) {
        // A panel title is read a character at a time too: it is never wrapped, since
        // its line is the title.
        const bool capturing =
            state.currentTable || (state.linkOpen && state.currentLinkEntry != nullptr) || state.titleHeadingOpen;
        if (!capturing && !state.titleTextSuppressed && writeTextRun(state)) continue;
        const int c = readChar(state);
        if (c == kEndOfInput || c == 0) break;
        if (c >= 0x80 && state.pageEncoding != PageEncoding::PassThrough) {
            writePageCharacter(state, c);
            state.linkJustClosed = false;
            continue;
        }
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
            if (c == ' ' && wrapsAfter(state, state.outputColumn)) {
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
