// Link targets with their panel numbers: one entry per reference met in the pages,
// in append order, numbered from 100.
//
// How the list is laid out, and why (the benchmark's large sites, where lookups and
// the queue's walk over hundreds of thousands of entries miss the cache):
// - Entries are 56 bytes and live in chunks of one large page each that never move,
//   so an entry keeps its address. The chunks ask for no huge pages: entries are
//   written and walked in order, which needs none, and a huge page can cost more to
//   get than its bytes take to write.
//   An entry holds one pointer per name and its flags beside them, so a walk over
//   the list reads no name; the rarely present link text is in a separate block.
// - Names are written once each, length first, into a name arena (kept_names.h);
//   the referring page's name is kept once for all the entries made while reading it.
// - Pages and anchors are found through flat indexes (flat_index.h): an open-addressing
//   table of hashes and record addresses, each record holding its value with the key
//   right behind it, so a lookup touches one table slot and one record. The tables
//   and the records' block arena ask for huge pages once they outgrow a first block.
// - A page's record is its slot (reference_list_types.h): its first whole-page entry,
//   that entry's number and heading form (so a link reads the slot alone), whether it
//   has been taken up, and room behind the key for the first spellings of its name
//   that entries hold, where the link's lookup has just brought them into the cache.
// - The queue's walk (nextPageToConvert) learns that a page was taken up from the
//   entry's flag, else from the slot, asking the processed-file list once per page;
//   it stops as soon as every page named so far has been taken up.
// - Every lookup takes a page's key, made once per name (page_identity.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/large_blocks.h"
#include "hypertext/kept_names.h"
#include "hypertext/page_identity.h"
#include "hypertext/page_index.h"
#include "hypertext/panel_ref.h"
#include "hypertext/processed_file_list.h"
#include "hypertext/reference_list_types.h"

namespace quillon {

constexpr std::size_t kMaxReferenceName = 254; // anchorName, fileName, referencingFile
constexpr std::size_t kLinkTextLimit = 500;    // a link text holds at most 499 characters
constexpr int kFirstPanelNumber = 100;

enum class TargetKind : std::uint8_t { NotSet = 0, AnchorTarget = 1, FileTarget = 2 };

// What a link to a page needs of the page's first entry.
struct PageTarget {
    int number;
    bool idHeading; // the page is headed with id=, so links use refid=
};

class ReferenceEntry {
  public:
    // An entry of no list, holding copies of its names, that link text can be
    // captured into; it names no page for the list, which appends only the entries its
    // makeEntry made.
    ReferenceEntry(std::string_view anchorName, std::string_view fileName, std::string_view referencingFile)
        : extras_(std::make_unique<Extras>()) {
        extras_->ownedNames = std::make_unique_for_overwrite<char[]>(keptNameSize(anchorName) + keptNameSize(fileName) +
                                                                     keptNameSize(referencingFile));
        char* at = extras_->ownedNames.get();
        anchorName_ = writeKeptName(at, anchorName);
        at += keptNameSize(anchorName);
        fileName_ = writeKeptName(at, fileName);
        at += keptNameSize(fileName);
        referencingFile_ = writeKeptName(at, referencingFile);
        noteNames();
    }
    ReferenceEntry(ReferenceEntry&&) noexcept = default;
    ReferenceEntry& operator=(ReferenceEntry&&) noexcept = default;

    // Appends a piece of link text only while the whole text stays below the limit.
    // Only a page's first entry has its text read (as the page's heading), so an entry
    // in the list that is not one keeps none.
    void appendLinkText(std::string_view text) {
        if (text.empty() || !keepsLinkText_ || linkTextLength() + text.size() >= kLinkTextLimit) return;
        if (!extras_) extras_ = std::make_unique<Extras>();
        extras_->linkText.append(text);
    }
    const std::string* linkTextOrNone() const { return linkTextLength() != 0 ? &extras_->linkText : nullptr; }
    const std::string& linkText() const {
        static const std::string none;
        return extras_ ? extras_->linkText : none;
    }
    std::size_t linkTextLength() const { return extras_ ? extras_->linkText.size() : 0; }

    int number() const { return number_; }
    void setNumber(int number) {
        number_ = number;
        if (isFirstOfPage()) page_->firstNumber = number;
    }
    TargetKind targetKind() const { return targetKind_; }
    void setTargetKind(TargetKind kind) { targetKind_ = kind; }
    bool handled() const { return handled_; }
    void markHandled() { handled_ = true; }
    // The entry's heading is written: handled, and named with id= when its number is
    // past what res= holds, so the links made from now on use refid=.
    void markHeadingWritten() {
        markHandled();
        if (number_ > kMaxResNumber) setIdHeading();
    }
    bool idHeading() const { return idHeading_; }
    void setIdHeading() {
        idHeading_ = true;
        if (isFirstOfPage()) page_->firstIdHeading = true;
    }

    std::string_view anchorName() const { return keptName(anchorName_); }
    std::string_view fileName() const { return keptName(fileName_); }
    std::string_view referencingFile() const { return keptName(referencingFile_); }
    // The key of the page the entry names; empty for none.
    std::string_view pageKey() const { return page_ == nullptr ? std::string_view() : page_->key; }
    // The page the entry names, spelled as the entry holds it; empty for none.
    PageName pageName() const { return page_ == nullptr ? PageName() : PageName::withKey(fileName(), page_->key); }

    bool isUnhandledFileReference() const { return !namesAnchor_ && namesFile_ && !handled_; }
    bool namesFile() const { return namesFile_; }
    // The link stood in a list of its page (the modern reading notes it).
    bool inList() const { return inList_; }
    void markInList() { inList_ = true; }
    // Whether the book's contents names the page the entry names, and marking it so.
    bool namesContentsPage() const { return page_ != nullptr && page_->inContents; }
    void markPageInContents() {
        if (page_ != nullptr) page_->inContents = true;
    }

  private:
    friend class ReferenceList;
    // Names the list keeps.
    struct KeptNames {
        const char* anchorName;
        const char* fileName;
        const char* referencingFile;
    };
    explicit ReferenceEntry(KeptNames names)
        : anchorName_(names.anchorName), fileName_(names.fileName), referencingFile_(names.referencingFile) {}
    bool isFirstOfPage() const { return page_ != nullptr && page_->first == this; }
    void noteNames() {
        namesAnchor_ = !anchorName().empty();
        namesFile_ = !fileName().empty();
    }

    // What few entries hold: captured link text, and the names of an entry of no list.
    struct Extras {
        std::unique_ptr<char[]> ownedNames;
        std::string linkText;
    };
    std::unique_ptr<Extras> extras_;
    const char* anchorName_ = kNoName;
    const char* fileName_ = kNoName;
    const char* referencingFile_ = kNoName;
    PageSlot* page_ = nullptr; // the page a file name names, set when the entry is made
    int number_ = 0;
    std::uint32_t position_ = 0; // index in the list, set when appended
    TargetKind targetKind_ = TargetKind::NotSet;
    bool handled_ = false;
    bool idHeading_ = false;
    // Kept beside the names so that a walk over the list need not read them.
    bool namesAnchor_ = false;
    bool namesFile_ = false;
    bool takenUpWhenAppended_ = false; // the page was taken up already when appended
    bool keepsLinkText_ = true;
    bool inList_ = false;
};
static_assert(sizeof(void*) != 8 || sizeof(ReferenceEntry) == 56, "entries are 56 bytes (see the top of this file)");

class ReferenceList {
  public:
    ReferenceList() = default;
    ReferenceList(const ReferenceList&) = delete;
    ReferenceList& operator=(const ReferenceList&) = delete;

    // Appends an entry that makeEntry made (the list owns it from now on) and gives it
    // the next number.
    ReferenceEntry& append(ReferenceEntry entry);
    // The same for a reference made at `line` of its page, which the messages about
    // the page it names (when it is the first to name it) give as its place.
    ReferenceEntry& append(ReferenceEntry entry, std::int32_t line);
    int nextNumber() const { return nextNumber_; }
    std::size_t size() const { return size_; }

    // An entry for `anchorName` in `page` (none: an anchor of no page), made on the page
    // `currentFileName`; the list keeps its names.
    ReferenceEntry makeEntry(std::string_view anchorName, const PageName& page, std::string_view currentFileName);
    // Rewrites an entry's file name (the file queue records it in upper case); the
    // page it names, and so every lookup, stays the same.
    void setFileName(ReferenceEntry& entry, std::string_view fileName);

    // Starts bringing the page's index slot into the cache for a lookup to come.
    void prefetchPage(const PageName& page) const { pages_.prefetch(page.key()); }
    // The first whole-page entry for the page.
    ReferenceEntry* findFile(const PageName& page) const;
    // The number and heading form of that entry, read without touching it.
    std::optional<PageTarget> findFileTarget(const PageName& page) const;
    // The first entry for the anchor of the page; anchor names compare exactly, as
    // HTML's do, and every page has anchors of its own.
    ReferenceEntry* findAnchorInFile(std::string_view anchorName, const PageName& page) const;
    // The first entry appended that names the page, with or without an anchor; none
    // when no entry does.
    const ReferenceEntry* firstNaming(const PageName& page) const;
    ReferenceEntry* firstNaming(const PageName& page);
    // The line `entry` was made on, when it is the first entry naming its page and was
    // appended with its line.
    std::optional<std::int32_t> lineOfFirstNaming(const ReferenceEntry& entry) const;
    // The first entry after `entry` (or the first of the list for none) that names a
    // page, or names an anchor whose heading is not yet written.
    ReferenceEntry* nextCandidate(const ReferenceEntry* entry);
    // The first entry after `entry` (or from the start for none) whose page is to be
    // converted next: an entry naming a page, with or without an anchor, whose page has
    // been neither taken up through the list nor recorded in `processed`. Its page
    // counts as taken up from now on. None once every page named so far has been
    // taken up.
    ReferenceEntry* nextPageToConvert(const ProcessedFileList& processed, const ReferenceEntry* entry);
    // The entry at `position` in append order (below size()).
    ReferenceEntry& at(std::size_t position) { return chunks_[position / kChunkSize][position % kChunkSize]; }
    // Takes up the page `entry` names, with or without an anchor, when it has been
    // neither taken up through the list nor recorded in `processed`, and returns the
    // first entry that names it; none when it has, or the entry names no page.
    ReferenceEntry* takeUpPage(const ReferenceEntry& entry, const ProcessedFileList& processed);
    // Hands every entry, in append order, to `visit`.
    template <class Visit> void forEachEntry(Visit&& visit) const {
        for (const Chunk& chunk : chunks_)
            for (const ReferenceEntry& entry : chunk)
                visit(entry);
    }

  private:
    // As many entries as one large page holds.
    static constexpr std::size_t kChunkSize = kLargePageSize / sizeof(ReferenceEntry);
    using Chunk = std::vector<ReferenceEntry, LargeBlockAllocator<ReferenceEntry>>;

    const char* keep(std::string_view text);
    const char* referencingName(std::string_view currentFileName);
    const char* spellingOf(PageSlot& page, std::string_view fileName);
    PageSlot& pageOf(const PageName& page);
    const PageSlot* findPage(const PageName& page) const;
    // An anchor of one page: the anchor as written, then the page's slot; made on the
    // stack for every name a page may hold.
    class AnchorKey {
      public:
        AnchorKey(std::string_view anchorName, const PageSlot& page);
        AnchorKey(const AnchorKey&) = delete;
        AnchorKey& operator=(const AnchorKey&) = delete;
        std::string_view view() const { return key_; }

      private:
        char bytes_[kMaxReferenceName + sizeof(const PageSlot*)];
        std::string longer_; // a longer name's key
        std::string_view key_;
    };
    void markTakenUp(PageSlot& page) {
        if (!page.takenUp && page.firstNaming != nullptr) --pagesToTakeUp_;
        page.takenUp = true;
    }

    std::vector<Chunk> chunks_;
    std::size_t size_ = 0;
    int nextNumber_ = kFirstPanelNumber;
    // Pages named by an entry and not yet found taken up; once there are none, no
    // entry left in the list can start a page.
    std::size_t pagesToTakeUp_ = 0;
    NameArena names_;
    const char* lastReferencing_ = nullptr;
    // Page key -> the page's slot; anchor keys -> the first entry with that key.
    PageIndex pages_;
    FlatIndex<ReferenceEntry*> anchorsInPages_;
};

} // namespace quillon
