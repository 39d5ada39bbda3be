// The record of pages already taken up.
#include "driver/processed_file_list.h"

#include "host/text_case.h"
#include "hypertext/page_identity.h"

namespace quillon {

// Keeps a record for every add() in a deque, whose elements stay put as it grows, so the index can
// point at them. A page added again under the same key keeps its first record in the index, and
// lookups and the heading flag use that one.
void ProcessedFileList::add(std::string& name) {
    makeUpper(name);
    records_.push_back(FileRecord{name, false});
    index_.emplace(pageKey(files_, name), &records_.back());
}

FileRecord* ProcessedFileList::find(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto found = index_.find(pageKey(files_, name));
    return found == index_.end() ? nullptr : found->second;
}

bool ProcessedFileList::isHeadingWritten(std::string_view name) const {
    const FileRecord* record = find(name);
    return record != nullptr && record->headingWritten;
}

bool ProcessedFileList::markHeadingWritten(std::string_view name) {
    FileRecord* record = find(name);
    if (record == nullptr) return false;
    record->headingWritten = true;
    return true;
}

} // namespace quillon
