// Buffered text-mode reading of input files.
#include "host/text_reader.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace quillon {

std::unique_ptr<TextReader> TextReader::open(const std::string& path) {
    const std::optional<OpenedFile> file = openRegularFile(path);
    if (!file) return nullptr;
    // A small file gets a buffer of its own size (plus one byte, to see its end).
    const std::size_t size = file->size < kBlockSize ? static_cast<std::size_t>(file->size) + 1 : kBlockSize;
    std::unique_ptr<TextReader> reader(new TextReader(file->fd));
    reader->identity_ = file->identity;
    reader->capacity_ = size;
    reader->storage_.reset(new std::uint8_t[reader->capacity_]);
    reader->buffer_ = reader->storage_.get();
    return reader;
}

std::unique_ptr<TextReader> TextReader::fromBytes(std::string bytes) {
    std::unique_ptr<TextReader> reader(new TextReader(-1));
    reader->bytes_.assign(bytes.begin(), bytes.end());
    reader->buffer_ = reader->bytes_.data();
    reader->len_ = reader->bytes_.size();
    reader->capacity_ = reader->len_;
    reader->atEnd_ = true;
    return reader;
}

TextReader::TextReader(int fd) : fd_(fd) {}

TextReader::~TextReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t TextReader::readBlock() {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_, capacity_);
        if (got >= 0) return static_cast<std::size_t>(got);
        // A read error counts as the end of the input.
        if (errno != EINTR) return 0;
    }
}

bool TextReader::holdsWholeFile() {
    if (wholeFileHeld_) return true;
    // Only the first block can be the whole file: a file that fits the buffer is read
    // once, for its first bytes, its check and its text alike. Its bytes wait for the
    // first get(), as the bytes of any block do.
    if (fd_ < 0 || readStarted_ || pending_ != kNoPending) return false;
    readStarted_ = true;
    readAhead_ = readBlock();
    // A read of a regular file that gives fewer bytes than asked for has met its end.
    wholeFileHeld_ = readAhead_ < capacity_;
    if (wholeFileHeld_) wholeFileSize_ = readAhead_;
    return wholeFileHeld_;
}

bool TextReader::refill() {
    readStarted_ = true;
    if (readAhead_ > 0) {
        pos_ = 0;
        len_ = readAhead_;
        readAhead_ = 0;
        return true;
    }
    if (wholeFileHeld_) atEnd_ = true;
    if (atEnd_) return false;
    const std::size_t got = readBlock();
    if (got > 0) {
        pos_ = 0;
        len_ = got;
        return true;
    }
    atEnd_ = true;
    pos_ = len_ = 0;
    return false;
}

std::string TextReader::peekRaw(std::size_t count) {
    if (fd_ < 0) return std::string(reinterpret_cast<const char*>(buffer_), std::min(count, len_));
    if (holdsWholeFile()) return std::string(reinterpret_cast<const char*>(buffer_), std::min(count, wholeFileSize_));
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(done));
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (!(got < 0 && errno == EINTR)) {
            break;
        }
    }
    bytes.resize(done);
    return bytes;
}

bool TextReader::scanRaw(const std::function<bool(std::string_view)>& block) {
    if (fd_ < 0) return block(std::string_view(reinterpret_cast<const char*>(buffer_), len_));
    if (holdsWholeFile()) return block(std::string_view(reinterpret_cast<const char*>(buffer_), wholeFileSize_));
    const std::unique_ptr<char[]> chunk(new char[capacity_]);
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd_, chunk.get(), capacity_, offset);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (!block(std::string_view(chunk.get(), static_cast<std::size_t>(got)))) return false;
        offset += got;
    }
}

int TextReader::getSlow() {
    if (pending_ != kNoPending) {
        const int byte = pending_;
        pending_ = kNoPending;
        return byte;
    }
    for (;;) {
        if (pos_ == len_ && !refill()) return kEnd;
        const std::uint8_t byte = buffer_[pos_++];
        if (byte == kCarriageReturn) continue;
        if (byte == kCtrlZ && pos_ == len_ && !refill()) return kEnd;
        return byte;
    }
}

} // namespace quillon
