// Console messages.
#include "host/console.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

namespace quillon {

void Console::printf(const char* format, ...) {
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        print(std::string_view(small, static_cast<std::size_t>(length)));
    } else {
        std::string large(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(large.data(), large.size(), format, again);
        large.pop_back();
        print(large);
    }
    va_end(again);
}

StdoutConsole::~StdoutConsole() {
    flush();
}

void StdoutConsole::print(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= kFlushSize) flush();
}

void StdoutConsole::flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t wrote = ::write(STDOUT_FILENO, pending_.data() + done, pending_.size() - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (!(wrote < 0 && errno == EINTR)) {
            break; // Standard output is gone; messages cannot be shown.
        }
    }
    pending_.clear();
}

} // namespace quillon
