// MAP, /MAP and AREA.
#include "tags/image_maps.h"

#include "tags/anchors.h"

#include "characters/ipf_characters.h"
#include "conversion/ipf_writer.h"
#include "conversion/link_scheme.h"
#include "conversion/name_limits.h"
#include "conversion/tag_attributes.h"
#include "host/paths.h"
#include "messages/message_catalogue.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace quillon {

namespace {

constexpr std::size_t npos = std::string_view::npos;

struct Rectangle {
    int x1, y1, x2, y2;
};

// A decimal integer: leading blanks skipped, an optional sign, digits up to the
// first other character; no digits gives 0. Values beyond the range saturate.
int readInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > 0x7FFFFFFFLL) value = 0x7FFFFFFFLL;
    }
    return static_cast<int>(negative ? -value : value);
}

// The rectangle of a COORDS value: four or more numbers are a rectangle as written
// (x1, y1, x2, and y2 up to the closing quote); three are a circle, linked through
// its bounding rectangle. None when the value cannot be read.
std::optional<Rectangle> readCoords(const AttributeValue& coords) {
    if (coords.status != AttributeStatus::Value) return std::nullopt;
    const std::string_view value = coords.value;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = value.find(',', start);
        if (comma == npos || fields.size() == 3) {
            fields.push_back(value.substr(start));
            break;
        }
        fields.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    if (fields.size() == 4)
        return Rectangle{readInteger(fields[0]), readInteger(fields[1]), readInteger(fields[2]),
                         readInteger(fields[3])};
    if (fields.size() == 3) {
        const long long x = readInteger(fields[0]), y = readInteger(fields[1]), r = readInteger(fields[2]);
        return Rectangle{static_cast<int>(x - r), static_cast<int>(y - r), static_cast<int>(x + r),
                         static_cast<int>(y + r)};
    }
    return std::nullopt;
}

} // namespace

int handleMap(ConversionState& state, std::string&) {
    // The map of an image without a bitmap has no picture to link from.
    state.areasAsTextLinks = state.mapPending && state.pendingMapWithoutPicture;
    if (!state.areasAsTextLinks) writeIpf(state, ":artlink.\n", true);
    return 0;
}

int handleMapEnd(ConversionState& state, std::string&) {
    if (!state.areasAsTextLinks) writeIpf(state, ":eartlink.\n", true);
    state.areasAsTextLinks = false;
    state.mapPending = false;
    return 0;
}

namespace {

// Splits an AREA's HREF value as A does; false (reported) when it cannot be read.
bool readAreaHref(ConversionState& state, const AttributeValue& href, AreaHref& parts) {
    if (!hrefHasValue(state, href)) return false;
    const std::optional<ReferenceParts> reference = splitHref(state, href);
    if (!reference) return false;
    parts.filePart = reference->file;
    parts.anchorPart = reference->anchor;
    return true;
}

// The rectangle part of an area's link text.
std::string rectangleText(const Rectangle& box) {
    char text[80];
    std::snprintf(text, sizeof text, " x=%d y=%d cx=%d cy=%d.\n", box.x1, box.y1,
                  static_cast<int>(static_cast<long long>(box.x2) - box.x1),
                  static_cast<int>(static_cast<long long>(box.y2) - box.y1));
    return text;
}

// An area's link from its link opening (":link ..." without its period): in the
// picture's link block with its rectangle, or over a missing picture as a text link
// showing the area's ALT text, else its target as the page writes it.
void writeAreaLink(ConversionState& state, const TagAttributes& area, const AttributeValue& href,
                   const std::string& opening, const Rectangle& box) {
    if (!state.areasAsTextLinks) {
        // Markup, so that the writer never drops it as a repeated line end.
        writeIpf(state, opening + rectangleText(box), true);
        return;
    }
    const AttributeValue alt = area.find(Attribute::Alt);
    const std::string_view text =
        area.asWritten(alt.status == AttributeStatus::Value && !alt.value.empty() ? alt.value : href.value);
    writeIpf(state, opening + ".", true);
    writeIpf(state, ipfTextOfBytes(text, state.pageEncoding), false);
    writeIpf(state, ":elink.", true);
}

// An area whose HREF has a scheme: a web or file-transfer address is a launch link
// (its address as the page writes it, not upper-cased); any other is refused.
int areaWithScheme(ConversionState& state, const TagAttributes& area, const AttributeValue& href,
                   const AttributeValue& coords, LinkKind kind) {
    const std::string_view written = area.asWritten(href.value);
    if (kind != LinkKind::Launch) {
        reportRefusedLink(state, kind, written, area.asWritten(href.fromName));
        return -1;
    }
    if (href.status == AttributeStatus::Unclosed) return -1;
    const std::optional<Rectangle> box = readCoords(coords);
    if (!box) {
        report(state.log, messages::kAreaCoordsNotUnderstood);
        return -1;
    }
    writeAreaLink(state, area, href, launchLinkOpening(written), *box);
    return 0;
}

} // namespace

bool parseAreaHref(ConversionState& state, std::string_view hrefText, AreaHref& parts) {
    const TagAttributes area(AttributeTag::Area, hrefText);
    return readAreaHref(state, area.readFrom(Attribute::Href, 0), parts);
}

int handleArea(ConversionState& state, std::string& tagText) {
    const TagAttributes area(AttributeTag::Area, tagText, state.attributeReading());
    const AttributeValue coords = area.find(Attribute::Coords);
    if (!coords.present()) {
        report(state.log, messages::kAreaWithoutCoords);
        return -1;
    }
    const AttributeValue href = area.find(Attribute::Href);
    if (!href.present()) {
        report(state.log, messages::kAreaWithoutHref);
        return -1;
    }
    if (const LinkKind kind = linkKindOf(href.value); kind != LinkKind::Reference)
        return areaWithScheme(state, area, href, coords, kind);
    AreaHref parts;
    if (!readAreaHref(state, href, parts)) return -1;
    const std::optional<Rectangle> box = readCoords(coords);
    if (!box) {
        report(state.log, messages::kAreaCoordsNotUnderstood);
        return -1;
    }
    // A relative file part resolves against the directory of the page's recorded name.
    parts.filePart = withHostSeparators(parts.filePart);
    if (!parts.filePart.empty() && parts.filePart.front() != kSeparator)
        parts.filePart = state.currentFileName().substr(0, fileNamePartStart(state.currentFileName())) + parts.filePart;
    for (const std::string* name : {&parts.filePart, &parts.anchorPart}) {
        if (name->size() > kMaxReferenceName) {
            reportNameTooLong(state, *name);
            return -1;
        }
    }

    // An anchor of no named page is one of this page, as for A. An area takes the
    // number of its page's first whole-page entry, with or without an anchor.
    const bool anchored = !parts.anchorPart.empty();
    const PageName page =
        parts.filePart.empty() && anchored ? state.currentPage : PageName(state.host, std::move(parts.filePart));
    const std::optional<PageTarget> earlier = state.referenceList.findFileTarget(page);
    const int number = earlier ? earlier->number : state.nextEntryNumber();
    ReferenceEntry entry = state.referenceList.makeEntry(parts.anchorPart, page, state.currentFileName());
    if (!anchored) entry.setTargetKind(TargetKind::FileTarget);

    // A whole page's panel is named as a link to the page names it.
    const bool idHeading = earlier && earlier->idHeading;
    const std::string panel =
        anchored ? panelNumber(number, idHeading) : panelReference(state, page, number, idHeading);
    // Appended before its link is written, as for A.
    ReferenceEntry& added = state.appendEntry(std::move(entry), state.lineNumber);
    added.setNumber(number);
    writeAreaLink(state, area, href, "\n:link reftype=hd " + panel, *box);
    state.notePanelLinksWritten(1);
    state.currentLinkEntry = &added;
    return 0;
}

std::span<const TagRow> imageMapTags() {
    static constexpr TagRow kRows[] = {
        {"MAP", handleMap},
        {"/MAP", handleMapEnd},
        {"AREA", handleArea},
    };
    return kRows;
}

} // namespace quillon
