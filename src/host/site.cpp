// Whether a file lies inside the site.
#include "host/site.h"

#include "host/paths.h"

namespace quillon {

bool Site::holds(FileSystem& files, std::string_view name) const {
    if (directory_ == "/") return true;
    const std::optional<std::string> real = files.realPath(name);
    if (!real) return true;
    const std::string_view path(*real);
    return path.starts_with(directory_) && (path.size() == directory_.size() || path[directory_.size()] == kSeparator);
}

} // namespace quillon
