// The scanner: reserved characters, entities, wrapping, line ends and the end of the
// input, each run through scanDocument over a page held in memory.
#include "reading/scanner.h"

#include "host/console.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "tables/table_builder.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

struct Scanned {
    std::string ipf;
    std::string console;
    std::int32_t lines;
    std::string linkText;
};

// Scans `input` as PAGE.HTM; see scan() below.
Scanned scanInput(std::unique_ptr<TextReader> input, bool linkOpen, bool keptAsWritten = false);

// Scans `page` as PAGE.HTM. With `linkOpen` a link is open, so every piece of text is
// also captured into its entry (and the scanner takes it character by character).
// With `keptAsWritten` the text is inside a modern PRE.
Scanned scan(std::string page, bool linkOpen = false, bool keptAsWritten = false) {
    return scanInput(TextReader::fromBytes(std::move(page)), linkOpen, keptAsWritten);
}

Scanned scanInput(std::unique_ptr<TextReader> input, bool linkOpen, bool keptAsWritten) {
    FileSystem files("/");
    StringConsole console;
    StringSink ipf;
    ConversionState state(files, console);
    state.output = &ipf;
    state.setCurrentPage(PageName(state.host, "PAGE.HTM"));
    state.currentInput = std::move(input);
    ReferenceEntry target("", "B.HTM", "PAGE.HTM");
    if (linkOpen) {
        state.linkOpen = true;
        state.currentLinkEntry = &target;
    }
    if (keptAsWritten) state.preformattedDepth = 1;
    scanDocument(state);
    EXPECT_EQ(state.lastLeadChar, 0) << "the end of the input clears the writer's memory";
    return {ipf.text(), console.text(), state.lineNumber, target.linkText()};
}

std::string tooLong(int line, const std::string& name) {
    return "PAGE.HTM (" + std::to_string(line) + ") ERROR: Token too long and could not be stranslated [" + name +
           "]\n";
}

struct Case {
    std::string page;
    std::string ipf;
    std::string console = "";
};

// Each case gives the same IPF whether text is taken in runs or character by character.
void expectScans(const Case& c) {
    const Scanned plain = scan(c.page);
    EXPECT_EQ(plain.ipf, c.ipf) << "page: " << c.page;
    EXPECT_EQ(plain.console, c.console) << "page: " << c.page;
    const Scanned inLink = scan(c.page, true);
    EXPECT_EQ(inLink.ipf, c.ipf) << "in a link, page: " << c.page;
    EXPECT_EQ(inLink.linkText, c.ipf) << "in a link, page: " << c.page;
}

TEST(Scanner, ReservedCharactersBecomeTheirSymbols) {
    const Case cases[] = {
        {"a[1]", "a&lbrk.1&rbrk."},
        {"(x){y}", "&lpar.x&rpar.&lbrc.y&rbrc."},
        {";=:,", "&semi.&eq.&colon.&comma."},
        {"\\@\"", "&bsl.&atsign.&odq."},
        {".*$#", "&per.&asterisk.&dollar.&numsign."},
        {"\xa8\x87\x80", "&odq.&cc.&Cc."},
        {"'!%^_`|~-+/?>", "'!%^_`|~-+/?>"},
        {"\xff\x1a\x7f", "\xff\x1a\x7f"},
    };
    for (const Case& c : cases)
        expectScans(c);
}

TEST(Scanner, EntitiesAndTheirPrefixRule) {
    const Case cases[] = {
        {"AT&amp;T", "AT&amp.T"},
        {"x&LT;y", "x<y"},
        {"fish & chips", "fish &amp. chips"},
        {"&#047;", "/"},
        {"&#139&lt;", "<<"},
        {"&abcdefghijk;", "&amp.abcdefghijk&semi.", tooLong(0, "abcdefghij")},
        {"a&#12345678;b", "ab"},
        {"a&#123456789;b", "a&semi.b"},
        {"&gt;&GT;&quot;&Quot;", "&gt.&gt.&odq.&odq."},
        {"a&nbsp b", "a  b"},
        {"&ampx", "&amp.x"},
        {"&ltfoo;", "<foo&semi."},
        {"&#155;&#139;", "><"},
        {"&#047&#047;x", "//x"},
        // The character that ends a numeric reference is page text, through the symbols.
        {"&#047:", "/&colon."},
        {"&#.", "&per."},
        {"&#155<x>", "><x>"},
        {"&amp ;", "&amp. &semi."},
        {"line\n&abcdefghij", "line\n&amp.abcdefghij", tooLong(1, "abcdefghij")},
        // An ampersand that begins no known reference keeps its text, and what ends its
        // name is read as page text.
        {"&ab\ncdefghijk", "&amp.ab\ncdefghijk"},
        {"&db);", "&amp.db&rpar.&semi.", "PAGE.HTM (0) warning: unknown entity [&db);]\n"},
        {"a && b", "a &amp.&amp. b"},
        {"&:euserdoc.", "&amp.&colon.euserdoc&per.", tooLong(0, ":euserdoc.")},
        {"&\xe9t\xe9", "&amp.\xe9t\xe9"},
    };
    for (const Case& c : cases)
        expectScans(c);
}

// A numeric reference to a control character writes nothing (a raw Ctrl-Z, form feed
// or escape would reach the compiler), but for tab and line feed; the character that
// ends it is page text as ever. The bytes 0x80 to 0x9F are read as windows-1252, so
// their references never give a raw control byte either.
TEST(Scanner, NumericReferencesToControlCharactersWriteNothing) {
    const Case cases[] = {
        {"[&#26;]", "&lbrk.&rbrk."},
        {"a&#13;&#12;&#27;&#127;b", "ab"},
        {"&#1;&#31;&#x1A;&#X7f;&#x0D;", ""},
        {"&#26x", "x"},
        {"&#27.im", "&per.im"},
        {"a&#9;b&#10;c&#x9;d", "a\tb\nc\td"},
        {"&#32;&#x20;", "  "},
        {"&#129;&#128;", "?EUR"},
    };
    for (const Case& c : cases)
        expectScans(c);
}

TEST(Scanner, EntitiesCutOffByTheEndOfTheInput) {
    const Case cases[] = {
        {"c &", "c &amp."}, {"a &am", "a &amp.am"}, {"b &#047", "b /"}, {"&lt", "<"}, {"&#", ""},
    };
    for (const Case& c : cases)
        expectScans(c);
}

TEST(Scanner, TabsLineEndsAndTheEndOfTheScan) {
    const Case cases[] = {
        {"a\tb", "a        b"},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\n\n\nb", "a\nb"},
        {"\n\nb", "\nb"},
        {"a\xa0"
         "b",
         "a b"},
        {std::string("before\0after", 12), "before"},
        {std::string("x<t \0>y", 7), "xy"},
        {"x<unknown never closed", "x"},
        {"a<!-- > -->b", "ab"},
        {"end\x1a", "end"},
    };
    for (const Case& c : cases)
        expectScans(c);
}

TEST(Scanner, WrapsAfterTheFirstSpacePastColumnEighty) {
    const std::string x79(79, 'x'), x80(80, 'x');
    const Case cases[] = {
        {x80 + " y", x80 + " \ny"},
        {x79 + " y z", x79 + " y \nz"},
        {std::string(100, 'x') + "\n", std::string(100, 'x') + "\n"},
        {"\n" + x79 + " y", "\n" + x79 + " \ny"},
        {x80 + "\ty", x80 + "        y"},
        {std::string(10, '\t') + std::string(69, 'x') + " y z", std::string(80, ' ') + std::string(69, 'x') + " y \nz"},
        {x80 + "\xa0y", x80 + " \ny"},
        {std::string(40, '[') + x79 + " y z",
         [] {
             std::string symbols;
             for (int i = 0; i < 40; ++i)
                 symbols += "&lbrk.";
             return symbols;
         }() +
             x79 + " y \nz"},
        {x80 + " \nnext", x80 + " \nnext"},
        {x80 + "&nbsp;y", x80 + " y"},
        {std::string(81, 'x') + "&amp; y", std::string(81, 'x') + "&amp. \ny"},
    };
    for (const Case& c : cases)
        expectScans(c);
}

// Inside a modern PRE no line is wrapped, whichever way the text is taken, and line
// ends are all kept.
TEST(Scanner, TextKeptAsWrittenIsNeverWrapped) {
    const std::string x80(80, 'x');
    const std::string utf8 = "\xef\xbb\xbf"; // a byte order mark: the page is decoded
    const Case cases[] = {
        {x80 + " y z", x80 + " y z"},
        {x80 + "\xa0y", x80 + " y"},
        {utf8 + x80 + "\xc2\xa0y", x80 + " y"}, // a decoded no-break space is a blank
        {x80 + " " + x80 + " " + x80 + "\n" + x80 + " y", x80 + " " + x80 + " " + x80 + "\n" + x80 + " y"},
        {"a\n\n\nb\n\n", "a\n\n\nb\n\n"},
    };
    for (const Case& c : cases) {
        for (const bool linkOpen : {false, true}) {
            const Scanned scanned = scan(c.page, linkOpen, true);
            EXPECT_EQ(scanned.ipf, c.ipf) << "in a link: " << linkOpen << ", page: " << c.page;
        }
    }
    // The same decoded page wraps after its no-break space outside a PRE.
    EXPECT_EQ(scan(utf8 + x80 + "\xc2\xa0y").ipf, x80 + " \ny");
}

TEST(Scanner, AFileReadInBlocksGivesWhatCharacterByCharacterReadingGives) {
    // Words, symbols, entities, tabs, no-break spaces and CR/LF line ends of varied
    // lengths, so that runs of text and wraps fall across the reader's block ends.
    const char* pieces[] = {"word ",  "a[b] ", "x&amp;y ", "\t", "\xa0", "\r\n", "long-word-without-space",
                            "&#155;", "<x>",   "&lt",      ";",  "\r",   "\x1a", "   "};
    std::string page;
    unsigned next = 7;
    while (page.size() < 3 * TextReader::kBlockSize) {
        next = next * 1103515245u + 12345u;
        page += pieces[(next >> 16) % std::size(pieces)];
    }
    page += "\x1a";
    testing::TempDir dir;
    const Scanned fromFile = scanInput(TextReader::open(dir.write("page.htm", page)), false);
    const Scanned byCharacter = scan(page, true);
    EXPECT_EQ(fromFile.ipf, byCharacter.ipf);
    EXPECT_EQ(fromFile.lines, byCharacter.lines);
    EXPECT_GT(fromFile.lines, 1000);
}

// Text taken in long runs (line ends, tabs, control bytes and wraps within them)
// gives what reading it a character at a time gives: in a page read as it is and in
// a decoded one, wrapped and kept as written, from a file read in blocks.
TEST(Scanner, LongRunsGiveWhatCharacterByCharacterReadingGives) {
    const char* pieces[] = {"word ",    "Words and 123 ",
                            "a[b].",    "\t",
                            "\xa0",     "\n",
                            "\n\n\n",   "\r\n",
                            "\x7f",     "\x01\x1b",
                            "   ",      "&amp;",
                            "<x>",      "\xe9",
                            "\xc3\xa9", "\x1a",
                            "x\x1ay",   "it's-a-very-long-word-that-goes-on-and-on-past-the-wrap-column-of-the-page "};
    for (const char* start : {"", "\xef\xbb\xbf"}) {
        std::string page = start;
        unsigned next = 11;
        while (page.size() < 2 * TextReader::kBlockSize + 100) {
            next = next * 1103515245u + 12345u;
            page += pieces[(next >> 16) % std::size(pieces)];
        }
        for (const bool keptAsWritten : {false, true}) {
            testing::TempDir dir;
            const Scanned inRuns = scanInput(TextReader::open(dir.write("page.htm", page)), false, keptAsWritten);
            const Scanned byCharacter = scan(page, true, keptAsWritten);
            EXPECT_EQ(inRuns.ipf, byCharacter.ipf)
                << "decoded: " << !std::string(start).empty() << ", kept as written: " << keptAsWritten;
            EXPECT_EQ(inRuns.console, byCharacter.console);
            EXPECT_EQ(inRuns.lines, byCharacter.lines);
            EXPECT_GT(inRuns.lines, 1000);
        }
    }
}

TEST(Scanner, CountsEveryLineEndWhereverItIsRead) {
    const Scanned scanned = scan("a\n<x\ny>\n&ab\nc;\n<!-- \n -->");
    EXPECT_EQ(scanned.lines, 6);
}

TEST(Scanner, SuppressedTitleTextWritesNothingUntilTheNextTag) {
    FileSystem files("/");
    StringConsole console;
    StringSink ipf;
    ConversionState state(files, console);
    state.output = &ipf;
    state.setCurrentPage(PageName(state.host, "PAGE.HTM"));
    state.currentInput = TextReader::fromBytes("a:b &amp; x&#155;\t&abcdefghijk;<x>shown: yes");
    state.titleTextSuppressed = true;
    scanDocument(state);
    EXPECT_EQ(ipf.text(), "shown&colon. yes");
    EXPECT_EQ(console.text(), tooLong(0, "abcdefghij")) << "the message is printed all the same";
}

TEST(Scanner, ALineBreakFollowsALinkClosedAtALineEnd) {
    struct LinkCase {
        std::string page;
        bool tableSet;
        std::string ipf;
    } cases[] = {
        {"\nx", false, "\n\n.br\nx"},    {"x\ny", false, "x\ny"}, {"[\nx", false, "&lbrk.\n\n.br\nx"},
        {"<x>\ny", false, "\n\n.br\ny"}, {"\nx", true, "\nx"},
    };
    for (const LinkCase& c : cases) {
        FileSystem files("/");
        StringConsole console;
        StringSink ipf;
        ConversionState state(files, console);
        state.output = &ipf;
        state.currentInput = TextReader::fromBytes(c.page);
        state.linkJustClosed = true;
        if (c.tableSet) state.currentTable = std::make_unique<TableBuilder>();
        scanDocument(state);
        EXPECT_EQ(ipf.text(), c.ipf) << "page: " << c.page;
        EXPECT_FALSE(state.linkJustClosed);
    }
}

} // namespace
} // namespace quillon
