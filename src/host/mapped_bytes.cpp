// Read-only private mappings of whole files, and the reading they fall back on.
#include "host/mapped_bytes.h"

#include "host/regular_file.h"

#include <cerrno>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace quillon {
namespace {

std::size_t pageSize() {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : 4096;
}

// The rest of the file from where `fd` stands, in one buffer sized for `expected` bytes.
bool readAll(int fd, std::size_t expected, std::string& bytes) {
    bytes.resize(expected);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() + (std::size_t{1} << 16));
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got == 0) {
            bytes.resize(done);
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

} // namespace

MappedBytes::MappedBytes(const char* data, std::size_t size, bool mapped, std::string copy)
    : data_(data), size_(size), mapped_(mapped), copy_(std::move(copy)) {
    if (!mapped_) data_ = copy_.data();
}

MappedBytes::~MappedBytes() {
    if (mapped_) ::munmap(const_cast<char*>(data_), size_);
}

std::unique_ptr<MappedBytes> MappedBytes::open(const std::string& path) {
    const std::optional<OpenedFile> file = openRegularFile(path);
    if (!file) return nullptr;
    return adopt(file->fd, static_cast<std::size_t>(file->size));
}

std::unique_ptr<MappedBytes> MappedBytes::adopt(int fd, std::size_t size) {
    void* mapped = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    if (mapped != MAP_FAILED) {
        ::close(fd); // the mapping keeps the file
        return std::unique_ptr<MappedBytes>(new MappedBytes(static_cast<const char*>(mapped), size, true, {}));
    }
    // An empty file, or one whose file system gives no mappings: its bytes are read.
    std::string copy;
    const bool read = readAll(fd, size, copy);
    ::close(fd);
    if (!read) return nullptr;
    const std::size_t length = copy.size();
    return std::unique_ptr<MappedBytes>(new MappedBytes(nullptr, length, false, std::move(copy)));
}

void MappedBytes::release(std::size_t offset, std::size_t length) const {
    if (!mapped_ || offset >= size_) return;
    const std::size_t page = pageSize();
    const std::size_t end = length > size_ - offset ? size_ : offset + length;
    const std::size_t first = (offset + page - 1) / page * page;
    const std::size_t last = end == size_ ? end : end / page * page; // the file's last page goes whole
    if (last <= first) return;
    // A private mapping that was only read: its pages are dropped, and a later read
    // maps the file's bytes again.
    (void)::madvise(const_cast<char*>(data_) + first, last - first, MADV_DONTNEED);
}

} // namespace quillon
