// The record of pages already taken up.
#include "hypertext/processed_file_list.h"

namespace quillon {

// The key was made in upper case with the name, so changing the spelling leaves the lookup
// unaffected. A page added again keeps its record, with its heading flag and panel, while the
// count still rises.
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

void ProcessedFileList::setPanel(const PageName& name, PanelRef panel) {
    if (name.empty()) return;
    if (PageRecord* record = index_.find(name.key())) record->panel = panel;
}

// An unrecorded key and a page not yet given a panel both yield a panel of no form.
PanelRef ProcessedFileList::panelOfKey(std::string_view key) const {
    const PageRecord* record = key.empty() ? nullptr : index_.find(key);
    return record == nullptr ? PanelRef() : record->panel;
}

} // namespace quillon
