// The pages already taken up, by upper-case name, each with a flag for its written
// panel heading. Two names are the same page when their full paths are.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "host/file_system.h"
#include "hypertext/flat_index.h"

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
    bool containsKey(std::string_view key) const { return index_.find(key) != nullptr; }
    bool isHeadingWritten(std::string_view name) const;
    bool markHeadingWritten(std::string_view name);
    std::size_t size() const { return records_.size(); }

private:
    FileRecord* find(std::string_view name) const;

    const FileSystem& files_;
    std::deque<FileRecord> records_;
    // Page identity (upper-case full path) -> first record of that page.
    FlatIndex<FileRecord*> index_;
    // The last name looked up and its record: a page's heading asks twice for its own.
    mutable std::string lastName_;
    mutable FileRecord* lastRecord_ = nullptr;
};

} // namespace quillon
