// Console messages.
#include "host/console.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <unistd.h>

namespace quillon {

// Formats messages as printf would, from a list of typed values, and buffers them for standard
// output. The formatter appends to whatever string it is given, so the stdout console formats
// straight into its pending text and the base class into a temporary one. Pending text goes out
// when it reaches kFlushSize, on flush() and on destruction.
void appendFormatted(std::string& out, std::string_view format, std::span<const ConsoleValue> values) {
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t percent = format.find('%', at);
        out.append(format.substr(at, percent == std::string_view::npos ? std::string_view::npos : percent - at));
        if (percent == std::string_view::npos) return;
        if (percent + 1 < format.size() && format[percent + 1] == '%') {
            out += '%';
            at = percent + 2;
            continue;
        }
        // The conversion: flags, width and precision up to its letter.
        std::size_t letter = percent + 1;
        while (letter < format.size() &&
               std::string_view("-+ #0123456789.").find(format[letter]) != std::string_view::npos)
            ++letter;
        // With the single value 3, "%d of %d" becomes "3 of %d".
        if (letter == format.size() || next == values.size()) {
            // No conversion, or no value for it: the rest as it stands.
            out.append(format.substr(percent));
            return;
        }
        const ConsoleValue& value = values[next++];
        // In this branch the value's own type decides how it is written, not the conversion's
        // letter.
        if (letter == percent + 1) {
            // A plain %s or %d, most messages' conversions, copied or written here.
            if (value.isNumber()) {
                char digits[16];
                const auto written = std::to_chars(digits, digits + sizeof digits, value.number());
                out.append(digits, written.ptr);
            } else {
                out.append(value.text() == nullptr ? "(null)" : value.text());
            }
        } else {
            // Flags, a width or a precision: printf's own reading of the one conversion.
            const std::string conversion(format.substr(percent, letter + 1 - percent));
            // Called twice: without room it only measures, then it writes. For "%05d" and 42 the
            // length is 5, so the text grows by 6 to hold the terminating zero snprintf adds, and
            // pop_back() drops that zero again.
            const auto print = [&](char* into, std::size_t room) {
                return value.isNumber() ? std::snprintf(into, room, conversion.c_str(), value.number())
                                        : std::snprintf(into, room, conversion.c_str(), value.text());
            };
            const int length = print(nullptr, 0);
            if (length > 0) {
                const std::size_t start = out.size();
                out.resize(start + static_cast<std::size_t>(length) + 1);
                print(out.data() + start, static_cast<std::size_t>(length) + 1);
                out.pop_back();
            }
        }
        at = letter + 1;
    }
}

void Console::printFormatted(std::string_view format, std::span<const ConsoleValue> values) {
    std::string text;
    appendFormatted(text, format, values);
    print(text);
}

// Text still below kFlushSize would otherwise be lost at the end of the program.
StdoutConsole::~StdoutConsole() {
    flush();
}

void StdoutConsole::print(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= kFlushSize) flush();
}

void StdoutConsole::printFormatted(std::string_view format, std::span<const ConsoleValue> values) {
    appendFormatted(pending_, format, values);
    if (pending_.size() >= kFlushSize) flush();
}

void StdoutConsole::flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        // One write may take only part of the text, so the loop goes on from `done`; a call
        // interrupted by a signal is simply repeated.
        const ssize_t wrote = ::write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (!(wrote < 0 && errno == EINTR)) {
            break; // Standard output is gone; messages cannot be shown.
        }
    }
    // Cleared after a failed write too, so that unwritable text does not pile up or get tried
    // again.
    pending_.clear();
}

} // namespace quillon
