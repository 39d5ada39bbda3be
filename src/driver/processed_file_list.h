// The pages already taken up, by upper-case name, each with a flag for its written
// panel heading. Two names are the same page when their full paths are.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/file_system.h"

namespace quillon {

struct FileRecord {
    std::string name;
    bool headingWritten = false;
};

class ProcessedFileList {
public:
    explicit ProcessedFileList(const FileSystem& files) : files_(files) {}
    virtual ~ProcessedFileList() = default;
    ProcessedFileList(const ProcessedFileList&) = delete;
    ProcessedFileList& operator=(const ProcessedFileList&) = delete;

    // Records a page; turns the caller's name to upper case, as the record keeps it.
    void add(std::string& name);
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The same for a page's identity (its upper-case full path, as pageKey() makes it).
    bool containsKey(std::string_view key) const { return index_.find(key) != index_.end(); }
    bool isHeadingWritten(std::string_view name) const;
    bool markHeadingWritten(std::string_view name);
    std::size_t size() const { return records_.size(); }

private:
    FileRecord* find(std::string_view name) const;

    const FileSystem& files_;
    std::deque<FileRecord> records_;
    // Page identity (upper-case full path) -> first record of that page.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, FileRecord*, KeyHash, std::equal_to<>> index_;
};

} // namespace quillon
