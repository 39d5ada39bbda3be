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

// The value's text from the first dot of its file name part is ".BMP" in any case.
bool namesABitmap(std::string_view value) {
    const std::size_t dot = value.find('.', fileNamePartStart(value));
    return dot != npos && equalsIgnoringCase(value.substr(dot), kBitmapExtension);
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
                const std::string& bitmapName, const std::string& bitmapPath) {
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
        convertImage(state, imageName, imagePath, bitmapName, bitmapPath);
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
    // A quote in the name would end the artwork attribute.
    if (value->find('\'') != std::string::npos) {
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
    const bool pictured = findBitmap(state, imageName, imagePath, bitmapName, bitmapPath);
    const AttributeValue map = image.find(Attribute::Usemap);
    if (pictured) {
        // The book relies on the bitmap: the run's output may not take its place.
        state.host.noteUsed(bitmapPath);
        writeArtwork(state, artworkName(state, bitmapPath, bitmapName), !map.present());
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
