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

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHigh = kOnes * 0x80;

// Eight bytes as one number in the host's order: the first byte is the lowest on a
// little-endian host, the highest on a big-endian one.
std::uint64_t eightBytes(const char* bytes) {
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, 8);
    return value;
}

// The first `length` (below 8) of eight bytes loaded, the others cleared.
std::uint64_t firstBytes(std::uint64_t bytes, std::size_t length) {
    if constexpr (std::endian::native == std::endian::big)
        return length == 0 ? 0 : bytes >> 8 * (8 - length);
    else
        return bytes & ((std::uint64_t{1} << (8 * length)) - 1);
}

// Of high bits marking bytes of eight loaded, the place of the first marked.
std::size_t firstMarked(std::uint64_t marks) {
    return static_cast<std::size_t>(std::endian::native == std::endian::big ? std::countl_zero(marks)
                                                                            : std::countr_zero(marks)) /
           8;
}

// The high bit of each of eight bytes that is a letter, a digit or beyond ASCII.
std::uint64_t wordBytes(std::uint64_t bytes) {
    // Of bytes below 128: the high bit is set where a byte is from `low` to `high`.
    const auto within = [](std::uint64_t ascii, unsigned low, unsigned high) {
        return (ascii + kOnes * (128 - low)) & ~(ascii + kOnes * (127 - high));
    };
    const std::uint64_t ascii = bytes & ~kHigh;
    return (bytes | within(ascii | kOnes * 0x20, 'a', 'z') | within(ascii, '0', '9')) & kHigh;
}

std::uint64_t mixedPiece(std::uint64_t hash, std::uint64_t piece) {
    hash = (hash ^ piece) * 0x9E3779B97F4A7C15u;
    return hash ^ hash >> 32;
}

// A hash of `length` bytes, taken eight at a time; `readable` bytes may be read.
std::uint32_t spanHash(const char* bytes, std::size_t length, std::size_t readable) {
    std::uint64_t hash = length;
    while (length > 0) {
        const std::size_t taken = std::min<std::size_t>(length, 8);
        std::uint64_t piece = 0;
        if (readable >= 8) {
            piece = taken == 8 ? eightBytes(bytes) : firstBytes(eightBytes(bytes), taken);
        } else {
            // Near the end of the bytes: gathered one by one, as a load would.
            for (std::size_t byte = 0; byte < taken; ++byte) {
                const std::uint64_t value = static_cast<unsigned char>(bytes[byte]);
                if constexpr (std::endian::native == std::endian::big)
                    piece |= value << (8 * (taken - 1 - byte));
                else
                    piece |= value << (8 * byte);
            }
        }
        hash = mixedPiece(hash, piece);
        bytes += taken;
        length -= taken;
        readable -= taken;
    }
    return static_cast<std::uint32_t>(hash);
}

// The word of text at `at`: where it ends, and the hash of its bytes. Most words are
// shorter than eight bytes and made of letters and digits, found and hashed in one
// load.
std::size_t scanWord(const char* data, std::size_t at, std::size_t size, std::uint32_t& hash) {
    if (size - at >= 8) {
        const std::uint64_t bytes = eightBytes(data + at);
        if (const std::uint64_t other = ~wordBytes(bytes) & kHigh; other != 0) {
            const std::size_t length = firstMarked(other);
            if (kByteClasses[static_cast<unsigned char>(data[at + length])] != ByteClass::Word) {
                hash = static_cast<std::uint32_t>(mixedPiece(length, firstBytes(bytes, length)));
                return at + length;
            }
        }
    }
    std::size_t end = at;
    while (size - end >= 8) {
        const std::uint64_t other = ~wordBytes(eightBytes(data + end)) & kHigh;
        if (other != 0) {
            end += firstMarked(other);
            break;
        }
        end += 8;
    }
    while (end < size && kByteClasses[static_cast<unsigned char>(data[end])] == ByteClass::Word)
        ++end;
    hash = spanHash(data + at, end - at, size - at);
    return end;
}

// What text can add to a panel, bounded without reading its words: a word begins at a
// letter or digit after any other byte, at a punctuation character or an ampersand, and
// at a run of blanks (a word in lines); a word costs its byte and the spacing byte
// before it, a blank at most one more (outside lines, the blanks beyond one) and a line
// end one (in lines).
struct TextBound {
    std::uint64_t words = 0;
    std::uint64_t bytes = 0;
};

// The high bit of each of eight bytes that is `value`.
std::uint64_t bytesEqual(std::uint64_t bytes, unsigned char value) {
    const std::uint64_t differ = bytes ^ (kOnes * value);
    return ~(((differ & ~kHigh) + ~kHigh) | differ) & kHigh;
}

// The high bit of each of eight bytes that is a blank: a space, or a tab, carriage
// return, form feed or vertical tab (9 to 13 but the line feed).
std::uint64_t blankBytes(std::uint64_t bytes) {
    const std::uint64_t ascii = bytes & ~kHigh;
    const std::uint64_t controls = (ascii + kOnes * (128 - 9)) & ~(ascii + kOnes * (127 - 13)) & ~bytes & kHigh;
    return (bytesEqual(bytes, ' ') | controls) & ~bytesEqual(bytes, '\n');
}

// Marks of eight bytes moved one byte on, the first byte taking `before`: each byte then
// holds the mark of the byte before it.
std::uint64_t marksOfBytesBefore(std::uint64_t marks, bool before) {
    if constexpr (std::endian::native == std::endian::big)
        return marks >> 8 | (before ? std::uint64_t{0x80} << 56 : 0);
    else
        return marks << 8 | (before ? 0x80 : 0);
}

bool lastMarked(std::uint64_t marks) {
    return (std::endian::native == std::endian::big ? marks & 0x80 : marks >> 63) != 0;
}

// How many of eight bytes have their high bit marked.
std::uint64_t markedCount(std::uint64_t marks) {
    return ((marks >> 7) * kOnes) >> 56;
}

void addBound(TextBound& bound, const char* data, std::size_t from, std::size_t to) {
    const auto classAt = [&](std::size_t at) { return kByteClasses[static_cast<unsigned char>(data[at])]; };
    // The held text starts after a byte that ends words.
    bool afterWord = from > 0 && classAt(from - 1) == ByteClass::Word;
    bool afterBlank = from > 0 && classAt(from - 1) == ByteClass::Blank;
    std::size_t at = from;
    for (; to - at >= 8; at += 8) {
        const std::uint64_t bytes = eightBytes(data + at);
        const std::uint64_t words = wordBytes(bytes);
        const std::uint64_t blanks = blankBytes(bytes);
        const std::uint64_t lineEnds = bytesEqual(bytes, '\n');
        const std::uint64_t others = ~(words | blanks | lineEnds | bytesEqual(bytes, 0)) & kHigh;
        const std::uint64_t starts = (words & ~marksOfBytesBefore(words, afterWord)) |
                                     (blanks & ~marksOfBytesBefore(blanks, afterBlank)) | others;
        const std::uint64_t begun = markedCount(starts);
        bound.words += begun;
        bound.bytes += 2 * begun + markedCount(blanks) + markedCount(lineEnds);
        afterWord = lastMarked(words);
        afterBlank = lastMarked(blanks);
    }
    for (; at < to; ++at) {
        switch (classAt(at)) {
        case ByteClass::Word:
            if (!afterWord) {
                ++bound.words;
                bound.bytes += 2;
            }
            break;
        case ByteClass::Blank:
            if (!afterBlank) {
                ++bound.words;
                bound.bytes += 2;
            }
            ++bound.bytes;
            break;
        case ByteClass::LineEnd:
            ++bound.bytes;
            break;
        case ByteClass::End:
            break;
        default:
            ++bound.words;
            bound.bytes += 2;
            break;
        }
        afterWord = classAt(at) == ByteClass::Word;
        afterBlank = classAt(at) == ByteClass::Blank;
    }
}

} // namespace

bool PanelMeter::boundMayPassLimit() {
    // A full panel's text is read as it comes.
    if (fill_ != PanelFill::Room) return true;
    TextBound bound{boundWords_, boundBytes_};
    addBound(bound, text_.data(), boundAt_, text_.size());
    boundAt_ = text_.size();
    boundWords_ = bound.words;
    boundBytes_ = bound.bytes;
    return bound.words + heldWords_ >= due_ || bound.bytes + heldBytes_ + cellBytes_ + earlierCellBytes_ > holdBytes_;
}

void PanelMeter::clearBound() {
    boundAt_ = 0;
    // The word and the run of blanks being read end in the text to come; its first
    // letter may go on that word, and is counted as a new one.
    boundWords_ = std::uint64_t{inWord_} + std::uint64_t{blanks_ > 0};
    boundBytes_ = 0;
}

PanelMeter::PanelMeter(const PanelLimits& limits) : limits_(limits) {
    std::size_t slots = 8;
    while (slots < 2 * static_cast<std::size_t>(limits_.wordsPerCell))
        slots *= 2;
    slots_.assign(slots, 0);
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
    cellRoom_ = fullBytes_;
    cells_ = 1;
    finishedBytes_ = cellBytes_ = earlierCellBytes_ = 0;
    distinct_ = 0;
    ++generation_;
    inWord_ = false;
    inSymbol_ = false;
    afterToken_ = false;
    blanks_ = 0;
    text_.clear();
    held_.clear();
    heldWords_ = 0;
    heldBytes_ = 0;
    clearBound();
    readsThisPanel_ = 0;
    textStartsInLines_ = lastInLines_ = false;
    fill_ = PanelFill::Room;
    // The text is held while it could neither fill the cells, each word one byte, nor
    // the bytes, each byte two (text() compares with the bytes); then it is read.
    due_ = std::uint64_t{fullCells_ - 1} * limits_.wordsPerCell + 1;
    holdBytes_ = fullBytes_;
}

void PanelMeter::noteLinesChange(bool inLines) {
    if (text_.empty())
        textStartsInLines_ = inLines;
    else
        held_.push_back({text_.size(), Held::LinesChange, 0});
    lastInLines_ = inLines;
}

void PanelMeter::readText() {
    if (text_.empty()) return;
    ++readsThisPanel_;
    bool inLines = textStartsInLines_;
    std::size_t from = 0;
    for (const Held& held : held_) {
        read(std::string_view(text_).substr(from, held.at - from), inLines);
        from = held.at;
        switch (held.kind) {
        case Held::LinesChange:
            inLines = !inLines;
            break;
        case Held::Word:
            countWord(held.value);
            break;
        case Held::Bytes:
            countBytes(held.value);
            break;
        }
    }
    read(std::string_view(text_).substr(from), inLines);
    text_.clear();
    held_.clear();
    heldWords_ = 0;
    heldBytes_ = 0;
    clearBound();
    textStartsInLines_ = lastInLines_;
    if (fill_ != PanelFill::Room) return;
    // A word is a byte of text at least, and the word being read one more: this many
    // bytes more could make the cells pass their share.
    const std::size_t words =
        std::size_t{fullCells_ - cells_} * limits_.wordsPerCell + (limits_.wordsPerCell - distinct_) + 1;
    due_ = std::max<std::size_t>(1, words - (inWord_ ? 1 : 0));
    // A byte of text is two encoded at most; what the word and the blanks being read
    // owe comes on top.
    const std::uint64_t owed = 2 * std::uint64_t{inWord_} + blanks_;
    holdBytes_ = fullBytes_ > owed ? fullBytes_ - owed : 0;
}

void PanelMeter::endWordRead() {
    if (!inWord_) return;
    inWord_ = false;
    inSymbol_ = false;
    countWord(hash_);
    afterToken_ = true;
}

void PanelMeter::read(std::string_view bytes, bool inLines) {
    // The word being read is kept here while the bytes are read, and kept in the meter
    // after, for the next ones; so are the current cell's counts, given back to the
    // meter only when a cell ends or the panel's fill may change.
    bool inWord = inWord_;
    bool inSymbol = inSymbol_;
    bool afterToken = afterToken_;
    std::uint32_t hash = hash_;
    std::uint32_t blanks = blanks_;
    std::uint64_t* const slots = slots_.data();
    const std::size_t mask = mask_;
    const std::uint32_t wordsPerCell = limits_.wordsPerCell;
    std::uint32_t generation = generation_;
    std::uint32_t distinct = distinct_;
    std::uint64_t cellBytes = cellBytes_;
    std::uint64_t cellRoom = cellRoom_;
    const auto giveBack = [&] {
        distinct_ = distinct;
        cellBytes_ = cellBytes;
    };
    const auto takeAgain = [&] {
        generation = generation_;
        distinct = distinct_;
        cellBytes = cellBytes_;
        cellRoom = cellRoom_;
    };
    const auto countBytes = [&](std::uint64_t added) {
        cellBytes += added;
        if (cellBytes > cellRoom) [[unlikely]] {
            giveBack();
            updateFill();
            takeAgain();
        }
    };
    const auto countWord = [&](std::uint32_t wordHash) {
        if (distinct == wordsPerCell) [[unlikely]] {
            giveBack();
            nextCell();
            takeAgain();
        }
        if (joinsCell(slots, mask, generation, wordHash)) ++distinct;
        countBytes(1);
    };
    const auto endBlanks = [&] {
        // In lines a run of blanks is a word; elsewhere the compiler spaces words itself
        // and writes only what is more than one blank.
        if (inLines)
            countWord(mixed(kBlanksSeed, blanks));
        else if (blanks > 1)
            countBytes(blanks / 2 + 1);
        blanks = 0;
    };
    const auto startToken = [&] {
        if (blanks > 0) endBlanks();
        if (afterToken) countBytes(1);
    };
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    while (at < size) {
        const auto c = static_cast<unsigned char>(data[at]);
        const ByteClass kind = kByteClasses[c];
        if (kind == ByteClass::Word) {
            if (!inWord) {
                startToken();
                inWord = true;
                hash = kWordSeed;
            }
            for (;;) {
                // The word's bytes here, hashed at once (a word read in pieces hashes
                // by its pieces).
                std::uint32_t piece = 0;
                at = scanWord(data, at, size, piece);
                hash = mixed(hash, piece);
                // Most often one blank and another word follow: the word ends, the
                // blank costs nothing, and the next word starts.
                if (inLines || inSymbol || size - at < 2 || data[at] != ' ' ||
                    kByteClasses[static_cast<unsigned char>(data[at + 1])] != ByteClass::Word)
                    break;
                countWord(hash);
                afterToken = false;
                hash = kWordSeed;
                ++at;
            }
            continue;
        }
        ++at;
        if (inWord) {
            inWord = false;
            countWord(hash);
            afterToken = true;
            // A symbol ("&amp.") is one word, to its period.
            if (inSymbol) {
                inSymbol = false;
                if (c == '.') continue;
            }
        }
        switch (kind) {
        case ByteClass::Blank:
            ++blanks;
            afterToken = false;
            continue;
        case ByteClass::End:
            continue;
        case ByteClass::Ampersand:
            startToken();
            inWord = true;
            inSymbol = true;
            hash = kSymbolSeed;
            continue;
        case ByteClass::LineEnd:
            if (blanks > 0) endBlanks();
            if (inLines) countBytes(1);
            afterToken = false;
            continue;
        default:
            // A punctuation character is a word of its own.
            startToken();
            countWord(mixed(kPunctuationSeed, c));
            afterToken = true;
            continue;
        }
    }
    inWord_ = inWord;
    inSymbol_ = inSymbol;
    afterToken_ = afterToken;
    hash_ = hash;
    blanks_ = blanks;
    giveBack();
}

void PanelMeter::nextCell() {
    ++cells_;
    finishedBytes_ += cellBytes_;
    earlierCellBytes_ = cellBytes_;
    cellBytes_ = 0;
    cellRoom_ = fullBytes_ > earlierCellBytes_ ? fullBytes_ - earlierCellBytes_ : 0;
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
    // A full panel's text is read as it comes, up to its split.
    if (fill_ != PanelFill::Room) {
        due_ = 1;
        holdBytes_ = 0;
    }
}

} // namespace quillon
