// The attribute reader: each tag family's name search and value rule.
#include "conversion/tag_attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// Stands for two things in the cases: no name was found, and there is no value whose end could be
// given.
constexpr std::size_t npos = std::string_view::npos;
using enum AttributeStatus;

// One search and all it should report. Positions count bytes from the start of the tag text, which
// begins with the tag's name, so in "a href=..." the attribute is at 2.
struct ReadCase {
    AttributeTag tag;
    Attribute attribute;
    const char* tagText;
    // Where the search starts; a name before it is not found.
    std::size_t from;
    AttributeStatus status;
    std::size_t nameAt;
    const char* value;
    // Just past the value, a closing quote included: in 'a href="b.htm" title=x' the quote is at
    // 13 and the end at 14. It is npos when no value was read, and the length of the tag when the
    // value ran to its end.
    std::size_t end;
    // The quote that opened the value; cases with an unquoted value or none leave it out.
    char quote = '\0';
};

std::string describe(const ReadCase& c) {
    return std::string("[") + c.tagText + "] from " + std::to_string(c.from);
}

// Checks every field of the result, so that a case pins down where the value lies as well as what
// it is.
void expectReads(std::initializer_list<ReadCase> cases) {
    for (const ReadCase& c : cases) {
        const TagAttributes attributes(c.tag, c.tagText);
        const AttributeValue found = attributes.find(c.attribute, c.from);
        EXPECT_EQ(found.status, c.status) << describe(c);
        EXPECT_EQ(found.nameAt, c.nameAt) << describe(c);
        EXPECT_EQ(found.value, c.value) << describe(c);
        EXPECT_EQ(found.end, c.end) << describe(c);
        EXPECT_EQ(found.quote, c.quote) << describe(c);
        // From the name to the end of the tag, in the letter case the reader keeps its text in,
        // hence text() and not c.tagText. The test for npos comes first because substr throws on a
        // position past the end.
        EXPECT_EQ(found.fromName, c.nameAt == npos ? std::string_view() : attributes.text().substr(c.nameAt))
            << describe(c);
    }
}

// A name counts when an "=" follows it, blanks between them allowed. In 'a title="href"
// href="b.htm"' the letters at 9 are followed by a quote, so the search goes on to 15. If no name
// has an "=", the result is NoValue with the position of the name, and without a name it is
// Absent. An unclosed quote still gives its value, here with the leading blank dropped and the
// trailing one kept.
TEST(TagAttributes, AnchorHrefIsReadAsHtmlWritesIt) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    constexpr Attribute H = Attribute::Href;
    expectReads({
        {A, H, "a href=\"b.htm\" title=x", 0, Value, 2, "b.htm", 14, '"'},
        {A, H, "A HREF='b.htm'", 0, Value, 2, "b.htm", 14, '\''},
        {A, H, "a href=\"it's\"", 0, Value, 2, "it's", 13, '"'},
        // Unquoted: to the next blank, tab or line end, or to the end of the tag.
        {A, H, "a href=b.htm title=\"t\"", 0, Value, 2, "b.htm", 12},
        {A, H, "a href=b.htm\tx", 0, Value, 2, "b.htm", 12},
        {A, H, "a href=b.htm\nx", 0, Value, 2, "b.htm", 12},
        {A, H, "a href=b.htm", 0, Value, 2, "b.htm", 12},
        // Blanks, tabs and line ends around the "=" are skipped.
        {A, H, "a href = \"b.htm\"", 0, Value, 2, "b.htm", 16, '"'},
        // A URL's blanks inside its quotes are not part of it; a cut-off value keeps its end.
        {A, H, "a href=\" https://x.org/ \"", 0, Value, 2, "https://x.org/", 25, '"'},
        {A, H, "a href='\tb.htm\n'", 0, Value, 2, "b.htm", 16, '\''},
        {A, H, "a href=\"  \"", 0, Value, 2, "", 11, '"'},
        {A, H, "a href=\" b.htm ", 0, Unclosed, 2, "b.htm ", 15, '"'},
        {A, H, "a href=\t\nb.htm", 0, Value, 2, "b.htm", 14},
        // The name in any letter case; the first one that has a value.
        {A, H, "a Href=\"b.htm\"", 0, Value, 2, "b.htm", 14, '"'},
        {A, H, "a href=\"x\" HREF=\"y\"", 0, Value, 2, "x", 10, '"'},
        {A, H, "a title=\"href\" href=\"b.htm\"", 0, Value, 15, "b.htm", 27, '"'},
        {A, H, "a name=\"top\"", 0, Absent, npos, "", npos},
        {A, H, "a href=\"\"", 0, Value, 2, "", 9, '"'},
        {A, H, "a href=''", 0, Value, 2, "", 9, '\''},
        {A, H, "a href=", 0, Value, 2, "", 7},
        // An opening quote without its like runs to the end of the tag.
        {A, H, "a href=\"b.htm", 0, Unclosed, 2, "b.htm", 13, '"'},
        {A, H, "a href='b.htm\" x", 0, Unclosed, 2, "b.htm\" x", 16, '\''},
        // Without an "=" after the name there is no value.
        {A, H, "a href", 0, NoValue, 2, "", npos},
        {A, H, "a href \"b.htm\"", 0, NoValue, 2, "", npos},
    });
}

// The value comes from NAME itself wherever it stands: in 'a id="first" NAME="second"' the name is
// found at 13 and the value of ID is not taken for it. NAME follows the same rules for quotes and
// for a missing "=" as HREF.
TEST(TagAttributes, AnchorNameIsTheNamedAttributesOwnValue) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    constexpr Attribute N = Attribute::Name;
    expectReads({
        {A, N, "a name=\"top\"", 0, Value, 2, "top", 12, '"'},
        {A, N, "A TITLE=\"t\" NAME=\"x\"", 0, Value, 12, "x", 20, '"'},
        {A, N, "a id=\"first\" NAME=\"second\"", 0, Value, 13, "second", 26, '"'},
        {A, N, "a Name='top'", 0, Value, 2, "top", 12, '\''},
        {A, N, "a name=top", 0, Value, 2, "top", 10},
        {A, N, "a name=\"top", 0, Unclosed, 2, "top", 11, '"'},
        {A, N, "a name=\"\"", 0, Value, 2, "", 9, '"'},
        {A, N, "a name", 0, NoValue, 2, "", npos},
    });
}

// The search for capitals covers the whole tag before small letters are tried. So in 'IMG
// src="high.gif" LOWSRC="low.gif"' the SRC at 22, inside LOWSRC, wins over the src at 4, and a
// mixed "Src" is not found at all. The name being matched as mere letters also explains
// 'LOWSRC="low.gif" SRC="high.gif"', where the first match is at 7.
TEST(TagAttributes, ImageSrcIsReadAsHtmlWritesIt) {
    constexpr AttributeTag I = AttributeTag::Image;
    constexpr Attribute S = Attribute::Src;
    expectReads({
        {I, S, "img src=\"a.gif\" alt=x", 0, Value, 4, "a.gif", 15, '"'},
        {I, S, "IMG SRC = \"a b.gif\"", 0, Value, 4, "a b.gif", 19, '"'},
        {I, S, "IMG SRC=\" a.gif \"", 0, Value, 4, "a.gif", 17, '"'},
        {I, S, "img src='a.gif' alt=\"x\"", 0, Value, 4, "a.gif", 15, '\''},
        {I, S, "img src=a.gif width=3", 0, Value, 4, "a.gif", 13},
        {I, S, "img src=a.gif", 0, Value, 4, "a.gif", 13},
        {I, S, "img src=\ta.gif\tx", 0, Value, 4, "a.gif", 14},
        {I, S, "img src=", 0, Value, 4, "", 8},
        {I, S, "img src= ", 0, Value, 4, "", 9},
        {I, S, "img src=\"\"", 0, Value, 4, "", 10, '"'},
        {I, S, "img src=\"a.gif", 0, Unclosed, 4, "a.gif", 14, '"'},
        {I, S, "img src='a.gif", 0, Unclosed, 4, "a.gif", 14, '\''},
        // The "=" must follow the name: a later attribute's value is not taken.
        {I, S, "img src alt=a.gif", 0, NoValue, 4, "", npos},
        {I, S, "img src", 0, NoValue, 4, "", npos},
        // The name in upper case, else lower case, found inside a longer name too.
        {I, S, "img Src=a.gif", 0, Absent, npos, "", npos},
        {I, S, "IMG LOWSRC=\"low.gif\" SRC=\"high.gif\"", 0, Value, 7, "low.gif", 20, '"'},
        {I, S, "IMG src=\"high.gif\" LOWSRC=\"low.gif\"", 0, Value, 22, "low.gif", 35, '"'},
        // Letters of the name inside another value, without an "=" after them, are passed over.
        {I, S, "img alt=\"src\" src=\"a.gif\"", 0, Value, 14, "a.gif", 25, '"'},
    });
}

// The "#" is part of the value, and a map named without one is returned as it stands, so the
// caller has to deal with both. The letter-case rule is that of SRC: all capitals or all small.
TEST(TagAttributes, ImageUsemapIsReadAsHtmlWritesIt) {
    constexpr AttributeTag I = AttributeTag::Image;
    constexpr Attribute U = Attribute::Usemap;
    expectReads({
        {I, U, "img usemap=\"#m\" width=1", 0, Value, 4, "#m", 15, '"'},
        {I, U, "IMG USEMAP=#m b=\"x\"", 0, Value, 4, "#m", 13},
        {I, U, "img usemap='#m' width=1", 0, Value, 4, "#m", 15, '\''},
        {I, U, "img usemap=\"#\"", 0, Value, 4, "#", 14, '"'},
        {I, U, "img usemap=\"m\"", 0, Value, 4, "m", 14, '"'},
        {I, U, "img usemap=\"#m", 0, Unclosed, 4, "#m", 14, '"'},
        {I, U, "img UseMap=\"#m\"", 0, Absent, npos, "", npos},
    });
}

// These two give a position and no value, so the status is NoValue even for "width=1". WIDTH
// matches any "w" from the starting place on, such as the one in "new" at 23. HEIGHT needs more
// than its first letter: "Height=2" contains a small "h" and is still Absent. With a start past
// the attribute, as in 'img width=1 usemap="#m"' from 23, there is nothing left to find.
TEST(TagAttributes, ImageWidthAndHeightAreNamesSearchedFromAPosition) {
    constexpr AttributeTag I = AttributeTag::Image;
    expectReads({
        // WIDTH is found by its first letter.
        {I, Attribute::Width, "img usemap=\"#m\" width=1", 15, NoValue, 16, "", npos},
        {I, Attribute::Width, "IMG USEMAP=\"#M\" WIDTH=1", 15, NoValue, 16, "", npos},
        {I, Attribute::Width, "img usemap=\"#m\" alt=\"new\"", 15, NoValue, 23, "", npos},
        {I, Attribute::Width, "img width=1 usemap=\"#m\"", 23, Absent, npos, "", npos},
        {I, Attribute::Height, "img w=1 height=2", 4, NoValue, 8, "", npos},
        {I, Attribute::Height, "img height=2 w=1", 13, Absent, npos, "", npos},
        {I, Attribute::Height, "img w=1 Height=2", 4, Absent, npos, "", npos},
    });
}

// The reader turns the whole tag into capitals before it searches, which is why "Href" is found
// here but "Src" in an image is not. The change keeps the length, so nameAt and end also hold for
// the text as the page wrote it.
TEST(TagAttributes, AreaIsReadUpperCasedAsHtmlWritesIt) {
    constexpr AttributeTag R = AttributeTag::Area;
    expectReads({
        {R, Attribute::Coords, "area coords=\"1,2,3,4\" href=\"b.htm\"", 0, Value, 5, "1,2,3,4", 21, '"'},
        // Any spelling of the name is found, and values come out upper-cased.
        {R, Attribute::Href, "area Coords=\"1,2,3,4\" Href=\"b.htm#Top\"", 0, Value, 22, "B.HTM#TOP", 38, '"'},
        {R, Attribute::Coords, "AREA COORDS=1,2,3,4 HREF=\"b.htm\"", 0, Value, 5, "1,2,3,4", 19},
        {R, Attribute::Href, "AREA HREF=b.htm", 0, Value, 5, "B.HTM", 15},
        {R, Attribute::Href, "AREA HREF='b.htm' ALT=\"x\"", 0, Value, 5, "B.HTM", 17, '\''},
        {R, Attribute::Href, "AREA HREF=\"\"", 0, Value, 5, "", 12, '"'},
        {R, Attribute::Href, "AREA HREF=\"b.htm", 0, Unclosed, 5, "B.HTM", 16, '"'},
        {R, Attribute::Coords, "AREA HREF=\"b.htm\"", 0, Absent, npos, "", npos},
    });
}

TEST(TagAttributes, FrameSrcIsReadLowerCasedAndQuoted) {
    constexpr AttributeTag F = AttributeTag::Frame;
    constexpr Attribute S = Attribute::Src;
    expectReads({
        {F, S, "FRAME SRC=\"A.htm\"", 0, Value, 6, "a.htm", 17, '"'},
        {F, S, "frame Src=\"a.htm\" name=main", 0, Value, 6, "a.htm", 17, '"'},
        {F, S, "FRAME SRC=a.htm", 0, NoValue, 6, "", npos},
        {F, S, "FRAME SRC=a.htm TITLE=\"x\"", 0, Value, 6, "x", 25, '"'},
        {F, S, "FRAME SRC=\"a.htm", 0, Unclosed, 6, "a.htm", 16, '"'},
        {F, S, "FRAME NAME=main", 0, Absent, npos, "", npos},
    });
}

// No name is searched: the result is at 0 and ends at the length of the tag, so even a bare FONT
// gives a Value and a caller can't learn from the status whether there is a FACE.
TEST(TagAttributes, FontFaceIsTheWholeTagLowerCased) {
    expectReads({
        {AttributeTag::Font, Attribute::Face, "FONT FACE=\"Courier New\"", 0, Value, 0, "font face=\"courier new\"",
         23},
        {AttributeTag::Font, Attribute::Face, "FONT", 0, Value, 0, "font", 4},
    });
}

// An id is found only as a name of its own, never inside another one.
TEST(TagAttributes, AnIdIsAWholeName) {
    constexpr AttributeTag B = AttributeTag::Block;
    constexpr Attribute D = Attribute::Id;
    expectReads({
        {B, D, "div id=\"a\"", 0, Value, 4, "a", 10, '"'},
        {B, D, "td width=3 ID=x", 0, Value, 11, "x", 15},
        {B, D, "span data-id=\"a\" id='b'", 0, Value, 17, "b", 23, '\''},
        {B, D, "p valid=1 grid", 0, Absent, npos, "", npos},
        {B, D, "h2\tid = s1", 0, Value, 3, "s1", 10},
    });
}

// Each of these tags plainly holds the attribute asked for. The pair of tag and attribute decides,
// so a new pair has to be added to the reader before it is found.
TEST(TagAttributes, AnAttributeATagDoesNotReadIsAbsent) {
    expectReads({
        {AttributeTag::Frame, Attribute::Href, "frame href=\"a.htm\"", 0, Absent, npos, "", npos},
        {AttributeTag::Anchor, Attribute::Src, "a src=\"a.gif\"", 0, Absent, npos, "", npos},
        {AttributeTag::Area, Attribute::Name, "area name=\"x\"", 0, Absent, npos, "", npos},
    });
}

// For a caller that already knows where a name stands, and so has the value read without a search.
TEST(TagAttributes, ReadFromTakesTheNameWhereItIsGiven) {
    // The text may begin with the attribute, without a tag name before it.
    const TagAttributes anchor(AttributeTag::Anchor, "href=\"b.htm\"");
    const AttributeValue href = anchor.readFrom(Attribute::Href, 0);
    EXPECT_EQ(href.status, Value);
    EXPECT_EQ(href.nameAt, 0u);
    EXPECT_EQ(href.value, "b.htm");
    EXPECT_EQ(href.fromName, "href=\"b.htm\"");

    // No name is searched: the value rule takes the name's length from the position given.
    const TagAttributes image(AttributeTag::Image, "img alt=x src=y");
    // The name at 4 is ALT, not SRC. Both have three letters, so the rule steps over "alt", meets
    // the "=" and reads "x". It is up to the caller to give a position where the right name
    // starts.
    const AttributeValue source = image.readFrom(Attribute::Src, 4);
    EXPECT_EQ(source.status, Value);
    EXPECT_EQ(source.value, "x");
    EXPECT_EQ(source.fromName, "alt=x src=y");

    // A position past the end of the tag is allowed and gives Absent, as does an attribute the tag
    // doesn't read.
    EXPECT_EQ(image.readFrom(Attribute::Src, 99).status, Absent);
    EXPECT_EQ(image.readFrom(Attribute::Coords, 0).status, Absent);
}

// Anchor and image keep the page's letters, areas are turned into capitals, and frames and fonts
// into small letters. Values are read from this text, so they come out in the same case.
TEST(TagAttributes, TheTextIsTakenInTheTagsLetterCase) {
    EXPECT_EQ(TagAttributes(AttributeTag::Anchor, "A Href=X").text(), "A Href=X");
    EXPECT_EQ(TagAttributes(AttributeTag::Image, "IMG Src=X").text(), "IMG Src=X");
    EXPECT_EQ(TagAttributes(AttributeTag::Area, "area Href=x").text(), "AREA HREF=X");
    EXPECT_EQ(TagAttributes(AttributeTag::Frame, "FRAME Src=X").text(), "frame src=x");
    EXPECT_EQ(TagAttributes(AttributeTag::Font, "FONT Face=X").text(), "font face=x");
}

// The change of case can't be undone from the letters alone, so a caller that needs the page's
// spelling, as for a URL, asks the same reader for it. It works for a value and for the longer
// fromName alike.
TEST(TagAttributes, AsWrittenGivesAPartBeforeItsChangeOfCase) {
    const TagAttributes area(AttributeTag::Area, "area coords=\"1,2,3,4\" href=\"Http://Example.org/A b\"");
    const AttributeValue href = area.find(Attribute::Href);
    EXPECT_EQ(href.value, "HTTP://EXAMPLE.ORG/A B");
    EXPECT_EQ(area.asWritten(href.value), "Http://Example.org/A b");
    EXPECT_EQ(area.asWritten(href.fromName), "href=\"Http://Example.org/A b\"");
    EXPECT_EQ(area.asWritten(area.find(Attribute::Coords).value), "1,2,3,4");

    // An anchor's text is not changed, so here the value comes back as it is.
    const TagAttributes anchor(AttributeTag::Anchor, "a href='Page.htm'");
    EXPECT_EQ(anchor.asWritten(anchor.find(Attribute::Href).value), "Page.htm");
}

// The modern reading: HTML's rules for every tag, values decoded (a UTF-8 page here).
struct ModernCase {
    AttributeTag tag;
    Attribute attribute;
    const char* tagText;
    AttributeStatus status;
    std::size_t nameAt;
    const char* value;
    std::size_t end;
    char quote = '\0';
    std::size_t from = 0;
};

void expectModernReads(std::initializer_list<ModernCase> cases) {
    // The first member turns the modern reading on; the second is the encoding that character
    // references are decoded into.
    const AttributeReading modern{true, PageEncoding::Utf8};
    for (const ModernCase& c : cases) {
        const TagAttributes attributes(c.tag, c.tagText, modern);
        const AttributeValue found = attributes.find(c.attribute, c.from);
        const std::string context = std::string("[") + c.tagText + "]";
        EXPECT_EQ(found.status, c.status) << context;
        EXPECT_EQ(found.nameAt, c.nameAt) << context;
        EXPECT_EQ(found.value, c.value) << context;
        EXPECT_EQ(found.end, c.end) << context;
        EXPECT_EQ(found.quote, c.quote) << context;
        // Compared with the page's own text, because this reading changes no letter case; the
        // check of text() below holds that for each tag in the cases, areas and frames included.
        EXPECT_EQ(found.fromName, c.nameAt == npos ? std::string_view() : std::string_view(c.tagText).substr(c.nameAt))
            << context;
        EXPECT_EQ(attributes.text(), c.tagText) << context;
    }
}

// The main difference from the older reading is an attribute without a value: "a href" is now a
// Value, empty and ending right after the name at 6, where the other reading says NoValue. An "="
// with nothing after it is also empty but ends past the blanks that were skipped, at 8 for "a
// href= ". Blanks inside quotes are dropped for HREF and kept for NAME.
TEST(ModernTagAttributes, ValuesInAnyQuotingNamesInAnyLetterCase) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    constexpr Attribute H = Attribute::Href;
    expectModernReads({
        {A, H, "a HREF=a.htm", Value, 2, "a.htm", 12},
        {A, H, "a Href='a b.htm'", Value, 2, "a b.htm", 16, '\''},
        {A, H, "a href = \"x.htm\"", Value, 2, "x.htm", 16, '"'},
        {A, H, "a\thref=\n\"x.htm\"\ttitle=t", Value, 2, "x.htm", 15, '"'},
        {A, H, "a href=\"it's\" title='say \"hi\"'", Value, 2, "it's", 13, '"'},
        // A URL's blanks inside its quotes are not part of it; other values keep theirs.
        {A, H, "a href=\" b.htm \"", Value, 2, "b.htm", 16, '"'},
        {A, Attribute::Name, "a name=\" x \"", Value, 2, " x ", 12, '"'},
        // A quote never closed runs to the end of the tag.
        {A, H, "a href=\"b.htm title=x", Unclosed, 2, "b.htm title=x", 21, '"'},
        {A, H, "a href='b.htm\" x", Unclosed, 2, "b.htm\" x", 16, '\''},
        // A name without "=", or "=" without a value, has an empty value.
        {A, H, "a href", Value, 2, "", 6},
        {A, H, "a href title=\"t\"", Value, 2, "", 6},
        {A, H, "a href=", Value, 2, "", 7},
        {A, H, "a href= ", Value, 2, "", 8},
        // Values meet without a blank between them.
        {A, H, "a name=\"x\"href=\"b.htm\"", Value, 10, "b.htm", 22, '"'},
    });
}

// The tag is read attribute by attribute from its start, so letters inside a value are never
// looked at as a name. This covers unquoted values too: in "img alt=src=x.gif" the value of ALT
// runs to the next blank and is "src=x.gif", which leaves no SRC. WIDTH is no longer found by its
// first letter: "w=3" is passed over and "width" is found at 8.
TEST(ModernTagAttributes, NamesAreMatchedWhole) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    constexpr AttributeTag I = AttributeTag::Image;
    expectModernReads({
        // Never inside a longer name...
        {A, Attribute::Href, "a data-href=\"x.htm\"", Absent, npos, "", npos},
        {A, Attribute::Href, "a data-href=\"x.htm\" href=b.htm", Value, 20, "b.htm", 30},
        {I, Attribute::Src, "IMG LOWSRC=\"low.gif\" SRC=\"p.bmp\"", Value, 21, "p.bmp", 32, '"'},
        {I, Attribute::Src, "img lowsrc=\"low.gif\"", Absent, npos, "", npos},
        {I, Attribute::Src, "img Src=p.bmp", Value, 4, "p.bmp", 13},
        {I, Attribute::Width, "img w=3 width=\"20\"", Value, 8, "20", 18, '"'},
        {I, Attribute::Width, "img wide=3", Absent, npos, "", npos},
        {I, Attribute::Height, "img height=10 width=20", Value, 4, "10", 13},
        {I, Attribute::Usemap, "img UseMap=\"#m\"", Value, 4, "#m", 15, '"'},
        {AttributeTag::Block, Attribute::Id, "p valid=1 grid", Absent, npos, "", npos},
        // ...nor inside another attribute's value.
        {A, Attribute::Href, "a title=\"see href=x.htm\"", Absent, npos, "", npos},
        {A, Attribute::Href, "a title=\"see href=x.htm\" href=\"b.htm\"", Value, 25, "b.htm", 37, '"'},
        {I, Attribute::Src, "img alt='src=x.gif' src=p.bmp", Value, 20, "p.bmp", 29},
        {I, Attribute::Src, "img alt=src=x.gif", Absent, npos, "", npos},
        // The tag's own name is no attribute.
        {A, Attribute::Href, "href=x.htm", Absent, npos, "", npos},
    });
}

// The first one wins even when it is empty, so "a href HREF=b.htm" gives an empty value and not
// "b.htm". In the cases with a start of 3 the first HREF begins at 2 and is out of reach. Its
// repetition at 15 is still not returned, while a NAME further on is.
TEST(ModernTagAttributes, TheFirstOfTwoSameNamedAttributesWins) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    expectModernReads({
        {A, Attribute::Href, "a href=\"first.htm\" HREF=\"second.htm\"", Value, 2, "first.htm", 18, '"'},
        {A, Attribute::Href, "a href HREF=b.htm", Value, 2, "", 6},
        // The second is no attribute at all: searched after the first, nothing is found.
        {A, Attribute::Href, "a href=one.htm Href=two.htm", Absent, npos, "", npos, '\0', 3},
        {A, Attribute::Name, "a href=b.htm name=x", Value, 13, "x", 19, '\0', 3},
    });
}

// A slash parts names as a blank does: "img/src=p.bmp" has its SRC at 4, and "a href/" ends its
// name at 6. Within an unquoted value it is an ordinary character, because paths need it, so
// "p.bmp/" keeps the slash.
TEST(ModernTagAttributes, SlashesBetweenAttributesArePassedOver) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    constexpr AttributeTag I = AttributeTag::Image;
    expectModernReads({
        {A, Attribute::Name, "a name=\"x\"/", Value, 2, "x", 10, '"'},
        {I, Attribute::Src, "img src=\"p.bmp\" /", Value, 4, "p.bmp", 15, '"'},
        {I, Attribute::Src, "img src=p.bmp /", Value, 4, "p.bmp", 13},
        {A, Attribute::Href, "a href/", Value, 2, "", 6},
        {I, Attribute::Src, "img/src=p.bmp", Value, 4, "p.bmp", 13},
        // An unquoted value runs to the next blank, as HTML reads it.
        {I, Attribute::Src, "img src=p.bmp/", Value, 4, "p.bmp/", 14},
    });
}

// The end counts bytes of the tag, not of the decoded value: 'a href="r&amp;d.htm"' ends at 20
// though its value has 7 bytes. A numeric reference may lack its semicolon, as "&#67" does, but a
// named one may not, so "&amp" before the quote stays. Names are matched by letter case: "&AMP;"
// is known and "&Amp;" is not. Numbers that are no valid character, such as 0, a surrogate or one
// beyond 10FFFF, stay as written.
TEST(ModernTagAttributes, CharacterReferencesInValuesAreDecoded) {
    constexpr AttributeTag A = AttributeTag::Anchor;
    constexpr Attribute H = Attribute::Href;
    expectModernReads({
        {A, H, "a href=\"r&amp;d.htm\"", Value, 2, "r&d.htm", 20, '"'},
        {A, H, "a href=&#x41;.htm", Value, 2, "A.htm", 17},
        {A, H, "a href='&#65;&#X42;&#67'", Value, 2, "ABC", 24, '\''},
        {A, H, "a href=\"caf&#233;.htm\"", Value, 2, "caf\xC3\xA9.htm", 22, '"'},
        {A, H, "a href=\"caf&eacute;.htm\"", Value, 2, "caf\xC3\xA9.htm", 24, '"'},
        {A, Attribute::Name, "a name='&lt;&gt;&quot;&apos;&nbsp;'", Value, 2, "<>\"'\xC2\xA0", 35, '\''},
        // A reference that names no character is kept as written.
        {A, H, "a href=\"a&foo;b.htm\"", Value, 2, "a&foo;b.htm", 20, '"'},
        {A, H, "a href=\"x.htm?a=1&amp\"", Value, 2, "x.htm?a=1&amp", 22, '"'},
        {A, H, "a href=\"&#0;&#xD800;&#x110000;&#;&\"", Value, 2, "&#0;&#xD800;&#x110000;&#;&", 35, '"'},
        {A, H, "a href=\"&AMP;&Amp;\"", Value, 2, "&&Amp;", 19, '"'},
        // A decoded blank around a URL is dropped like a written one.
        {A, H, "a href=\"&#32;b.htm\"", Value, 2, "b.htm", 19, '"'},
    });
}

// The special rules of the older reading don't apply here: area and frame values keep their letter
// case, a frame's SRC needs no quotes, and a font's FACE is an attribute of its own, Absent when
// only CLASS names a font.
TEST(ModernTagAttributes, EveryTagReadsItsValuesAsWritten) {
    expectModernReads({
        {AttributeTag::Area, Attribute::Href, "area coords=\"0,0,1,1\" href=\"c.htm#Intro\"", Value, 22, "c.htm#Intro",
         40, '"'},
        {AttributeTag::Area, Attribute::Coords, "AREA Coords=0,0,1,1 HREF=c.htm", Value, 5, "0,0,1,1", 19},
        {AttributeTag::Frame, Attribute::Src, "FRAME SRC='A.htm'", Value, 6, "A.htm", 17, '\''},
        {AttributeTag::Frame, Attribute::Src, "frame src=a.htm name=main", Value, 6, "a.htm", 15},
        {AttributeTag::Font, Attribute::Face, "FONT Face=\"Courier New\"", Value, 5, "Courier New", 23, '"'},
        {AttributeTag::Font, Attribute::Face, "font class=courier", Absent, npos, "", npos},
        {AttributeTag::Cell, Attribute::Colspan, "td ColSpan=\"2\"", Value, 3, "2", 14, '"'},
        {AttributeTag::Block, Attribute::Role, "div data-role=x Role=Navigation", Value, 16, "Navigation", 31},
        // Which tag reads which attribute stays as it is.
        {AttributeTag::Frame, Attribute::Href, "frame href=\"a.htm\"", Absent, npos, "", npos},
        {AttributeTag::Area, Attribute::Name, "area name=\"x\"", Absent, npos, "", npos},
    });
}

// A character the page's encoding holds becomes its byte; one it lacks keeps its reference.
TEST(ModernTagAttributes, ReferencesAreDecodedIntoThePagesEncoding) {
    const struct {
        PageEncoding encoding;
        const char* value;
    } cases[] = {
        {PageEncoding::Utf8, "caf\xC3\xA9 \xE2\x82\xAC"},
        {PageEncoding::Windows1252, "caf\xE9 \x80"},
        {PageEncoding::Iso8859_15, "caf\xE9 \xA4"},
        {PageEncoding::PassThrough, "caf\x82 &euro;"},
    };
    for (const auto& c : cases) {
        const TagAttributes anchor(AttributeTag::Anchor, "a name='caf&eacute; &euro;'", {true, c.encoding});
        EXPECT_EQ(anchor.find(Attribute::Name).value, c.value) << encodingName(c.encoding);
    }
}

TEST(ModernTagAttributes, ReadFromTakesTheAttributeWhoseNameStartsThere) {
    const AttributeReading modern{true, PageEncoding::Utf8};
    const TagAttributes anchor(AttributeTag::Anchor, "a title=x href='b&amp;c.htm'", modern);
    // HREF starts at 10. The position has to be the first letter of the very attribute asked for,
    // which is stricter than the older reading, where any name of the same length would do.
    const AttributeValue href = anchor.readFrom(Attribute::Href, 10);
    EXPECT_EQ(href.status, Value);
    EXPECT_EQ(href.value, "b&c.htm");
    // Only the value is decoded; the rest of the tag still has its "&amp;".
    EXPECT_EQ(href.fromName, "href='b&amp;c.htm'");
    EXPECT_EQ(anchor.readFrom(Attribute::Href, 2).status, Absent);  // TITLE starts there
    EXPECT_EQ(anchor.readFrom(Attribute::Href, 11).status, Absent); // inside the name
    EXPECT_EQ(anchor.readFrom(Attribute::Href, 99).status, Absent);
}

// A decoded value is a value of its own; parts of the tag text are as the page writes them.
TEST(ModernTagAttributes, AsWrittenGivesTheValueItself) {
    const TagAttributes area(AttributeTag::Area, "area coords=\"1,2,3,4\" href=\"Http://Example.org/?a=1&amp;B=2\"",
                             {true, PageEncoding::Utf8});
    // Decoding has made the value shorter than its source, so it is no longer a piece of the tag
    // text that could be traced back. asWritten returns it unchanged, with "&" and not "&amp;".
    const AttributeValue href = area.find(Attribute::Href);
    EXPECT_EQ(href.value, "Http://Example.org/?a=1&B=2");
    EXPECT_EQ(area.asWritten(href.value), "Http://Example.org/?a=1&B=2");
    // fromName is a piece of the tag text, so the reference is still in it.
    EXPECT_EQ(area.asWritten(href.fromName), "href=\"Http://Example.org/?a=1&amp;B=2\"");
    EXPECT_EQ(area.asWritten(area.find(Attribute::Coords).value), "1,2,3,4");
}

// A tag and the parts its HREF should split into.
struct SplitCase {
    AttributeTag tag;
    const char* tagText; // its HREF is split
    const char* file;
    const char* anchor;
    // Tells "b.htm#" from "b.htm": the anchor is empty in both, but only the first has one.
    bool hasAnchor;
    // False when the value's opening quote has no closing one. The parts are filled in all the
    // same, so a caller that cares has to look at this.
    bool closed;
};

// What follows the first "#" belongs to the anchor, further signs included: "b.htm#x#y" gives
// "b.htm" and "x#y". A value that starts with the sign, as in "#top", has an empty file. The parts
// of an area come out in capitals, since that is how its value is read.
TEST(SplitReference, SplitsTheValueAtItsFirstNumberSign) {
    const SplitCase cases[] = {
        {AttributeTag::Anchor, "a href=\"b.htm\"", "b.htm", "", false, true},
        {AttributeTag::Anchor, "a href=\"b.htm#x\" title=y", "b.htm", "x", true, true},
        {AttributeTag::Anchor, "a href=\"#top\"", "", "top", true, true},
        {AttributeTag::Anchor, "a href='b.htm#x#y'", "b.htm", "x#y", true, true},
        // A number sign in a later attribute is not the value's.
        {AttributeTag::Anchor, "a href=\"b.htm\" title=\"#x\"", "b.htm", "", false, true},
        {AttributeTag::Anchor, "a href=b.htm title=\"#x\"", "b.htm", "", false, true},
        {AttributeTag::Anchor, "a href=b.htm#x title=y", "b.htm", "x", true, true},
        {AttributeTag::Anchor, "a href=b.htm#", "b.htm", "", true, true},
        // A value opened by a quote that is never closed runs to the end of the tag.
        {AttributeTag::Anchor, "a href=\"b.htm", "b.htm", "", false, false},
        {AttributeTag::Anchor, "a href=\"b.htm#x", "b.htm", "x", true, false},
        {AttributeTag::Anchor, "a href='b.htm#x\" y", "b.htm", "x\" y", true, false},
        {AttributeTag::Area, "area href=\"b.htm#Part\"", "B.HTM", "PART", true, true},
        {AttributeTag::Area, "area href=\"sub/c.htm\"", "SUB/C.HTM", "", false, true},
        {AttributeTag::Area, "area coords=\"1,2,3,4\" href=\"a.htm\" alt=\"#x\"", "A.HTM", "", false, true},
    };
    for (const SplitCase& c : cases) {
        const TagAttributes attributes(c.tag, c.tagText);
        // The value is split and not the tag, which keeps a "#" in a later TITLE or ALT out of it.
        const ReferenceParts parts = splitReference(attributes.find(Attribute::Href));
        EXPECT_EQ(parts.file, c.file) << c.tagText;
        EXPECT_EQ(parts.anchor, c.anchor) << c.tagText;
        EXPECT_EQ(parts.hasAnchor, c.hasAnchor) << c.tagText;
        EXPECT_EQ(parts.closed, c.closed) << c.tagText;
    }
}

// The face looked for is given in small letters, like the text it is compared with. Any part of
// the tag will do, so CLASS=COURIERLIKE counts, but the letters must be together: "Cour ier" does
// not match.
TEST(FontAsksForFace, TheLowerCasedTagContainsTheFaceAnywhere) {
    const struct {
        const char* tagText;
        bool courier;
    } cases[] = {
        {"FONT FACE=\"Courier New\"", true}, {"font face=courier", true},       {"FONT CLASS=COURIERLIKE SIZE=2", true},
        {"FONT FACE=Arial", false},          {"FONT SIZE=+1 COLOR=red", false}, {"FONT FACE=Cour ier", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontAsksForFace(c.tagText, "courier"), c.courier) << c.tagText;
}

// Now only the value of FACE is looked at, after its references are decoded, so "Cour&#105;er"
// matches and a TITLE or CLASS that mentions the face does not. Blanks, commas and hyphens bound a
// word: "courier-new" matches, while "Couriers" and "NewCourier" have a letter too many at one
// side. A FACE without a value asks for nothing.
TEST(FontAsksForFace, TheModernReadingLooksForAWholeWordOfTheFace) {
    const struct {
        const char* tagText;
        bool courier;
    } cases[] = {
        {"FONT FACE=\"Courier New\"", true},
        {"font face=courier", true},
        {"font face='Lucida Console, COURIER, monospace'", true},
        {"font face=\"courier-new\"", true},
        {"FONT CLASS=COURIERLIKE FACE=Arial", false},
        {"font title=\"face=courier\" face=Arial", false},
        {"font face=Couriers", false},
        {"font face=\"NewCourier\"", false},
        {"font face=Cour&#105;er", true},
        {"font face", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fontAsksForFace(c.tagText, "courier", {true, PageEncoding::Utf8}), c.courier) << c.tagText;
}

} // namespace
} // namespace quillon
