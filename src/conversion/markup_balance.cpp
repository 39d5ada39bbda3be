// Reading the book's bytes as the IPF compiler does, and balancing what they open.
#include "conversion/markup_balance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace quillon {

enum class MarkupBalance::Role : std::uint8_t {
    Other,  // a block tag: it ends an open link
    Inline, // nothing: the compiler takes it inside a link
    Heading,
    EndOfBook,
    TableStart,
    Row,
    Cell,
    TableEnd,
    HighlightOpen,
    HighlightClose,
    LinkOpen,
    LinkClose,
    Font,
    BlockOpen,
    BlockClose,
    DefinitionItem,
    ListItem, // :li.: its bullet, or its number, is a word of the panel
    ArtLinkOpen,
    ArtLinkClose,
};

struct MarkupBalance::Row {
    std::string_view name;
    Role role;
    Block block;        // of a block's tags
    std::uint8_t item;  // of a definition list's items
    std::uint8_t bytes; // about what the compiler encodes for it (0: the tag's length)
};

namespace {

using Block = MarkupBalance::Block;
using Role = MarkupBalance::Role;
using Row = MarkupBalance::Row;

// The last item tag of a definition list.
enum Item : std::uint8_t { kNoItem, kHeadingTerm, kHeadingDescription, kTerm, kDescription };

// Sorted by name. The bytes are an upper bound of the compiler's encoding: an escape
// sequence of 3 to 8 bytes, more for the margins and breaks of lists and items and the
// blanks that pad a table's cells, a link's target as written.
constexpr auto kRows = std::to_array<Row>({
    {"artlink", Role::ArtLinkOpen, Block::None, kNoItem, 4},
    {"artwork", Role::Other, Block::None, kNoItem, 16},
    {"c", Role::Cell, Block::None, kNoItem, 24},
    {"color", Role::Inline, Block::None, kNoItem, 4},
    {"dd", Role::DefinitionItem, Block::None, kDescription, 12},
    {"ddhd", Role::DefinitionItem, Block::None, kHeadingDescription, 12},
    {"dl", Role::BlockOpen, Block::Definition, kNoItem, 8},
    {"docprof", Role::Other, Block::None, kNoItem, 0},
    {"dt", Role::DefinitionItem, Block::None, kTerm, 12},
    {"dthd", Role::DefinitionItem, Block::None, kHeadingTerm, 12},
    {"eartlink", Role::ArtLinkClose, Block::None, kNoItem, 4},
    {"edl", Role::BlockClose, Block::Definition, kNoItem, 8},
    {"ehide", Role::Inline, Block::None, kNoItem, 4},
    {"ehp1", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp2", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp3", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp4", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp5", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp6", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp7", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp8", Role::HighlightClose, Block::None, kNoItem, 8},
    {"ehp9", Role::HighlightClose, Block::None, kNoItem, 8},
    {"elines", Role::BlockClose, Block::Lines, kNoItem, 4},
    {"elink", Role::LinkClose, Block::None, kNoItem, 4},
    {"eol", Role::BlockClose, Block::Ordered, kNoItem, 8},
    {"eparml", Role::BlockClose, Block::Parameters, kNoItem, 8},
    {"esl", Role::BlockClose, Block::Simple, kNoItem, 8},
    {"etable", Role::TableEnd, Block::None, kNoItem, 8},
    {"eul", Role::BlockClose, Block::Unordered, kNoItem, 8},
    {"euserdoc", Role::EndOfBook, Block::None, kNoItem, 0},
    {"font", Role::Font, Block::None, kNoItem, 4},
    {"h1", Role::Heading, Block::None, kNoItem, 0},
    {"h2", Role::Heading, Block::None, kNoItem, 0},
    {"h3", Role::Heading, Block::None, kNoItem, 0},
    {"h4", Role::Heading, Block::None, kNoItem, 0},
    {"h5", Role::Heading, Block::None, kNoItem, 0},
    {"h6", Role::Heading, Block::None, kNoItem, 0},
    {"hide", Role::Inline, Block::None, kNoItem, 4},
    {"hp1", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp2", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp3", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp4", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp5", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp6", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp7", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp8", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"hp9", Role::HighlightOpen, Block::None, kNoItem, 8},
    {"li", Role::ListItem, Block::None, kNoItem, 16},
    {"lines", Role::BlockOpen, Block::Lines, kNoItem, 4},
    {"link", Role::LinkOpen, Block::None, kNoItem, 0},
    {"lm", Role::Inline, Block::None, kNoItem, 4},
    {"lp", Role::Other, Block::None, kNoItem, 4},
    {"ol", Role::BlockOpen, Block::Ordered, kNoItem, 8},
    {"p", Role::Other, Block::None, kNoItem, 2},
    {"parml", Role::BlockOpen, Block::Parameters, kNoItem, 8},
    {"pd", Role::Other, Block::None, kNoItem, 12},
    {"pt", Role::Other, Block::None, kNoItem, 12},
    {"rm", Role::Inline, Block::None, kNoItem, 4},
    {"row", Role::Row, Block::None, kNoItem, 8},
    {"sl", Role::BlockOpen, Block::Simple, kNoItem, 8},
    {"table", Role::TableStart, Block::None, kNoItem, 8},
    {"title", Role::Other, Block::None, kNoItem, 0},
    {"ul", Role::BlockOpen, Block::Unordered, kNoItem, 8},
    {"userdoc", Role::Other, Block::None, kNoItem, 0},
});

static_assert(std::is_sorted(kRows.begin(), kRows.end(), [](const Row& a, const Row& b) { return a.name < b.name; }));

// Any other tag acts as the compiler's inline tags do: it changes nothing here.
constexpr Row kUnknownTag{"", Role::Inline, Block::None, kNoItem, 0};

// A tag name of up to 8 characters as one number, its first character highest, so
// that names compare as their numbers do.
constexpr std::uint64_t nameKey(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t at = 0; at < 8; ++at)
        key = key << 8 | (at < name.size() ? static_cast<unsigned char>(name[at]) : 0u);
    return key;
}

// The rows by their names' numbers, in a table of slots twice the rows or more: a
// name's slot is found from its number, or the next one on.
constexpr std::size_t kRowSlots = 128;
static_assert(kRowSlots >= 2 * kRows.size());

constexpr std::size_t slotOf(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 57) & (kRowSlots - 1);
}

struct RowSlot {
    std::uint64_t key = 0;
    std::uint8_t row = 0;
};

constexpr std::array<RowSlot, kRowSlots> makeRowSlots() {
    std::array<RowSlot, kRowSlots> slots{};
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const std::uint64_t key = nameKey(kRows[row].name);
        std::size_t slot = slotOf(key);
        while (slots[slot].key != 0)
            slot = (slot + 1) & (kRowSlots - 1);
        slots[slot] = {key, static_cast<std::uint8_t>(row)};
    }
    return slots;
}

constexpr auto kRowSlotTable = makeRowSlots();

// A byte of a tag's name in lower case (a NUL as a byte no name has); 0 where the
// name ends (a blank, a line end, the period).
constexpr std::array<char, 256> makeNameBytes() {
    std::array<char, 256> bytes{};
    bytes[0] = '\xff';
    for (int c = 1; c < 256; ++c)
        bytes[c] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    for (const char c : {' ', '.', '\n', '\t', '\r'})
        bytes[static_cast<unsigned char>(c)] = 0;
    return bytes;
}

constexpr auto kNameBytes = makeNameBytes();

// The row of a tag, by its name in lower case.
const Row& rowOf(std::string_view tag) {
    std::uint64_t key = 0;
    std::size_t length = 0;
    for (std::size_t at = 1; at < tag.size(); ++at) {
        const char lower = kNameBytes[static_cast<unsigned char>(tag[at])];
        if (lower == 0) break;
        if (length == 8) return kUnknownTag;
        key = key << 8 | static_cast<unsigned char>(lower);
        ++length;
    }
    if (length == 0) return kUnknownTag;
    key <<= 8 * (8 - length);
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (kRowSlots - 1)) {
        const RowSlot& found = kRowSlotTable[slot];
        if (found.key == key) return kRows[found.row];
        if (found.key == 0) return kUnknownTag;
    }
}

// A list item's bullet, or its number, is a word of the panel: its hash.
constexpr std::uint32_t kItemSeed = 0x27D4EB2Fu;

std::uint32_t itemHash(std::uint32_t number) {
    return (kItemSeed ^ number) * 16777619u;
}

// The bytes that end a tag or make it one to read with care (its period, a quote).
constexpr std::array<bool, 256> stopsAt(std::string_view stops) {
    std::array<bool, 256> table{};
    for (const char c : stops)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr auto kTagStops = stopsAt(".'\"");

// Where a tag's period or a quote is next from `at`, or `size`: eight bytes at a time.
std::size_t tagStopFrom(const char* data, std::size_t at, std::size_t size) {
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
    // The high bit of each byte of `bytes` that is `c`.
    const auto bytesOf = [](std::uint64_t bytes, unsigned char c) {
        const std::uint64_t x = bytes ^ (0x0101010101010101u * c);
        return ~(((x & kLow) + kLow) | x | kLow);
    };
    while (size - at >= 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, data + at, 8);
        if (const std::uint64_t stops = bytesOf(bytes, '.') | bytesOf(bytes, '\'') | bytesOf(bytes, '"'); stops != 0)
            return at + static_cast<std::size_t>(std::endian::native == std::endian::big ? std::countl_zero(stops)
                                                                                         : std::countr_zero(stops)) /
                            8;
        at += 8;
    }
    while (at < size && !kTagStops[static_cast<unsigned char>(data[at])])
        ++at;
    return at;
}

// Where `c` is next from `at`, or `size`.
std::size_t findFrom(const char* data, char c, std::size_t at, std::size_t size) {
    const void* found = std::memchr(data + at, c, size - at);
    return found == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(found) - data);
}

constexpr std::size_t kTagLimit = 4096;
constexpr std::size_t kTitleCapture = 512;
// A continuation's title is cut where it would leave its contents entry few cells.
constexpr std::size_t kTitleLimit = 200;

constexpr std::string_view kDefaultFont = ":font facename=default size=0x0.";

// Whether a font tag sets the default font: the face "default" or a size with a zero.
bool setsDefaultFont(std::string_view tag) {
    if (tag.find("facename=default") != std::string_view::npos) return true;
    const std::size_t size = tag.find("size=");
    if (size == std::string_view::npos) return false;
    std::size_t at = size + 5;
    const auto numberIsZero = [&] {
        std::size_t digits = 0;
        unsigned value = 0;
        for (; at < tag.size() && tag[at] >= '0' && tag[at] <= '9' && digits < 6; ++at, ++digits)
            value = value * 10 + static_cast<unsigned>(tag[at] - '0');
        return digits == 0 || value == 0;
    };
    if (numberIsZero()) return true;
    if (at < tag.size() && (tag[at] == 'x' || tag[at] == 'X')) ++at;
    return numberIsZero();
}

// A title's length as the compiler stores it: a symbol is one character.
std::size_t storedLength(std::string_view title) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < title.size(); ++at, ++length)
        if (title[at] == '&')
            if (const std::size_t dot = title.find('.', at); dot != std::string_view::npos) at = dot;
    return length;
}

// The title without the blanks around it, cut at a blank or before a symbol when too
// long.
std::string trimmedTitle(std::string_view title) {
    while (!title.empty() && title.front() == ' ')
        title.remove_prefix(1);
    while (!title.empty() && title.back() == ' ')
        title.remove_suffix(1);
    if (title.size() <= kTitleLimit) return std::string(title);
    std::size_t cut = title.rfind(' ', kTitleLimit);
    if (cut == std::string_view::npos || cut == 0) {
        cut = title.rfind('&', kTitleLimit);
        if (cut == std::string_view::npos || cut == 0 || title.find('.', cut) < kTitleLimit) cut = kTitleLimit;
    }
    return std::string(title.substr(0, cut));
}

std::string_view endOf(Block kind, std::uint32_t item) {
    switch (kind) {
    case Block::Unordered:
        return ":eul.\n";
    case Block::Ordered:
        return ":eol.\n";
    case Block::Simple:
        return ":esl.\n";
    case Block::Definition:
        // A term still owing its description gets an empty one.
        if (item == kTerm) return ":dd.\n:edl.\n";
        if (item == kHeadingTerm) return ":ddhd.\n:edl.\n";
        return ":edl.\n";
    case Block::Parameters:
        return ":eparml.\n";
    case Block::Lines:
        return ":elines.\n";
    case Block::None:
        break;
    }
    return {};
}

// The items that lead a definition list opened again back to where it stood.
std::string_view itemsBackTo(std::uint32_t item) {
    switch (item) {
    case kHeadingTerm:
        return ":dthd.\n";
    case kHeadingDescription:
        return ":dthd.\n:ddhd.\n";
    case kTerm:
        return ":dt.\n";
    case kDescription:
        return ":dt.\n:dd.\n";
    default:
        return {};
    }
}

std::string highlightTag(bool end, char level) {
    return std::string(end ? ":ehp" : ":hp") + level + ".";
}

} // namespace

void MarkupBalance::writeInputTo(std::size_t to) {
    if (to > written_) put(input_.substr(written_, to - written_));
    written_ = std::max(written_, to);
}

void MarkupBalance::emit(std::string_view text) {
    writeInputTo(insertAt_);
    put(text);
}

bool MarkupBalance::splitWanted(bool lineStart) const {
    const PanelFill fill = meter_.fill();
    if (fill == PanelFill::Room || inTable_ || inArtLink_ || tagsIgnored_) return false;
    return fill == PanelFill::Brim || lineStart;
}

void MarkupBalance::text(std::string_view bytes) {
    if (titleLine_) {
        if (title_.size() < kTitleCapture) title_.append(bytes.substr(0, kTitleCapture - title_.size()));
        return;
    }
    meter_.text(bytes, inLines());
}

bool MarkupBalance::flush() {
    if (staged_.empty() || failed_) return !failed_;
    feed(staged_);
    staged_.clear();
    return !failed_;
}

void MarkupBalance::feed(std::string_view bytes) {
    input_ = bytes;
    written_ = 0;
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    nextColon_ = findFrom(data, ':', 0, size);
    nextLineEnd_ = findFrom(data, '\n', 0, size);
    while (at < size && !failed_) {
        if (mode_ != Mode::Text) {
            at = continueMode(at);
            continue;
        }
        if (dropLineEnd_) {
            // The line end of a line whose only tag was dropped goes with it.
            dropLineEnd_ = false;
            if (data[at] == '\n') {
                writeInputTo(at);
                written_ = ++at;
                lineStart_ = true;
                continue;
            }
        }
        const bool lineBegins = lineStart_;
        if (lineStart_) {
            lineStart_ = false;
            const char c = data[at];
            if (c == '.') {
                at = controlWord(at);
                continue;
            }
            if (c != ':' && c != '\n' && splitWanted(true)) {
                insertAt_ = at;
                split();
            }
        }
        // Text up to the next tag or line end, found with memchr and remembered.
        const std::size_t runStart = at;
        if (nextColon_ < at) nextColon_ = findFrom(data, ':', at, size);
        if (nextLineEnd_ < at) nextLineEnd_ = findFrom(data, '\n', at, size);
        const std::size_t end = std::min(nextColon_, nextLineEnd_);
        if (end > at) {
            // Text ends an art link, as any tag but a link does.
            if (inArtLink_ && !inTable_ &&
                bytes.substr(at, end - at).find_first_not_of(" \t") != std::string_view::npos) {
                insertAt_ = at;
                endArtLink();
            }
            // A panel too full to wait for its next line continues after a blank.
            if (afterBlank_ && meter_.fill() == PanelFill::Brim && splitWanted(false)) {
                insertAt_ = at;
                split();
            }
            std::string_view run = bytes.substr(at, end - at);
            afterBlank_ = run.back() == ' ';
            // A long run is counted a piece at a time, each to a blank, for the same.
            while (run.size() > meter_.pieceBytes()) {
                std::size_t blank = run.find(' ', meter_.pieceBytes() - 1);
                if (blank == std::string_view::npos) break;
                text(run.substr(0, blank + 1));
                run.remove_prefix(blank + 1);
                at += blank + 1;
                if (meter_.fill() == PanelFill::Brim && splitWanted(false)) {
                    insertAt_ = at;
                    split();
                }
            }
            text(run);
            at = end;
            if (at == size) break;
        }
        if (data[at] == '\n') {
            if (!titleLine_) meter_.lineEnd(inLines());
            lineStart_ = true;
            afterBlank_ = false;
            ++at;
            if (tagsIgnored_) {
                tagsIgnored_ = false;
                if (titleLine_) {
                    endTitle();
                    insertAt_ = at;
                    reopen();
                }
            }
            continue;
        }
        // A tag: handled in place when these bytes hold it all and it quotes nothing,
        // else held until its end.
        meter_.endWord();
        tagAtLineStart_ = lineBegins && runStart == at;
        const std::size_t close = tagStopFrom(data, at + 1, size);
        if (close < size && data[close] == '.') {
            tagAt_ = insertAt_ = at;
            tagEnd_ = close + 1;
            tagInInput_ = true;
            handleTag(bytes.substr(at, close + 1 - at));
            at = close + 1;
            continue;
        }
        writeInputTo(at);
        mode_ = Mode::Tag;
        tag_.assign(1, ':');
        quote_ = 0;
        written_ = ++at;
    }
    writeInputTo(at);
    input_ = {};
}

std::size_t MarkupBalance::controlWord(std::size_t at) {
    const std::string_view word = input_.substr(at, 3);
    // The word may go on in the next bytes: read as they come, it splits nothing.
    if (word.size() < 3 && word.find_first_of(" \n") == std::string_view::npos) {
        control_.assign(word);
        mode_ = Mode::ControlWord;
        return input_.size();
    }
    if (word == ".ce") {
        // Its line's text is a line of the panel.
        if (splitWanted(true)) {
            insertAt_ = at;
            split();
        }
        meter_.endWord();
        meter_.addBytes(1);
        tagsIgnored_ = true;
        return at + 3;
    }
    // A line break, which a panel had better not start with, or a comment.
    if (word == ".br") meter_.addBytes(1);
    tagsIgnored_ = true;
    mode_ = Mode::ControlLine;
    return at + 1;
}

std::size_t MarkupBalance::continueMode(std::size_t at) {
    const char* const data = input_.data();
    const std::size_t size = input_.size();
    switch (mode_) {
    case Mode::Tag: {
        // A tag ends at a period outside quotes.
        std::size_t end = at;
        for (; end < size; ++end) {
            const char d = data[end];
            if (quote_ != 0) {
                if (d == quote_) quote_ = 0;
            } else if (d == '\'' || d == '"') {
                quote_ = d;
            } else if (d == '.') {
                break;
            }
        }
        const bool complete = end < size;
        tag_.append(data + at, (complete ? end + 1 : end) - at);
        at = written_ = complete ? end + 1 : end;
        if (complete) {
            mode_ = Mode::Text;
            heldTag_ = std::move(tag_);
            tag_.clear();
            insertAt_ = at;
            tagInInput_ = false;
            handleTag(heldTag_);
        } else if (tag_.size() > kTagLimit) {
            // No tag of the book is this long: it is text.
            mode_ = Mode::Text;
            put(tag_);
            text(tag_);
            tag_.clear();
        }
        return at;
    }
    case Mode::ControlWord: {
        const char c = data[at];
        if (c != '\n' && c != ' ' && control_.size() < 3) {
            control_ += c;
            return at + 1;
        }
        if (control_ == ".ce" || control_ == ".br") {
            meter_.endWord();
            meter_.addBytes(1);
        }
        tagsIgnored_ = true;
        mode_ = control_ == ".ce" ? Mode::Text : Mode::ControlLine;
        control_.clear();
        return at;
    }
    case Mode::ControlLine: {
        const void* lineEnd = std::memchr(data + at, '\n', size - at);
        if (lineEnd == nullptr) return size;
        mode_ = Mode::Text;
        return static_cast<std::size_t>(static_cast<const char*>(lineEnd) - data);
    }
    case Mode::Text:
        break;
    }
    return at;
}

void MarkupBalance::handleTag(std::string_view tag) {
    const Row& row = rowOf(tag);
    tagText_ = tag;
    tagDropped_ = false;
    if (tagsIgnored_) {
        // The compiler ignores tags on a heading's line and a control line, save the
        // book's end: that line ends first.
        if (row.role != Role::EndOfBook) return finishTag();
        emit("\n");
        tagsIgnored_ = false;
        if (titleLine_) endTitle();
    }
    if (inTable_)
        handleTagInTable(row);
    else
        handleTagInPanel(row);
    // What a tag written costs the panel, which a heading starts.
    if (!tagDropped_ && row.role != Role::Heading && row.role != Role::EndOfBook)
        meter_.addBytes(row.bytes == 0 ? static_cast<std::uint32_t>(tag.size()) : row.bytes);
    finishTag();
}

void MarkupBalance::finishTag() {
    if (!tagInInput_ && !tagDropped_) put(tagText_);
}

void MarkupBalance::drop() {
    tagDropped_ = true;
    if (tagInInput_) {
        writeInputTo(tagAt_);
        written_ = tagEnd_;
    }
    // A line that held only the tag goes with it.
    dropLineEnd_ = tagAtLineStart_;
}

void MarkupBalance::endLink(Inline& open) {
    if (!open.link) return;
    emit(":elink.");
    open.link = false;
}

void MarkupBalance::openHighlight(Inline& open) {
    if (open.highlights.size() == kMostHighlights) {
        ++open.unwrittenHighlights;
        return drop();
    }
    open.highlights += tagText_[3];
}

void MarkupBalance::closeHighlight(Inline& open) {
    if (open.unwrittenHighlights > 0) {
        --open.unwrittenHighlights;
        return drop();
    }
    if (open.highlights.empty()) return drop();
    open.highlights.pop_back();
}

void MarkupBalance::closeInline(Inline& open) {
    endLink(open);
    for (auto level = open.highlights.rbegin(); level != open.highlights.rend(); ++level)
        emit(highlightTag(true, *level));
    open.highlights.clear();
    open.unwrittenHighlights = 0;
}

void MarkupBalance::closeCell() {
    closeInline(cell_);
    if (cell_.fontSet && cell_.font != panel_.font)
        emit(panel_.font.empty() ? kDefaultFont : std::string_view(panel_.font));
    cell_ = Inline();
    cellLines_ = false;
}

void MarkupBalance::handleTagInTable(const Row& row) {
    switch (row.role) {
    case Role::Row:
        closeCell();
        // A table continues in the next panel between two rows.
        if (meter_.fill() != PanelFill::Room && tableRows_ > 0) splitTable();
        ++tableRows_;
        return;
    case Role::Cell:
        return closeCell();
    case Role::TableEnd:
        closeCell();
        inTable_ = false;
        return;
    case Role::EndOfBook:
        closeCell();
        inTable_ = false;
        return closePanel(false);
    case Role::HighlightOpen:
        return openHighlight(cell_);
    case Role::HighlightClose:
        return closeHighlight(cell_);
    case Role::LinkOpen:
        endLink(cell_);
        cell_.link = true;
        return;
    case Role::LinkClose:
        if (!cell_.link) return drop();
        cell_.link = false;
        return;
    case Role::Font:
        cell_.fontSet = true;
        cell_.font = setsDefaultFont(tagText_) ? std::string() : std::string(tagText_);
        return;
    case Role::BlockOpen:
    case Role::BlockClose:
        // Lines are the only block a cell takes: its line ends are breaks in them.
        if (row.block == Block::Lines) cellLines_ = row.role == Role::BlockOpen;
        return;
    default:
        // The compiler ignores any other tag in a cell.
        return;
    }
}

void MarkupBalance::handleBlockEnd(Block kind) {
    // One of the blocks past the deepest nesting ends, with those opened inside it.
    const auto unwritten = std::find(unwrittenBlocks_.rbegin(), unwrittenBlocks_.rend(), kind);
    if (unwritten != unwrittenBlocks_.rend()) {
        unwrittenBlocks_.erase(std::next(unwritten).base(), unwrittenBlocks_.end());
        return drop();
    }
    const auto open =
        std::find_if(blocks_.rbegin(), blocks_.rend(), [&](const OpenBlock& b) { return b.kind == kind; });
    if (open == blocks_.rend()) return drop();
    unwrittenBlocks_.clear();
    // The blocks opened inside it end first.
    const auto first = std::next(open).base();
    for (auto inner = blocks_.rbegin(); inner.base() != std::next(first); ++inner)
        emit(endOf(inner->kind, inner->item));
    blocks_.erase(first, blocks_.end());
}

bool MarkupBalance::handleItem(const Row& row) {
    const Block list = innermostBlock();
    if (row.role == Role::DefinitionItem) {
        if (list != Block::Definition) return false;
        blocks_.back().item = row.item;
        return true;
    }
    if (list != Block::Unordered && list != Block::Ordered && list != Block::Simple) return false;
    // Its bullet, or its number in an ordered list, is a word of the panel.
    meter_.addWord(itemHash(list == Block::Ordered ? ++blocks_.back().item : 0));
    return true;
}

void MarkupBalance::endArtLink() {
    if (!inArtLink_) return;
    emit(":eartlink.\n");
    inArtLink_ = false;
}

void MarkupBalance::handleTagInPanel(const Row& row) {
    // An art link holds links only: any other tag ends it first (the compiler drops
    // everything else up to its end, or the book's).
    if (row.role != Role::LinkOpen && row.role != Role::ArtLinkClose) endArtLink();
    switch (row.role) {
    case Role::Heading:
        closePanel(true);
        startTitle(tagText_.size() > 2 ? tagText_[2] - '0' : 1);
        return;
    case Role::EndOfBook:
        return closePanel(false);
    case Role::Inline:
    case Role::Row:
    case Role::Cell:
    case Role::TableEnd:
        return;
    case Role::ArtLinkClose:
        if (!inArtLink_) return drop();
        inArtLink_ = false;
        return;
    default:
        break;
    }
    if (splitWanted(tagAtLineStart_)) split();
    // Inside lines the compiler drops every block tag but the end of the lines, and
    // inside an art link a link has no end of its own.
    const bool blockIgnored = inLines() && row.block != Block::Lines;
    switch (row.role) {
    case Role::HighlightOpen:
        return openHighlight(panel_);
    case Role::HighlightClose:
        return closeHighlight(panel_);
    case Role::LinkOpen:
        if (inArtLink_) return;
        endLink(panel_);
        panel_.link = true;
        return;
    case Role::LinkClose:
        if (inArtLink_) return;
        if (!panel_.link) return drop();
        panel_.link = false;
        return;
    case Role::Font:
        panel_.font = setsDefaultFont(tagText_) ? std::string() : std::string(tagText_);
        return;
    case Role::TableStart:
        endLink(panel_);
        inTable_ = true;
        tableOpening_ = tagText_;
        tableRows_ = 0;
        cell_ = Inline();
        cellLines_ = false;
        return;
    case Role::BlockOpen:
        if (blockIgnored) return;
        endLink(panel_);
        if (blocks_.size() == kDeepestNesting || !unwrittenBlocks_.empty()) {
            unwrittenBlocks_.push_back(row.block);
            return drop();
        }
        blocks_.push_back({row.block, 0, std::string(tagText_)});
        return;
    case Role::BlockClose:
        if (blockIgnored) return;
        endLink(panel_);
        return handleBlockEnd(row.block);
    case Role::DefinitionItem:
    case Role::ListItem:
        if (blockIgnored) return;
        endLink(panel_);
        // An item outside its list has none to be part of.
        if (!handleItem(row)) return drop();
        return;
    case Role::ArtLinkOpen:
        endLink(panel_);
        inArtLink_ = true;
        return;
    default:
        return endLink(panel_);
    }
}

void MarkupBalance::closePanel(bool reopenAfter) {
    endArtLink();
    const bool anyOpen = !panel_.font.empty() || panel_.link || !panel_.highlights.empty() || !blocks_.empty();
    if (tagsIgnored_ && anyOpen) {
        // Nothing closes on a control line.
        emit("\n");
        tagsIgnored_ = false;
    }
    if (!panel_.font.empty()) emit(kDefaultFont);
    const std::string highlights = panel_.highlights;
    const std::uint32_t unwrittenHighlights = panel_.unwrittenHighlights;
    closeInline(panel_);
    for (auto open = blocks_.rbegin(); open != blocks_.rend(); ++open)
        emit(endOf(open->kind, open->item));
    reopenBlocks_.clear();
    reopenInline_ = Inline();
    if (reopenAfter) {
        reopenBlocks_.swap(blocks_);
        reopenInline_.highlights = highlights;
        reopenInline_.unwrittenHighlights = unwrittenHighlights;
        reopenInline_.font = std::move(panel_.font);
    }
    blocks_.clear();
    panel_ = Inline();
}

void MarkupBalance::reopen() {
    for (OpenBlock& open : reopenBlocks_) {
        emit(open.opening);
        emit("\n");
        if (open.kind == Block::Definition) emit(itemsBackTo(open.item));
    }
    blocks_.swap(reopenBlocks_);
    reopenBlocks_.clear();
    for (const char level : reopenInline_.highlights)
        emit(highlightTag(false, level));
    emit(reopenInline_.font);
    panel_.highlights = std::move(reopenInline_.highlights);
    panel_.unwrittenHighlights = reopenInline_.unwrittenHighlights;
    panel_.font = std::move(reopenInline_.font);
    reopenInline_ = Inline();
}

void MarkupBalance::startTitle(int level) {
    level_ = level >= 1 && level <= 6 ? level : 1;
    title_.clear();
    continuation_ = 2;
    titleLine_ = true;
    tagsIgnored_ = true;
}

void MarkupBalance::endTitle() {
    titleLine_ = false;
    meter_.startPanel(storedLength(title_));
}

void MarkupBalance::split() {
    closePanel(true);
    writeInputTo(insertAt_);
    if (lastWritten_ != '\n') put("\n");
    const std::string title = trimmedTitle(title_);
    const std::string number = "(" + std::to_string(continuation_++) + ")";
    const std::string heading = title.empty() ? number : title + " " + number;
    emit(":h" + std::to_string(level_) + " " + sink_->continuationPanel(level_) + "." + heading + "\n");
    meter_.startPanel(storedLength(heading));
    reopen();
    // What follows starts a line, as the line it was split from did.
    if (lastWritten_ != '\n') emit("\n");
}

void MarkupBalance::splitTable() {
    emit(":etable.\n");
    inTable_ = false;
    split();
    emit(tableOpening_);
    emit("\n");
    inTable_ = true;
}

bool MarkupBalance::endPage() {
    flush();
    input_ = {};
    written_ = insertAt_ = 0;
    // A heading's or a control line the page did not end goes on: the next line end
    // ends it, or the book's end (what closes here ends it first).
    closePanel(false);
    unwrittenBlocks_.clear();
    return !failed_;
}

} // namespace quillon
