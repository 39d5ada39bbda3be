// The end of a stretch of plain page text, and of a tag's text: the vector path and
// the byte-by-byte path give the same positions on the same inputs, and those are the
// right ones.
#include "characters/plain_stretch.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

// As a limit this lies past every position, so no blank ends the stretch.
constexpr std::size_t kNoWrap = std::string_view::npos;

struct StretchCase {
    const char* what;
    std::string bytes;
    // Positions here are indexes into `bytes`, not distances from `from`: a stretch that ends at
    // once has its end equal to `from`.
    std::size_t from;
    // A blank at this index or later ends the stretch, an earlier one is plain. In "words and more
    // words" the blanks stand at 5, 9 and 14: a limit of 9 ends the stretch at 9, a limit of 10
    // lets that blank pass and ends it at 14.
    std::size_t blanksBefore;
    std::size_t passThroughEnd; // reading the page as it is
    // Differs from the end above only where a byte over 0x7F comes first: in "caf\xe9 au lait,"
    // decoding stops at 3, while the other reading goes on to the comma at 12.
    std::size_t decodedEnd;     // decoding it
};

// Most inputs are longer than sixteen bytes, so that the deciding byte also falls outside the
// first block. With forty x's, a blank at 40 and a limit of 45, that blank is passed and the next
// one, at 51, ends the stretch.
const StretchCase kStretchCases[] = {
    {"letters, digits and blanks, all plain", "The 3 quick foxes jumped over 12 lazy dogs again", 0, kNoWrap, 48, 48},
    {"ends at a tag", "some words before a <tag> and after it", 0, kNoWrap, 20, 20},
    {"ends at an entity after sixteen bytes", "sixteen bytes and then &amp;", 3, kNoWrap, 23, 23},
    {"a reserved character ends it", "abcdefghijklmnopqrstuvwxyz.ABCDEF", 0, kNoWrap, 26, 26},
    {"ordinary punctuation does not", "it's a well-known e-mail/web page? yes! 100% ~ ^_^ | > +", 0, kNoWrap, 56, 56},
    {"a blank at or past the limit ends it", "words and more words and more words", 0, 9, 9, 9},
    {"a blank before the limit does not", "words and more words and more words", 0, 10, 14, 14},
    {"no blank is plain with the limit behind", "   leading blanks", 2, 1, 2, 2},
    {"the limit inside a later block of sixteen", std::string(40, 'x') + " " + std::string(10, 'y') + " z", 0, 45, 51,
     51},
    {"line ends, tabs and carriage returns end it", "line one\nline two", 0, kNoWrap, 8, 8},
    {"a tab", "0123456789abcdefghij\tk", 0, kNoWrap, 20, 20},
    {"a carriage return", "0123456789abcdefghij\r\nk", 5, kNoWrap, 20, 20},
    {"a control byte and DEL", "0123456789abcdefghijklm\x7fn", 0, kNoWrap, 23, 23},
    {"NUL and Ctrl-Z", std::string("0123456789abcdefghij\0k", 22), 0, kNoWrap, 20, 20},
    {"a byte above 0x7F is plain only in a page read as it is", "caf\xe9 au lait, et cetera, etc", 0, kNoWrap, 12, 3},
    {"the no-break space is not plain", "abcdefghijklmnopq\xa0r", 0, kNoWrap, 17, 17},
    {"the reserved bytes above 0x7F", "abcdefghijklmnopqr\x87s", 0, kNoWrap, 18, 18},
    {"the end of the bytes", "abcdefghijklmnopqrstuvwxyz0123456789", 30, kNoWrap, 36, 36},
    {"an empty stretch at the end", "abc", 3, kNoWrap, 3, 3},
};

// Each path is held to the written positions and not just to the other path, so a mistake common
// to both still fails.
TEST(PlainStretch, BothPathsFindTheEndOfPlainText) {
    for (const StretchCase& c : kStretchCases) {
        EXPECT_EQ(plainStretchEndByteByByte(kPassThroughByteClasses, c.bytes, c.from, c.blanksBefore), c.passThroughEnd)
            << c.what;
        EXPECT_EQ(plainStretchEndByteByByte(kDecodedByteClasses, c.bytes, c.from, c.blanksBefore), c.decodedEnd)
            << c.what;
        // The message tells whether vectors were in use, because without them this comparison says
        // nothing about the vector path.
        EXPECT_EQ(plainStretchEnd(kPassThroughByteClasses, c.bytes, c.from, c.blanksBefore), c.passThroughEnd)
            << c.what << " (vectors: " << plainStretchUsesVectors() << ")";
        EXPECT_EQ(plainStretchEnd(kDecodedByteClasses, c.bytes, c.from, c.blanksBefore), c.decodedEnd)
            << c.what << " (vectors: " << plainStretchUsesVectors() << ")";
    }
}

// Every byte value at every position of a block of sixteen and past it, with the
// limit of blanks anywhere around it: both paths stop at the same place.
TEST(PlainStretch, BothPathsAgreeOnEveryByteAtEveryPosition) {
    // The comma at 31 ends any stretch that reaches it. A byte tried at 32 or later is therefore
    // met only by the stretch that starts at `at` itself, which is why `at` is among the starting
    // points. The text must stay longer than 40 bytes, the range of `at`.
    const std::string text = "Plain words 0123 and MORE words, of every kind";
    // The counter is an int because a byte-sized one would wrap before 0x100 and the loop would
    // never end.
    for (int value = 0; value < 0x100; ++value) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string bytes = text;
            bytes[at] = static_cast<char>(value);
            for (const std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{7}, at}) {
                // The limits `at` and `at + 1` differ when the tried byte is a blank: the first
                // ends the stretch on it, the second lets it pass. 17 lies just behind the blank
                // at 16, the first byte after a block of sixteen that starts at 0.
                for (const std::size_t limit : {std::size_t{0}, at, at + 1, std::size_t{17}, kNoWrap}) {
                    for (const ByteClassTable* classes : {&kPassThroughByteClasses, &kDecodedByteClasses}) {
                        const std::size_t expected = plainStretchEndByteByByte(*classes, bytes, from, limit);
                        // ASSERT leaves the test at the first disagreement, which would otherwise
                        // be repeated over thousands of combinations.
                        ASSERT_EQ(plainStretchEnd(*classes, bytes, from, limit), expected)
                            << "byte " << value << " at " << at << " from " << from << " limit " << limit;
                    }
                }
            }
        }
    }
}

struct TagStretchCase {
    const char* what;
    std::string bytes;
    // Whether 0xA0 ends the text. The same bytes are tried both ways below: with true the end is
    // the 0xA0 at 22, with false it is the ">" at 28.
    bool noBreakSpaceStops;
    // Index of the byte that stops the scan, or the size of `bytes` when nothing stops it.
    std::size_t end;
    // Line feeds passed between the start and `end`; one behind the stopping byte must not be
    // counted, even if it lies in the same block.
    std::size_t lineEnds;
};

const TagStretchCase kTagStretchCases[] = {
    {"up to the tag's end", "A HREF=\"x.htm\" CLASS=\"reference internal\">text", true, 41, 0},
    {"line ends before the end are counted", "A\nHREF=x.htm\nTITLE=\"a long title here\"\n>", true, 39, 3},
    {"line ends after it are not", "TD>\n\n\n", true, 2, 0},
    {"a carriage return stops", "IMG SRC=\"picture.png\"\r\nALT=x>", true, 21, 0},
    {"a Ctrl-Z stops",
     "IMG SRC=\"picture.png\" \x1a"
     " ALT=x>",
     true, 22, 0},
    {"a no-break space stops in a page read as it is",
     "A TITLE=\"one two three\xa0"
     "four\">",
     true, 22, 0},
    {"and not in a decoded one",
     "A TITLE=\"one two three\xa0"
     "four\">",
     false, 28, 0},
    {"no end in the bytes", "A HREF=\"a-very-long-reference-name.html#\nsection\"", true, 49, 1},
};

TEST(TagStretch, BothPathsFindTheEndOfATagsText) {
    for (const TagStretchCase& c : kTagStretchCases) {
        // Each path has a counter of its own, starting at 0 for every case, so that neither count
        // can make up for the other.
        std::size_t lines = 0, vectorLines = 0;
        EXPECT_EQ(tagStretchEndByteByByte(c.bytes, 0, c.noBreakSpaceStops, lines), c.end) << c.what;
        EXPECT_EQ(lines, c.lineEnds) << c.what;
        EXPECT_EQ(tagStretchEnd(c.bytes, 0, c.noBreakSpaceStops, vectorLines), c.end) << c.what;
        EXPECT_EQ(vectorLines, c.lineEnds) << c.what;
    }
}

TEST(TagStretch, BothPathsAgreeOnEveryByteAtEveryPosition) {
    // Without a ">" of its own the text runs to its end unless the tried byte stops it. Its one
    // line feed stands at 25: from 0, a ">" tried at 20 gives a count of 0, and one at 30 a count
    // of 1.
    std::string text = "A HREF=\"x.htm\" CLASS=\"one\ntwo three\" TITLE=\"a title\" ID=\"x\"";
    for (int value = 0; value < 0x100; ++value) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string bytes = text;
            bytes[at] = static_cast<char>(value);
            for (const std::size_t from : {std::size_t{0}, std::size_t{3}, at}) {
                for (const bool noBreakSpaceStops : {false, true}) {
                    std::size_t lines = 0, vectorLines = 0;
                    const std::size_t expected = tagStretchEndByteByByte(bytes, from, noBreakSpaceStops, lines);
                    ASSERT_EQ(tagStretchEnd(bytes, from, noBreakSpaceStops, vectorLines), expected)
                        << "byte " << value << " at " << at << " from " << from;
                    // The counts are compared as well as the ends, since a path can find the right
                    // end and still count a line feed behind it.
                    ASSERT_EQ(vectorLines, lines) << "byte " << value << " at " << at << " from " << from;
                }
            }
        }
    }
}

TEST(ByteClasses, ComeFromTheSymbolTableAndTheScannersOwnBytes) {
    for (const IpfSymbol& row : kIpfSymbolTable) {
        EXPECT_EQ(kPassThroughByteClasses[row.character], ByteClass::Reserved) << int{row.character};
        // In a decoded page a byte from 0x80 up is not a character by itself, so it stops the scan
        // even when the symbol table has a row for it.
        EXPECT_EQ(kDecodedByteClasses[row.character], row.character < 0x80 ? ByteClass::Reserved : ByteClass::Stop)
            << int{row.character};
    }
    // These expectations and the loop above can hold together only while the symbol table has no
    // row for any byte listed here: a row for "&" would demand Reserved where Stop is expected.
    for (const ByteClassTable* classes : {&kPassThroughByteClasses, &kDecodedByteClasses}) {
        EXPECT_EQ((*classes)['<'], ByteClass::Stop);
        EXPECT_EQ((*classes)['&'], ByteClass::Stop);
        // NUL and 0x1A are set apart from the other control bytes, such as 0x1B and 0x7F below,
        // which have the class Control.
        EXPECT_EQ((*classes)[0], ByteClass::Stop);
        EXPECT_EQ((*classes)[0x1A], ByteClass::Stop);
        EXPECT_EQ((*classes)['\n'], ByteClass::LineEnd);
        EXPECT_EQ((*classes)['\t'], ByteClass::Tab);
        EXPECT_EQ((*classes)['\r'], ByteClass::CarriageReturn);
        EXPECT_EQ((*classes)[0x7F], ByteClass::Control);
        EXPECT_EQ((*classes)[0x1B], ByteClass::Control);
        EXPECT_EQ((*classes)[' '], ByteClass::Blank);
        EXPECT_EQ((*classes)['a'], ByteClass::Ordinary);
    }
    // Here the two tables part: read as it is, 0xA0 has a class of its own and 0xE9 is ordinary
    // text; for decoding both are Stop.
    EXPECT_EQ(kPassThroughByteClasses[0xA0], ByteClass::NoBreakSpace);
    EXPECT_EQ(kPassThroughByteClasses[0xE9], ByteClass::Ordinary);
    EXPECT_EQ(kDecodedByteClasses[0xA0], ByteClass::Stop);
    EXPECT_EQ(kDecodedByteClasses[0xE9], ByteClass::Stop);
}

} // namespace
} // namespace quillon
