// Attributes of a tag: where each tag family finds an attribute's name and how it
// reads the value, or (the modern reading) HTML's rules for all of them. Every rule
// lives in the tables of tag_attributes.cpp and in attribute_tokens.cpp; handlers
// only ask for "the value of this tag's attribute" and decide what to do with it.
#pragma once

#include "characters/page_encoding.h"
#include "conversion/attribute_tokens.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The tags whose attributes are read.
enum class AttributeTag { Anchor, Image, Area, Frame, Font, Cell, Block };

enum class Attribute { Href, Name, Src, Usemap, Width, Height, Coords, Alt, Face, Colspan, Rowspan, Class, Role, Id };

enum class AttributeStatus {
    Absent,   // the name is not found (or the tag reads no such attribute)
    NoValue,  // the name is found but no value follows it as the rule wants
    Unclosed, // the value opens with a quote that is never closed
    Value,    // a complete value, possibly empty
};

// How the attributes are read. By default each tag family's own rules (the tables of
// tag_attributes.cpp). The modern reading takes them by HTML's rules for every tag:
// the tag text cut once into its attributes, names compared whole in any letter
// case, values as written (no change of case) with their character references
// decoded into the page's encoding.
struct AttributeReading {
    bool modern = false;
    PageEncoding encoding = PageEncoding::PassThrough; // of the page, for the modern reading's references
};

// What the reader found. Positions and texts refer to TagAttributes::text(), except
// the modern reading's value, which the reader keeps decoded in storage of its own.
// The modern reading gives no NoValue: a name without "=" has an empty value.
struct AttributeValue {
    AttributeStatus status = AttributeStatus::Absent;
    std::size_t nameAt = std::string_view::npos; // where the name was found
    std::size_t end = std::string_view::npos;    // just past the value and its closing quote
    std::string_view value;                      // without its quotes; when unclosed, to the end of the tag
    std::string_view fromName;                   // from the name to the end of the tag
    char quote = '\0';                           // the quote that opened the value; none when unquoted

    bool present() const { return status != AttributeStatus::Absent; }
};

// The attributes of one tag's text. The text is taken in the letter case the tag
// family reads it in (a copy when that differs from the page's; the modern reading
// takes it as written), and the modern reading's values are decoded copies, so the
// reader must outlive the values it gives. Needs nothing but the tag text and the
// reading.
class TagAttributes {
  public:
    TagAttributes(AttributeTag tag, std::string_view tagText, AttributeReading reading = {});
    TagAttributes(const TagAttributes&) = delete;
    TagAttributes& operator=(const TagAttributes&) = delete;

    // The attribute, its name searched from `from` on (in the modern reading: the
    // attribute of that name, if its name starts at `from` or later).
    AttributeValue find(Attribute attribute, std::size_t from = 0) const&;
    // The value of the attribute whose name starts at `nameAt`; the name is not
    // searched (in the modern reading: the attribute whose name starts there, when it
    // is `attribute`).
    AttributeValue readFrom(Attribute attribute, std::size_t nameAt) const&;
    // A temporary reader would leave its values pointing into a freed copy.
    AttributeValue find(Attribute, std::size_t = 0) const&& = delete;
    AttributeValue readFrom(Attribute, std::size_t) const&& = delete;

    // The tag text in the tag family's letter case.
    std::string_view text() const { return text_; }
    // A part of text() (a value, say) as the page writes it, before any change of case.
    // A modern reading's value, which no change of case touches, is given as it is.
    std::string_view asWritten(std::string_view part) const;

  private:
    // An attribute of the modern reading with its decoded value.
    struct DecodedAttribute {
        AttributeToken token;
        std::string_view value;
        std::size_t decodedAt; // where the value starts in decoded_; npos for one read as written
    };

    void readModern(PageEncoding encoding);
    AttributeValue modernValue(Attribute attribute, const DecodedAttribute& found) const;
    // The modern reading's `attribute` whose name starts at `at` (or later, unless
    // `exactlyThere`).
    AttributeValue findModern(Attribute attribute, std::size_t at, bool exactlyThere) const;

    AttributeTag tag_;
    bool modern_;
    std::string_view written_;
    std::string folded_;
    std::string_view text_;
    std::vector<DecodedAttribute> decodedAttributes_;
    std::string decoded_; // the decoded values, one after another
};

// A link target value split at its number sign.
struct ReferenceParts {
    std::string_view file;   // before the number sign; the whole value without one
    std::string_view anchor; // after the number sign to the end of the value
    bool hasAnchor = false;
    bool closed = false; // the value is complete (not opened by a quote that is never closed)
};

// Splits an HREF value (of A or AREA) at its first number sign.
ReferenceParts splitReference(const AttributeValue& href);

// Whether a FONT tag asks for the face `face`, given in lower case: the tag text,
// lower-cased, contains it anywhere; in the modern reading, its FACE value holds it
// as a word of its own, in any letter case.
bool fontAsksForFace(std::string_view tagText, std::string_view face, AttributeReading reading = {});

} // namespace quillon
