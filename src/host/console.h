// Where messages go: standard output in the program (buffered), a string in tests.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillon {

// The value of one conversion of a console text: a text for %s, a number for %d.
class ConsoleValue {
  public:
    // Not explicit: a message's values convert as printf's arguments would.
    ConsoleValue(const char* text) : text_(text) {}
    ConsoleValue(int number) : number_(number), isNumber_(true) {}
    const char* text() const { return text_; }
    int number() const { return number_; }
    bool isNumber() const { return isNumber_; }

  private:
    const char* text_ = nullptr;
    int number_ = 0;
    bool isNumber_ = false;
};

// Appends `format` to `out` as printf prints it with `values`: "%%" a percent sign,
// each conversion (%s, %d, with printf's flags, width and precision) the next value.
// The program's fixed texts have only such conversions, with one value each.
void appendFormatted(std::string& out, std::string_view format, std::span<const ConsoleValue> values);

class Console {
  public:
    virtual ~Console() = default;
    virtual void print(std::string_view text) = 0;
    // Prints `format` with its conversions given `values` (appendFormatted).
    virtual void printFormatted(std::string_view format, std::span<const ConsoleValue> values);
};

class StdoutConsole final : public Console {
  public:
    static constexpr std::size_t kFlushSize = 1 << 16;
    ~StdoutConsole() override;
    void print(std::string_view text) override;
    void printFormatted(std::string_view format, std::span<const ConsoleValue> values) override;
    void flush();

  private:
    std::string pending_;
};

class StringConsole final : public Console {
  public:
    void print(std::string_view text) override { text_.append(text); }
    void printFormatted(std::string_view format, std::span<const ConsoleValue> values) override {
        appendFormatted(text_, format, values);
    }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
};

} // namespace quillon
