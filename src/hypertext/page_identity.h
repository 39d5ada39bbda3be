// A page's name: the spelling under which it is recorded, shown and opened, with its
// identity, the key by which two names are the same page. The key is the full path,
// folded lexically, in upper case; a name whose full path cannot be formed is keyed
// as written. Every key of the run is made here, once per name.
#pragma once

#include "host/file_system.h"
#include "host/text_case.h"

#include <string>
#include <string_view>
#include <utility>

namespace quillon {

class PageName {
  public:
    // No page: empty spelling and key.
    PageName() = default;
    PageName(const FileSystem& files, std::string spelling) : spelling_(std::move(spelling)) {
        if (spelling_.empty()) return;
        const auto full = files.fullPath(spelling_);
        key_ = upperCopy(full ? std::string_view(*full) : std::string_view(spelling_));
    }
    // A spelling whose key was made before (a reference list keeps its pages' keys).
    static PageName withKey(std::string_view spelling, std::string_view key) {
        PageName name;
        name.spelling_.assign(spelling);
        name.key_.assign(key);
        return name;
    }

    const std::string& spelling() const { return spelling_; }
    const std::string& key() const { return key_; }
    bool empty() const { return spelling_.empty(); }
    // Letter case never changes a key, so the key stays.
    void makeSpellingUpper() { makeUpper(spelling_); }

  private:
    std::string spelling_;
    std::string key_;
};

} // namespace quillon
