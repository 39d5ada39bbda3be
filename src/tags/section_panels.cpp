// H1 to H6 in the modern reading: the page's first heading, sections, and headings in
// tables and lists.
#include "tags/section_panels.h"

#include "conversion/ipf_writer.h"
#include "tags/anchors.h"
#include "tags/tag_support.h"
#include "tags/text_blocks.h"

#include <algorithm>
#include <array>

namespace quillon {

namespace {

// The heading font each rank's first heading of a page is written in.
struct FontTags {
    TagHandler open;
    TagHandler close;
};

constexpr std::array<FontTags, kDeepestHeadingLevel> kFontTags{{
    {handleHeading1, handleHeading1End},
    {handleHeading2, handleHeading2End},
    {handleHeading3, handleHeading3End},
    {handleHeading4, handleSmallHeadingEnd},
    {handleHeading5, handleSmallHeadingEnd},
    {handleHeading6, handleSmallHeadingEnd},
}};

void writeMarkup(ConversionState& state, std::string_view text) {
    writeIpf(state, text, true);
}

// Where a title too long for the contents is cut: at its last blank within the
// limit, else before a symbol the limit would split.
std::size_t titleCut(const std::string& title) {
    if (title.size() <= kSectionTitleLimit) return title.size();
    const std::size_t blank = title.rfind(' ', kSectionTitleLimit);
    if (blank != std::string::npos && blank > 0) return blank;
    const std::size_t symbol = title.rfind('&', kSectionTitleLimit);
    if (symbol != std::string::npos && title.find('.', symbol) >= kSectionTitleLimit) return symbol;
    return kSectionTitleLimit;
}

// Writes the section's heading with the title collected; an empty title is the
// page's file name, and a title too long for the contents is also written in full
// as the panel's first line.
void writeSection(ConversionState& state) {
    OpenHeading& heading = state.openHeading;
    heading.form = OpenHeading::Form::None;
    std::string& title = heading.title;
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    const std::size_t cut = titleCut(title);
    // The heading starts a line of its own.
    if (state.lastByteWritten != '\n') writeMarkup(state, "\n");
    writeMarkup(state, ":h" + std::to_string(heading.level) + " " + heading.panel.headingAttribute() + ".");
    writeMarkup(state, title.empty() ? fileNameTitle(state) : title.substr(0, cut));
    writeMarkup(state, "\n");
    state.lastLeadChar = '\n';
    // A link that ended in the heading was part of the title: no line break follows.
    state.linkJustClosed = false;
    state.noteHeading(heading.panel, false, heading.level);
    if (cut < title.size()) {
        writeIpf(state, title, false);
        writeIpf(state, "\n", false);
    }
    title.clear();
}

// A section starts: its panel takes a number, and the anchors met since the last
// text (those on the heading itself among them) and inside the heading belong to it.
void openSection(ConversionState& state, int rank) {
    endOpenLink(state);
    ReferenceEntry& section = state.appendEntry(state.referenceList.makeEntry("", PageName(), state.currentFileName()));
    section.markHeadingWritten();
    OpenHeading& heading = state.openHeading;
    heading.form = OpenHeading::Form::Section;
    heading.rank = rank;
    heading.level = sectionLevel(state.pageLevel, state.firstHeadingRank, rank, state.lastPanelLevel);
    heading.panel = PanelRef::forHeading(section.number());
    heading.title.clear();
    heading.writeNow = writeSection;
    if (state.anchorsAwaitingSince == state.textBytesWritten)
        for (const int anchor : state.anchorsAwaitingText)
            state.anchorPanels[anchor] = heading.panel;
    state.anchorsAwaitingText.clear();
    state.lastPanel = heading.panel;
}

void closeOpenHeading(ConversionState& state, std::string& tagText) {
    OpenHeading& heading = state.openHeading;
    switch (heading.form) {
    case OpenHeading::Form::None:
        return;
    case OpenHeading::Form::Font:
        heading.form = OpenHeading::Form::None;
        kFontTags[static_cast<std::size_t>(heading.rank - 1)].close(state, tagText);
        return;
    case OpenHeading::Form::Bold:
        heading.form = OpenHeading::Form::None;
        writeIpf(state, ":ehp2.", false);
        if (!insideTable(state)) writeMarkup(state, "\n.br\n");
        return;
    case OpenHeading::Form::Section:
        writeSection(state);
        return;
    }
}

void openHeading(ConversionState& state, int rank, std::string& tagText) {
    // A heading in the page chrome is none of the page's.
    if (state.inPageChrome()) return;
    // A heading never holds another: the open one ends here.
    closeOpenHeading(state, tagText);
    OpenHeading& heading = state.openHeading;
    if (insideTable(state) || state.insideList()) {
        // A header cell is bold already.
        if (state.headerCellOpen) return;
        heading.form = OpenHeading::Form::Bold;
        if (!insideTable(state)) writeMarkup(state, "\n.br\n");
        writeIpf(state, ":hp2.", false);
        return;
    }
    if (state.firstHeadingRank == 0) {
        state.firstHeadingRank = rank;
        heading.form = OpenHeading::Form::Font;
        heading.rank = rank;
        kFontTags[static_cast<std::size_t>(rank - 1)].open(state, tagText);
        return;
    }
    openSection(state, rank);
}

template <int rank> int handleHeading(ConversionState& state, std::string& tagText) {
    openHeading(state, rank, tagText);
    return 0;
}

// Any closing heading tag ends the heading open, whatever its rank.
int handleHeadingEnd(ConversionState& state, std::string& tagText) {
    closeOpenHeading(state, tagText);
    return 0;
}

} // namespace

int sectionLevel(int pageLevel, int firstHeadingRank, int rank, int lastPanelLevel) {
    int level = std::max(pageLevel + rank - firstHeadingRank, pageLevel + 1);
    level = std::min(level, lastPanelLevel + 1);
    return std::min(level, kDeepestLevel);
}

void closeHeadingAtPageEnd(ConversionState& state) {
    std::string none;
    closeOpenHeading(state, none);
}

std::span<const TagRow> sectionPanelTags() {
    static constexpr TagRow kRows[] = {
        {"H1", handleHeading<1>}, {"/H1", handleHeadingEnd}, {"H2", handleHeading<2>}, {"/H2", handleHeadingEnd},
        {"H3", handleHeading<3>}, {"/H3", handleHeadingEnd}, {"H4", handleHeading<4>}, {"/H4", handleHeadingEnd},
        {"H5", handleHeading<5>}, {"/H5", handleHeadingEnd}, {"H6", handleHeading<6>}, {"/H6", handleHeadingEnd},
    };
    return kRows;
}

} // namespace quillon
