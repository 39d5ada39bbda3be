// Opening an input for reading only when it is a regular file. A FIFO blocks its
// open and its reads for ever, a device such as /dev/zero never ends, and a socket or
// a directory holds no text: each is refused before anything is read, as a file that
// cannot be opened is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillon {

// Which file on disk a name leads to: two names lead to one file (a link, a hard link)
// when their identities are equal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct OpenedFile {
    int fd = -1; // the caller's to close
    std::uint64_t size = 0;
    FileIdentity identity;
};

// Opens `path` (symbolic links followed) for reading; none when it is missing, cannot
// be opened or is not a regular file.
std::optional<OpenedFile> openRegularFile(const std::string& path);

// The identity of the file `path` leads to (links followed); none when there is none.
std::optional<FileIdentity> identityOf(const std::string& path);

} // namespace quillon
