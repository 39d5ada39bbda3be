// The site: the directory tree a run reads its pages and images from and writes its
// bitmaps into. A file belongs to it when its real path (every symbolic link
// resolved) is the site's directory or lies below it, so neither a path that climbs
// out ("../../etc/passwd") nor a link that leads out takes a run outside.
#pragma once

#include "host/file_system.h"

#include <string>
#include <string_view>

namespace quillon {

class Site {
  public:
    // The whole file system.
    Site() = default;
    // The tree below `realDirectory`, a real path (FileSystem::realPath).
    explicit Site(std::string realDirectory) : directory_(std::move(realDirectory)) {}

    // Whether the file `name` leads to belongs to the site. A file whose real path
    // cannot be found (its directory is missing) can be neither read nor made, which
    // the open or the write reports; it is not refused here.
    bool holds(FileSystem& files, std::string_view name) const;

  private:
    std::string directory_ = "/";
};

} // namespace quillon
