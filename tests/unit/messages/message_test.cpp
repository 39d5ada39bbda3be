// Messages: the conversions of a text checked against its values, and the text as
// printed.
#include "messages/message_catalogue.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// The template arguments are the types of the values, and they must match the conversions one for
// one: a missing value, a surplus one or a swapped pair all fail. "%%" takes no value, so "100%%
// sure" passes with an empty list. "%x" is refused for an int although printf would print it.
TEST(Message, ConversionsMustTakeTheValuesInOrder) {
    struct Case {
        const char* format;
        // Every instantiation of formatTakes has this one signature, which lets a single table
        // hold cases with different value lists.
        bool (*takes)(const char*);
        bool expected;
    } cases[] = {
        {"plain", formatTakes<>, true},
        {"100%% sure", formatTakes<>, true},
        {"%s", formatTakes<>, false},
        {"%s (%d) x", formatTakes<const char*, int>, true},
        {"%d (%s) x", formatTakes<const char*, int>, false},
        {"%s (%d)", formatTakes<const char*, int, int>, false},
        {"[%.60s]", formatTakes<const char*>, true},
        {"%3d%%", formatTakes<int>, true},
        {"%x", formatTakes<int>, false},
        {"%s", formatTakes<int>, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.takes(c.format), c.expected) << c.format;
}

// Every entry's kind is checked against its text when the catalogue is compiled.
TEST(Message, AKindFitsATextByWhatTheTextCallsItself) {
    // Progress refuses a text that calls itself a warning or error, in any letter case and even
    // without a colon after "Error", yet "Warnings: none" passes. RunError needs such a word,
    // while Followup fits with or without one.
    struct Case {
        MessageKind kind;
        const char* text;
        bool fits;
    } cases[] = {
        {MessageKind::Progress, "%s\n", true},
        {MessageKind::Progress, "Warnings: none\n", true},
        {MessageKind::Progress, "%s (%d) warning: x\n", false},
        {MessageKind::Progress, "Warning: Open retry with [%s]\n", false},
        {MessageKind::Progress, "Error unkown linking type found\n", false},
        {MessageKind::Progress, "INTERNAL ERROR: x\n", false},
        {MessageKind::RunError, "ERROR: Cannot open input file %s\n", true},
        {MessageKind::RunError, "Cannot open input file %s\n", false},
        {MessageKind::Followup, "Retry failure....\n", true},
        {MessageKind::Followup, "Warning: Open retry with [%s]\n", true},
        {MessageKind::Pages, "Cannot open input file from mapping [%s]\n", true},
        {MessageKind::Links, "%s (%d) warning: Unsupported link [%s]\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kindFitsText(c.kind, c.text), c.fits) << c.text;
}

TEST(Message, ReportPrintsWhatFormattedReturns) {
    StringConsole console;
    report(console, messages::kConvertingImage, "PAGE.HTM", 3, "a.gif", "a.BMP");
    report(console, messages::kEmptyTable);
    // Seventy characters go in and sixty come out between the brackets. The temporary string lives
    // until the full call ends, so its pointer stays valid while the text is built.
    report(console, messages::kNameTooLong, std::string(70, 'x').c_str());
    const std::string expected = "PAGE.HTM (3) Convert [a.gif]---->[a.BMP] \nERROR: Found empty table....\n"
                                 "ERROR: Name too long, ignored [" +
                                 std::string(60, 'x') + "]\n";
    EXPECT_EQ(console.text(), expected);
    // Joining the three returned texts must give exactly the console's text, so report may add
    // nothing before, between or after messages.
    EXPECT_EQ(formatted(messages::kConvertingImage, "PAGE.HTM", 3, "a.gif", "a.BMP") +
                  formatted(messages::kEmptyTable) + formatted(messages::kNameTooLong, std::string(70, 'x').c_str()),
              expected);
}

} // namespace
} // namespace quillon
