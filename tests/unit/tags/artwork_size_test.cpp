// The size an IMG asks its picture to have: WIDTH and HEIGHT in pixels, both given,
// set the size of a drawing (SVG) in either reading; anything else leaves the drawing
// its own size.
#include "conversion/conversion_state.h"
#include "host/console.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "kit/kit_test_support.h"
#include "reading/scanner.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quillon {
namespace {

using quillon::testing::TempDir;

struct Converted {
    std::string ipf;
    std::string console;
};

// Converts `page` as page.htm of a directory holding logo.svg (8 x 6).
Converted convertWithPictures(const TempDir& dir, const std::string& page, bool modern) {
    dir.write("logo.svg", kit::testing::fixture("svg/two-colours.svg"));
    FileSystem files(dir.path());
    StringConsole console;
    StringSink output;
    ConversionState state(files, console);
    state.setModern(modern);
    state.output = &output;
    state.setCurrentPage(PageName(files, dir.file("page.htm")));
    state.currentInput = TextReader::fromBytes(page);
    scanDocument(state);
    return {output.text(), console.text()};
}

// The width and height in a bitmap's information header; 0 x 0 when there is no bitmap.
std::pair<std::int32_t, std::int32_t> bitmapSize(const TempDir& dir, const std::string& name) {
    const std::string bytes = dir.read(name);
    if (bytes.size() < 26) return {0, 0};
    const auto le32 = [&bytes](std::size_t at) {
        return static_cast<std::int32_t>(static_cast<std::uint8_t>(bytes[at]) |
                                         static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
                                         static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
                                         static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24);
    };
    return {le32(18), le32(22)};
}

TEST(ArtworkSize, WidthAndHeightInPixelsSetTheSizeOfADrawing) {
    struct Case {
        const char* tag;
        std::int32_t width; // of logo.BMP
        std::int32_t height;
    } cases[] = {
        {"<IMG SRC=\"logo.svg\">", 8, 6},
        {"<IMG SRC=\"logo.svg\" WIDTH=16 HEIGHT=12>", 16, 12},
        {"<IMG HEIGHT='24' SRC=\"logo.svg\" width=\"32px\">", 32, 24},
        {"<IMG SRC=\"logo.svg\" WIDTH=\" 20 \" HEIGHT=\"10PX\">", 20, 10},
        {"<IMG SRC=\"logo.svg\" WIDTH=\"10.5\" HEIGHT=\"6.4\">", 11, 6},
        {"<IMG SRC=\"logo.svg\" WIDTH=16>", 8, 6},                            // no height
        {"<IMG SRC=\"logo.svg\" HEIGHT=12>", 8, 6},                           // no width
        {"<IMG SRC=\"logo.svg\" WIDTH=\"50%\" HEIGHT=12>", 8, 6},             // a percentage
        {"<IMG SRC=\"logo.svg\" WIDTH=\"2em\" HEIGHT=\"2em\">", 8, 6},        // another unit
        {"<IMG SRC=\"logo.svg\" WIDTH=\"wide\" HEIGHT=12>", 8, 6},            // no number
        {"<IMG SRC=\"logo.svg\" WIDTH=0 HEIGHT=12>", 8, 6},                   // no pixels
        {"<IMG SRC=\"logo.svg\" WIDTH HEIGHT=12>", 8, 6},                     // no value
        {"<IMG SRC=\"logo.svg\" WIDTH=100000 HEIGHT=100000 ALT=Logo>", 0, 0}, // refused by the kit
    };
    for (const bool modern : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.tag) + (modern ? " (modern)" : " (plain)"));
            const TempDir dir;
            const Converted converted = convertWithPictures(dir, c.tag, modern);
            EXPECT_EQ(bitmapSize(dir, "logo.BMP"), std::make_pair(c.width, c.height));
            const bool pictured = c.width > 0;
            EXPECT_EQ(converted.ipf.find(":artwork name='logo.BMP'") != std::string::npos, pictured);
            EXPECT_EQ(converted.console.find("ERROR: Image file unknown format [logo.svg]") != std::string::npos,
                      !pictured);
        }
    }
}

} // namespace
} // namespace quillon
