// Link targets with their panel numbers: one entry per reference met in the pages,
// in append order, numbered from 100.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/file_system.h"

namespace quillon {

constexpr std::size_t kMaxReferenceName = 254; // anchorName, fileName, referencingFile
constexpr std::size_t kLinkTextLimit = 500;     // a link text holds at most 499 characters
constexpr int kFirstPanelNumber = 100;

enum class TargetKind : int { NotSet = 0, AnchorTarget = 1, FileTarget = 2 };

class ReferenceEntry {
public:
    ReferenceEntry(std::string_view anchorName, std::string_view fileName, std::string_view referencingFile)
        : anchorName_(anchorName), fileName_(fileName), referencingFile_(referencingFile) {}
    virtual ~ReferenceEntry() = default;

    // Appends a piece of link text only while the whole text stays below the limit.
    void appendLinkText(std::string_view text) {
        if (text.empty() || linkText_.size() + text.size() >= kLinkTextLimit) return;
        linkText_.append(text);
    }
    const std::string* linkTextOrNone() const { return linkText_.empty() ? nullptr : &linkText_; }
    const std::string& linkText() const { return linkText_; }
    std::size_t linkTextLength() const { return linkText_.size(); }

    int number() const { return number_; }
    void setNumber(int number) { number_ = number; }
    TargetKind targetKind() const { return targetKind_; }
    void setTargetKind(TargetKind kind) { targetKind_ = kind; }
    bool handled() const { return handled_; }
    void markHandled() { handled_ = true; }
    bool idHeading() const { return idHeading_; }
    void setIdHeading() { idHeading_ = true; }

    const std::string& anchorName() const { return anchorName_; }
    const std::string& fileName() const { return fileName_; }
    std::string& fileNameForUpdate() { return fileName_; }
    const std::string& referencingFile() const { return referencingFile_; }

    bool isUnhandledFileReference() const { return anchorName_.empty() && !fileName_.empty() && !handled_; }

private:
    friend class ReferenceList;
    std::size_t position_ = 0; // index in the list, set when appended

    std::string anchorName_;
    std::string fileName_;
    std::string referencingFile_;
    std::string linkText_;
    int number_ = 0;
    bool handled_ = false;
    bool idHeading_ = false;
    TargetKind targetKind_ = TargetKind::NotSet;
};

class ReferenceList {
public:
    explicit ReferenceList(const FileSystem& files) : files_(files) {}
    virtual ~ReferenceList() = default;
    ReferenceList(const ReferenceList&) = delete;
    ReferenceList& operator=(const ReferenceList&) = delete;

    // Appends an entry (the list owns it from now on) and gives it the next number.
    ReferenceEntry& append(ReferenceEntry entry);
    int nextNumber() const { return nextNumber_; }
    std::size_t size() const { return entries_.size(); }

    // The first whole-page entry for the page `fileName` names.
    ReferenceEntry* findFile(std::string_view fileName) const;
    // The first entry for the anchor (ignoring case) in the page `fileName` names.
    ReferenceEntry* findAnchorInFile(std::string_view anchorName, std::string_view fileName) const;
    // The first entry whose anchor name is exactly `anchorName`, whatever its page.
    ReferenceEntry* findAnchor(std::string_view anchorName) const;
    // The first entry after `entry` (or the first of the list for none) that names a
    // page, or names an anchor whose heading is not yet written.
    ReferenceEntry* nextCandidate(const ReferenceEntry* entry);

private:
    std::string anchorInFileKey(std::string_view anchorName, std::string_view fileName) const;

    const FileSystem& files_;
    // A deque keeps every entry at its address while the list grows.
    std::deque<ReferenceEntry> entries_;
    int nextNumber_ = kFirstPanelNumber;
    // Lookup key -> first entry with that key, so each lookup still finds the first match.
    std::unordered_map<std::string, ReferenceEntry*> fileIndex_;
    std::unordered_map<std::string, ReferenceEntry*> anchorsInFiles_;
    std::unordered_map<std::string, ReferenceEntry*> anchors_;
};

} // namespace quillon
