// Messages: the conversions of a text checked against its values, and the text as
// printed.
#include "messages/message_catalogue.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Message, ConversionsMustTakeTheValuesInOrder) {
    struct Case {
        const char* format;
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

TEST(Message, ReportPrintsWhatFormattedReturns) {
    StringConsole console;
    report(console, messages::kConvertingImage, "PAGE.HTM", 3, "a.gif", "a.BMP");
    report(console, messages::kEmptyTable);
    report(console, messages::kNameTooLong, std::string(70, 'x').c_str());
    const std::string expected = "PAGE.HTM (3) Convert [a.gif]---->[a.BMP] \nERROR: Found empty table....\n"
                                 "ERROR: Name too long, ignored [" +
                                 std::string(60, 'x') + "]\n";
    EXPECT_EQ(console.text(), expected);
    EXPECT_EQ(formatted(messages::kConvertingImage, "PAGE.HTM", 3, "a.gif", "a.BMP") +
                  formatted(messages::kEmptyTable) + formatted(messages::kNameTooLong, std::string(70, 'x').c_str()),
              expected);
}

} // namespace
} // namespace quillon
