// The reference list and its lookups. Each lookup keeps a hash index of the first
// entry per key, so a site with many links stays linear.
#include "hypertext/reference_list.h"

#include <cstring>
#include <functional>
#include <span>

namespace quillon {

// The key is the anchor's bytes followed by the address of the page's slot, which identifies the
// page because index records never move. The address has a fixed width, so two different pairs
// never give the same key, even without a separator.
ReferenceList::AnchorKey::AnchorKey(std::string_view anchorName, const PageSlot& page) {
    const PageSlot* slot = &page;
    const std::size_t size = anchorName.size() + sizeof slot;
    char* at = bytes_;
    // With 8-byte pointers the buffer holds 254 + 8 = 262 bytes: an anchor of 254 bytes just fits,
    // and one of 255 goes to the string.
    if (size > sizeof bytes_) {
        longer_.resize(size);
        at = longer_.data();
    }
    std::memcpy(at, anchorName.data(), anchorName.size());
    std::memcpy(at + anchorName.size(), &slot, sizeof slot);
    key_ = std::string_view(at, size);
}

const char* ReferenceList::keep(std::string_view text) {
    return text.empty() ? kNoName : names_.keep(text);
}

// Only the latest name is remembered, so entries made in a row on one page share its bytes;
// returning to an earlier page stores its name again.
const char* ReferenceList::referencingName(std::string_view currentFileName) {
    if (lastReferencing_ == nullptr || keptName(lastReferencing_) != currentFileName)
        lastReferencing_ = keep(currentFileName);
    return lastReferencing_;
}

PageSlot& ReferenceList::pageOf(const PageName& name) {
    const std::string& key = name.key();
    const PageIndex::Entry found = pages_.findOrAdd(key, PageSlot::roomForSpellings(key.size()));
    PageSlot& page = found.value;
    if (found.added) {
        // The slot views the index's own copy of the key, since the caller's PageName may not live
        // as long as the slot.
        page.key = found.storedKey;
        page.spellings = found.room;
    }
    return page;
}

const PageSlot* ReferenceList::findPage(const PageName& name) const {
    return name.empty() ? nullptr : pages_.find(name.key());
}

// The page's first spellings sit in its index record, which the link's lookup has just
// read; a spelling met again is shared, the others are kept in the name arena.
const char* ReferenceList::spellingOf(PageSlot& page, std::string_view fileName) {
    // Each spelling is stored as its length and then its bytes, so `at` stands on a length and the
    // name begins just past it; a 10-byte spelling moves the walk on by 4 + 10 = 14 bytes.
    const char* const end = page.spellings + page.spellingBytes;
    for (const char* at = page.spellings; at < end;) {
        const std::string_view spelling = keptName(at + sizeof(NameLength));
        if (spelling == fileName) return at + sizeof(NameLength);
        at += keptNameSize(spelling);
    }
    // Spellings sent to the arena are not searched above, so one met again after the room has run
    // out is stored again.
    if (page.spellingBytes + keptNameSize(fileName) > PageSlot::roomForSpellings(page.key.size()))
        return keep(fileName);
    const char* kept = writeKeptName(page.spellings + page.spellingBytes, fileName);
    page.spellingBytes = static_cast<std::uint16_t>(page.spellingBytes + keptNameSize(fileName));
    return kept;
}

// The page's slot exists from here on, but the entry has no number and no lookup finds it until
// append; a slot can therefore have no first entry.
ReferenceEntry ReferenceList::makeEntry(std::string_view anchorName, const PageName& page,
                                        std::string_view currentFileName) {
    PageSlot* slot = page.empty() ? nullptr : &pageOf(page);
    const char* file = slot == nullptr ? kNoName : spellingOf(*slot, page.spelling());
    ReferenceEntry entry(ReferenceEntry::KeptNames{keep(anchorName), file, referencingName(currentFileName)});
    entry.page_ = slot;
    return entry;
}

void ReferenceList::setFileName(ReferenceEntry& entry, std::string_view fileName) {
    entry.fileName_ = keep(fileName);
    entry.noteNames();
}

ReferenceEntry& ReferenceList::append(ReferenceEntry entry) {
    if (chunks_.empty() || chunks_.back().size() == kChunkSize) {
        chunks_.emplace_back();
        // The full capacity is taken at once so that push_back never reallocates: page slots and
        // the anchor index hold the addresses of entries.
        chunks_.back().reserve(kChunkSize);
    }
    chunks_.back().push_back(std::move(entry));
    ReferenceEntry& added = chunks_.back().back();
    added.noteNames();
    added.position_ = static_cast<std::uint32_t>(size_++);
    // Numbers and positions advance together, so the entry at position 5 has number 105. No slot
    // points at this entry yet, which is why its number is copied into the slot further down.
    added.setNumber(nextNumber_++);
    if (added.page_ != nullptr) {
        PageSlot& page = *added.page_;
        if (page.firstNaming == nullptr) {
            page.firstNaming = &added;
            // A page is counted once, at its first naming, and markTakenUp takes it off again;
            // nextPageToConvert stops on this count reaching zero.
            if (!page.takenUp) ++pagesToTakeUp_;
        }
        added.takenUpWhenAppended_ = page.takenUp;
        if (!added.anchorName().empty()) {
            const auto found = anchorsInPages_.findOrAdd(AnchorKey(added.anchorName(), page).view());
            // A repeated anchor of the same page leaves the earlier entry in the index, so the
            // first one keeps answering lookups.
            if (found.added) found.value = &added;
        } else {
            if (page.first == nullptr) {
                page.first = &added;
                page.firstNumber = added.number();
                page.firstIdHeading = added.idHeading();
            }
        }
    }
    // This must follow the slot update above, which decides whether the entry is its page's first.
    // The reset below also frees names held in the extras, so the entry must come from makeEntry,
    // whose names live in the list.
    added.keepsLinkText_ = added.isFirstOfPage();
    if (!added.keepsLinkText_ || added.linkTextLength() == 0) added.extras_.reset();
    return added;
}

ReferenceEntry& ReferenceList::append(ReferenceEntry entry, std::int32_t line) {
    ReferenceEntry& added = append(std::move(entry));
    if (added.page_ != nullptr && added.page_->firstNaming == &added) added.page_->firstNamingLine = line;
    return added;
}

// A negative line in the slot counts as none recorded.
std::optional<std::int32_t> ReferenceList::lineOfFirstNaming(const ReferenceEntry& entry) const {
    const PageSlot* page = entry.page_;
    if (page == nullptr || page->firstNaming != &entry || page->firstNamingLine < 0) return std::nullopt;
    return page->firstNamingLine;
}

// A page named only through anchors has a slot but no whole-page entry, so the result is null for
// it too.
ReferenceEntry* ReferenceList::findFile(const PageName& name) const {
    const PageSlot* page = findPage(name);
    return page == nullptr ? nullptr : page->first;
}

std::optional<PageTarget> ReferenceList::findFileTarget(const PageName& name) const {
    const PageSlot* page = findPage(name);
    if (page == nullptr || page->first == nullptr) return std::nullopt;
    return PageTarget{page->firstNumber, page->firstIdHeading};
}

// Whole-page entries are not in the anchor index, hence the early return for an empty name.
ReferenceEntry* ReferenceList::findAnchorInFile(std::string_view anchorName, const PageName& name) const {
    if (anchorName.empty()) return nullptr;
    const PageSlot* page = findPage(name);
    if (page == nullptr) return nullptr;
    ReferenceEntry* const* found = anchorsInPages_.find(AnchorKey(anchorName, *page).view());
    return found == nullptr ? nullptr : *found;
}

const ReferenceEntry* ReferenceList::firstNaming(const PageName& page) const {
    if (page.empty()) return nullptr;
    const PageSlot* slot = findPage(page);
    return slot == nullptr ? nullptr : slot->firstNaming;
}

ReferenceEntry* ReferenceList::firstNaming(const PageName& page) {
    if (page.empty()) return nullptr;
    const PageSlot* slot = findPage(page);
    return slot == nullptr ? nullptr : slot->firstNaming;
}

ReferenceEntry* ReferenceList::takeUpPage(const ReferenceEntry& entry, const ProcessedFileList& processed) {
    if (entry.page_ == nullptr || entry.page_->takenUp) return nullptr;
    PageSlot& page = *entry.page_;
    // The mark is set even when the processed list already holds the page, so later calls for it
    // return before asking that list.
    markTakenUp(page);
    return processed.containsKey(page.key) ? nullptr : page.firstNaming;
}

ReferenceEntry* ReferenceList::nextCandidate(const ReferenceEntry* entry) {
    const std::size_t from = entry == nullptr ? 0 : entry->position_ + 1;
    // Only the first chunk is entered part-way. When `from` equals the list's size, the span is
    // empty or the chunk index is past the end, and the walk finds nothing.
    for (std::size_t chunk = from / kChunkSize, offset = from % kChunkSize; chunk < chunks_.size();
         ++chunk, offset = 0) {
        for (ReferenceEntry& candidate : std::span(chunks_[chunk]).subspan(offset))
            if (candidate.namesFile() || !candidate.handled()) return &candidate;
    }
    return nullptr;
}

ReferenceEntry* ReferenceList::nextPageToConvert(const ProcessedFileList& processed, const ReferenceEntry* entry) {
    for (ReferenceEntry* candidate = nextCandidate(entry); candidate != nullptr; candidate = nextCandidate(candidate)) {
        // Every page named so far has been taken up: the rest of the list can start
        // none, and nothing is appended without a page being converted.
        if (pagesToTakeUp_ == 0) return nullptr;
        // The entry's flag and then the page's slot remember a page taken up, saving
        // the processed-file lookup for every later reference to it.
        // A handled entry's heading is written, so its page was converted.
        if (candidate->page_ == nullptr || candidate->handled_ || candidate->takenUpWhenAppended_) continue;
        // The entry's flag was fixed when it was appended; a page taken up since then shows only
        // in its slot.
        PageSlot& page = *candidate->page_;
        if (page.takenUp) continue;
        markTakenUp(page);
        if (!processed.containsKey(page.key)) return candidate;
    }
    return nullptr;
}

} // namespace quillon
