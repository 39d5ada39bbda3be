// Reads one input file in text mode, buffered: carriage returns are dropped and a
// Ctrl-Z that is the file's last byte is not delivered. The scanner and every
// reader that skips ahead share one TextReader, so they always see one position.
#pragma once

#include "host/regular_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class TextReader {
  public:
    static constexpr int kEnd = -1;
    static constexpr std::size_t kBlockSize = 1 << 16;

    // Opens a regular file; none for a missing file, one that is not regular (a
    // directory, a FIFO, a device) or any other failure.
    static std::unique_ptr<TextReader> open(const std::string& path);
    // A reader over bytes held in memory (tests and fuzz targets).
    static std::unique_ptr<TextReader> fromBytes(std::string bytes);

    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The next byte (0..255), or kEnd at the end of the input or after a read error.
    int get() {
        if (pending_ == kNoPending && pos_ < len_) {
            const std::uint8_t byte = buffer_[pos_];
            if (byte != kCarriageReturn && byte != kCtrlZ) {
                ++pos_;
                return byte;
            }
        }
        return getSlow();
    }

    // The first `count` bytes of the input as stored (no carriage return dropped),
    // whatever has been read so far.
    std::string peekRaw(std::size_t count);
    // Hands every block of the whole input, as stored, to `block` until it returns
    // false; false then, or after a read error. The reading position is unchanged.
    bool scanRaw(const std::function<bool(std::string_view)>& block);

    // The bytes already buffered after the reading position, as stored (a carriage
    // return or Ctrl-Z among them is the caller's to handle); empty after a peek.
    std::string_view buffered() const {
        if (pending_ != kNoPending) return {};
        return std::string_view(reinterpret_cast<const char*>(buffer_) + pos_, len_ - pos_);
    }
    // Consumes `count` bytes of buffered().
    void skipBuffered(std::size_t count) { pos_ += count; }

    // The file read (all zero for bytes held in memory).
    const FileIdentity& identity() const { return identity_; }

    // The byte get() would return next, without consuming it.
    int peek() {
        if (pending_ == kNoPending) pending_ = getSlow();
        return pending_;
    }

  private:
    static constexpr int kNoPending = -2;
    static constexpr std::uint8_t kCarriageReturn = 0x0D;
    static constexpr std::uint8_t kCtrlZ = 0x1A;

    explicit TextReader(int fd);
    int getSlow();
    bool refill();
    // Reads the next block into the buffer: its size, 0 at the end or after an error.
    std::size_t readBlock();
    // Whether the buffer holds the whole file as stored; reads the first block ahead to
    // see, when nothing has been read yet.
    bool holdsWholeFile();

    int fd_;
    FileIdentity identity_;
    std::unique_ptr<std::uint8_t[]> storage_; // a file's block buffer, not zero-filled
    std::vector<std::uint8_t> bytes_;         // the bytes of a reader made from memory
    std::uint8_t* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool atEnd_ = false;
    bool readStarted_ = false;
    std::size_t readAhead_ = 0;  // bytes of the first block read ahead, not yet in reach of get()
    bool wholeFileHeld_ = false; // the buffer holds the whole file, of wholeFileSize_ bytes
    std::size_t wholeFileSize_ = 0;
    int pending_ = kNoPending;
};

} // namespace quillon
