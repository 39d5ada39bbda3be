// TITLE, /TITLE, BODY, HTML and /HTML: panel headings.
#include "tags/panel_headings.h"

#include "conversion/ipf_writer.h"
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

// Marks the current page's heading written; false when it already was.
bool claimHeading(ConversionState& state) {
    if (state.processedFiles.isHeadingWritten(state.currentPage)) return false;
    if (!state.processedFiles.markHeadingWritten(state.currentPage))
        report(state.console, messages::kHeadingNotMarked, state.currentFileName().c_str());
    return true;
}

// A page no link named yet, with a name from the topic map: an id= heading with a
// new entry, so later links use refid=. False when the map gives no name.
bool headingFromMap(ConversionState& state) {
    const std::optional<PanelName> panel = panelNameOfCurrentPage(state);
    if (!panel) return false;
    ReferenceEntry entry = state.referenceList.makeEntry("", state.currentPage, state.currentFileName());
    entry.setTargetKind(TargetKind::FileTarget);
    writeMarkup(state, ":h" + std::to_string(panel->level) + " name=" + panel->name +
                           " id=" + std::to_string(state.referenceList.nextNumber()) + ".");
    ReferenceEntry& added = state.referenceList.append(std::move(entry));
    added.setIdHeading();
    added.markHandled();
    return true;
}

std::string namedHeading(const PanelName& panel, int number) {
    return ":h" + std::to_string(panel.level) + " res=" + std::to_string(number) + " name=" + panel.name + ".";
}

} // namespace

void writePanelComment(ConversionState& state, const ReferenceEntry& entry) {
    writeIpf(state, "\n.*------------------------------------------------\n", false);
    writeIpf(state, ".* Panel heading made while reading:[" + state.currentFileName() + "]\n", false);
    writeIpf(state, ".* Refenced from:[" + std::string(entry.referencingFile()) + "]\n", false);
    writeIpf(state, ".*------------------------------------------------\n", false);
}

int headingFromTitle(ConversionState& state, std::string&) {
    if (!claimHeading(state)) return 0;
    if (ReferenceEntry* entry = state.referenceList.findFile(state.currentPage)) {
        writePanelComment(state, *entry);
        const std::optional<PanelName> panel = panelNameOfCurrentPage(state);
        const std::string heading =
            panel ? namedHeading(*panel, entry->number()) : ":h1 res=" + std::to_string(entry->number()) + ".";
        entry->markHandled();
        writeMarkup(state, heading);
    } else if (state.topicMap) {
        headingFromMap(state);
    } else {
        state.titleTextSuppressed = true;
    }
    return 0;
}

int handleTitleEnd(ConversionState& state, std::string&) {
    state.titleTextSuppressed = false;
    return 0;
}

void headingFromBody(ConversionState& state) {
    if (ReferenceEntry* entry = state.referenceList.findFile(state.currentPage)) {
        writePanelComment(state, *entry);
        const std::optional<PanelName> panel = panelNameOfCurrentPage(state);
        std::string heading;
        if (panel) {
            heading = namedHeading(*panel, entry->number());
        } else {
            heading = ":h1 res=" + std::to_string(entry->number()) + ".";
            if (const std::string* linkText = entry->linkTextOrNone()) heading += *linkText;
        }
        entry->markHandled();
        writeMarkup(state, heading);
    } else if (state.topicMap) {
        headingFromMap(state);
    }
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
