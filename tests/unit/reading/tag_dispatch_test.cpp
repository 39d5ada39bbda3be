// The tag dispatcher: tag names, the tag text handed over, comments, the buffer limit.
#include "reading/tag_dispatch.h"

#include "conversion/ipf_writer.h"
#include "host/console.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "reading/scanner.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quillon {
namespace {

// Writes which row was called and the tag text it got, as markup so nothing is dropped.
template <char Row> int recordTag(ConversionState& state, std::string& tagText) {
    writeIpf(state, std::string(1, Row) + "[" + tagText + "]", true);
    return 0;
}

constexpr std::array<TagRow, 4> kTestTable{{
    {"BR", recordTag<'b'>},
    {"/A", recordTag<'a'>},
    {"HR", recordTag<'h'>},
    {"X", recordTag<'x'>},
}};

class TagDispatchTest : public ::testing::Test {
  protected:
    TagDispatchTest() { state.output = &ipf; }

    // Dispatches the tag that follows a "<" at the start of `input`; returns what
    // the handlers wrote.
    std::string dispatch(std::string input) {
        ipf.clear();
        state.lineNumber = 0;
        state.currentInput = TextReader::fromBytes(std::move(input));
        dispatchTag(state, kTestTable);
        return ipf.text();
    }

    // The input that is left after the tag.
    std::string rest() {
        std::string text;
        for (int c = readChar(state); c != kEndOfInput; c = readChar(state))
            text += static_cast<char>(c);
        return text;
    }

    StringSink ipf;
    StringConsole console;
    FileSystem files{"/"};
    ConversionState state{files, console};
};

TEST(TagNameOf, EndsAtBlankTabLineEndOrSlash) {
    struct Case {
        std::string tagText;
        std::string name;
    } cases[] = {
        {"BR", "BR"},
        {"A HREF=x.htm", "A"},
        {"BR/", "BR"},
        {"br /", "br"},
        {"BR\tCLEAR=ALL", "BR"},
        {"BR\nCLEAR=ALL", "BR"},
        {"/A", "/A"},
        {"/A/", "/A"},
        {"/", "/"},
        {"", ""},
        {"!DOCTYPE html", "!DOCTYPE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tagNameOf(c.tagText), c.name) << "tag text: " << c.tagText;
}

TEST_F(TagDispatchTest, FindsTheRowIgnoringCaseAndHandsOverTheWholeText) {
    struct Case {
        std::string input;
        std::string written;
        int lines;
    } cases[] = {
        {"BR>", "b[BR]", 0},
        {"br>", "b[br]", 0},
        {"BR/>", "b[BR/]", 0},
        {"br />", "b[br /]", 0},
        {"BR\tCLEAR=ALL>", "b[BR\tCLEAR=ALL]", 0},
        {"BR\nCLEAR=ALL>", "b[BR CLEAR=ALL]", 1},
        {"BR\nCLEAR=ALL\nID=x>", "b[BR CLEAR=ALL\nID=x]", 2},
        {"/a>", "a[/a]", 0},
        {"HR size=\"2\" x='>'>", "h[HR size=\"2\" x=']", 0},
        {"X a<b>", "x[X a<b]", 0},
        {"BRX>", "", 0},
        {"B>", "", 0},
        {">", "", 0},
        {"/ A>", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dispatch(c.input), c.written) << "input: " << c.input;
        EXPECT_EQ(state.lineNumber, c.lines) << "input: " << c.input;
    }
}

TEST_F(TagDispatchTest, ReadsToTheEndOfTheTagAndNoFurther) {
    EXPECT_EQ(dispatch("HR x='a>b'>c"), "h[HR x='a]");
    EXPECT_EQ(rest(), "b'>c");
    EXPECT_EQ(dispatch("BR"), "") << "a tag cut off by the end of the input is dropped";
    EXPECT_EQ(rest(), "");
}

TEST_F(TagDispatchTest, ALongTagIsHandedOverCutToTheBuffer) {
    const std::string fits = "X " + std::string(kTagBufferSize - 3, 'y');
    ASSERT_EQ(fits.size(), 1251u);
    EXPECT_EQ(dispatch(fits + ">after"), "x[" + fits + "]");
    EXPECT_EQ(rest(), "after");

    const std::string longer = fits + "zzz\nmore";
    EXPECT_EQ(dispatch(longer + ">after"), "x[" + fits + "]");
    EXPECT_EQ(state.lineNumber, 1) << "line ends past the cut are still counted";
    EXPECT_EQ(rest(), "after");

    const std::string huge = "X " + std::string(100000, 'y');
    EXPECT_EQ(dispatch(huge + ">after"), "x[" + huge.substr(0, 1251) + "]");
    EXPECT_EQ(rest(), "after");
}

// A tag's text is taken from the input buffer in runs, as reading it a byte at a time
// takes it: carriage returns dropped, a no-break space read as a blank, a Ctrl-Z that
// is not the last byte kept, a tag that goes on past the end of a block of a file.
TEST_F(TagDispatchTest, ATagTakenInRunsIsTheTagReadByteByByte) {
    struct Case {
        std::string input;
        std::string written;
        int lines;
    } cases[] = {
        {"BR\r\nCLEAR=ALL\r>", "b[BR CLEAR=ALL]", 1},
        {"X a\xa0"
         "b>",
         "x[X a b]", 0},
        {"X a\x1a"
         "b>",
         "x[X a\x1a"
         "b]",
         0},
        {"X\n\n\n>", "x[X \n\n]", 3},
        {"HR\r>", "h[HR]", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dispatch(c.input), c.written) << "input: " << c.input;
        EXPECT_EQ(state.lineNumber, c.lines) << "input: " << c.input;
    }

    testing::TempDir dir;
    const std::string tag = "X " + std::string(TextReader::kBlockSize, 'y') + "\r\nz";
    state.lineNumber = 0;
    state.currentInput = TextReader::open(dir.write("page.htm", tag + ">after"));
    ipf.clear();
    dispatchTag(state, kTestTable);
    EXPECT_EQ(ipf.text(), "x[" + tag.substr(0, kTagBufferSize - 1) + "]");
    EXPECT_EQ(state.lineNumber, 1);
    EXPECT_EQ(rest(), "after");
}

TEST_F(TagDispatchTest, ACommentRunsToItsClosingMarkWhateverItHolds) {
    struct Case {
        std::string input;
        std::string rest;
        int lines;
    } cases[] = {
        {"!-- a > b -->after", "after", 0}, {"!-- one\ntwo > three\n-->after", "after", 2},
        {"!---->after", "after", 0},        {"!-- -- > - -> -->after", "after", 0},
        {"!-- BR -->after", "after", 0},    {"!-- never closed\nBR>", "", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dispatch(c.input), "") << "input: " << c.input;
        EXPECT_EQ(rest(), c.rest) << "input: " << c.input;
        EXPECT_EQ(state.lineNumber, c.lines) << "input: " << c.input;
    }
}

TEST_F(TagDispatchTest, EveryTagEndsSuppressedTitleText) {
    for (const std::string input : {"BR>", "UNKNOWN>", "!-- c -->", "BR"}) {
        state.titleTextSuppressed = true;
        dispatch(input);
        EXPECT_FALSE(state.titleTextSuppressed) << "input: " << input;
    }
}

} // namespace
} // namespace quillon
