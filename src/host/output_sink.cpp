// The checked, buffered output file.
#include "host/output_sink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quillon {

std::unique_ptr<FileSink> FileSink::opened(const std::string& path, int flags) {
    // Write only: a pipe opened for reading as well would count the program among its
    // readers, so a write to one whose reader is gone would wait for ever instead of
    // failing.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0) return nullptr;
    return std::unique_ptr<FileSink>(new FileSink(fd));
}

std::unique_ptr<FileSink> FileSink::create(const std::string& path) {
    return opened(path, O_TRUNC);
}

std::unique_ptr<FileSink> FileSink::createNew(const std::string& path) {
    return opened(path, O_EXCL);
}

FileSink::FileSink(int fd) : fd_(fd), buffer_(kBufferSize) {}

FileSink::~FileSink() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileSink::writeAll(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (!failed_ && done < size) {
        const ssize_t wrote = ::write(fd_, data + done, size - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else {
            failed_ = true;
        }
    }
    return !failed_;
}

bool FileSink::flush() {
    const bool ok = writeAll(buffer_.data(), used_);
    used_ = 0;
    return ok;
}

bool FileSink::write(std::string_view bytes) {
    if (failed_ || fd_ < 0) return false;
    if (bytes.size() > buffer_.size() - used_) {
        if (!flush()) return false;
        // A text larger than the buffer goes out directly.
        if (bytes.size() >= buffer_.size()) return writeAll(bytes.data(), bytes.size());
    }
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
    return true;
}

bool FileSink::close() {
    if (fd_ < 0) return !failed_;
    flush();
    if (::close(fd_) != 0) failed_ = true;
    fd_ = -1;
    return !failed_;
}

} // namespace quillon
