// With /MODERN a link notes whether it begins an item of a list, and while the start
// page is read the pages such links name make its contents.
#include "page_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillon {
namespace {

using testing::PageConversion;

// The pages the page's links name, each with whether its link begins a list's item.
std::vector<std::pair<std::string, bool>> linksOf(const std::string& html, bool modern = true) {
    PageConversion conversion(html);
    conversion.state().modern = modern;
    conversion.run();
    std::vector<std::pair<std::string, bool>> links;
    conversion.state().referenceList.forEachEntry([&](const ReferenceEntry& entry) {
        if (!entry.fileName().empty()) links.emplace_back(std::string(entry.fileName()), entry.inList());
    });
    return links;
}

using Links = std::vector<std::pair<std::string, bool>>;

TEST(ContentsLinks, ALinkThatBeginsItsItemStandsInTheList) {
    struct Case {
        const char* html;
        Links links;
    } cases[] = {
        {"<ul><li><a href=a.htm>A</a></ul>", {{"/a.htm", true}}},
        {"<ol>\n  <li>\n <a href=a.htm>A</a></ol>", {{"/a.htm", true}}},
        {"<ul><li><p><b><a href=a.htm>A</a></ul>", {{"/a.htm", true}}},
        // DocBook's contents: terms, and descriptions holding lists.
        {"<dl><dt><span class=part><a href=a.htm>A</a></span><dd><dl><dt><a href=b.htm>B</a></dl></dl>",
         {{"/a.htm", true}, {"/b.htm", true}}},
        {"<dl><dt>term<dd><a href=a.htm>A</a></dl>", {{"/a.htm", true}}},
        // Text before the link in its item: a list of other things.
        {"<ul><li>See <a href=a.htm>A</a></ul>", {{"/a.htm", false}}},
        {"<ul><li><a href=a.htm>A</a> and <a href=b.htm>B</a><li><a href=c.htm>C</a></ul>",
         {{"/a.htm", true}, {"/b.htm", false}, {"/c.htm", true}}},
        {"<dl><dt>term <a href=a.htm>A</a></dl>", {{"/a.htm", false}}},
        // Outside every list, in page chrome, and after the list's end.
        {"<p><a href=a.htm>A</a>", {{"/a.htm", false}}},
        {"<nav><ul><li><a href=a.htm>A</a></ul></nav>", {{"/a.htm", false}}},
        {"<div class=related><ul><li><a href=a.htm>A</a></ul></div>", {{"/a.htm", false}}},
        {"<ul><li>x</ul><a href=a.htm>A</a>", {{"/a.htm", false}}},
        // A link to an anchor of another page names that page; one to an anchor of
        // the page itself places nothing.
        {"<ul><li><a href=#x>X</a><li><a href=a.htm#y>A</a></ul>", {{"PAGE.HTM", false}, {"/a.htm", true}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linksOf(c.html), c.links) << c.html;
    // The plain reading notes nothing.
    EXPECT_EQ(linksOf("<ul><li><a href=a.htm>A</a></ul>", false), (Links{{"/a.htm", false}}));
}

TEST(ContentsLinks, TheStartPagesListsOfLinksMakeItsContents) {
    PageConversion conversion("<ul><li><a href=a.htm>A</a><ul><li><a href=b.htm#x>B</a><li><a href=A.HTM>again</a>"
                              "<li><a href=notes.txt>not a page</a><li><a href=page.htm#top>the start page</a>"
                              "<li>text <a href=c.htm>C</a><ul><li><ul><li><a href=d.htm>D</a></ul></ul></ul>"
                              "<li><a href=e.htm>E</a></ul><p><a href=f.htm>F</a>");
    ConversionState& state = conversion.state();
    state.modern = true;
    state.startPage = state.currentPage;
    state.readingContents = true;
    conversion.run();
    std::vector<std::pair<std::string, int>> items;
    for (const ContentsItem& item : state.contents.items())
        items.emplace_back(std::string(item.entry->fileName()), item.level);
    // A name that is not a page is the contents' all the same: its turn reports it.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                         {"/a.htm", 2}, {"/b.htm", 3}, {"/notes.txt", 3}, {"/d.htm", 4}, {"/e.htm", 2}}));
    EXPECT_TRUE(state.contents.nested());
}

} // namespace
} // namespace quillon
