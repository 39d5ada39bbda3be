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

} // namespace
} // namespace quillon
