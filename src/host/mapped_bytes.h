// A file's bytes for reading, mapped into memory rather than copied, so that a large
// image costs no copy and no memory of the process's own until its bytes are read.
// Bytes handed back with release() leave the process's memory; reading them again
// brings them back from the file. A file that cannot be mapped is read into memory
// instead, and then release() keeps its bytes. The file must not be cut short by
// another program while it is mapped: reading past its new end would end the run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quillon {

class MappedBytes {
  public:
    // The bytes of the regular file at `path`; none when it cannot be read or is not a
    // regular file.
    static std::unique_ptr<MappedBytes> open(const std::string& path);
    // The bytes of a regular file already opened for reading; the descriptor is closed.
    static std::unique_ptr<MappedBytes> adopt(int fd, std::size_t size);
    ~MappedBytes();
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    std::string_view bytes() const { return {data_, size_}; }
    // The whole pages inside [offset, offset + length) leave memory; their bytes stay
    // readable.
    void release(std::size_t offset, std::size_t length) const;

  private:
    MappedBytes(const char* data, std::size_t size, bool mapped, std::string copy);

    const char* data_;
    std::size_t size_;
    bool mapped_;
    std::string copy_; // the bytes of a file that could not be mapped
};

} // namespace quillon
