// IMG.
#include "tags/artwork.h"

#include "host/paths.h"
#include "host/text_case.h"
#include "tags/image_conversion.h"
#include "conversion/ipf_writer.h"
#include "conversion/name_limits.h"

#include <filesystem>
#include <optional>

namespace quillon {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kBitmapExtension = ".BMP";

std::size_t findEither(std::string_view text, std::string_view upper, std::string_view lower, std::size_t from = 0) {
    const std::size_t at = text.find(upper, from);
    return at != npos ? at : text.find(lower, from);
}

// The source value: after the first "=" behind the attribute, blanks skipped; a
// quoted value to its closing quote, an unquoted one to the next blank or the end.
std::optional<std::string> sourceValue(std::string_view tagText) {
    const std::size_t attribute = findEither(tagText, "SRC", "src");
    if (attribute == npos) return std::nullopt;
    const std::size_t equals = tagText.find('=', attribute);
    if (equals == npos) return std::nullopt;
    std::size_t start = equals + 1;
    while (start < tagText.size() && tagText[start] == ' ') ++start;
    std::size_t end;
    if (start < tagText.size() && tagText[start] == '"') {
        ++start;
        end = tagText.find('"', start);
        if (end == npos) return std::nullopt;
    } else {
        end = tagText.find(' ', start);
        if (end == npos) end = tagText.size();
    }
    if (end == start) return std::nullopt;
    return std::string(tagText.substr(start, end - start));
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
    const std::string relative =
        std::filesystem::path(*full).lexically_relative(state.host.startDirectory()).string();
    return relative.empty() ? bitmapName : relative;
}

int announceMap(ConversionState& state, std::string_view tagText, std::size_t attribute) {
    const std::size_t sign = tagText.find('#', attribute);
    const std::size_t quote = sign == npos ? npos : tagText.find('"', sign + 1);
    if (quote == npos) {
        state.console.printf("%s (%d) ERROR: USEMAP value not understood\n", state.currentFileName.c_str(),
                             state.lineNumber);
        return -1;
    }
    const std::string_view mapName = tagText.substr(sign + 1, quote - sign - 1);
    if (mapName.size() > kMaxPendingMapName) {
        reportNameTooLong(state, mapName);
        return -1;
    }
    if (state.mapPending)
        state.console.printf("COMPILER ERROR: USEMAP [%s] is not resolved\n", state.pendingMapName.c_str());
    state.pendingMapName = mapName;
    state.mapPending = true;
    const std::size_t width = findEither(tagText, "W", "w", quote + 1);
    if (width == npos) {
        state.console.print("ERROR: Building imagemap without WIDTH\n");
        state.mapPending = false;
        return -1;
    }
    if (findEither(tagText, "HEIGHT", "height", width) == npos) {
        state.console.print("ERROR: Building imagemap without HEIGHT\n");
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
    const std::optional<std::string> value = sourceValue(tagText);
    if (!value) {
        state.console.printf("%s (%d) ERROR: IMG tag without a readable SRC\n", state.currentFileName.c_str(),
                             state.lineNumber);
        return -1;
    }
    // A quote in the name would end the artwork attribute.
    if (value->find('\'') != std::string::npos) {
        state.console.printf("%s (%d) ERROR: Image file name not supported [%s]\n", state.currentFileName.c_str(),
                             state.lineNumber, value->c_str());
        return -1;
    }
    const std::string imageName = withHostSeparators(*value);
    const std::string pageDirectory = state.currentFileName.substr(0, fileNamePartStart(state.currentFileName));
    const std::string imagePath = imageName.front() == kSeparator ? imageName : pageDirectory + imageName;
    if (imageName.size() > kMaxImageName || !state.host.fullPath(imagePath)) {
        reportNameTooLong(state, imageName);
        return -1;
    }
    const std::string bitmapName = bitmapNameFor(imageName);
    const std::string bitmapPath = bitmapNameFor(imagePath);
    if (!namesABitmap(imageName)) convertImage(state, imageName, imagePath, bitmapName, bitmapPath);
    writeIpf(state, ":artwork name='" + artworkName(state, bitmapPath, bitmapName) + "' runin.", true);

    const std::size_t map = findEither(tagText, "USEMAP", "usemap");
    return map == npos ? 0 : announceMap(state, tagText, map);
}

} // namespace quillon
