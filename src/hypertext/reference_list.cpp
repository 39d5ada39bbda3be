// The reference list and its lookups. Each lookup keeps a hash index of the first
// entry per key, so a site with many links stays linear.
#include "hypertext/reference_list.h"

#include "hypertext/page_identity.h"

#include <cstring>
#include <functional>
#include <span>

namespace quillon {

const std::string& ReferenceList::keyFor(std::string_view fileName) const {
    if (lastKey_.empty() || lastKeyName_ != fileName) {
        lastKeyName_.assign(fileName);
        lastKey_ = pageKey(files_, fileName);
        lastSlotKnown_ = false;
    }
    return lastKey_;
}

// An anchor of one page: the anchor in upper case, then the page's slot.
std::string ReferenceList::anchorKey(std::string_view anchorName, const PageSlot& page) {
    std::string key = upperCopy(anchorName);
    const PageSlot* slot = &page;
    key.append(reinterpret_cast<const char*>(&slot), sizeof slot);
    return key;
}

const char* ReferenceList::keep(std::string_view text) { return text.empty() ? kNoName : names_.keep(text); }

const char* ReferenceList::referencingName(std::string_view currentFileName) {
    if (lastReferencing_ == nullptr || keptName(lastReferencing_) != currentFileName)
        lastReferencing_ = keep(currentFileName);
    return lastReferencing_;
}

PageSlot& ReferenceList::pageOf(std::string_view fileName) {
    const std::string& key = keyFor(fileName);
    if (lastSlotKnown_ && lastSlot_ != nullptr) return *lastSlot_;
    const PageIndex::Entry found = pages_.findOrAdd(key, PageSlot::roomForSpellings(key.size()));
    PageSlot& page = found.value;
    if (found.added) {
        page.key = found.storedKey;
        page.spellings = found.room;
    }
    lastSlotKnown_ = true;
    lastSlot_ = &page;
    return page;
}

const PageSlot* ReferenceList::findPage(std::string_view fileName) const {
    const std::string& key = keyFor(fileName);
    if (!lastSlotKnown_) {
        lastSlot_ = pages_.find(key);
        lastSlotKnown_ = true;
    }
    return lastSlot_;
}

// The page's first spellings sit in its index record, which the link's lookup has just
// read; a spelling met again is shared, the others are kept in the name arena.
const char* ReferenceList::spellingOf(PageSlot& page, std::string_view fileName) {
    const char* const end = page.spellings + page.spellingBytes;
    for (const char* at = page.spellings; at < end;) {
        const std::string_view spelling = keptName(at + sizeof(NameLength));
        if (spelling == fileName) return at + sizeof(NameLength);
        at += keptNameSize(spelling);
    }
    if (page.spellingBytes + keptNameSize(fileName) > PageSlot::roomForSpellings(page.key.size()))
        return keep(fileName);
    const char* kept = writeKeptName(page.spellings + page.spellingBytes, fileName);
    page.spellingBytes = static_cast<std::uint16_t>(page.spellingBytes + keptNameSize(fileName));
    return kept;
}

ReferenceEntry ReferenceList::makeEntry(std::string_view anchorName, std::string_view fileName,
                                        std::string_view currentFileName) {
    const char* file = fileName.empty() ? kNoName : spellingOf(pageOf(fileName), fileName);
    return ReferenceEntry(ReferenceEntry::KeptNames{keep(anchorName), file, referencingName(currentFileName)});
}

void ReferenceList::setFileName(ReferenceEntry& entry, std::string_view fileName) {
    entry.fileName_ = keep(fileName);
    entry.noteNames();
}

ReferenceEntry& ReferenceList::append(ReferenceEntry entry) {
    if (entry.extras_ && entry.extras_->ownedNames) {
        // An entry made outside the list: the list keeps its names.
        const ReferenceEntry kept = makeEntry(entry.anchorName(), entry.fileName(), entry.referencingFile());
        entry.anchorName_ = kept.anchorName_;
        entry.fileName_ = kept.fileName_;
        entry.referencingFile_ = kept.referencingFile_;
        entry.extras_->ownedNames.reset();
    }
    if (chunks_.empty() || chunks_.back().size() == kChunkSize) {
        chunks_.emplace_back();
        chunks_.back().reserve(kChunkSize);
        if (chunks_.size() > 1) adviseHugePages(chunks_.back().data(), kChunkSize * sizeof(ReferenceEntry));
    }
    chunks_.back().push_back(std::move(entry));
    ReferenceEntry& added = chunks_.back().back();
    added.noteNames();
    added.position_ = static_cast<std::uint32_t>(size_++);
    added.setNumber(nextNumber_++);
    if (!added.fileName().empty()) {
        PageSlot& page = pageOf(added.fileName());
        if (!added.anchorName().empty()) {
            const auto found = anchorsInPages_.findOrAdd(anchorKey(added.anchorName(), page));
            if (found.added) found.value = &added;
        } else {
            added.page_ = &page;
            if (page.first == nullptr) {
                page.first = &added;
                if (!page.takenUp) ++pagesToTakeUp_;
                page.firstNumber = added.number();
                page.firstIdHeading = added.idHeading();
            }
            added.takenUpWhenAppended_ = page.takenUp;
        }
    }
    added.keepsLinkText_ = added.isFirstOfPage();
    if (!added.keepsLinkText_ || added.linkTextLength() == 0) added.extras_.reset();
    if (!added.anchorName().empty()) {
        const auto found = anchors_.findOrAdd(added.anchorName());
        if (found.added) found.value = &added;
    }
    return added;
}

ReferenceEntry* ReferenceList::findFile(std::string_view fileName) const {
    if (fileName.empty()) return nullptr;
    const PageSlot* page = findPage(fileName);
    return page == nullptr ? nullptr : page->first;
}

std::optional<PageTarget> ReferenceList::findFileTarget(std::string_view fileName) const {
    if (fileName.empty()) return std::nullopt;
    const PageSlot* page = findPage(fileName);
    if (page == nullptr || page->first == nullptr) return std::nullopt;
    return PageTarget{page->firstNumber, page->firstIdHeading};
}

ReferenceEntry* ReferenceList::findAnchorInFile(std::string_view anchorName, std::string_view fileName) const {
    if (fileName.empty() || anchorName.empty()) return nullptr;
    const PageSlot* page = findPage(fileName);
    if (page == nullptr) return nullptr;
    ReferenceEntry* const* found = anchorsInPages_.find(anchorKey(anchorName, *page));
    return found == nullptr ? nullptr : *found;
}

ReferenceEntry* ReferenceList::findAnchor(std::string_view anchorName) const {
    if (anchorName.empty()) return nullptr;
    ReferenceEntry* const* found = anchors_.find(anchorName);
    return found == nullptr ? nullptr : *found;
}

ReferenceEntry* ReferenceList::nextCandidate(const ReferenceEntry* entry) {
    const std::size_t from = entry == nullptr ? 0 : entry->position_ + 1;
    for (std::size_t chunk = from / kChunkSize, offset = from % kChunkSize; chunk < chunks_.size();
         ++chunk, offset = 0) {
        for (ReferenceEntry& candidate : std::span(chunks_[chunk]).subspan(offset))
            if (candidate.namesFile() || !candidate.handled()) return &candidate;
    }
    return nullptr;
}

} // namespace quillon
