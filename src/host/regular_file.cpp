// Regular files only, opened without blocking.
#include "host/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillon {

namespace {

FileIdentity identityFrom(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

} // namespace

std::optional<OpenedFile> openRegularFile(const std::string& path) {
    // Looked at before it is opened, so a device is never opened at all (opening some
    // has effects of its own); the open does not wait for a FIFO's writer, so one put
    // in the file's place since is refused too, by the check of what was opened.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // A regular file never blocks its reader: the flag has no effect on it from here.
    return OpenedFile{fd, info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0, identityFrom(info)};
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return identityFrom(info);
}

} // namespace quillon
