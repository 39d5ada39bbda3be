// The pages already taken up, by upper-case name, each with a flag for its written
// panel heading.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillon {

constexpr std::size_t kMaxProcessedName = 255;

struct FileRecord {
    std::string name;
    bool headingWritten = false;
};

class ProcessedFileList {
public:
    virtual ~ProcessedFileList() = default;

    // Records a page; turns the caller's name to upper case, as the record keeps it.
    void add(std::string& name);
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    bool isHeadingWritten(std::string_view name) const;
    bool markHeadingWritten(std::string_view name);
    std::size_t size() const { return records_.size(); }

private:
    FileRecord* find(std::string_view name) const;

    std::deque<FileRecord> records_;
    // Upper-case name -> first record of that name.
    std::unordered_map<std::string, FileRecord*> index_;
};

} // namespace quillon
