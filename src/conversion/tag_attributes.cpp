// Attributes of a tag: the letter case each tag family reads its text in, and for
// every attribute how its name is found and how its value is read.
#include "conversion/tag_attributes.h"

#include "characters/character_references.h"
#include "host/text_case.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace quillon {

namespace {

constexpr std::size_t npos = std::string_view::npos;

enum class TagCase { AsWritten, Upper, Lower };

struct TagRow {
    AttributeTag tag;
    TagCase letterCase;
};

// AREA reads its text upper-cased, so its values come out in upper case; FRAME and
// FONT read it lower-cased.
constexpr std::array kTags{
    TagRow{AttributeTag::Anchor, TagCase::AsWritten}, TagRow{AttributeTag::Image, TagCase::AsWritten},
    TagRow{AttributeTag::Area, TagCase::Upper},       TagRow{AttributeTag::Frame, TagCase::Lower},
    TagRow{AttributeTag::Font, TagCase::Lower},       TagRow{AttributeTag::Cell, TagCase::AsWritten},
    TagRow{AttributeTag::Block, TagCase::AsWritten},
};
static_assert(kTags.size() == 7);

enum class NameSearch {
    UpperThenLower, // the name all upper case, else all lower case; mixed case is not found
    AnyCase,        // the name in any letter case
    InTagCase,      // the name in the tag's letter case only
    WholeTag,       // no name: the whole tag text is the value
    WholeName,      // the name in any letter case, standing alone (not inside another name)
};

enum class ValueRule {
    Html,     // as HTML writes it: an "=" after the name, then a value in double or
              // single quotes to the same quote, or unquoted to the next blank, tab,
              // line end or the end of the tag (blanks skipped around the "=")
    Url,      // as Html, for a URL: blanks around it inside the quotes are not part of
              // it, as browsers read `href=" page.htm "`
    Quoted,   // after the first `"` behind the name, to the next `"`
    NameOnly, // only whether the name is there
    WholeTag, // the whole tag text
};

struct AttributeRow {
    AttributeTag tag;
    Attribute attribute;
    std::string_view name;      // as searched, in upper case
    std::string_view lowerName; // the same in lower case
    NameSearch search;
    ValueRule rule;
};

// IMG keeps its two spellings, and its names are found inside longer ones (the SRC of
// LOWSRC). WIDTH is found by its first letter alone, HEIGHT by its whole name.
constexpr std::array kAttributes{
    AttributeRow{AttributeTag::Anchor, Attribute::Href, "HREF", "href", NameSearch::AnyCase, ValueRule::Url},
    AttributeRow{AttributeTag::Anchor, Attribute::Name, "NAME", "name", NameSearch::AnyCase, ValueRule::Html},
    AttributeRow{AttributeTag::Image, Attribute::Src, "SRC", "src", NameSearch::UpperThenLower, ValueRule::Url},
    AttributeRow{AttributeTag::Image, Attribute::Usemap, "USEMAP", "usemap", NameSearch::UpperThenLower,
                 ValueRule::Url},
    AttributeRow{AttributeTag::Image, Attribute::Width, "W", "w", NameSearch::UpperThenLower, ValueRule::NameOnly},
    AttributeRow{AttributeTag::Image, Attribute::Height, "HEIGHT", "height", NameSearch::UpperThenLower,
                 ValueRule::NameOnly},
    AttributeRow{AttributeTag::Image, Attribute::Alt, "ALT", "alt", NameSearch::UpperThenLower, ValueRule::Html},
    AttributeRow{AttributeTag::Area, Attribute::Coords, "COORDS", "coords", NameSearch::InTagCase, ValueRule::Html},
    AttributeRow{AttributeTag::Area, Attribute::Href, "HREF", "href", NameSearch::InTagCase, ValueRule::Url},
    AttributeRow{AttributeTag::Area, Attribute::Alt, "ALT", "alt", NameSearch::InTagCase, ValueRule::Html},
    AttributeRow{AttributeTag::Frame, Attribute::Src, "SRC", "src", NameSearch::InTagCase, ValueRule::Quoted},
    AttributeRow{AttributeTag::Font, Attribute::Face, "FACE", "face", NameSearch::WholeTag, ValueRule::WholeTag},
    AttributeRow{AttributeTag::Cell, Attribute::Colspan, "COLSPAN", "colspan", NameSearch::AnyCase, ValueRule::Html},
    AttributeRow{AttributeTag::Cell, Attribute::Rowspan, "ROWSPAN", "rowspan", NameSearch::AnyCase, ValueRule::Html},
    AttributeRow{AttributeTag::Block, Attribute::Class, "CLASS", "class", NameSearch::AnyCase, ValueRule::Html},
    AttributeRow{AttributeTag::Block, Attribute::Role, "ROLE", "role", NameSearch::AnyCase, ValueRule::Html},
    AttributeRow{AttributeTag::Block, Attribute::Id, "ID", "id", NameSearch::WholeName, ValueRule::Html},
};
static_assert(kAttributes.size() == 17);

// Every row's lower-case name is its name in lower case.
constexpr bool lowerNamesMatch() {
    for (const AttributeRow& row : kAttributes) {
        if (row.name.size() != row.lowerName.size()) return false;
        for (std::size_t i = 0; i < row.name.size(); ++i)
            if (row.lowerName[i] != (row.name[i] >= 'A' && row.name[i] <= 'Z' ? row.name[i] - 'A' + 'a' : row.name[i]))
                return false;
    }
    return true;
}
static_assert(lowerNamesMatch());

// The modern reading's names, one per attribute in the order of Attribute, compared
// whole in any letter case. Which tag reads which attribute stays with the rows above.
struct ModernName {
    Attribute attribute;
    std::string_view name;
    ValueRule rule; // Url or Html
};

constexpr std::array kModernNames{
    ModernName{Attribute::Href, "href", ValueRule::Url},
    ModernName{Attribute::Name, "name", ValueRule::Html},
    ModernName{Attribute::Src, "src", ValueRule::Url},
    ModernName{Attribute::Usemap, "usemap", ValueRule::Url},
    ModernName{Attribute::Width, "width", ValueRule::Html},
    ModernName{Attribute::Height, "height", ValueRule::Html},
    ModernName{Attribute::Coords, "coords", ValueRule::Html},
    ModernName{Attribute::Alt, "alt", ValueRule::Html},
    ModernName{Attribute::Face, "face", ValueRule::Html},
    ModernName{Attribute::Colspan, "colspan", ValueRule::Html},
    ModernName{Attribute::Rowspan, "rowspan", ValueRule::Html},
    ModernName{Attribute::Class, "class", ValueRule::Html},
    ModernName{Attribute::Role, "role", ValueRule::Html},
    ModernName{Attribute::Id, "id", ValueRule::Html},
};
static_assert(kModernNames.size() == 14);

constexpr bool modernNamesInOrder() {
    for (std::size_t i = 0; i < kModernNames.size(); ++i)
        if (static_cast<std::size_t>(kModernNames[i].attribute) != i) return false;
    return true;
}
static_assert(modernNamesInOrder());

TagCase caseOf(AttributeTag tag) {
    for (const TagRow& row : kTags)
        if (row.tag == tag) return row.letterCase;
    return TagCase::AsWritten;
}

const AttributeRow* rowOf(AttributeTag tag, Attribute attribute) {
    for (const AttributeRow& row : kAttributes)
        if (row.tag == tag && row.attribute == attribute) return &row;
    return nullptr;
}

const ModernName& modernNameOf(Attribute attribute) {
    return kModernNames[static_cast<std::size_t>(attribute)];
}

std::string inCase(std::string_view text, TagCase letterCase) {
    std::string copy(text);
    for (char& c : copy)
        c = letterCase == TagCase::Lower ? lowerAscii(c) : upperAscii(c);
    return copy;
}

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// Where the "=" after a name that ends at `nameEnd` stands (blanks skipped); npos without one.
std::size_t equalsAfter(std::string_view text, std::size_t nameEnd) {
    const std::size_t pos = skipBlanks(text, nameEnd);
    return pos < text.size() && text[pos] == '=' ? pos : npos;
}

// The next occurrence of `name` from `from` on, letter case ignored or not.
std::size_t findSpelling(std::string_view text, std::string_view name, bool ignoreCase, std::size_t from) {
    if (!ignoreCase) return text.find(name, from);
    for (std::size_t at = from; at + name.size() <= text.size(); ++at)
        if (equalsIgnoringCase(text.substr(at, name.size()), name)) return at;
    return npos;
}

struct Spelling {
    std::string_view name;
    bool ignoreCase;
};

// The spellings of a row's name, in the order they are looked for.
struct Spellings {
    std::array<Spelling, 2> list;
    std::size_t count;
    const Spelling* begin() const { return list.data(); }
    const Spelling* end() const { return list.data() + count; }
};

Spellings spellingsOf(const AttributeRow& row, TagCase letterCase) {
    switch (row.search) {
    case NameSearch::UpperThenLower:
        return {{{{row.name, false}, {row.lowerName, false}}}, 2};
    case NameSearch::AnyCase:
    case NameSearch::WholeName:
        return {{{{row.name, true}}}, 1};
    case NameSearch::InTagCase:
        return {{{{letterCase == TagCase::Lower ? row.lowerName : row.name, false}}}, 1};
    case NameSearch::WholeTag:
        break;
    }
    return {{}, 0};
}

// A name with a value of the HTML rule is the first occurrence followed by "=", in the
// order of its spellings; without one, the first occurrence (which then has no value),
// so that an "href" inside another attribute's value does not hide the attribute.
std::size_t findName(std::string_view text, const AttributeRow& row, TagCase letterCase, std::size_t from) {
    if (row.search == NameSearch::WholeTag) return 0;
    const Spellings spellings = spellingsOf(row, letterCase);
    if (row.search == NameSearch::WholeName) {
        // Only a name that a blank (or the tag's start) precedes and a blank, "=" or
        // the tag's end follows.
        const std::string_view name = spellings.begin()->name;
        for (std::size_t at = findSpelling(text, name, true, from); at != npos;
             at = findSpelling(text, name, true, at + 1)) {
            const std::size_t end = at + name.size();
            const bool alone =
                (at == 0 || isBlank(text[at - 1])) && (end == text.size() || isBlank(text[end]) || text[end] == '=');
            if (alone) return at;
        }
        return npos;
    }
    if (row.rule == ValueRule::Html || row.rule == ValueRule::Url) {
        for (const Spelling& spelling : spellings)
            for (std::size_t at = findSpelling(text, spelling.name, spelling.ignoreCase, from); at != npos;
                 at = findSpelling(text, spelling.name, spelling.ignoreCase, at + 1))
                if (equalsAfter(text, at + spelling.name.size()) != npos) return at;
    }
    for (const Spelling& spelling : spellings)
        if (const std::size_t at = findSpelling(text, spelling.name, spelling.ignoreCase, from); at != npos) return at;
    return npos;
}

// A value that starts at `start` and ends at the next `quote`.
AttributeValue toClosingQuote(AttributeValue found, std::string_view text, std::size_t start, char quote) {
    found.quote = quote;
    const std::size_t close = text.find(quote, start);
    if (close == npos) {
        found.status = AttributeStatus::Unclosed;
        found.value = text.substr(start);
        found.end = text.size();
    } else {
        found.status = AttributeStatus::Value;
        found.value = text.substr(start, close - start);
        found.end = close + 1;
    }
    return found;
}

// A URL's value without the blanks around it (a value cut off by the end of the tag
// keeps its end).
AttributeValue withoutSurroundingBlanks(AttributeValue found) {
    std::string_view& value = found.value;
    while (!value.empty() && isBlank(value.front()))
        value.remove_prefix(1);
    if (found.status == AttributeStatus::Value)
        while (!value.empty() && isBlank(value.back()))
            value.remove_suffix(1);
    return found;
}

AttributeValue readValue(std::string_view text, const AttributeRow& row, std::size_t nameAt) {
    AttributeValue found;
    found.nameAt = nameAt;
    found.fromName = text.substr(nameAt);
    found.status = AttributeStatus::NoValue;
    switch (row.rule) {
    case ValueRule::Url:
    case ValueRule::Html: {
        const std::size_t equals = equalsAfter(text, std::min(nameAt + row.name.size(), text.size()));
        if (equals == npos) return found;
        const std::size_t start = skipBlanks(text, equals + 1);
        if (start < text.size() && (text[start] == '"' || text[start] == '\'')) {
            const AttributeValue quoted = toClosingQuote(found, text, start + 1, text[start]);
            return row.rule == ValueRule::Url ? withoutSurroundingBlanks(quoted) : quoted;
        }
        std::size_t end = start;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        found.status = AttributeStatus::Value;
        found.value = text.substr(start, end - start);
        found.end = end;
        return found;
    }
    case ValueRule::Quoted: {
        const std::size_t open = text.find('"', nameAt);
        return open == npos ? found : toClosingQuote(found, text, open + 1, '"');
    }
    case ValueRule::NameOnly:
        return found;
    case ValueRule::WholeTag:
        found.status = AttributeStatus::Value;
        found.value = text;
        found.end = text.size();
        return found;
    }
    return found;
}

} // namespace

TagAttributes::TagAttributes(AttributeTag tag, std::string_view tagText, AttributeReading reading)
    : tag_(tag), modern_(reading.modern), written_(tagText) {
    if (modern_) {
        text_ = tagText;
        readModern(reading.encoding);
        return;
    }
    const TagCase letterCase = caseOf(tag);
    if (letterCase == TagCase::AsWritten) {
        text_ = tagText;
    } else {
        folded_ = inCase(tagText, letterCase);
        text_ = folded_;
    }
}

// Cuts the text into its attributes once and decodes every value that holds a
// character reference; the others are read where the tag text holds them. The
// decoded values are pointed at only when all are decoded, as the storage grows
// until then.
void TagAttributes::readModern(PageEncoding encoding) {
    const std::vector<AttributeToken> tokens = tokenizeAttributes(text_);
    decodedAttributes_.reserve(tokens.size());
    constexpr std::size_t kAsWritten = npos;
    for (const AttributeToken& token : tokens) {
        const std::string_view written = token.value(text_);
        if (written.find('&') == npos) {
            decodedAttributes_.push_back({token, written, kAsWritten});
            continue;
        }
        const std::size_t start = decoded_.size();
        appendDecodedReferences(decoded_, written, encoding);
        decodedAttributes_.push_back({token, {}, start});
    }
    // Each decoded value runs to the next decoded one's start, the last to the end.
    const std::string_view all = decoded_;
    std::size_t end = decoded_.size();
    for (auto it = decodedAttributes_.rbegin(); it != decodedAttributes_.rend(); ++it) {
        if (it->decodedAt == kAsWritten) continue;
        it->value = all.substr(it->decodedAt, end - it->decodedAt);
        end = it->decodedAt;
    }
}

AttributeValue TagAttributes::modernValue(Attribute attribute, const DecodedAttribute& found) const {
    AttributeValue value;
    value.status = found.token.closed ? AttributeStatus::Value : AttributeStatus::Unclosed;
    value.nameAt = found.token.nameAt;
    value.end = found.token.end;
    value.value = found.value;
    value.fromName = text_.substr(found.token.nameAt);
    value.quote = found.token.quote;
    return modernNameOf(attribute).rule == ValueRule::Url ? withoutSurroundingBlanks(value) : value;
}

AttributeValue TagAttributes::findModern(Attribute attribute, std::size_t at, bool exactlyThere) const {
    const std::string_view name = modernNameOf(attribute).name;
    for (const DecodedAttribute& found : decodedAttributes_) {
        const bool placed = exactlyThere ? found.token.nameAt == at : found.token.nameAt >= at;
        if (placed && equalsIgnoringCase(found.token.name(text_), name)) return modernValue(attribute, found);
    }
    return {};
}

AttributeValue TagAttributes::find(Attribute attribute, std::size_t from) const& {
    const AttributeRow* row = rowOf(tag_, attribute);
    if (row == nullptr || from > text_.size()) return {};
    if (modern_) return findModern(attribute, from, false);
    const std::size_t nameAt = findName(text_, *row, caseOf(tag_), from);
    if (nameAt == npos) return {};
    return readValue(text_, *row, nameAt);
}

AttributeValue TagAttributes::readFrom(Attribute attribute, std::size_t nameAt) const& {
    const AttributeRow* row = rowOf(tag_, attribute);
    if (row == nullptr || nameAt > text_.size()) return {};
    if (modern_) return findModern(attribute, nameAt, true);
    return readValue(text_, *row, nameAt);
}

std::string_view TagAttributes::asWritten(std::string_view part) const {
    if (part.empty()) return {};
    // A decoded value lies outside the text.
    const std::less<const char*> before;
    if (before(part.data(), text_.data()) || before(text_.data() + text_.size(), part.data() + part.size()))
        return part;
    return written_.substr(static_cast<std::size_t>(part.data() - text_.data()), part.size());
}

ReferenceParts splitReference(const AttributeValue& href) {
    ReferenceParts parts;
    parts.closed = href.status == AttributeStatus::Value;
    const std::size_t sign = href.value.find('#');
    parts.file = href.value.substr(0, sign);
    if (sign != npos) {
        parts.hasAnchor = true;
        parts.anchor = href.value.substr(sign + 1);
    }
    return parts;
}

namespace {

constexpr bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether `words` holds `word` in any letter case with no letter or digit on either side.
bool holdsWholeWord(std::string_view words, std::string_view word) {
    if (word.empty()) return false;
    for (std::size_t at = 0; at + word.size() <= words.size(); ++at) {
        if (!equalsIgnoringCase(words.substr(at, word.size()), word)) continue;
        const std::size_t end = at + word.size();
        if ((at == 0 || !isAsciiLetterOrDigit(words[at - 1])) &&
            (end == words.size() || !isAsciiLetterOrDigit(words[end])))
            return true;
    }
    return false;
}

} // namespace

bool fontAsksForFace(std::string_view tagText, std::string_view face, AttributeReading reading) {
    const TagAttributes font(AttributeTag::Font, tagText, reading);
    const AttributeValue found = font.find(Attribute::Face);
    if (reading.modern) return found.present() && holdsWholeWord(found.value, face);
    return found.status == AttributeStatus::Value && found.value.find(face) != npos;
}

} // namespace quillon
