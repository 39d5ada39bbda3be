// TITLE, /TITLE, BODY, HTML and /HTML: panel headings.
#include "tags/panel_headings.h"

#include "characters/ipf_characters.h"
#include "conversion/ipf_writer.h"
#include "host/paths.h"
#include "messages/message_catalogue.h"

#include <optional>

namespace quillon {

namespace {

void writeMarkup(ConversionState& state, const std::string& text) {
    writeIpf(state, text, true);
}

std::optional<PanelName> panelNameOfCurrentPage(const ConversionState& state) {
    if (!state.topicMap) return std::nullopt;
    return state.topicMap->lookupPanelName(state.currentPage);
}

// The level of the current page's heading: with /MODERN the one the book's order
// gives it, else the topic map's (1 without a name from it).
int pageHeadingLevel(const ConversionState& state, const std::optional<PanelName>& panel) {
    if (state.modern) return state.givenPageLevel;
    return panel ? panel->level : 1;
}

// Marks the current page's heading written; false when it already was.
bool claimHeading(ConversionState& state) {
    if (state.processedFiles.isHeadingWritten(state.currentPage)) return false;
    if (!state.processedFiles.markHeadingWritten(state.currentPage))
        report(state.log, messages::kHeadingNotMarked, state.currentFileName().c_str());
    return true;
}

// A whole-page entry for the current page, appended now, as made on `referencingFile`.
ReferenceEntry& appendEntryForCurrentPage(ConversionState& state, std::string_view referencingFile) {
    ReferenceEntry entry = state.referenceList.makeEntry("", state.currentPage, referencingFile);
    entry.setTargetKind(TargetKind::FileTarget);
    return state.appendEntry(std::move(entry));
}

// Writes a heading's title (the page's file name when it has none) and ends its
// line, so that the page text after the tag that made the heading is not part of
// it. A line end that follows in the page is dropped by the writer.
void endHeadingLine(ConversionState& state, const std::string* title) {
    if (title == nullptr)
        writeMarkup(state, fileNameTitle(state));
    else
        writeMarkup(state, *title);
    writeIpf(state, "\n", false);
}

// A page no link named yet, with a name from the topic map: an id= heading with a
// new entry, so later links use refid=. False when the map gives no name.
bool headingFromMap(ConversionState& state) {
    const std::optional<PanelName> panel = panelNameOfCurrentPage(state);
    if (!panel) return false;
    const int level = pageHeadingLevel(state, panel);
    // Appended before its heading is written, which a full panel may be continued
    // during, taking the next number.
    ReferenceEntry& added = appendEntryForCurrentPage(state, state.currentFileName());
    writeMarkup(state,
                ":h" + std::to_string(level) + " name=" + panel->name + " id=" + std::to_string(added.number()) + ".");
    added.setIdHeading();
    added.markHandled();
    state.noteHeading(PanelRef::withId(added.number()), true, level);
    return true;
}

// A page that links named only with an anchor: a whole-page entry is appended for it
// now, so its heading gets a number of its own (no anchor's) and later links to the
// page find it. None for any other page, and for the start page, headed by name.
ReferenceEntry* entryForPageNamedByAnchor(ConversionState& state) {
    const ReferenceEntry* naming = state.referenceList.firstNaming(state.currentPage);
    if (naming == nullptr || state.isStartPage(state.currentPage)) return nullptr;
    return &appendEntryForCurrentPage(state, naming->referencingFile());
}

std::string namedHeading(const PanelName& panel, int level, int number) {
    return ":h" + std::to_string(level) + " " + PanelRef::forHeading(number).headingAttribute() +
           " name=" + panel.name + ".";
}

} // namespace

void writePanelComment(ConversionState& state, const ReferenceEntry& entry) {
    constexpr std::string_view kRule = ".*------------------------------------------------\n";
    const std::string lines = ".* Panel heading made while reading:[" + ipfCommentText(state.currentFileName()) +
                              "]\n.* Refenced from:[" + ipfCommentText(entry.referencingFile()) + "]\n" +
                              std::string(kRule);
    if (state.currentTable) {
        writeIpf(state, "\n" + std::string(kRule), false);
        writeIpf(state, lines, false);
        return;
    }
    // Markup, not page text: a link open before it does not take the comment for its
    // text, and the comment starts a line of its own even after a link's opening
    // (markup that began with a line end and left its line open). At a line's start
    // after such a write, the rule and its line end are left out, as the blank-line
    // rule leaves out page text there.
    const bool lineEndDropped =
        state.lastByteWritten == '\n' && state.lastLeadChar == '\n' && !state.keepsLinesAsWritten();
    if (!lineEndDropped) writeMarkup(state, "\n" + std::string(kRule));
    writeMarkup(state, lines);
}

namespace {

// The heading of a page a link named, with the number of `entry`; BODY adds the
// link's text.
void headingFromEntry(ConversionState& state, ReferenceEntry& entry, bool withLinkText) {
    writePanelComment(state, entry);
    const std::optional<PanelName> panel = panelNameOfCurrentPage(state);
    const int level = pageHeadingLevel(state, panel);
    std::string heading;
    if (panel) {
        heading = namedHeading(*panel, level, entry.number());
    } else {
        heading = ":h" + std::to_string(level) + " " + PanelRef::forHeading(entry.number()).headingAttribute() + ".";
    }
    entry.markHeadingWritten();
    writeMarkup(state, heading);
    state.noteHeading(PanelRef::forHeading(entry.number()), true, level);
    // BODY's heading takes the link's text as its title (a named heading has none).
    if (withLinkText) {
        const std::string* linkText = panel ? nullptr : entry.linkTextOrNone();
        endHeadingLine(state, linkText);
    }
}

// The page's heading from its first whole-page entry, else from the topic map, else
// for a page named only with an anchor; false when none of them gives one.
bool headingOfPage(ConversionState& state, bool withLinkText) {
    if (ReferenceEntry* entry = state.referenceList.findFile(state.currentPage)) {
        headingFromEntry(state, *entry, withLinkText);
        return true;
    }
    if (state.topicMap && headingFromMap(state)) {
        // At BODY no text follows for its title.
        if (withLinkText) {
            endHeadingLine(state, nullptr);
        }
        return true;
    }
    if (ReferenceEntry* entry = entryForPageNamedByAnchor(state)) {
        headingFromEntry(state, *entry, withLinkText);
        return true;
    }
    return false;
}

} // namespace

int headingFromTitle(ConversionState& state, std::string&) {
    if (!claimHeading(state)) return 0;
    // The modern reading's start page is headed like any page: doc, titled with its TITLE.
    if (state.docHeadingPending)
        writePendingDocHeading(state);
    else if (!headingOfPage(state, false)) {
        // Without a heading (the start page, headed by name) the title text is not written.
        if (!state.topicMap) state.titleTextSuppressed = true;
        return 0;
    }
    // The title text follows as page text, up to /TITLE.
    state.titleHeadingOpen = true;
    state.titleTextFrom = state.textBytesWritten;
    return 0;
}

int handleTitleEnd(ConversionState& state, std::string&) {
    state.titleTextSuppressed = false;
    if (state.titleHeadingOpen) {
        // The title text was written as page text; only a title without any gets one.
        const std::string none;
        endHeadingLine(state, state.textBytesWritten == state.titleTextFrom ? nullptr : &none);
        state.titleHeadingOpen = false;
    }
    return 0;
}

void headingFromBody(ConversionState& state) {
    state.titleHeadingOpen = false;
    if (state.docHeadingPending) {
        writePendingDocHeading(state);
        endHeadingLine(state, nullptr);
        return;
    }
    headingOfPage(state, true);
}

int handleBody(ConversionState& state, std::string&) {
    if (claimHeading(state)) headingFromBody(state);
    return 0;
}

int handleHtml(ConversionState&, std::string&) {
    return 0;
}

std::span<const TagRow> panelHeadingTags() {
    static constexpr TagRow kRows[] = {
        {"HTML", handleHtml},       {"/HTML", handleHtml}, {"TITLE", headingFromTitle},
        {"/TITLE", handleTitleEnd}, {"BODY", handleBody},
    };
    return kRows;
}

} // namespace quillon
