// A and /A: links and named anchors.
#include "tags/anchors.h"

#include "characters/ipf_characters.h"
#include "conversion/ipf_writer.h"
#include "conversion/link_scheme.h"
#include "conversion/name_limits.h"
#include "conversion/tag_attributes.h"
#include "host/text_case.h"
#include "messages/message_catalogue.h"
#include "tags/page_chrome.h"
#include "tags/panel_headings.h"
#include "tags/path_normalisation.h"
#include "tags/tag_support.h"

#include <optional>

namespace quillon {

namespace {

void writeMarkup(ConversionState& state, const std::string& text) {
    writeIpf(state, text, true);
}

// Writes a link's opening, remembered for a picture inside the link.
void openLink(ConversionState& state, std::string opening, bool toPanel) {
    writeMarkup(state, opening);
    if (toPanel) state.notePanelLinksWritten(1);
    state.openLinkOpening = std::move(opening);
    state.openLinkToPanel = toPanel;
}

void reject(ConversionState& state) {
    state.linkSuppressed = true;
    state.linkOpen = false;
}

// Opens a link to a panel (`panel` its attribute).
void openPanelLink(ConversionState& state, std::string_view panel) {
    openLink(state, "\n:link reftype=hd " + std::string(panel) + ".", true);
}

constexpr int kAnchorHeadingLevel = 2;

// Anchor names written as heading text are decoded and go through the IPF symbols
// like page text.
std::string anchorHeading(const ConversionState& state, int number, std::string_view name) {
    return ":h" + std::to_string(kAnchorHeadingLevel) + " " + PanelRef::forHeading(number).headingAttribute() + "." +
           ipfTextOfBytes(name, state.pageEncoding) + "\n";
}

// HREF="#name": an anchor in the run's one anchor name space. An empty name that no
// quotes enclose is refused.
void linkToAnchor(ConversionState& state, const AttributeValue& href) {
    const std::string_view name = href.value.substr(1);
    if (name.empty() && (href.status == AttributeStatus::Unclosed || href.quote == '\0')) {
        report(state.log, messages::kHrefNotClosedOrEmpty, state.currentFileName().c_str(), state.lineNumber,
               std::string(href.fromName).c_str());
        reject(state);
        return;
    }
    if (name.size() > kMaxReferenceName) {
        reportNameTooLong(state, name);
        reject(state);
        return;
    }
    // An anchor of the page the link is on.
    if (ReferenceEntry* found = state.referenceList.findAnchorInFile(name, state.currentPage)) {
        state.currentLinkEntry = found;
        openPanelLink(state, panelNumber(found->number(), found->idHeading()));
        return;
    }
    ReferenceEntry entry = state.referenceList.makeEntry(name, state.currentPage, state.currentFileName());
    entry.setTargetKind(TargetKind::AnchorTarget);
    // The entry takes its number before its link is written, which the panel a full
    // one continues in may take the next number in.
    ReferenceEntry& added = state.appendEntry(std::move(entry));
    openPanelLink(state, panelNumber(added.number(), false));
    state.currentLinkEntry = &added;
}

// The page a file part names; none (reported) when a name is too long for its field.
std::optional<PageName> normaliseFilePart(ConversionState& state, const std::string& path) {
    std::optional<PageName> page = normalisePath(state, state.currentFileName(), path);
    if (!page || page->spelling().size() > kMaxReferenceName) {
        reportNameTooLong(state, path);
        return std::nullopt;
    }
    return page;
}

// With /MODERN a link notes whether it begins an item of a list (a term or a
// description of a definition list too): no page text stands in the item before it,
// as in the lists of links a contents is made of (page chrome is none of the page's
// lists). While the start page is read, the pages other than itself that such links
// name make its contents.
void noteListPlace(ConversionState& state, ReferenceEntry& added, const PageName& page) {
    if (!state.modern || state.inPageChrome()) return;
    const bool inCell = state.currentTable && state.currentTable->hasCurrentCell();
    const OpenList* list = inCell ? state.cellLists.innermost() : state.openLists.innermost();
    if (list == nullptr || !state.itemAwaitsText) return;
    added.markInList();
    if (!state.readingContents || state.isStartPage(page)) return;
    const std::size_t depth = state.openLists.depth() + (inCell ? state.cellLists.depth() : 0);
    if (ReferenceEntry* first = state.referenceList.firstNaming(page)) state.contents.note(*first, depth);
}

// Writes the link to a page or page#anchor target and records a new entry for it.
// The entry takes the number of the earlier entry for the same target, if any, else
// the next number; a page headed with id= is linked with refid=.
void linkToTarget(ConversionState& state, std::string_view anchor, const PageName& page, TargetKind kind,
                  std::optional<PageTarget> earlier) {
    const int number = earlier ? earlier->number : state.nextEntryNumber();
    ReferenceEntry entry = state.referenceList.makeEntry(anchor, page, state.currentFileName());
    entry.setTargetKind(kind);
    const bool idHeading = earlier && earlier->idHeading;
    // Appended before its link is written, as for an anchor of this page.
    ReferenceEntry& added = state.appendEntry(std::move(entry), state.lineNumber);
    added.setNumber(number);
    openPanelLink(state, kind == TargetKind::FileTarget ? panelReference(state, page, number, idHeading)
                                                        : panelNumber(number, idHeading));
    state.currentLinkEntry = &added;
    noteListPlace(state, added, page);
}

// A page reference, with or without an anchor.
void linkToPage(ConversionState& state, const AttributeValue& href) {
    const std::optional<ReferenceParts> reference = splitHref(state, href);
    if (!reference) {
        reject(state);
        return;
    }
    const std::string path(reference->file);

    if (reference->hasAnchor) {
        const std::string_view anchor = reference->anchor;
        if (anchor.size() > kMaxReferenceName) {
            reportNameTooLong(state, anchor);
            reject(state);
            return;
        }
        const std::optional<PageName> page = normaliseFilePart(state, path);
        if (!page) {
            reject(state);
            return;
        }
        std::optional<PageTarget> earlier;
        if (const ReferenceEntry* found = state.referenceList.findAnchorInFile(anchor, *page))
            earlier = PageTarget{found->number(), found->idHeading()};
        linkToTarget(state, anchor, *page, TargetKind::AnchorTarget, earlier);
        return;
    }

    const std::optional<PageName> page = normaliseFilePart(state, path);
    if (!page) {
        reject(state);
        return;
    }
    linkToTarget(state, "", *page, TargetKind::FileTarget, state.referenceList.findFileTarget(*page));
}

// A NAME anchor: a level-2 panel of its own (with /MODERN, an anchor in the panel
// it stands in).
void nameAnchor(ConversionState& state, const AttributeValue& attribute) {
    state.linkSuppressed = true;
    // An anchor in page chrome gets no heading: links to it land on the page's panel.
    if (attribute.status != AttributeStatus::Value || state.inPageChrome()) return;
    const std::string_view name = attribute.value;
    if (name.size() > kMaxReferenceName) {
        reportNameTooLong(state, name);
        return;
    }
    if (state.modern) {
        defineAnchorInPanel(state, name);
        return;
    }
    // The anchor of this page: its heading carries the number links to it use, and is
    // written once.
    if (ReferenceEntry* found = state.referenceList.findAnchorInFile(name, state.currentPage)) {
        // An image-map area's anchor carries its page's number: no heading of its own.
        if (found->targetKind() != TargetKind::AnchorTarget) {
            report(state.log, messages::kUnknownLinkingType);
            return;
        }
        if (found->handled()) return;
        writePanelComment(state, *found);
        writeMarkup(state, anchorHeading(state, found->number(), name));
        found->markHeadingWritten();
        state.noteHeading(PanelRef::forHeading(found->number()), false, kAnchorHeadingLevel);
        return;
    }
    ReferenceEntry entry = state.referenceList.makeEntry(name, state.currentPage, state.currentFileName());
    entry.setTargetKind(TargetKind::AnchorTarget);
    // Appended before its heading is written, as for a link.
    ReferenceEntry& added = state.appendEntry(std::move(entry));
    writeMarkup(state, anchorHeading(state, added.number(), name));
    added.markHeadingWritten();
    state.noteHeading(PanelRef::forHeading(added.number()), false, kAnchorHeadingLevel);
}

// An A tag's HREF.
void followHref(ConversionState& state, const AttributeValue& href) {
    state.linkSuppressed = false;
    state.linkOpen = true;
    if (!hrefHasValue(state, href)) {
        reject(state);
        return;
    }
    const std::string_view value = href.value;

    if (const LinkKind kind = linkKindOf(value); kind != LinkKind::Reference) {
        // An address whose quote is never closed is refused too.
        if (kind == LinkKind::Launch && href.status != AttributeStatus::Unclosed) {
            openLink(state, launchLinkOpening(value) + ".", false);
            return;
        }
        reportRefusedLink(state, kind, value, href.fromName);
        reject(state);
        return;
    }
    if (!value.empty() && value.front() == '#') {
        linkToAnchor(state, href);
        return;
    }
    linkToPage(state, href);
}

} // namespace

void handleHref(ConversionState& state, std::string_view hrefText) {
    const TagAttributes anchor(AttributeTag::Anchor, hrefText);
    followHref(state, anchor.readFrom(Attribute::Href, 0));
}

int handleAnchorTag(ConversionState& state, std::string& tagText) {
    endOpenLink(state);
    if (state.modern) openPermalinkChrome(state, tagText);
    const TagAttributes anchor(AttributeTag::Anchor, tagText, state.attributeReading());
    if (const AttributeValue href = anchor.find(Attribute::Href); href.present()) {
        followHref(state, href);
        return 0;
    }
    const AttributeValue name = anchor.find(Attribute::Name);
    if (!name.present()) return 0;
    nameAnchor(state, name);
    return 0;
}

void defineAnchorInPanel(ConversionState& state, std::string_view name) {
    if (name.empty() || name.size() > kMaxReferenceName) return;
    // The panel the anchor stands in may be one the book's bytes so far continue in.
    state.markup.flush();
    if (!state.lastPanel.present()) return;
    ReferenceEntry* found = state.referenceList.findAnchorInFile(name, state.currentPage);
    if (found == nullptr) {
        ReferenceEntry entry = state.referenceList.makeEntry(name, state.currentPage, state.currentFileName());
        entry.setTargetKind(TargetKind::AnchorTarget);
        found = &state.referenceList.append(std::move(entry));
    }
    // An area's anchor carries its page's number, and a headed anchor lands already.
    if (found->targetKind() != TargetKind::AnchorTarget || found->handled()) return;
    if (!state.anchorPanels.emplace(found->number(), state.lastPanel).second) return;
    // A section heading before any more text takes the anchor into its panel.
    if (state.anchorsAwaitingSince != state.textBytesWritten) {
        state.anchorsAwaitingText.clear();
        state.anchorsAwaitingSince = state.textBytesWritten;
    }
    state.anchorsAwaitingText.push_back(found->number());
}

namespace {

// Whether a name "id" stands in the tag text after a blank, followed by a blank, an
// "=" or the end; only such a tag can have an id.
bool mayHoldId(std::string_view tagText) {
    for (std::size_t at = 0; at + 2 < tagText.size(); ++at) {
        const char c = tagText[at];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') continue;
        if (lowerAscii(tagText[at + 1]) != 'i' || lowerAscii(tagText[at + 2]) != 'd') continue;
        const char after = at + 3 < tagText.size() ? tagText[at + 3] : ' ';
        if (after == '=' || after == ' ' || after == '\t' || after == '\n' || after == '\r' || after == '\f')
            return true;
    }
    return false;
}

} // namespace

void defineIdAnchor(ConversionState& state, const std::string& tagText) {
    // Most tags hold no id: only those that may are read whole.
    if (state.inPageChrome() || !mayHoldId(tagText)) return;
    const TagAttributes block(AttributeTag::Block, tagText, state.attributeReading());
    const AttributeValue id = block.find(Attribute::Id);
    if (id.status == AttributeStatus::Value) defineAnchorInPanel(state, id.value);
}

std::string panelNumber(int number, bool idHeading) {
    return (idHeading ? PanelRef::withId(number) : PanelRef::numbered(number)).attribute();
}

std::string panelReference(const ConversionState& state, const PageName& page, int number, bool idHeading) {
    return state.isStartPage(page) ? PanelRef::doc().attribute() : panelNumber(number, idHeading);
}

bool hrefHasValue(ConversionState& state, const AttributeValue& href) {
    if (href.status == AttributeStatus::NoValue) {
        report(state.log, messages::kHrefStart);
        return false;
    }
    if (href.status == AttributeStatus::Value && href.value.empty()) {
        reportAtLine(state, messages::kHrefEmpty);
        return false;
    }
    return true;
}

std::optional<ReferenceParts> splitHref(ConversionState& state, const AttributeValue& href) {
    const ReferenceParts reference = splitReference(href);
    if (reference.closed) return reference;
    if (!reference.hasAnchor) {
        report(state.log, messages::kClosingStringFailed);
        return reference;
    }
    report(state.log, messages::kHrefNotClosed, std::string(reference.file).c_str());
    return std::nullopt;
}

void reportRefusedLink(ConversionState& state, LinkKind kind, std::string_view shown, std::string_view fromName) {
    if (kind == LinkKind::Mail)
        report(state.log, messages::kMailReference, state.currentFileName().c_str(), state.lineNumber,
               std::string(fromName).c_str());
    else if (kind == LinkKind::Unsupported)
        report(state.log, messages::kUnsupportedLink, state.currentFileName().c_str(), state.lineNumber,
               std::string(shown).c_str());
}

void endOpenLink(ConversionState& state) {
    if (!state.linkOpen) return;
    writeIpf(state, ":elink.", true);
    state.linkOpen = false;
}

void closeLink(ConversionState& state) {
    const bool written = !state.linkSuppressed && state.linkOpen && !state.inPageChrome();
    if (written) writeIpf(state, ":elink.", true);
    state.linkSuppressed = false;
    state.linkOpen = false;
    state.currentLinkEntry = nullptr;
    // The line break after a link's line; the modern reading writes it only after a
    // link that was written, not after a named anchor's end.
    state.linkJustClosed = written || !state.modern;
}

int handleAnchorEnd(ConversionState& state, std::string&) {
    closeLink(state);
    closePermalinkChrome(state);
    return 0;
}

std::span<const TagRow> anchorTags() {
    static constexpr TagRow kRows[] = {
        {"A", handleAnchorTag},
        {"/A", handleAnchorEnd},
    };
    return kRows;
}

} // namespace quillon
