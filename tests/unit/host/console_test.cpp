// The console's formatting: what printf prints, for the conversions the program's texts use.
#include "host/console.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace quillon {
namespace {

std::string printed(const char* format, const std::vector<ConsoleValue>& values) {
    std::string out;
    // The text is appended to what the string already holds, so it starts empty here.
    appendFormatted(out, format, values);
    return out;
}

// snprintf of one or two values, each a text or a number, as the reference.
std::string reference(const char* format, const std::vector<ConsoleValue>& values) {
    char buffer[512];
    // Passes the value on as its real type, text or number, because snprintf's variadic arguments
    // must match the conversions. Both branches have to yield the same type, here the int from
    // snprintf.
    const auto arg = [](const ConsoleValue& value, auto use) {
        return value.isNumber() ? use(value.number()) : use(value.text());
    };
    if (values.empty()) {
        // The extra 0 is ignored, as these formats have only %% and no conversion that takes a
        // value.
        std::snprintf(buffer, sizeof buffer, format, 0);
    } else if (values.size() == 1) {
        arg(values[0], [&](auto first) { return std::snprintf(buffer, sizeof buffer, format, first); });
    } else {
        arg(values[0], [&](auto first) {
            // Nested so that the two types are chosen independently, which covers the four
            // pairings of text and number.
            return arg(values[1],
                       [&](auto second) { return std::snprintf(buffer, sizeof buffer, format, first, second); });
        });
    }
    return buffer;
}

TEST(Console, FormatsAsPrintfDoes) {
    // Longer than the 60 characters its format allows, so the precision has to cut it.
    const std::string longName(90, 'n');
    struct Case {
        const char* format;
        std::vector<ConsoleValue> values;
    } cases[] = {
        {"plain text\n", {}},
        {"100%% sure, %%s stays", {}},
        {"%s expanded to:%s\n", {"a.htm", "/site/a.htm"}},
        {"%s (%d) ", {"PAGE.HTM", 12}},
        {"[%d] [%d]", {-7, INT_MIN}},
        {"[%d]", {INT_MAX}},
        {"ERROR: Name too long, ignored [%.60s]\n", {longName.c_str()}},
        {"[%.60s]", {"short"}},
        {"[%-6d|%6s]", {42, "ab"}},
        {"[%05d|%.3d]", {-42, 7}},
        {"%s", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printed(c.format, c.values), reference(c.format, c.values)) << c.format;
}

TEST(Console, AConversionWithoutAValueStaysAsItStands) {
    // Expected texts are written out here: printf with a missing value, or with a lone % at the
    // end, is undefined and cannot serve as the reference.
    EXPECT_EQ(printed("%s (%d) x", {"P"}), "P (%d) x");
    EXPECT_EQ(printed("ends in %", {}), "ends in %");
}

TEST(Console, StringConsoleTakesWhatIsFormatted) {
    StringConsole console;
    // Mixes a text and a number in one array; the formatted text and the plain print below end up
    // in the same string, in call order.
    const ConsoleValue values[] = {"a", 3};
    console.printFormatted("%s (%d)\n", values);
    console.print("done\n");
    EXPECT_EQ(console.text(), "a (3)\ndone\n");
}

} // namespace
} // namespace quillon
