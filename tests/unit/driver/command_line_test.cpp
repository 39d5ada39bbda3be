// The command line: names, default extensions, options, and what is refused.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillon {
namespace {

constexpr const char* kCurrent = "/home/ann";

struct Parsed {
    ParseOutcome outcome;
    CommandLine names;
    std::string console;
};

Parsed parse(const std::vector<std::string>& arguments) {
    StringConsole console;
    CommandLine names;
    const ParseOutcome outcome = parseCommandLine(arguments, names, console, kCurrent);
    return {outcome, names, console.text()};
}

std::string usage() {
    StringConsole console;
    printUsage(console);
    return console.text();
}

TEST(CommandLine, AcceptsAndCompletesTheNames) {
    struct Case {
        std::vector<std::string> arguments;
        std::string input, output, map;
    } cases[] = {
        {{"page"}, "page.htm", "page.ipf", ""},
        {{"index.html"}, "index.html", "index.ipf", ""},
        {{"pic.old.htm"}, "pic.old.htm", "pic.old.ipf", ""},
        {{"sub.d/index"}, "sub.d/index.htm", "sub.d/index.ipf", ""},
        {{"docs\\help"}, "docs/help.htm", "docs/help.ipf", ""},
        {{"/abs/site/index"}, "/abs/site/index.htm", "/abs/site/index.ipf", ""},
        {{"index.htm", "/out:result"}, "index.htm", "result.ipf", ""},
        {{"/OUT:out.d/book", "index.htm"}, "index.htm", "out.d/book.ipf", ""},
        {{"index.htm", "/Out:a:b"}, "index.htm", "a:b.ipf", ""},
        {{"/MAP:one.map", "/map:two.map", "/OUT:book.ipf"}, "", "book.ipf", "two.map"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        const std::string what = "first argument: " + c.arguments.front();
        EXPECT_EQ(parsed.outcome, ParseOutcome::Accepted) << what;
        EXPECT_EQ(parsed.names.inputName, c.input) << what;
        EXPECT_EQ(parsed.names.outputName, c.output) << what;
        EXPECT_EQ(parsed.names.mapName, c.map) << what;
        EXPECT_EQ(parsed.names.startDirectory, c.input.empty() ? "" : kCurrent) << what;
        EXPECT_EQ(parsed.console, "") << what;
    }
}

// /MODERN is a switch: the whole argument in any letter case, anywhere, even twice.
// Any other argument that begins with "/" stays a name.
TEST(CommandLine, TheModernSwitch) {
    struct Case {
        std::vector<std::string> arguments;
        ParseOutcome outcome;
        bool modern;
        std::string input, map;
    } cases[] = {
        {{"index.htm", "/MODERN"}, ParseOutcome::Accepted, true, "index.htm", ""},
        {{"/modern", "page"}, ParseOutcome::Accepted, true, "page.htm", ""},
        {{"/MoDeRn", "/MAP:m.map", "/OUT:book"}, ParseOutcome::Accepted, true, "", "m.map"},
        {{"/MODERN", "index.htm", "/modern"}, ParseOutcome::Accepted, true, "index.htm", ""},
        {{"index.htm"}, ParseOutcome::Accepted, false, "index.htm", ""},
        {{"/MODERNX"}, ParseOutcome::Accepted, false, "/MODERNX.htm", ""},
        {{"/MODERN"}, ParseOutcome::Refused, false, "", ""},           // no page and no map
        {{"/MODERN:", "a.htm"}, ParseOutcome::Refused, false, "", ""}, // two names
        {{"/MODERN", "a.htm", "b.htm"}, ParseOutcome::Refused, false, "", ""},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        const std::string what = "first argument: " + c.arguments.front();
        EXPECT_EQ(parsed.outcome, c.outcome) << what;
        if (c.outcome == ParseOutcome::Refused) {
            EXPECT_EQ(parsed.console, usage()) << what;
            continue;
        }
        EXPECT_EQ(parsed.names.modern, c.modern) << what;
        EXPECT_EQ(parsed.names.inputName, c.input) << what;
        EXPECT_EQ(parsed.names.mapName, c.map) << what;
        EXPECT_EQ(parsed.console, "") << what;
    }
}

// /SITE: names the site's directory, in any letter case and in any place; its value
// gets no extension. One site, and a directory has a name.
TEST(CommandLine, TheSiteOption) {
    struct Case {
        std::vector<std::string> arguments;
        ParseOutcome outcome;
        std::string site;
    } cases[] = {
        {{"doc/index.htm", "/SITE:."}, ParseOutcome::Accepted, "."},
        {{"/site:..\\shared", "index.htm"}, ParseOutcome::Accepted, "../shared"},
        {{"/MAP:m.map", "/Site:/abs/tree", "/OUT:book"}, ParseOutcome::Accepted, "/abs/tree"},
        {{"index.htm"}, ParseOutcome::Accepted, ""},
        {{"/SITEX"}, ParseOutcome::Accepted, ""},
        {{"index.htm", "/SITE:a", "/SITE:b"}, ParseOutcome::Refused, ""},
        {{"index.htm", "/SITE:"}, ParseOutcome::Refused, ""},
        {{"/SITE:."}, ParseOutcome::Refused, ""},                                     // no page and no map
        {{"index.htm", "/SITE:" + std::string(256, 'd')}, ParseOutcome::Refused, ""}, // too long
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        const std::string what = "first argument: " + c.arguments.front();
        EXPECT_EQ(parsed.outcome, c.outcome) << what;
        if (c.outcome == ParseOutcome::Refused) {
            EXPECT_EQ(parsed.console, usage()) << what;
            continue;
        }
        EXPECT_EQ(parsed.names.siteDirectory, c.site) << what;
        EXPECT_EQ(parsed.console, "") << what;
    }
}

// /MAKEMAP: names the topic map a run writes instead of a book, in any letter case
// and in any place; its value gets no extension. It reads a start page and writes no
// book: no map to read, no output, one map to write, and a map has a name.
TEST(CommandLine, TheMakeMapOption) {
    struct Case {
        std::vector<std::string> arguments;
        ParseOutcome outcome;
        std::string makeMap;
    } cases[] = {
        {{"index.html", "/MAKEMAP:book.map"}, ParseOutcome::Accepted, "book.map"},
        {{"/makemap:maps\\book", "index.html", "/MODERN"}, ParseOutcome::Accepted, "maps/book"},
        {{"/MAKEMAPX"}, ParseOutcome::Accepted, ""},
        {{"index.html", "/MAKEMAP:a.map", "/MAKEMAP:b.map"}, ParseOutcome::Refused, ""},
        {{"index.html", "/MAKEMAP:"}, ParseOutcome::Refused, ""},
        {{"index.html", "/MAKEMAP:a.map", "/OUT:book.ipf"}, ParseOutcome::Refused, ""},
        {{"/MAP:m.map", "/MAKEMAP:a.map", "/OUT:book.ipf"}, ParseOutcome::Refused, ""},
        {{"/MAKEMAP:a.map"}, ParseOutcome::Refused, ""},                                  // no page
        {{"index.html", "/MAKEMAP:" + std::string(256, 'm')}, ParseOutcome::Refused, ""}, // too long
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        const std::string what = "first argument: " + c.arguments.front();
        EXPECT_EQ(parsed.outcome, c.outcome) << what;
        if (c.outcome == ParseOutcome::Refused) {
            EXPECT_EQ(parsed.console, usage()) << what;
            continue;
        }
        EXPECT_EQ(parsed.names.makeMapName, c.makeMap) << what;
        // A run that writes a map has no book to name.
        EXPECT_EQ(parsed.names.outputName.empty(), !c.makeMap.empty()) << what;
        EXPECT_EQ(parsed.console, "") << what;
    }
}

TEST(CommandLine, RefusesWithTheUsageText) {
    // Absolute names of 256 characters: too long for their field, though their full
    // path would fit.
    const std::string name255 = "/" + std::string(250, 'n');
    const std::vector<std::string> cases[] = {
        {},
        {"a.htm", "b.htm"},
        {"a.htm", "/X"},
        {"a.htm", "/OUT:x.ipf", "/OUT:y.ipf"},
        {"/MAP:map.txt"},
        {"a.htm", "/MAP:map.txt", "/OUT:x.ipf"},
        {"/OUT:x.ipf"},
        {name255 + "n.htm"},
        {"a.htm", "/OUT:" + name255 + "n.ipf"},
        {"/MAP:" + name255 + "n.map", "/OUT:book.ipf"},
    };
    for (const auto& arguments : cases) {
        const Parsed parsed = parse(arguments);
        const std::string what = arguments.empty() ? "no arguments" : "first argument: " + arguments.front();
        EXPECT_EQ(parsed.outcome, ParseOutcome::Refused) << what;
        EXPECT_EQ(parsed.console, usage()) << what;
    }
    EXPECT_EQ(parse({name255 + ".htm"}).outcome, ParseOutcome::Accepted) << "255 characters fit";
}

TEST(CommandLine, RefusesANameWhoseFullPathIsTooLong) {
    // The current directory and a separator take 10 of the 260 characters.
    const std::string fits(246, 'n'), tooLong(247, 'n');
    EXPECT_EQ(parse({fits + ".htm"}).outcome, ParseOutcome::Accepted);
    struct Case {
        std::vector<std::string> arguments;
    } cases[] = {
        {{tooLong + ".htm"}},
        {{"a.htm", "/OUT:" + tooLong + ".ipf"}},
        {{"/MAP:" + tooLong + ".map", "/OUT:book.ipf"}},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        EXPECT_EQ(parsed.outcome, ParseOutcome::Refused) << c.arguments.front();
        EXPECT_EQ(parsed.console, usage());
    }
}

TEST(CommandLine, HelpAndVersion) {
    for (const char* option : {"-h", "--help"}) {
        const Parsed parsed = parse({option});
        EXPECT_EQ(parsed.outcome, ParseOutcome::HelpShown);
        EXPECT_EQ(parsed.console, usage());
    }
    const Parsed version = parse({"--version"});
    EXPECT_EQ(version.outcome, ParseOutcome::VersionShown);
    EXPECT_EQ(version.console.rfind("quillon ", 0), 0u);
    EXPECT_EQ(version.console.back(), '\n');
}

TEST(CommandLine, UsageTextLinesInOrder) {
    const std::string text = usage();
    const std::string specified = "HTML to IPF compiler for OS/2, Version 1.3.\n"
                                  "Translates HTML sources into one IPF file \n"
                                  "USAGE: quillon {<infile> | /MAP:<mapfile> } { /OUT:<outfile> }\n"
                                  "Example:\n"
                                  "\tquillon hello.htm\n"
                                  "Reads hello.htm and creates hello.ipf \n"
                                  "Example:\n"
                                  "\tquillon hello.htm /OUT:c:\\test.ipf\n"
                                  "Reads hello.htm and creates test.ipf in the root of drive c:\n\n";
    ASSERT_GT(text.size(), specified.size());
    EXPECT_EQ(text.substr(text.size() - specified.size()), specified);
    const std::string head = text.substr(0, text.size() - specified.size());
    EXPECT_EQ(std::count(head.begin(), head.end(), '\n'), 3) << "credits, contact, an empty line";
    EXPECT_EQ(head.substr(head.size() - 2), "\n\n");
}

} // namespace
} // namespace quillon
