// Attributes of a tag: the letter case each tag family reads its text in, and for
// every attribute how its name is found and how its value is read.
#include "conversion/tag_attributes.h"

#include "host/text_case.h"

#include <array>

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
    TagRow{AttributeTag::Font, TagCase::Lower},
};
static_assert(kTags.size() == 5);

enum class NameSearch {
    UpperThenLower, // the name all upper case, else all lower case; mixed case is not found
    InTagCase,      // the name in the tag's letter case only
    WholeTag,       // no name: the whole tag text is the value
};

enum class ValueRule {
    QuoteElseEquals,    // after the first `"` behind the name, else after the first `=`;
                        // to the next `"`
    Quoted,             // after the first `"` behind the name, to the next `"`
    FirstQuotedInTag,   // the first double-quoted text of the whole tag
    EqualsQuotedOrWord, // after the first `=` behind the name, blanks skipped: quoted to
                        // the closing `"`, unquoted to the next blank or the end
    NumberSignToQuote,  // after the first `#` behind the name, to the next `"`
    NameOnly,           // only whether the name is there
    WholeTag,           // the whole tag text
};

struct AttributeRow {
    AttributeTag tag;
    Attribute attribute;
    std::string_view name; // as searched, in upper case
    NameSearch search;
    ValueRule rule;
};

// WIDTH is found by its first letter alone, HEIGHT by its whole name.
constexpr std::array kAttributes{
    AttributeRow{AttributeTag::Anchor, Attribute::Href, "HREF", NameSearch::UpperThenLower, ValueRule::QuoteElseEquals},
    AttributeRow{AttributeTag::Anchor, Attribute::Name, "NAME", NameSearch::UpperThenLower,
                 ValueRule::FirstQuotedInTag},
    AttributeRow{AttributeTag::Image, Attribute::Src, "SRC", NameSearch::UpperThenLower, ValueRule::EqualsQuotedOrWord},
    AttributeRow{AttributeTag::Image, Attribute::Usemap, "USEMAP", NameSearch::UpperThenLower,
                 ValueRule::NumberSignToQuote},
    AttributeRow{AttributeTag::Image, Attribute::Width, "W", NameSearch::UpperThenLower, ValueRule::NameOnly},
    AttributeRow{AttributeTag::Image, Attribute::Height, "HEIGHT", NameSearch::UpperThenLower, ValueRule::NameOnly},
    AttributeRow{AttributeTag::Area, Attribute::Coords, "COORDS", NameSearch::InTagCase, ValueRule::Quoted},
    AttributeRow{AttributeTag::Area, Attribute::Href, "HREF", NameSearch::InTagCase, ValueRule::Quoted},
    AttributeRow{AttributeTag::Frame, Attribute::Src, "SRC", NameSearch::InTagCase, ValueRule::Quoted},
    AttributeRow{AttributeTag::Font, Attribute::Face, "FACE", NameSearch::WholeTag, ValueRule::WholeTag},
};
static_assert(kAttributes.size() == 10);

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

std::string inCase(std::string_view text, TagCase letterCase) {
    std::string copy(text);
    for (char& c : copy)
        c = letterCase == TagCase::Lower ? lowerAscii(c) : upperAscii(c);
    return copy;
}

std::size_t findName(std::string_view text, const AttributeRow& row, TagCase letterCase, std::size_t from) {
    switch (row.search) {
    case NameSearch::UpperThenLower: {
        const std::size_t upper = text.find(row.name, from);
        return upper != npos ? upper : text.find(inCase(row.name, TagCase::Lower), from);
    }
    case NameSearch::InTagCase:
        return text.find(letterCase == TagCase::Lower ? inCase(row.name, TagCase::Lower) : std::string(row.name), from);
    case NameSearch::WholeTag:
        return 0;
    }
    return npos;
}

// A value that starts at `start` and ends at the next `"`.
AttributeValue toClosingQuote(AttributeValue found, std::string_view text, std::size_t start) {
    found.rest = text.substr(start);
    const std::size_t close = text.find('"', start);
    if (close == npos) {
        found.status = AttributeStatus::Unclosed;
        found.value = found.rest;
        found.end = text.size();
    } else {
        found.status = AttributeStatus::Value;
        found.value = text.substr(start, close - start);
        found.end = close + 1;
    }
    return found;
}

AttributeValue readValue(std::string_view text, ValueRule rule, std::size_t nameAt) {
    AttributeValue found;
    found.nameAt = nameAt;
    found.fromName = text.substr(nameAt);
    found.status = AttributeStatus::NoValue;
    switch (rule) {
    case ValueRule::QuoteElseEquals: {
        std::size_t open = text.find('"', nameAt);
        if (open == npos) open = text.find('=', nameAt);
        return open == npos ? found : toClosingQuote(found, text, open + 1);
    }
    case ValueRule::Quoted: {
        const std::size_t open = text.find('"', nameAt);
        return open == npos ? found : toClosingQuote(found, text, open + 1);
    }
    case ValueRule::FirstQuotedInTag: {
        const std::size_t open = text.find('"');
        return open == npos ? found : toClosingQuote(found, text, open + 1);
    }
    case ValueRule::EqualsQuotedOrWord: {
        const std::size_t equals = text.find('=', nameAt);
        if (equals == npos) return found;
        std::size_t start = equals + 1;
        while (start < text.size() && text[start] == ' ')
            ++start;
        if (start < text.size() && text[start] == '"') return toClosingQuote(found, text, start + 1);
        std::size_t end = text.find(' ', start);
        if (end == npos) end = text.size();
        found.status = AttributeStatus::Value;
        found.rest = text.substr(start);
        found.value = text.substr(start, end - start);
        found.end = end;
        return found;
    }
    case ValueRule::NumberSignToQuote: {
        const std::size_t sign = text.find('#', nameAt);
        return sign == npos ? found : toClosingQuote(found, text, sign + 1);
    }
    case ValueRule::NameOnly:
        return found;
    case ValueRule::WholeTag:
        found.status = AttributeStatus::Value;
        found.value = found.rest = text;
        found.end = text.size();
        return found;
    }
    return found;
}

} // namespace

TagAttributes::TagAttributes(AttributeTag tag, std::string_view tagText) : tag_(tag) {
    const TagCase letterCase = caseOf(tag);
    if (letterCase == TagCase::AsWritten) {
        text_ = tagText;
    } else {
        folded_ = inCase(tagText, letterCase);
        text_ = folded_;
    }
}

AttributeValue TagAttributes::find(Attribute attribute, std::size_t from) const& {
    const AttributeRow* row = rowOf(tag_, attribute);
    if (row == nullptr || from > text_.size()) return {};
    const std::size_t nameAt = findName(text_, *row, caseOf(tag_), from);
    if (nameAt == npos) return {};
    return readValue(text_, row->rule, nameAt);
}

AttributeValue TagAttributes::readFrom(Attribute attribute, std::size_t nameAt) const& {
    const AttributeRow* row = rowOf(tag_, attribute);
    if (row == nullptr || nameAt > text_.size()) return {};
    return readValue(text_, row->rule, nameAt);
}

ReferenceParts splitReference(const AttributeValue& href) {
    ReferenceParts parts;
    const std::size_t sign = href.rest.find('#');
    if (sign == npos) {
        parts.file = href.value;
        parts.closed = href.status == AttributeStatus::Value;
        return parts;
    }
    parts.file = href.rest.substr(0, sign);
    parts.hasAnchor = true;
    const std::string_view afterSign = href.rest.substr(sign + 1);
    const std::size_t quote = afterSign.find('"');
    parts.closed = quote != npos;
    parts.anchor = afterSign.substr(0, quote);
    return parts;
}

bool fontAsksForFace(std::string_view tagText, std::string_view face) {
    const TagAttributes font(AttributeTag::Font, tagText);
    const AttributeValue found = font.find(Attribute::Face);
    return found.status == AttributeStatus::Value && found.value.find(face) != npos;
}

} // namespace quillon
