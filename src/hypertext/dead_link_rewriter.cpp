// Rewriting a book's dead links.
#include "hypertext/dead_link_rewriter.h"

#include <cstdint>
#include <optional>

namespace quillon {

namespace {

constexpr std::string_view kHdLinkStart = ":link reftype=hd ";
constexpr std::string_view kNumberedHdLink = ":link reftype=hd res=";
constexpr std::string_view kLinkEnd = ":elink.";
constexpr std::size_t kMaxDigits = 10;
// The bytes that decide any tag: a numbered link's start, its digits and the
// character after them.
constexpr std::size_t kLookahead = kNumberedHdLink.size() + kMaxDigits + 1;

// The next position of one character at or after a position, found once and kept
// while the reading position stays before it, so no byte is searched twice.
class NextOf {
  public:
    NextOf(std::string_view text, char c) : text_(text), c_(c) {}
    std::size_t from(std::size_t position) {
        if (!known_ || at_ < position) {
            at_ = text_.find(c_, position);
            known_ = true;
        }
        return at_;
    }

  private:
    std::string_view text_;
    char c_;
    std::size_t at_ = 0;
    bool known_ = false;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool DeadLinkRewriter::feed(std::string_view block) {
    if (failed_) return false;
    window_.append(block);
    process(false);
    return !failed_;
}

bool DeadLinkRewriter::finish() {
    if (!failed_) process(true);
    return !failed_;
}

void DeadLinkRewriter::copyTo(std::size_t to) {
    if (to > handled_ && !failed_ && !out_.write(std::string_view(window_).substr(handled_, to - handled_)))
        failed_ = true;
    handled_ = to;
}

void DeadLinkRewriter::process(bool atEnd) {
    const std::string_view w = window_;
    NextOf nextColon(w, ':');
    NextOf nextLineEnd(w, '\n');
    std::size_t i = 0;
    while (i < w.size() && !failed_) {
        if (dropping_ == Dropping::AreaTag) {
            const std::size_t dot = w.find('.', i);
            i = handled_ = dot == std::string_view::npos ? w.size() : dot + 1;
            if (dot != std::string_view::npos) dropping_ = Dropping::AreaLineEnd;
            continue;
        }
        if (dropping_ == Dropping::AreaLineEnd) {
            dropping_ = Dropping::Nothing;
            if (w[i] == '\n') {
                i = handled_ = i + 1;
                atLineStart_ = true;
            }
            continue;
        }
        if (atLineStart_) {
            if (w.size() - i < 2 && !atEnd) break;
            inComment_ = w.substr(i, 2) == ".*";
        }
        const std::size_t lineEnd = nextLineEnd.from(i);
        const std::size_t end = lineEnd == std::string_view::npos ? w.size() : lineEnd;
        if (!inComment_) {
            const std::size_t colon = nextColon.from(i);
            if (colon < end) {
                const bool atStart = atLineStart_ && colon == i;
                if (!handleTag(colon, atStart, atEnd)) {
                    atLineStart_ = atStart;
                    i = colon;
                    break;
                }
                atLineStart_ = false;
                i = handled_ > colon ? handled_ : colon + 1;
                continue;
            }
        }
        // Nothing more to change on this line.
        atLineStart_ = lineEnd != std::string_view::npos;
        i = lineEnd == std::string_view::npos ? w.size() : lineEnd + 1;
    }
    copyTo(i);
    window_.erase(0, handled_);
    handled_ = 0;
}

bool DeadLinkRewriter::handleTag(std::size_t colon, bool atLineStart, bool atEnd) {
    const std::string_view rest = std::string_view(window_).substr(colon);
    if (!atEnd && rest.size() < kLookahead && rest.find('\n') == std::string_view::npos) return false;

    if (dropNextLinkEnd_ && rest.starts_with(kLinkEnd)) {
        copyTo(colon);
        handled_ = colon + kLinkEnd.size();
        dropNextLinkEnd_ = false;
        return true;
    }
    if (!atLineStart || !rest.starts_with(kNumberedHdLink)) return true;

    std::size_t digitsEnd = kNumberedHdLink.size();
    while (digitsEnd < rest.size() && digitsEnd - kNumberedHdLink.size() <= kMaxDigits && isDigit(rest[digitsEnd]))
        ++digitsEnd;
    const std::size_t digits = digitsEnd - kNumberedHdLink.size();
    if (digits == 0 || digits > kMaxDigits || digitsEnd == rest.size()) return true;
    const char after = rest[digitsEnd];
    if (after != '.' && after != ' ') return true;
    long long number = 0;
    for (const char c : rest.substr(kNumberedHdLink.size(), digits))
        number = number * 10 + (c - '0');
    const PanelRef* target = number <= INT32_MAX ? dead_.find(static_cast<int>(number)) : nullptr;
    if (target == nullptr) return true;

    if (target->present()) {
        copyTo(colon + kHdLinkStart.size());
        if (!failed_ && !out_.write(target->attribute())) failed_ = true;
        handled_ = colon + digitsEnd;
        ++repointed_;
        return true;
    }
    // The page was never converted: the link's tags go, its text stays.
    copyTo(colon);
    ++writtenAsText_;
    if (after == '.') {
        handled_ = colon + digitsEnd + 1;
        dropNextLinkEnd_ = true;
    } else {
        handled_ = colon + digitsEnd;
        dropping_ = Dropping::AreaTag;
    }
    return true;
}

} // namespace quillon
