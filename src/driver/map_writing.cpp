// Writing the contents as a topic map.
#include "driver/map_writing.h"

#include "characters/ipf_characters.h"
#include "host/paths.h"
#include "hypertext/topic_map_lines.h"
#include "messages/message_catalogue.h"

#include <optional>

namespace quillon {

namespace {

// The full path of `name` relative to `directory` (a full path) when it lies below
// it, else the full path itself.
std::string relativeTo(const FileSystem& files, std::string_view name, std::string_view directory) {
    const std::optional<std::string> full = files.fullPath(name);
    if (!full) return std::string(name);
    const bool below =
        full->size() > directory.size() + 1 && full->starts_with(directory) && (*full)[directory.size()] == kSeparator;
    return below ? full->substr(directory.size() + 1) : *full;
}

class MapWriter {
  public:
    MapWriter(ConversionState& state, const std::string& startPageName, TemporaryFile& map) : state_(state), map_(map) {
        const std::optional<std::string> start = state.host.fullPath(startPageName);
        const std::string& full = start ? *start : startPageName;
        const std::size_t nameStart = fileNamePartStart(full);
        startPageDirectory_ = full.substr(0, nameStart == 0 ? 0 : nameStart - 1);
    }

    // Writes the line of the page `name` at `level`; `line` is where the start page
    // names it. False when the write fails.
    bool write(std::string_view name, int level, std::int32_t line) {
        const std::string fileName = relativeTo(state_.host, name, state_.host.startDirectory());
        // Named from its path within the start page's directory.
        const std::string panel = panelNames_.nameFor(relativeTo(state_.host, name, startPageDirectory_));
        std::optional<std::string> text;
        if (const std::optional<std::string> spec = fileSpecFor(fileName)) text = topicEntryLine(panel, *spec, level);
        if (!text) {
            report(state_.log, messages::kFileNameNotInTopicMap, state_.startPage.spelling().c_str(), line,
                   ipfCommentText(fileName).c_str());
            text = topicCommentLine(panel, fileName, level);
        }
        return map_.sink().write(*text);
    }

  private:
    ConversionState& state_;
    TemporaryFile& map_;
    std::string startPageDirectory_;
    PanelNames panelNames_;
};

// Whether a run would read the page of `name`: a page taken for HTML by its name,
// inside the site.
bool isPageOfTheSite(ConversionState& state, std::string_view name) {
    return !hasNonHtmlExtension(name) && state.site.holds(state.host, name);
}

bool writeLines(ConversionState& state, const std::string& startPageName, TemporaryFile& map) {
    MapWriter writer(state, startPageName, map);
    if (!writer.write(startPageName, 1, 0)) return false;
    for (const ContentsItem& item : state.contents.items()) {
        const std::string_view name = item.entry->fileName();
        if (!isPageOfTheSite(state, name)) continue;
        const std::int32_t line = state.referenceList.lineOfFirstNaming(*item.entry).value_or(0);
        if (!writer.write(name, item.level, line)) return false;
    }
    return map.close();
}

} // namespace

bool writeContentsMap(ConversionState& state, const std::string& startPageName, TemporaryFile& map,
                      const std::string& mapName) {
    FileSystem& files = state.host;
    if (!writeLines(state, startPageName, map)) {
        report(state.log, messages::kCannotWriteOutput, mapName.c_str());
        return false;
    }
    // The start page's images are read too: when the map is one of them, or one of
    // their bitmaps, it does not take its place.
    if (files.outputIsAnInput()) {
        report(state.log, messages::kOutputIsAnInput, mapName.c_str());
        return false;
    }
    if (!files.putInPlace(map, mapName)) {
        report(state.log, messages::kCannotWriteOutput, mapName.c_str());
        return false;
    }
    return true;
}

} // namespace quillon
