// The program's tag table, gathered from its families: every translated tag once.
#include "reading/tag_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillon {
namespace {

TEST(TagTable, EveryTagIsBoundOnceAcrossTheFamilies) {
    std::vector<std::string> names;
    for (const TagFamily family : tagFamilies())
        for (const TagRow& row : family()) {
            EXPECT_NE(row.handler, nullptr) << row.name;
            names.emplace_back(row.name);
        }
    std::vector<std::string> expected = {
        "FONT",   "HTML",   "/HTML",    "P",         "/P",    "B",      "/B",     "IMG",  "DL",  "/DL", "DT",
        "/DT",    "DD",     "/DD",      "I",         "/I",    "BR",     "UL",     "/UL",  "LH",  "OL",  "/OL",
        "LI",     "/LI",    "TITLE",    "/TITLE",    "H1",    "/H1",    "H2",     "/H2",  "H3",  "/H3", "A",
        "/A",     "CENTER", "MAP",      "/MAP",      "AREA",  "TABLE",  "/TABLE", "TD",   "/TD", "TR",  "BODY",
        "PRE",    "/PRE",   "FRAMESET", "/FRAMESET", "FRAME", "APPLET", "BIG",    "/BIG", "TT",  "/TT", "SMALL",
        "/SMALL", "SPAN",   "ESPAN",    "HR",        "/FONT", "MENU",   "SCRIPT",
    };
    ASSERT_EQ(expected.size(), 62U);
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(TagTable, LookupIgnoresCaseAndFindsNothingForOtherNames) {
    for (const char* name : {"p", "Table", "/font", "espan", "h3"})
        EXPECT_NE(findTag(name), nullptr) << name;
    for (const char* name : {"", "H4", "SPANX", "/", "!--", "BLOCKQUOTE"})
        EXPECT_EQ(findTag(name), nullptr) << name;
    EXPECT_EQ(findTag("menu")->handler, findTag("UL")->handler);
}

// The modern rows: each name once, none of them in the plain table but the ones they
// take the place of.
TEST(TagTable, ModernRowsAreBoundOnceAndOnlyInTheModernReading) {
    std::vector<std::string> names;
    for (const TagFamily family : modernTagFamilies())
        for (const TagRow& row : family()) {
            EXPECT_NE(row.handler, nullptr) << row.name;
            names.emplace_back(row.name);
        }
    for (const TagAlias& alias : modernTagAliases())
        names.emplace_back(alias.name);
    std::vector<std::string> expected = {
        "H1",       "/H1",     "H2",       "/H2",    "H3",    "/H3",        "H4",          "/H4",       "H5",
        "/H5",      "H6",      "/H6",      "PRE",    "/PRE",  "BLOCKQUOTE", "/BLOCKQUOTE", "SUB",       "/SUB",
        "SUP",      "/SUP",    "S",        "/S",     "DEL",   "/DEL",       "DIV",         "/DIV",      "SECTION",
        "/SECTION", "ARTICLE", "/ARTICLE", "MAIN",   "/MAIN", "HEADER",     "/HEADER",     "FOOTER",    "/FOOTER",
        "THEAD",    "/THEAD",  "TBODY",    "/TBODY", "TFOOT", "/TFOOT",     "COLGROUP",    "/COLGROUP", "COL",
        "/COL",     "STRONG",  "/STRONG",  "EM",     "/EM",   "CITE",       "/CITE",       "DFN",       "/DFN",
        "VAR",      "/VAR",    "CODE",     "/CODE",  "KBD",   "/KBD",       "SAMP",        "/SAMP",     "INS",
        "/INS",     "SPAN",    "/SPAN",    "SCRIPT", "STYLE", "TABLE",      "TR",          "TD",        "TH",
        "/TH",      "CAPTION", "/CAPTION", "NAV",    "/NAV",  "UL",         "/UL",         "MENU",      "/MENU",
        "OL",       "/OL",     "DL",       "/DL",    "DT",    "DD",         "LI",          "LH",        "HR",
    };
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // A modern row stands in for a plain one only where the modern reading differs:
    // PRE kept as written, SPAN and SCRIPT without a warning, the table's tags for
    // header cells and cols without a trailing blank, headings that start sections,
    // the lists for nesting, definition lists without a heading pair and items only
    // in their lists, and a rule held in a list item after a nested list.
    const std::vector<std::string> replaced = {"PRE", "/PRE", "SPAN", "SCRIPT", "TABLE", "TR",  "TD",   "H1", "/H1",
                                               "H2",  "/H2",  "H3",   "/H3",    "UL",    "/UL", "MENU", "OL", "/OL",
                                               "DL",  "/DL",  "DT",   "DD",     "LI",    "LH",  "HR"};
    for (const std::string& name : names)
        if (std::find(replaced.begin(), replaced.end(), name) == replaced.end()) {
            EXPECT_EQ(findTag(name), nullptr) << name;
        }
    for (const std::string& name : replaced)
        EXPECT_NE(findModernTag(name)->handler, findTag(name)->handler) << name;
    EXPECT_NE(findModernTag("pre")->handler, findTag("PRE")->handler);
    EXPECT_NE(findModernTag("/Pre")->handler, findTag("/PRE")->handler);
    // The plain rows the modern reading keeps are found with their own handlers.
    for (const char* name : {"B", "/b", "A", "Img", "TITLE", "/TABLE"})
        EXPECT_EQ(findModernTag(name)->handler, findTag(name)->handler) << name;
    EXPECT_EQ(findModernTag("NOSUCHTAG"), nullptr);
}

TEST(TagTable, ModernAliasesAreBoundToTheHandlersOfTheirTags) {
    struct Case {
        const char* name;
        const char* actsAs;
    } cases[] = {
        {"STRONG", "B"}, {"/strong", "/B"}, {"EM", "I"},    {"/em", "/I"},    {"Cite", "I"},  {"/CITE", "/I"},
        {"DFN", "I"},    {"/DFN", "/I"},    {"var", "I"},   {"/VAR", "/I"},   {"CODE", "TT"}, {"/code", "/TT"},
        {"KBD", "TT"},   {"/KBD", "/TT"},   {"SAMP", "TT"}, {"/SAMP", "/TT"},
    };
    for (const Case& c : cases) {
        const TagRow* row = findModernTag(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->handler, findTag(c.actsAs)->handler) << c.name;
    }
    // U has no row, so neither has INS, which acts as U.
    EXPECT_EQ(findTag("U"), nullptr);
    EXPECT_EQ(findModernTag("INS"), nullptr);
    EXPECT_EQ(findModernTag("/INS"), nullptr);
}

} // namespace
} // namespace quillon
