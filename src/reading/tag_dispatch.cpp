// Tag dispatch: collects the tag text, skips comments, finds the handler.
#include "reading/tag_dispatch.h"

#include "tags/anchors.h"

#include "characters/plain_stretch.h"

#include "conversion/page_input.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace quillon {

namespace {

constexpr std::string_view kCommentOpening = "!--";

// Skips a comment up to and including its "-->".
void skipComment(ConversionState& state) {
    int before = 0, last = 0;
    for (;;) {
        const int c = readChar(state);
        if (c == kEndOfInput) return;
        if (c == '>' && before == '-' && last == '-') return;
        before = last;
        last = c;
    }
}

} // namespace

std::string_view tagNameOf(std::string_view tagText) {
    std::size_t end = 0;
    while (end < tagText.size()) {
        const char c = tagText[end];
        if (c == ' ' || c == '\t' || c == '\n' || (c == '/' && end > 0)) break;
        ++end;
    }
    return tagText.substr(0, end);
}

namespace {

// Takes the tag's bytes that wait in the input buffer into `tagText`, within its
// limit, as reading them one at a time would: up to the ">", and up to a byte that
// reading does not deliver as it is (a carriage return, a Ctrl-Z, the no-break space
// of a page read as it is, which is read as a blank).
void takeBufferedTagBytes(ConversionState& state, std::string& tagText) {
    const std::string_view bytes = state.currentInput->buffered();
    std::size_t lineEnds = 0;
    const std::size_t end = tagStretchEnd(bytes, 0, state.pageEncoding == PageEncoding::PassThrough, lineEnds);
    if (end == 0) return;
    if (tagText.size() < kTagBufferSize - 1)
        tagText.append(bytes.substr(0, std::min(end, kTagBufferSize - 1 - tagText.size())));
    state.currentInput->skipBuffered(end);
    if (lineEnds > 0) {
        state.lineNumber += static_cast<std::int32_t>(lineEnds);
        state.outputColumn = 0;
    }
}

// Reads the tag text after "<" up to ">", its first line end turned into a blank;
// none for a comment (skipped whole) or a tag cut off by the end of the input.
std::optional<std::string> readTagText(ConversionState& state) {
    state.titleTextSuppressed = false;
    std::string tagText;
    for (;;) {
        // Once its first bytes show it is no comment, the tag is taken in runs.
        if (tagText.size() >= kCommentOpening.size()) takeBufferedTagBytes(state, tagText);
        const int c = readChar(state);
        if (c == kEndOfInput) return std::nullopt;
        if (c == '>') break;
        if (tagText.size() < kTagBufferSize - 1) tagText += static_cast<char>(c);
        if (tagText == kCommentOpening) {
            skipComment(state);
            return std::nullopt;
        }
    }
    const std::size_t newline = tagText.find('\n');
    if (newline != std::string::npos) tagText[newline] = ' ';
    return tagText;
}

// What a tag's handler writes as text is the tag's, not page text (a section title
// collects page text only).
void runHandler(ConversionState& state, const TagRow& row, std::string& tagText) {
    ++state.tagHandlerDepth;
    row.handler(state, tagText);
    --state.tagHandlerDepth;
}

} // namespace

// The modern reading's rows come first: its PRE takes the place of the plain one.
void dispatchTag(ConversionState& state) {
    std::optional<std::string> tagText = readTagText(state);
    if (!tagText) return;
    const std::string_view name = tagNameOf(*tagText);
    const TagRow* row = state.modern ? findModernTag(name) : findTag(name);
    // The modern reading takes an id on any element for an anchor of the page.
    if (state.modern && !name.empty() && name.front() != '/') defineIdAnchor(state, *tagText);
    if (row != nullptr) runHandler(state, *row, *tagText);
}

void dispatchTag(ConversionState& state, std::span<const TagRow> table) {
    std::optional<std::string> tagText = readTagText(state);
    if (!tagText) return;
    if (const TagRow* row = findTag(table, tagNameOf(*tagText))) runHandler(state, *row, *tagText);
}

} // namespace quillon
