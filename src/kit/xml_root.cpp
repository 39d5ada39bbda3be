// Skipping an XML prolog up to the root element.
#include "kit/xml_root.h"

#include <algorithm>

namespace quillon::kit {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// A single forward pass: `at_` is shared by the skip methods, and each one that succeeds leaves it
// just past what it skipped, where `rootElement` looks for the next `<`.
class PrologScan {
  public:
    // The view is cut at the limit, so no search runs past it; it still starts at the first byte,
    // so `at_` is also an offset into `bytes`.
    explicit PrologScan(std::span<const std::uint8_t> bytes)
        : text_(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kMaxXmlProlog)) {}

    std::size_t rootElement() {
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        while (true) {
            skipBlanks();
            if (at_ >= text_.size() || text_[at_] != '<') return npos;
            const std::string_view rest = text_.substr(at_);
            if (rest.starts_with("<?")) {
                if (!skipPast("?>")) return npos;
            } else if (rest.starts_with("<!--")) {
                if (!skipPast("-->")) return npos;
            } else if (rest.starts_with("<!DOCTYPE")) {
                if (!skipDocumentType()) return npos;
            } else if (rest.starts_with("<!")) {
                // Comments and the document type also start with `<!`, so this test has to come
                // after theirs.
                return npos; // markup that may not stand before the root element
            } else {
                return at_;
            }
        }
    }

  private:
    void skipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    bool skipPast(std::string_view end) {
        const std::size_t found = text_.find(end, at_);
        if (found == npos) return false;
        at_ = found + end.size();
        return true;
    }

    // To the `>` that ends the declaration, past quoted literals and the internal
    // subset in brackets (whose declarations end in `>` of their own).
    bool skipDocumentType() {
        bool inSubset = false;
        for (char quote = '\0'; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (quote != '\0') {
                if (c == quote) quote = '\0';
            } else if (c == '"' || c == '\'') {
                // Inside a literal only the same quote mark counts, so a `>` or `]` in it ends
                // nothing.
                quote = c;
            } else if (inSubset && text_.substr(at_).starts_with("<!--")) {
                // Comments are skipped whole, as an apostrophe in one would otherwise open a
                // literal.
                if (!skipPast("-->")) return false;
                // Makes up for the loop's own `++at_`: with `<!--a-->]` at 20, `skipPast` gives
                // 28, this 27, and the loop returns to 28, so the `]` is seen.
                --at_;
            } else if (c == '[') {
                inSubset = true;
            } else if (c == ']') {
                inSubset = false;
            } else if (c == '>' && !inSubset) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A byte that may stand inside an XML name (every byte of a multi-byte character).
bool isNameByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == ':' || c >= 0x80;
}

} // namespace

std::size_t xmlRootElementAt(std::span<const std::uint8_t> bytes) {
    return PrologScan(bytes).rootElement();
}

bool xmlRootElementOpensWith(std::span<const std::uint8_t> bytes, std::string_view opening) {
    const std::size_t at = xmlRootElementAt(bytes);
    if (at == npos) return false;
    // Uses all the bytes, not the scan's shortened view, since a name that starts just before the
    // limit may run beyond it.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t end = at + opening.size();
    // `starts_with` comes first: it proves `end` is at most the size, so `text[end]` stays in
    // range. For `<svg>` at 0, `end` is 4 and `>` ends the name.
    return text.substr(at).starts_with(opening) && (end == text.size() || !isNameByte(text[end]));
}

} // namespace quillon::kit
