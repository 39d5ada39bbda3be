// Where IPF text goes: a file in the program, a string in tests. A sink remembers
// its first failure; once failed it takes nothing more.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class OutputSink {
  public:
    virtual ~OutputSink() = default;
    // Appends bytes as they are. Returns false once the sink has failed.
    virtual bool write(std::string_view bytes) = 0;
    // Pushes everything written so far to its destination and closes it.
    virtual bool close() = 0;
    virtual bool failed() const = 0;
};

class StringSink final : public OutputSink {
  public:
    bool write(std::string_view bytes) override {
        text_.append(bytes);
        return true;
    }
    bool close() override { return true; }
    bool failed() const override { return false; }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
};

// Takes everything and keeps nothing: the book of a run that writes no book.
class DiscardingSink final : public OutputSink {
  public:
    bool write(std::string_view) override { return true; }
    bool close() override { return true; }
    bool failed() const override { return false; }
};

// A file written in binary mode through a large buffer; every write, the flush and
// the close are checked.
class FileSink final : public OutputSink {
  public:
    static constexpr std::size_t kBufferSize = 1 << 18;

    // Creates or empties the file; none when it cannot be opened for writing.
    static std::unique_ptr<FileSink> create(const std::string& path);
    // Creates a file that must not exist yet; none when it does or cannot be made.
    static std::unique_ptr<FileSink> createNew(const std::string& path);
    ~FileSink() override;

    bool write(std::string_view bytes) override;
    bool close() override;
    bool failed() const override { return failed_; }

  private:
    explicit FileSink(int fd);
    // Opens the file for writing, created when missing, with `flags` added.
    static std::unique_ptr<FileSink> opened(const std::string& path, int flags);
    bool flush();
    bool writeAll(const char* data, std::size_t size);

    int fd_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

} // namespace quillon
