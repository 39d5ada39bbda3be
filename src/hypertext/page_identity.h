// When two names are the same page: their full paths, folded lexically, compared
// ignoring case. A name whose full path cannot be formed is compared as written.
#pragma once

#include "host/file_system.h"
#include "host/text_case.h"

#include <string>
#include <string_view>

namespace quillon {

inline std::string pageKey(const FileSystem& files, std::string_view name) {
    auto full = files.fullPath(name);
    return upperCopy(full ? std::string_view(*full) : name);
}

} // namespace quillon
