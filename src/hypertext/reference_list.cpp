// The reference list and its lookups. Each lookup keeps a hash index of the first
// entry per key, so a site with many links stays linear.
#include "hypertext/reference_list.h"

#include "hypertext/page_identity.h"

namespace quillon {

std::string ReferenceList::anchorInFileKey(std::string_view anchorName, std::string_view fileName) const {
    std::string key = upperCopy(anchorName);
    key += '\0';
    key += pageKey(files_, fileName);
    return key;
}

ReferenceEntry& ReferenceList::append(ReferenceEntry entry) {
    entries_.push_back(std::move(entry));
    ReferenceEntry& added = entries_.back();
    added.position_ = entries_.size() - 1;
    added.setNumber(nextNumber_++);
    if (!added.anchorName().empty()) {
        anchors_.emplace(added.anchorName(), &added);
        if (!added.fileName().empty())
            anchorsInFiles_.emplace(anchorInFileKey(added.anchorName(), added.fileName()), &added);
    } else if (!added.fileName().empty()) {
        fileIndex_.emplace(pageKey(files_, added.fileName()), &added);
    }
    return added;
}

ReferenceEntry* ReferenceList::findFile(std::string_view fileName) const {
    if (fileName.empty()) return nullptr;
    auto found = fileIndex_.find(pageKey(files_, fileName));
    return found == fileIndex_.end() ? nullptr : found->second;
}

ReferenceEntry* ReferenceList::findAnchorInFile(std::string_view anchorName, std::string_view fileName) const {
    if (fileName.empty() || anchorName.empty()) return nullptr;
    auto found = anchorsInFiles_.find(anchorInFileKey(anchorName, fileName));
    return found == anchorsInFiles_.end() ? nullptr : found->second;
}

ReferenceEntry* ReferenceList::findAnchor(std::string_view anchorName) const {
    if (anchorName.empty()) return nullptr;
    auto found = anchors_.find(std::string(anchorName));
    return found == anchors_.end() ? nullptr : found->second;
}

ReferenceEntry* ReferenceList::nextCandidate(const ReferenceEntry* entry) {
    for (std::size_t i = entry == nullptr ? 0 : entry->position_ + 1; i < entries_.size(); ++i) {
        ReferenceEntry& candidate = entries_[i];
        if (!candidate.fileName().empty() || !candidate.handled()) return &candidate;
    }
    return nullptr;
}

} // namespace quillon
