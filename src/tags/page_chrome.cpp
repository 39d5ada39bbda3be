// Navigation bars: NAV, an element whose role is navigation, and the bars that
// generators mark by class.
#include "tags/page_chrome.h"

#include "conversion/tag_attributes.h"
#include "host/text_case.h"

#include <array>
#include <string_view>

namespace quillon {

namespace {

// The classes of navigation bars: DocBook's page header and footer, Sphinx's
// related-pages bar and sidebar.
constexpr std::array<std::string_view, 4> kChromeClasses{"navheader", "navfooter", "related", "sphinxsidebar"};
constexpr std::string_view kNavigationRole = "navigation";

constexpr std::string_view kPermalinkClass = "headerlink";
constexpr std::string_view kPermalinkTag = "A";

// Whether a blank-separated list of words holds `word`, ignoring case.
bool holdsWord(std::string_view words, std::string_view word) {
    std::size_t at = 0;
    while (at < words.size()) {
        while (at < words.size() && words[at] == ' ')
            ++at;
        std::size_t end = at;
        while (end < words.size() && words[end] != ' ')
            ++end;
        if (equalsIgnoringCase(words.substr(at, end - at), word)) return true;
        at = end;
    }
    return false;
}

// Whether the tag's text holds any of the words that mark navigation, so that only
// such tags are read whole.
bool mayMarkNavigation(std::string_view tagText) {
    if (containsIgnoringCase(tagText, kNavigationRole)) return true;
    for (const std::string_view name : kChromeClasses)
        if (containsIgnoringCase(tagText, name)) return true;
    return false;
}

bool marksNavigation(const ConversionState& state, const std::string& tagText) {
    if (!mayMarkNavigation(tagText)) return false;
    const TagAttributes block(AttributeTag::Block, tagText, state.attributeReading());
    const AttributeValue role = block.find(Attribute::Role);
    if (role.status == AttributeStatus::Value && holdsWord(role.value, kNavigationRole)) return true;
    const AttributeValue classes = block.find(Attribute::Class);
    if (classes.status != AttributeStatus::Value) return false;
    for (const std::string_view name : kChromeClasses)
        if (holdsWord(classes.value, name)) return true;
    return false;
}

// An opening of `tag`: inside chrome opened by the same tag it nests; else it opens
// chrome when it is NAV or marks navigation.
void openBlock(ConversionState& state, std::string_view tag, bool alwaysChrome, const std::string& tagText) {
    if (state.inPageChrome()) {
        if (state.chromeTag == tag) ++state.chromeNesting;
        return;
    }
    if (alwaysChrome || marksNavigation(state, tagText)) {
        state.chromeTag = tag;
        state.chromeNesting = 0;
    }
}

void closeBlock(ConversionState& state, std::string_view tag) {
    if (state.chromeTag != tag) return;
    if (state.chromeNesting > 0) {
        --state.chromeNesting;
        return;
    }
    state.chromeTag = {};
}

int handleDiv(ConversionState& state, std::string& tagText) {
    openBlock(state, "DIV", false, tagText);
    return 0;
}

int handleDivEnd(ConversionState& state, std::string&) {
    closeBlock(state, "DIV");
    return 0;
}

int handleNav(ConversionState& state, std::string& tagText) {
    openBlock(state, "NAV", true, tagText);
    return 0;
}

int handleNavEnd(ConversionState& state, std::string&) {
    closeBlock(state, "NAV");
    return 0;
}

} // namespace

void openPermalinkChrome(ConversionState& state, const std::string& tagText) {
    if (state.inPageChrome() || !containsIgnoringCase(tagText, kPermalinkClass)) return;
    const TagAttributes block(AttributeTag::Block, tagText, state.attributeReading());
    const AttributeValue classes = block.find(Attribute::Class);
    if (classes.status == AttributeStatus::Value && holdsWord(classes.value, kPermalinkClass)) {
        state.chromeTag = kPermalinkTag;
        state.chromeNesting = 0;
    }
}

void closePermalinkChrome(ConversionState& state) {
    if (state.chromeTag == kPermalinkTag) state.chromeTag = {};
}

void endPageChromeAtPageEnd(ConversionState& state) {
    state.chromeTag = {};
    state.chromeNesting = 0;
}

std::span<const TagRow> pageChromeTags() {
    static constexpr TagRow kRows[] = {
        {"DIV", handleDiv},
        {"/DIV", handleDivEnd},
        {"NAV", handleNav},
        {"/NAV", handleNavEnd},
    };
    return kRows;
}

} // namespace quillon
