// The topic map: the pages a run converts in map order, each with the panel name
// and heading level its IPF heading carries.
#pragma once

#include "host/console.h"
#include "host/file_system.h"
#include "hypertext/page_identity.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillon {

constexpr std::size_t kTopicLineReadLimit = 254;
constexpr std::size_t kMaxPanelName = 180;
constexpr std::size_t kMaxTopicFileName = 254;

struct TopicEntry {
    PageName page;         // spelled in lower case
    std::string panelName; // lower case; empty when the line's name was too long
    int headingLevel = 1;
};

struct PanelName {
    std::string name;
    int level;
};

class TopicMap {
  public:
    explicit TopicMap(const FileSystem& files) : files_(files) {}
    TopicMap(const TopicMap&) = delete;
    TopicMap& operator=(const TopicMap&) = delete;

    // Reads every line of the map file (none: the map stays empty).
    void readTopicMap(FileSystem& files, const std::string* mapName, Console& console);
    // Adds at most one entry for one line as read (with its line end).
    void parseTopicLine(std::string_view line, Console& console);
    // The page name at the cursor, which then moves on; none after the last entry.
    // The caller may rewrite its spelling in place.
    PageName* nextMappedFile();
    // Name and level of the first entry for the page, if it has a name.
    std::optional<PanelName> lookupPanelName(const PageName& page) const;

    const std::deque<TopicEntry>& entries() const { return entries_; }

  private:
    const FileSystem& files_;
    std::deque<TopicEntry> entries_;
    std::size_t cursor_ = 0;
    // Key (the entry's own, which never moves) -> the first entry for that page.
    std::unordered_map<std::string_view, const TopicEntry*> firstByPage_;
};

} // namespace quillon
