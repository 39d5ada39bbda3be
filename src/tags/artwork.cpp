// IMG.
#include "tags/artwork.h"

#include "characters/ipf_characters.h"
#include "conversion/ipf_writer.h"
#include "conversion/name_limits.h"
#include "conversion/tag_attributes.h"
#include "host/paths.h"
#include "host/text_case.h"
#include "messages/message_catalogue.h"
#include "tags/image_conversion.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace quillon {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kBitmapExtension = ".BMP";

// The source value; none when it is missing, unclosed or empty.
std::optional<std::string> sourceValue(const TagAttributes& image) {
    const AttributeValue source = image.find(Attribute::Src);
    if (source.status != AttributeStatus::Value || source.value.empty()) return std::nullopt;
    return std::string(source.value);
}

// A quote would end the artwork's name attribute, and a control byte (a line end of a
// tag that spans lines, of a reference to one, or of a directory's name) its line.
bool fitsArtworkName(std::string_view name) {
    return name.find('\'') == npos && std::ranges::none_of(name, isControlByte);
}

// The value's text from the first dot of its file name part is ".BMP" in any case.
bool namesABitmap(std::string_view value) {
    const std::size_t dot = value.find('.', fileNamePartStart(value));
    return dot != npos && equalsIgnoringCase(value.substr(dot), kBitmapExtension);
}

// Pixels of a WIDTH or HEIGHT value as HTML reads a length: blanks, digits and an
// optional fraction (rounded), optionally "px"; none for a percentage, any other
// unit or text, or no pixels at all. A value too large for any picture stays too
// large, for the kit to refuse.
std::optional<std::int64_t> pixelsOf(std::string_view value) {
    constexpr std::int64_t kBeyondAnyPicture = std::int64_t{1} << 40;
    std::size_t at = value.find_first_not_of(" \t\n\r\f");
    if (at == npos || value[at] < '0' || value[at] > '9') return std::nullopt;
    std::int64_t pixels = 0;
    for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
        pixels = std::min(pixels * 10 + (value[at] - '0'), kBeyondAnyPicture);
    if (at < value.size() && value[at] == '.') {
        if (++at < value.size() && value[at] >= '5' && value[at] <= '9') ++pixels;
        while (at < value.size() && value[at] >= '0' && value[at] <= '9')
            ++at;
    }
    std::string_view rest = value.substr(at);
    if (rest.size() >= 2 && equalsIgnoringCase(rest.substr(0, 2), "px")) rest.remove_prefix(2);
    if (rest.find_first_not_of(" \t\n\r\f") != npos || pixels == 0) return std::nullopt;
    return pixels;
}

// The size an IMG asks its picture to have: its WIDTH and HEIGHT, when both give
// pixels. Their values are read by HTML's rules in either reading (the plain one
// notes only whether an image map's WIDTH is there).
std::optional<kit::PictureSize> requestedSize(ConversionState& state, const std::string& tagText) {
    const TagAttributes image(AttributeTag::Image, tagText, AttributeReading{true, state.pageEncoding});
    const AttributeValue width = image.find(Attribute::Width);
    const AttributeValue height = image.find(Attribute::Height);
    if (width.status != AttributeStatus::Value || height.status != AttributeStatus::Value) return std::nullopt;
    const std::optional<std::int64_t> across = pixelsOf(width.value);
    const std::optional<std::int64_t> down = pixelsOf(height.value);
    if (!across || !down) return std::nullopt;
    return kit::PictureSize{*across, *down};
}

// The bitmap's path relative to the start directory, spelled as on disk where it exists.
std::string artworkName(ConversionState& state, const std::string& bitmapPath, const std::string& bitmapName) {
    const std::optional<std::string> full = state.host.fullPath(state.host.resolve(bitmapPath));
    if (!full) return bitmapName;
    const std::string relative = std::filesystem::path(*full).lexically_relative(state.host.startDirectory()).string();
    return relative.empty() ? bitmapName : relative;
}

// An image whose bitmap is missing shows its ALT text, when it has one, as page text.
void writeAltText(ConversionState& state, const TagAttributes& image) {
    const AttributeValue alt = image.find(Attribute::Alt);
    if (alt.status == AttributeStatus::Value && !alt.value.empty())
        writeIpf(state, ipfTextOfBytes(alt.value, state.pageEncoding), false);
}

// The artwork. Inside an open link, where the compiler drops artwork, the picture
// becomes a link of its own to the same target (the link is closed around it and
// opened again for the text that follows); a picture with an image map has the
// map's links instead.
void writeArtwork(ConversionState& state, const std::string& name, bool mayLink) {
    const std::string artwork = ":artwork name='" + name + "' runin.";
    if (!mayLink || !state.linkOpen || state.linkSuppressed || state.openLinkOpening.empty()) {
        writeIpf(state, artwork, true);
        return;
    }
    const std::string opening = state.openLinkOpening;
    writeIpf(state, ":elink." + artwork + "\n:artlink." + opening + "\n:eartlink.\n", true);
    writeIpf(state, opening, true);
    // The picture's link and the text link opened again.
    if (state.openLinkToPanel) state.notePanelLinksWritten(2);
}

// Whether the image has its bitmap, made now when needed. An image or a bitmap
// outside the site is neither read nor made, and has none; nor has a bitmap that is
// not a regular file, which the IPF compiler could not read (artwork whose bitmap is
// missing would stop it).
bool findBitmap(ConversionState& state, const std::string& imageName, const std::string& imagePath,
                const std::string& bitmapName, const std::string& bitmapPath, std::optional<kit::PictureSize> size) {
    // An image that is a bitmap is its own bitmap.
    const bool isBitmap = namesABitmap(imageName);
    const std::string* outside = nullptr;
    if (!state.site.holds(state.host, imagePath))
        outside = &imageName;
    else if (!isBitmap && !state.site.holds(state.host, bitmapPath))
        outside = &bitmapName;
    if (outside != nullptr) {
        report(state.log, messages::kImageOutsideSite, state.currentFileName().c_str(), state.lineNumber,
               outside->c_str());
        return false;
    }
    if (!isBitmap) {
        // The image is a source of the book even when its bitmap exists and it is not
        // read: the run's output may not take its place.
        state.host.noteUsed(imagePath);
        convertImage(state, imageName, imagePath, bitmapName, bitmapPath, size);
    }
    return state.host.isRegularFile(bitmapPath);
}

int announceMap(ConversionState& state, const TagAttributes& image, const AttributeValue& usemap, bool pictured) {
    // The map name follows the value's number sign.
    const std::size_t sign = usemap.value.find('#');
    if (usemap.status != AttributeStatus::Value || sign == npos) {
        report(state.log, messages::kUsemapNotUnderstood, state.currentFileName().c_str(), state.lineNumber);
        return -1;
    }
    const std::string_view mapName = usemap.value.substr(sign + 1);
    if (mapName.size() > kMaxPendingMapName) {
        reportNameTooLong(state, mapName);
        return -1;
    }
    if (state.mapPending) report(state.log, messages::kUsemapNotResolved, state.pendingMapName.c_str());
    state.pendingMapName = mapName;
    state.mapPending = true;
    state.pendingMapWithoutPicture = !pictured;
    // The plain reading looks for WIDTH after USEMAP and for HEIGHT after WIDTH; the
    // modern one takes them wherever they stand.
    const AttributeValue width = image.find(Attribute::Width, state.modern ? 0 : usemap.end);
    if (!width.present()) {
        report(state.log, messages::kImageMapWithoutWidth);
        state.mapPending = false;
        return -1;
    }
    if (!image.find(Attribute::Height, state.modern ? 0 : width.nameAt).present()) {
        report(state.log, messages::kImageMapWithoutHeight);
        state.mapPending = false;
        return -1;
    }
    return 0;
}

} // namespace

std::string bitmapNameFor(std::string_view imageName) {
    const std::size_t dot = imageName.find('.', fileNamePartStart(imageName));
    return std::string(imageName.substr(0, dot)) + std::string(kBitmapExtension);
}

int handleImage(ConversionState& state, std::string& tagText) {
    const TagAttributes image(AttributeTag::Image, tagText, state.attributeReading());
    const std::optional<std::string> value = sourceValue(image);
    if (!value) {
        report(state.log, messages::kImageWithoutSource, state.currentFileName().c_str(), state.lineNumber);
        ++state.counts.picturesRefused;
        return -1;
    }
    if (!fitsArtworkName(*value)) {
        report(state.log, messages::kImageNameNotSupported, state.currentFileName().c_str(), state.lineNumber,
               value->c_str());
        ++state.counts.picturesRefused;
        return -1;
    }
    const std::string imageName = withHostSeparators(*value);
    const std::string pageDirectory = state.currentFileName().substr(0, fileNamePartStart(state.currentFileName()));
    const std::string imagePath = imageName.front() == kSeparator ? imageName : pageDirectory + imageName;
    if (imageName.size() > kMaxImageName || !state.host.fullPath(imagePath)) {
        reportNameTooLong(state, imageName);
        ++state.counts.picturesRefused;
        return -1;
    }
    const std::string bitmapName = bitmapNameFor(imageName);
    const std::string bitmapPath = bitmapNameFor(imagePath);
    const bool pictured =
        findBitmap(state, imageName, imagePath, bitmapName, bitmapPath, requestedSize(state, tagText));
    const AttributeValue map = image.find(Attribute::Usemap);
    if (pictured) {
        // The book relies on the bitmap: the run's output may not take its place.
        state.host.noteUsed(bitmapPath);
        // The name written is the bitmap's path, whose directories come from the page's.
        const std::string name = artworkName(state, bitmapPath, bitmapName);
        if (!fitsArtworkName(name)) {
            report(state.log, messages::kImageNameNotSupported, state.currentFileName().c_str(), state.lineNumber,
                   name.c_str());
            ++state.counts.picturesRefused;
            return -1;
        }
        writeArtwork(state, name, !map.present());
    } else {
        writeAltText(state, image);
        ++state.counts.picturesRefused;
    }
    return map.present() ? announceMap(state, image, map, pictured) : 0;
}

std::span<const TagRow> artworkTags() {
    static constexpr TagRow kRows[] = {
        {"IMG", handleImage},
    };
    return kRows;
}

} // namespace quillon
