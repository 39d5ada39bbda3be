// A and /A: links and named anchors.
#include "tags/anchors.h"

#include "host/text_case.h"
#include "tags/panel_headings.h"
#include "tags/path_normalisation.h"
#include "characters/ipf_characters.h"
#include "conversion/ipf_writer.h"
#include "conversion/name_limits.h"

#include <cstdio>
#include <optional>

namespace quillon {

namespace {

constexpr std::size_t npos = std::string_view::npos;

void writeMarkup(ConversionState& state, const std::string& text) { writeIpf(state, text, true); }

void reject(ConversionState& state) {
    state.linkSuppressed = true;
    state.linkOpen = false;
}

void warn(ConversionState& state, const char* format) {
    state.console.printf(format, state.currentFileName.c_str(), state.lineNumber);
}

std::string linkTo(int number, bool byId) {
    return std::string(byId ? "\n:link reftype=hd refid=" : "\n:link reftype=hd res=") + std::to_string(number) + ".";
}

// Launch data cannot end its attribute or carry bytes the compiler misreads: a quote
// and every byte outside printable ASCII are URL-encoded.
std::string launchData(std::string_view address) {
    std::string data;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\'' || byte < 0x20 || byte > 0x7E) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            data += escaped;
        } else {
            data += c;
        }
    }
    return data;
}

// Anchor names written as heading text are decoded and go through the IPF symbols
// like page text.
std::string anchorHeading(const ConversionState& state, int number, std::string_view name) {
    return ":h2 res=" + std::to_string(number) + "." + ipfTextOfBytes(name, state.pageEncoding) + "\n";
}

// HREF="#name": an anchor in the run's one anchor name space.
void linkToAnchor(ConversionState& state, std::string_view hrefText, std::string_view value) {
    std::string_view name = value.substr(1);
    const std::size_t quote = name.find('"');
    if (quote == npos) {
        if (name.empty()) {
            state.console.printf("%s (%d) warning: HREF string is not closed by \" or is empty %s\n",
                                 state.currentFileName.c_str(), state.lineNumber, std::string(hrefText).c_str());
            reject(state);
            return;
        }
    } else {
        name = name.substr(0, quote);
    }
    if (name.size() > kMaxReferenceName) {
        reportNameTooLong(state, name);
        reject(state);
        return;
    }
    if (ReferenceEntry* found = state.referenceList.findAnchor(name)) {
        state.currentLinkEntry = found;
        writeMarkup(state, linkTo(found->number(), false));
        return;
    }
    ReferenceEntry entry = state.referenceList.makeEntry(name, PageName(), state.currentFileName);
    entry.setTargetKind(TargetKind::AnchorTarget);
    writeMarkup(state, linkTo(state.referenceList.nextNumber(), false));
    state.currentLinkEntry = &state.referenceList.append(std::move(entry));
}

// The page a file part names; none (reported) when a name is too long for its field.
std::optional<PageName> normaliseFilePart(ConversionState& state, const std::string& path) {
    std::optional<PageName> page = normalisePath(state, state.currentFileName, path);
    if (!page || page->spelling().size() > kMaxReferenceName) {
        reportNameTooLong(state, path);
        return std::nullopt;
    }
    return page;
}

// Writes the link to a page or page#anchor target and records a new entry for it.
// The entry takes the number of the earlier entry for the same target, if any, else
// the next number; a page headed with id= is linked with refid=.
void linkToTarget(ConversionState& state, std::string_view anchor, const PageName& page, TargetKind kind,
                  std::optional<PageTarget> earlier) {
    const int number = earlier ? earlier->number : state.referenceList.nextNumber();
    ReferenceEntry entry = state.referenceList.makeEntry(anchor, page, state.currentFileName);
    entry.setTargetKind(kind);
    writeMarkup(state, linkTo(number, earlier && earlier->idHeading));
    ReferenceEntry& added = state.referenceList.append(std::move(entry));
    added.setNumber(number);
    state.currentLinkEntry = &added;
}

// A page reference, with or without an anchor.
void linkToPage(ConversionState& state, std::string_view value) {
    const std::size_t numberSign = value.find('#');
    std::string path;
    if (numberSign != npos) {
        path = value.substr(0, numberSign);
    } else {
        const std::size_t quote = value.find('"');
        if (quote == npos) state.console.print("INTERNAL ERROR: Closing string failed\n");
        path = value.substr(0, quote);
    }

    if (numberSign != npos) {
        const std::string_view afterSign = value.substr(numberSign + 1);
        const std::size_t quote = afterSign.find('"');
        if (quote == npos) {
            state.console.printf("ERROR: HREF [%s] string not closed with \" \n", path.c_str());
            reject(state);
            return;
        }
        const std::string_view anchor = afterSign.substr(0, quote);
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
            earlier = PageTarget{found->number(), false};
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

// A NAME anchor: a level-2 panel of its own.
void nameAnchor(ConversionState& state, std::string_view tagText) {
    state.linkSuppressed = true;
    const std::size_t open = tagText.find('"');
    if (open == npos) return;
    const std::size_t close = tagText.find('"', open + 1);
    if (close == npos) return;
    const std::string_view name = tagText.substr(open + 1, close - open - 1);
    if (name.size() > kMaxReferenceName) {
        reportNameTooLong(state, name);
        return;
    }
    if (ReferenceEntry* found = state.referenceList.findAnchor(name)) {
        if (found->targetKind() != TargetKind::AnchorTarget) {
            state.console.print("Error unkown linking type found\n");
            return;
        }
        writePanelComment(state, *found);
        writeMarkup(state, anchorHeading(state, found->number(), name));
        found->markHandled();
        return;
    }
    ReferenceEntry entry = state.referenceList.makeEntry(name, PageName(), state.currentFileName);
    entry.setTargetKind(TargetKind::AnchorTarget);
    writeMarkup(state, anchorHeading(state, state.referenceList.nextNumber(), name));
    state.referenceList.append(std::move(entry));
}

} // namespace

void handleHref(ConversionState& state, std::string_view hrefText) {
    state.linkSuppressed = false;
    state.linkOpen = true;
    std::size_t start = hrefText.find('"');
    if (start != npos) {
        if (start + 1 < hrefText.size() && hrefText[start + 1] == '"') {
            warn(state, "%s (%d) warning: HREF reference string is empty\n");
            reject(state);
            return;
        }
    } else {
        start = hrefText.find('=');
        if (start == npos) {
            state.console.print("ERROR: HREF string does not start with \" or #\n");
            reject(state);
            return;
        }
    }
    const std::string_view value = hrefText.substr(start + 1);

    if (startsWithIgnoringCase(value, "http")) {
        const std::size_t quote = value.find('"');
        if (quote == npos) {
            reject(state);
            return;
        }
        writeMarkup(state, "\n:link reftype=launch object='netscape.exe' data='" + launchData(value.substr(0, quote)) +
                               "'.");
        return;
    }
    if (startsWithIgnoringCase(value, "mailto")) {
        state.console.printf("%s (%d) warning: Cannot solve mail reference %s\n", state.currentFileName.c_str(),
                             state.lineNumber, std::string(hrefText).c_str());
        reject(state);
        return;
    }
    if (startsWithIgnoringCase(value, "file")) {
        reject(state);
        return;
    }
    if (!value.empty() && value.front() == '#') {
        linkToAnchor(state, hrefText, value);
        return;
    }
    linkToPage(state, value);
}

int handleAnchorTag(ConversionState& state, std::string& tagText) {
    // An IPF link left open would swallow every later heading of the book.
    if (state.linkOpen) {
        writeIpf(state, ":elink.", true);
        state.linkOpen = false;
    }
    std::size_t href = tagText.find("HREF");
    if (href == std::string::npos) href = tagText.find("href");
    if (href != std::string::npos) {
        handleHref(state, std::string_view(tagText).substr(href));
        return 0;
    }
    if (tagText.find("NAME") == std::string::npos && tagText.find("name") == std::string::npos) return 0;
    nameAnchor(state, tagText);
    return 0;
}

void endOpenLink(ConversionState& state) {
    if (!state.linkOpen) return;
    writeIpf(state, ":elink.", true);
    state.linkOpen = false;
}

void closeLink(ConversionState& state) {
    if (!state.linkSuppressed && state.linkOpen) writeIpf(state, ":elink.", true);
    state.linkSuppressed = false;
    state.linkOpen = false;
    state.currentLinkEntry = nullptr;
    state.linkJustClosed = true;
}

int handleAnchorEnd(ConversionState& state, std::string&) {
    closeLink(state);
    return 0;
}

} // namespace quillon
