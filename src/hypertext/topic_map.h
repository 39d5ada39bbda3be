// The topic map: the pages a run converts in map order, each with the panel name
// and heading level its IPF heading carries.
#pragma once

#include "host/file_system.h"
#include "hypertext/page_identity.h"
#include "messages/message_log.h"

#include <cstddef>
#include <cstdint>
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
    std::string panelName; // lower case; empty when the line's name was too long or not supported
    int headingLevel = 1;
    std::int32_t line = 0; // the line ends before its line in the map file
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

    // Reads every line of the map file (none: the map stays empty). Its problems are
    // met at the map file's lines.
    void readTopicMap(FileSystem& files, const std::string* mapName, MessageLog& log);
    // Adds at most one entry for one line as read (with its line end).
    void parseTopicLine(std::string_view line, MessageLog& log);
    // The page name at the cursor, which then moves on; none after the last entry.
    // The caller may rewrite its spelling in place.
    PageName* nextMappedFile();
    // The map file, and the line of the entry nextMappedFile gave last.
    const std::string& fileName() const { return fileName_; }
    std::int32_t lineOfLastMapped() const { return cursor_ == 0 ? 0 : entries_[cursor_ - 1].line; }
    // The entry nextMappedFile gives next; none after the last.
    const TopicEntry* entryAtCursor() const { return cursor_ < entries_.size() ? &entries_[cursor_] : nullptr; }
    // The heading level of the entry nextMappedFile gave last.
    int levelOfLastMapped() const { return cursor_ == 0 ? 1 : entries_[cursor_ - 1].headingLevel; }
    // Whether an entry names the page of `pageKey`.
    bool names(std::string_view pageKey) const { return firstByPage_.contains(pageKey); }
    // Name and level of the first entry for the page, if it has a name.
    std::optional<PanelName> lookupPanelName(const PageName& page) const;

    const std::deque<TopicEntry>& entries() const { return entries_; }

  private:
    const FileSystem& files_;
    std::deque<TopicEntry> entries_;
    std::size_t cursor_ = 0;
    std::string fileName_;
    std::int32_t readingLine_ = 0; // of the line being parsed
    // Key (the entry's own, which never moves) -> the first entry for that page.
    std::unordered_map<std::string_view, const TopicEntry*> firstByPage_;
};

} // namespace quillon
