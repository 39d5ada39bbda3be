// The record of pages already taken up.
#include "hypertext/processed_file_list.h"

#include "host/text_case.h"
#include "hypertext/page_identity.h"

namespace quillon {

void ProcessedFileList::add(std::string& name) {
    makeUpper(name);
    records_.push_back(FileRecord{name, false});
    const auto found = index_.findOrAdd(pageKey(files_, name));
    if (found.added) found.value = &records_.back();
    lastName_.clear();
    lastRecord_ = nullptr;
}

FileRecord* ProcessedFileList::find(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (lastRecord_ != nullptr && name == lastName_) return lastRecord_;
    FileRecord* const* found = index_.find(pageKey(files_, name));
    if (found == nullptr) return nullptr;
    lastName_.assign(name);
    lastRecord_ = *found;
    return lastRecord_;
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
