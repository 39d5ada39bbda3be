// Counting a panel's cells and bytes as the compiler will.
#include "conversion/panel_meter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace quillon {

namespace {

// How the compiler reads a byte of text: a word's (its locale has no letters beyond
// ASCII, nor punctuation: any other byte is a word's), a blank, a line end, a character
// that is a word of its own, the ampersand of a symbol; a NUL ends a word (it marks a
// tag in held text).
enum class ByteClass : std::uint8_t { Word, Blank, LineEnd, Punctuation, Ampersand, End };

constexpr std::array<ByteClass, 256> makeByteClasses() {
    std::array<ByteClass, 256> classes{};
    for (int c = 0x21; c < 0x7F; ++c) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        classes[c] = alphanumeric ? ByteClass::Word : ByteClass::Punctuation;
    }
    for (const char c : {' ', '\t', '\r', '\f', '\v'})
        classes[static_cast<unsigned char>(c)] = ByteClass::Blank;
    classes['\n'] = ByteClass::LineEnd;
    classes['&'] = ByteClass::Ampersand;
    classes[0] = ByteClass::End;
    return classes;
}

constexpr std::array<ByteClass, 256> kByteClasses = makeByteClasses();

constexpr std::uint32_t kWordSeed = 2166136261u;
constexpr std::uint32_t kSymbolSeed = 0x9E3779B9u;
constexpr std::uint32_t kPunctuationSeed = 0x85EBCA6Bu;
constexpr std::uint32_t kBlanksSeed = 0xC2B2AE35u;
constexpr std::uint32_t kPrime = 16777619u;

std::uint32_t mixed(std::uint32_t hash, std::uint32_t value) {
    return (hash ^ value) * kPrime;
}

// A hash of `length` bytes, read eight at a time; `readable` bytes may be read.
std::uint32_t spanHash(const char* bytes, std::size_t length, std::size_t readable) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = length;
    while (length > 0) {
        std::uint64_t word = 0;
        const std::size_t taken = std::min<std::size_t>(length, 8);
        if (readable >= 8) {
            std::memcpy(&word, bytes, 8);
            if (taken < 8) {
                // The bytes past the span go, wherever the host keeps the first byte.
                if constexpr (std::endian::native == std::endian::big)
                    word >>= 8 * (8 - taken);
                else
                    word &= (std::uint64_t{1} << (8 * taken)) - 1;
            }
        } else {
            // Near the end of the bytes: gathered one by one, as a load would.
            for (std::size_t byte = 0; byte < taken; ++byte) {
                const std::uint64_t value = static_cast<unsigned char>(bytes[byte]);
                if constexpr (std::endian::native == std::endian::big)
                    word |= value << (8 * (taken - 1 - byte));
                else
                    word |= value << (8 * byte);
            }
        }
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
        bytes += taken;
        length -= taken;
        readable -= taken;
    }
    return static_cast<std::uint32_t>(hash);
}

} // namespace

PanelMeter::PanelMeter(const PanelLimits& limits) : limits_(limits) {
    std::size_t slots = 8;
    while (slots < 2 * static_cast<std::size_t>(limits_.wordsPerCell))
        slots *= 2;
    hashes_.assign(slots, 0);
    stamps_.assign(slots, 0);
    mask_ = slots - 1;
    startPanel(0);
}

void PanelMeter::startPanel(std::size_t titleBytes) {
    // A title too long for its entry is cut by the compiler, which warns whatever the
    // cells; it leaves the cells a fifth of the entry at least.
    const std::uint32_t title =
        static_cast<std::uint32_t>(std::min<std::size_t>(titleBytes, limits_.entryBytes * 4 / 5));
    const std::uint32_t cells = std::max<std::uint32_t>(1, (limits_.entryBytes - title) / 2);
    fullCells_ = std::max<std::uint32_t>(1, cells * limits_.percentUsed / 100);
    brimCells_ = std::max(fullCells_, (fullCells_ + cells) / 2);
    fullBytes_ = std::uint64_t{limits_.bytesPerCell} * limits_.percentUsed / 100;
    brimBytes_ = (fullBytes_ + limits_.bytesPerCell) / 2;
    cells_ = 1;
    panelBytes_ = cellBytes_ = earlierCellBytes_ = 0;
    distinct_ = 0;
    ++generation_;
    inWord_ = false;
    inSymbol_ = false;
    afterToken_ = false;
    blanks_ = 0;
    text_.clear();
    lineChanges_.clear();
    textStartsInLines_ = lastInLines_ = false;
    readAny_ = false;
    fill_ = PanelFill::Room;
    // The text is held while it could neither fill the cells, each word one byte, nor
    // the bytes, each byte two (text() compares with the bytes); then it is read.
    due_ = std::uint64_t{fullCells_ - 1} * limits_.wordsPerCell + 1;
}

void PanelMeter::noteLinesChange(bool inLines) {
    if (text_.empty() && lineChanges_.empty())
        textStartsInLines_ = inLines;
    else
        lineChanges_.push_back(text_.size());
    lastInLines_ = inLines;
}

void PanelMeter::readText() {
    readAny_ = true;
    due_ = 1;
    bool inLines = textStartsInLines_;
    std::size_t from = 0;
    for (const std::size_t change : lineChanges_) {
        read(std::string_view(text_).substr(from, change - from), inLines);
        inLines = !inLines;
        from = change;
    }
    read(std::string_view(text_).substr(from), inLines);
    text_.clear();
    lineChanges_.clear();
    textStartsInLines_ = lastInLines_;
}

void PanelMeter::read(std::string_view bytes, bool inLines) {
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    const auto endBlanks = [&] {
        // In lines a run of blanks is a word; elsewhere the compiler spaces words itself
        // and writes only what is more than one blank.
        if (inLines)
            addWord(mixed(kBlanksSeed, blanks_));
        else if (blanks_ > 1)
            addBytes(blanks_ / 2 + 1);
        blanks_ = 0;
    };
    while (at < size) {
        const auto c = static_cast<unsigned char>(data[at]);
        const ByteClass kind = kByteClasses[c];
        if (kind == ByteClass::Word) {
            if (!inWord_) {
                if (blanks_ > 0) endBlanks();
                startToken();
                inWord_ = true;
                hash_ = kWordSeed;
            }
            std::size_t end = at + 1;
            while (end < size && kByteClasses[static_cast<unsigned char>(data[end])] == ByteClass::Word)
                ++end;
            hash_ = mixed(hash_, spanHash(data + at, end - at, size - at));
            at = end;
            continue;
        }
        const bool symbolEnd = c == '.' && inSymbol_;
        if (inWord_) {
            inWord_ = false;
            inSymbol_ = false;
            addWord(hash_);
            afterToken_ = true;
        }
        ++at;
        // A symbol ("&amp.") is one word, to its period.
        if (symbolEnd) continue;
        switch (kind) {
        case ByteClass::Blank:
            ++blanks_;
            afterToken_ = false;
            continue;
        case ByteClass::End:
            continue;
        case ByteClass::Ampersand:
            if (blanks_ > 0) endBlanks();
            startToken();
            inWord_ = true;
            inSymbol_ = true;
            hash_ = kSymbolSeed;
            continue;
        case ByteClass::LineEnd:
            if (blanks_ > 0) endBlanks();
            if (inLines) addBytes(1);
            afterToken_ = false;
            continue;
        default:
            // A punctuation character is a word of its own.
            if (blanks_ > 0) endBlanks();
            startToken();
            addWord(mixed(kPunctuationSeed, c));
            afterToken_ = true;
            continue;
        }
    }
}

void PanelMeter::nextCell() {
    ++cells_;
    earlierCellBytes_ = cellBytes_;
    cellBytes_ = 0;
    distinct_ = 0;
    ++generation_;
    updateFill();
}

void PanelMeter::updateFill() {
    const std::uint64_t bytes = cellBytes_ + earlierCellBytes_;
    if (cells_ > brimCells_ || bytes > brimBytes_)
        fill_ = PanelFill::Brim;
    else if (cells_ > fullCells_ || bytes > fullBytes_)
        fill_ = PanelFill::Full;
    else
        fill_ = PanelFill::Room;
}

} // namespace quillon
