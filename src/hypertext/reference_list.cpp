// The reference list and its lookups. Each lookup keeps a hash index of the first
// entry per key, so a site with many links stays linear.
#include "hypertext/reference_list.h"

#include "hypertext/page_identity.h"

namespace quillon {

const std::string& ReferenceList::keyFor(std::string_view fileName) const {
    if (lastKey_.empty() || lastKeyName_ != fileName) {
        lastKeyName_.assign(fileName);
        lastKey_ = pageKey(files_, fileName);
    }
    return lastKey_;
}

std::string ReferenceList::anchorInFileKey(std::string_view anchorName, std::string_view fileName) const {
    std::string key = upperCopy(anchorName);
    key += '\0';
    key += keyFor(fileName);
    return key;
}

SharedName ReferenceList::referencingName(std::string_view currentFileName) {
    if (!lastReferencing_ || *lastReferencing_ != currentFileName)
        lastReferencing_ = std::make_shared<const std::string>(currentFileName);
    return lastReferencing_;
}

ReferenceEntry ReferenceList::makeEntry(std::string_view anchorName, std::string_view fileName,
                                        std::string_view currentFileName) {
    SharedName file = noName_;
    if (!fileName.empty()) {
        auto page = pages_.find(keyFor(fileName));
        if (page != pages_.end() && page->second.first->fileName() == fileName) {
            file = page->second.first->fileName_;
        } else {
            file = std::make_shared<const std::string>(fileName);
        }
    }
    SharedName anchor = anchorName.empty() ? noName_ : std::make_shared<const std::string>(anchorName);
    return ReferenceEntry(std::move(anchor), std::move(file), referencingName(currentFileName));
}

ReferenceEntry& ReferenceList::append(ReferenceEntry entry) {
    if (chunks_.empty() || chunks_.back().size() == kChunkSize) {
        chunks_.emplace_back();
        chunks_.back().reserve(kChunkSize);
    }
    chunks_.back().push_back(std::move(entry));
    ReferenceEntry& added = chunks_.back().back();
    added.position_ = static_cast<std::uint32_t>(size_++);
    added.setNumber(nextNumber_++);
    if (lastReferencing_ && *added.referencingFile_ == *lastReferencing_) added.referencingFile_ = lastReferencing_;
    if (!added.anchorName().empty()) {
        if (!anchors_.count(added.anchorName())) anchors_.emplace(added.anchorName(), &added);
        if (!added.fileName().empty()) {
            std::string key = anchorInFileKey(added.anchorName(), added.fileName());
            if (!anchorsInFiles_.count(key)) anchorsInFiles_.emplace(std::move(key), &added);
        }
    } else if (!added.fileName().empty()) {
        auto [page, inserted] = pages_.try_emplace(keyFor(added.fileName()));
        if (inserted) {
            page->second.key = &page->first;
            page->second.first = &added;
        }
        added.page_ = &page->second;
    }
    return added;
}

ReferenceEntry* ReferenceList::findFile(std::string_view fileName) const {
    if (fileName.empty()) return nullptr;
    auto found = pages_.find(keyFor(fileName));
    return found == pages_.end() ? nullptr : found->second.first;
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
    for (std::size_t i = entry == nullptr ? 0 : entry->position_ + 1; i < size_; ++i) {
        ReferenceEntry& candidate = at(i);
        if (!candidate.fileName().empty() || !candidate.handled()) return &candidate;
    }
    return nullptr;
}

} // namespace quillon
