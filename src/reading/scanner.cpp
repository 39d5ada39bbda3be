// The character scanner and entity translation.
#include "reading/scanner.h"

#include "characters/ipf_characters.h"
#include "characters/ipf_symbols.h"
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
constexpr int kNoBreakSpace = 0xA0;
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

// How the scanner's fast path treats each byte of a page.
enum class ByteClass : std::uint8_t { Special, Ordinary, Blank, Reserved };

using ByteClasses = std::array<ByteClass, 256>;

constexpr ByteClasses makeByteClasses(bool decoding) {
    ByteClasses classes{};
    for (int byte = 0x21; byte < 0x100; ++byte)
        classes[byte] = ByteClass::Ordinary;
    classes[' '] = ByteClass::Blank;
    classes['<'] = ByteClass::Special;
    classes['&'] = ByteClass::Special;
    classes[0x7F] = ByteClass::Special;
    classes[kNoBreakSpace] = ByteClass::Special;
    for (const IpfSymbol& row : kIpfSymbolTable)
        classes[row.character] = ByteClass::Reserved;
    if (decoding)
        for (int byte = 0x80; byte < 0x100; ++byte)
            classes[byte] = ByteClass::Special;
    return classes;
}

constexpr ByteClasses kPassThroughClasses = makeByteClasses(false);
constexpr ByteClasses kDecodingClasses = makeByteClasses(true);

// Writes a run of ordinary page text straight from the input buffer in one piece:
// what the character-by-character path would write, outside tables and open links
// (whose captures take text piece by piece). False when no byte could be taken.
bool writeTextRun(ConversionState& state) {
    const std::string_view bytes = state.currentInput->buffered();
    if (bytes.empty()) return false;
    const ByteClasses& classes =
        state.pageEncoding == PageEncoding::PassThrough ? kPassThroughClasses : kDecodingClasses;
    std::string& run = state.textRun;
    run.clear();
    std::uint32_t column = state.outputColumn;
    bool plainSeen = false, wrap = false;
    std::size_t taken = 0;
    while (taken < bytes.size()) {
        // A stretch of ordinary bytes is copied in one piece.
        std::size_t end = taken;
        while (end < bytes.size() && classes[static_cast<std::uint8_t>(bytes[end])] == ByteClass::Ordinary)
            ++end;
        if (end > taken) {
            run.append(bytes.data() + taken, end - taken);
            column += static_cast<std::uint32_t>(end - taken);
            plainSeen = true;
            taken = end;
            if (taken == bytes.size()) break;
        }
        const auto byte = static_cast<std::uint8_t>(bytes[taken]);
        const ByteClass kind = classes[byte];
        if (kind == ByteClass::Special) break;
        ++taken;
        if (kind == ByteClass::Reserved) {
            run += ipfSymbolFor(byte);
            continue;
        }
        run += ' ';
        plainSeen = true;
        ++column;
        if (wrapsAfter(state, column)) {
            wrap = true;
            break;
        }
    }
    if (taken == 0) return false;
    state.currentInput->skipBuffered(taken);
    writeIpf(state, run, false);
    state.outputColumn = column;
    if (wrap) {
        writeIpf(state, "\n", false);
        state.outputColumn = 0;
    }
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
