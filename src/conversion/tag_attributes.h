// Attributes of a tag: where each tag family finds an attribute's name and how it
// reads the value. Every rule lives in the tables of tag_attributes.cpp; handlers
// only ask for "the value of this tag's attribute" and decide what to do with it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// What the reader found. Positions and texts refer to TagAttributes::text().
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
// family reads it in (a copy when that differs from the page's), so the reader
// must outlive the values it gives. Needs nothing but the tag text.
class TagAttributes {
  public:
    TagAttributes(AttributeTag tag, std::string_view tagText);
    TagAttributes(const TagAttributes&) = delete;
    TagAttributes& operator=(const TagAttributes&) = delete;

    // The attribute, its name searched from `from` on.
    AttributeValue find(Attribute attribute, std::size_t from = 0) const&;
    // The value of the attribute whose name starts at `nameAt`; the name is not searched.
    AttributeValue readFrom(Attribute attribute, std::size_t nameAt) const&;
    // A temporary reader would leave its values pointing into a freed copy.
    AttributeValue find(Attribute, std::size_t = 0) const&& = delete;
    AttributeValue readFrom(Attribute, std::size_t) const&& = delete;

    // The tag text in the tag family's letter case.
    std::string_view text() const { return text_; }
    // A part of text() (a value, say) as the page writes it, before any change of case.
    std::string_view asWritten(std::string_view part) const;

  private:
    AttributeTag tag_;
    std::string_view written_;
    std::string folded_;
    std::string_view text_;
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
// lower-cased, contains it anywhere.
bool fontAsksForFace(std::string_view tagText, std::string_view face);

} // namespace quillon
