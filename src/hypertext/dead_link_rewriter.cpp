// Rewriting a book's dead links.
#include "hypertext/dead_link_rewriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quillon {

namespace {

constexpr std::string_view kHdLinkStart = ":link reftype=hd ";
constexpr std::string_view kNumberedHdLink = ":link reftype=hd res=";
constexpr std::string_view kLinkEnd = ":elink.";
// What follows the link of a picture inside a text link, on its own line.
constexpr std::string_view kPictureLinkEnd = "\n:eartlink.";
constexpr std::size_t kMaxDigits = 10;
// The bytes that decide a numbered link: its start, its digits, the character after
// them and what may follow a picture's link.
constexpr std::size_t kLookahead = kNumberedHdLink.size() + kMaxDigits + 1 + kPictureLinkEnd.size();
constexpr std::size_t kNone = std::string_view::npos;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The first `needle` in `text` at or after `from`.
std::size_t findFrom(std::string_view text, std::string_view needle, std::size_t from) {
    if (from >= text.size()) return kNone;
    const void* found = ::memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
    return found == nullptr ? kNone : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
}

} // namespace

DeadLinkRewriter::DeadLinkRewriter(const DeadLinks& dead, OutputSink& out) : dead_(dead), out_(out) {
    // The book's first line starts after a line end of its own, which is not written.
    window_ = "\n";
    handled_ = 1;
}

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
    handled_ = std::max(handled_, to);
}

bool DeadLinkRewriter::inCommentLine(std::size_t position) const {
    const void* lineEnd = ::memrchr(window_.data(), '\n', position);
    if (lineEnd == nullptr) return windowLineIsComment_;
    const std::size_t start = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - window_.data()) + 1;
    return std::string_view(window_).substr(start, 2) == ".*";
}

void DeadLinkRewriter::process(bool atEnd) {
    const std::string_view w = window_;
    // Every byte before `i` is decided; a link's line end before it may be among them.
    std::size_t i = handled_;
    while (!failed_) {
        if (dropping_ == Dropping::AreaTag) {
            const std::size_t dot = w.find('.', i);
            i = dot == kNone ? w.size() : dot + 1;
            handled_ = i;
            if (dot == kNone) break;
            dropping_ = Dropping::AreaLineEnd;
        }
        if (dropping_ == Dropping::AreaLineEnd) {
            if (i == w.size()) break;
            if (w[i] == '\n') handled_ = ++i;
            dropping_ = Dropping::Nothing;
        }
        // The next link the run wrote (at a line start), and while a text link's tags
        // are being dropped the next link end outside a comment line.
        const std::size_t link = findFrom(w, kNumberedHdLink, i);
        std::size_t next = link;
        while (next != kNone && w[next - 1] != '\n')
            next = findFrom(w, kNumberedHdLink, next + 1);
        std::size_t end = kNone;
        if (dropNextLinkEnd_) {
            end = findFrom(w, kLinkEnd, i);
            while (end != kNone && end < next && inCommentLine(end))
                end = findFrom(w, kLinkEnd, end + 1);
        }
        if (end != kNone && end < next) {
            copyTo(end);
            handled_ = i = end + kLinkEnd.size();
            dropNextLinkEnd_ = false;
            continue;
        }
        if (next == kNone) {
            // A link may begin in the last bytes held; at the end there is none.
            const std::size_t keep = atEnd ? 0 : std::max(kNumberedHdLink.size(), kLinkEnd.size());
            i = std::max(i, w.size() > keep ? w.size() - keep : 0);
            break;
        }
        if (!atEnd && w.size() - next < kLookahead) {
            i = next;
            break;
        }
        i = handleLink(next);
    }
    copyTo(i);
    // Keep the last byte decided, so that a link at the start of the bytes to come is
    // seen after its line end, and whether that byte's line is a comment.
    const std::size_t drop = handled_ - 1;
    windowLineIsComment_ = inCommentLine(handled_);
    window_.erase(0, drop);
    handled_ = 1;
}

std::size_t DeadLinkRewriter::handleLink(std::size_t colon) {
    const std::string_view rest = std::string_view(window_).substr(colon);
    std::size_t digitsEnd = kNumberedHdLink.size();
    while (digitsEnd < rest.size() && digitsEnd - kNumberedHdLink.size() <= kMaxDigits && isDigit(rest[digitsEnd]))
        ++digitsEnd;
    const std::size_t digits = digitsEnd - kNumberedHdLink.size();
    const char after = digitsEnd < rest.size() ? rest[digitsEnd] : '\0';
    if (digits == 0 || digits > kMaxDigits || (after != '.' && after != ' ')) return colon + 1;
    long long number = 0;
    for (const char c : rest.substr(kNumberedHdLink.size(), digits))
        number = number * 10 + (c - '0');
    const std::optional<PanelRef> target =
        number <= INT32_MAX ? dead_.target(static_cast<int>(number)) : std::optional<PanelRef>();
    if (!target) return colon + digitsEnd;

    if (target->present()) {
        copyTo(colon + kHdLinkStart.size());
        if (!failed_ && !out_.write(target->attribute())) failed_ = true;
        handled_ = colon + digitsEnd;
        // A heading named with id= for its own number is not a dead link.
        if (target->form != PanelRef::Form::Id || target->number != number) ++repointed_;
        return handled_;
    }
    // The page was never converted: the link's tags go, its text stays.
    copyTo(colon);
    ++writtenAsText_;
    if (after == '.' && rest.substr(digitsEnd + 1).starts_with(kPictureLinkEnd)) {
        // A picture's link: no text and no link end; its line goes.
        handled_ = colon + digitsEnd + 2;
    } else if (after == '.') {
        handled_ = colon + digitsEnd + 1;
        dropNextLinkEnd_ = true;
    } else {
        handled_ = colon + digitsEnd;
        dropping_ = Dropping::AreaTag;
    }
    return handled_;
}

} // namespace quillon
