// The record of pages already taken up.
#include "hypertext/processed_file_list.h"

namespace quillon {

void ProcessedFileList::add(PageName& name) {
    name.makeSpellingUpper();
    index_.findOrAdd(name.key());
    ++added_;
}

bool ProcessedFileList::isHeadingWritten(const PageName& name) const {
    if (name.empty()) return false;
    const PageRecord* record = index_.find(name.key());
    return record != nullptr && record->headingWritten;
}

bool ProcessedFileList::markHeadingWritten(const PageName& name) {
    if (name.empty()) return false;
    PageRecord* record = index_.find(name.key());
    if (record == nullptr) return false;
    record->headingWritten = true;
    return true;
}

} // namespace quillon
