// Where messages go: standard output in the program (buffered), a string in tests.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

class Console {
  public:
    virtual ~Console() = default;
    virtual void print(std::string_view text) = 0;
    // printf-style message; the format is always one of the program's fixed texts.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

class StdoutConsole final : public Console {
  public:
    static constexpr std::size_t kFlushSize = 1 << 16;
    ~StdoutConsole() override;
    void print(std::string_view text) override;
    void flush();

  private:
    std::string pending_;
};

class StringConsole final : public Console {
  public:
    void print(std::string_view text) override { text_.append(text); }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
};

} // namespace quillon
