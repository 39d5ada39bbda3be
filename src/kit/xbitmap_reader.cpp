// Reads X Window System bitmaps: C source text with "#define NAME_width W" and
// "#define NAME_height H" lines, then an array of hex numbers that holds the rows from
// the top down. X11 bitmaps use bytes ("char"), X10 bitmaps 16-bit numbers ("short");
// each row is padded to a whole number, and the first pixel of a number is its least
// significant bit. A set bit is black, a clear bit white.
#include "kit/bitmap_rows.h"
#include "kit/indexed_row.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillon::kit {
namespace {

constexpr int kXbmDepth = 1;
constexpr std::uint32_t kX11UnitBits = 8;
constexpr std::uint32_t kX10UnitBits = 16;
constexpr std::size_t kMaxNumberDigits = 12;
constexpr std::int64_t kNumberCeiling = std::int64_t{1} << 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The C text of the file as words, numbers and single punctuation marks, with blanks
// and comments skipped.
class XbmText {
  public:
    explicit XbmText(std::string_view text, std::size_t position = 0) : text_(text), at_(position) {}

    std::size_t position() const { return at_; }

    // Skips blanks and comments; false at the end of the text or inside an open comment.
    bool skipSeparators() {
        while (at_ < text_.size()) {
            if (isBlank(text_[at_])) {
                ++at_;
            } else if (text_.substr(at_, 2) == "/*") {
                const std::size_t end = text_.find("*/", at_ + 2);
                if (end == std::string_view::npos) {
                    at_ = text_.size();
                    return false;
                }
                at_ = end + 2;
            } else if (text_.substr(at_, 2) == "//") {
                while (at_ < text_.size() && text_[at_] != '\n')
                    ++at_;
            } else {
                return true;
            }
        }
        return false;
    }

    // The next word (letters, digits, underscores, or "#define"), empty when none.
    std::string_view word() {
        if (!skipSeparators()) return {};
        const std::size_t start = at_;
        if (text_[at_] == '#') ++at_;
        while (at_ < text_.size() && isWordChar(text_[at_]))
            ++at_;
        return text_.substr(start, at_ - start);
    }

    // Consumes `mark` when it is the next character.
    bool punctuation(char mark) {
        if (!skipSeparators() || text_[at_] != mark) return false;
        ++at_;
        return true;
    }

    bool atEnd() { return !skipSeparators(); }
    char peek() { return skipSeparators() ? text_[at_] : '\0'; }

    // A decimal or 0x-hexadecimal number, optionally negative (hot spots may be -1).
    std::optional<std::int64_t> number() {
        if (!skipSeparators()) return std::nullopt;
        bool negative = false;
        if (text_[at_] == '-') {
            negative = true;
            ++at_;
        }
        int base = 10;
        if (text_.substr(at_, 2) == "0x" || text_.substr(at_, 2) == "0X") {
            base = 16;
            at_ += 2;
        }
        const std::size_t start = at_;
        std::int64_t value = 0;
        while (at_ < text_.size() && isWordChar(text_[at_])) {
            const int digit = base == 16 ? hexValue(text_[at_]) : (isDigit(text_[at_]) ? text_[at_] - '0' : -1);
            if (digit < 0 || at_ - start >= kMaxNumberDigits) return std::nullopt;
            value = value * base + digit;
            ++at_;
        }
        if (at_ == start || value > kNumberCeiling) return std::nullopt;
        return negative ? -value : value;
    }

  private:
    std::string_view text_;
    std::size_t at_;
};

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

struct XbmLayout {
    std::int64_t width = -1;
    std::int64_t height = -1;
    std::uint32_t unitBits = 0; // 8 for X11, 16 for X10
    std::size_t dataStart = 0;  // just after the opening brace
    // The array's numbers, each a run of pixels from its least significant bit; the
    // header read collects them as it checks the array.
    std::vector<std::uint16_t> units;
};

std::string_view textOf(const ImageHandle& file) {
    return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
}

// The defines and the array declaration up to its opening brace.
KitStatus readLayout(std::string_view source, XbmLayout& layout) {
    XbmText text(source);
    std::string_view word = text.word();
    if (word != "#define") return text.atEnd() ? KitStatus::truncated : KitStatus::badSignature;
    while (word == "#define") {
        const std::string_view name = text.word();
        const std::optional<std::int64_t> value = text.number();
        if (name.empty() || !value) return text.atEnd() ? KitStatus::truncated : KitStatus::badHeader;
        if (endsWith(name, "_width") || name == "width") layout.width = *value;
        if (endsWith(name, "_height") || name == "height") layout.height = *value;
        word = text.word();
    }
    if (layout.width < 0 || layout.height < 0) return KitStatus::badHeader;
    // [static] [const] [unsigned] char|short NAME [ ] = {
    for (std::string_view qualifier : {"static", "const", "unsigned"})
        if (word == qualifier) word = text.word();
    if (word == "char") {
        layout.unitBits = kX11UnitBits;
    } else if (word == "short") {
        layout.unitBits = kX10UnitBits;
    } else {
        return text.atEnd() ? KitStatus::truncated : KitStatus::badHeader;
    }
    const bool declared = !text.word().empty() && text.punctuation('[') && text.punctuation(']') &&
                          text.punctuation('=') && text.punctuation('{');
    if (!declared) return text.atEnd() ? KitStatus::truncated : KitStatus::badHeader;
    if (const KitStatus size = checkImageSize(layout.width, layout.height, kXbmDepth); size != KitStatus::ok)
        return size;
    layout.dataStart = text.position();
    return KitStatus::ok;
}

std::size_t unitsPerRow(const XbmLayout& layout) {
    return (static_cast<std::size_t>(layout.width) + layout.unitBits - 1) / layout.unitBits;
}

// Reads every number of the array, handing each to `take` with its position, and checks
// that exactly the image's numbers are there, ended by "};". The text read is handed
// back behind the reading.
template <typename Take>
KitStatus readNumbers(std::string_view source, const XbmLayout& layout, ReadBehind& behind, Take take) {
    const std::size_t expected = unitsPerRow(layout) * static_cast<std::size_t>(layout.height);
    const std::int64_t largest = (std::int64_t{1} << layout.unitBits) - 1;
    XbmText text(source, layout.dataStart);
    std::size_t count = 0;
    while (true) {
        if (text.atEnd()) return KitStatus::truncated;
        if (text.punctuation('}')) break;
        const std::optional<std::int64_t> value = text.number();
        if (!value) return text.atEnd() ? KitStatus::truncated : KitStatus::badData;
        if (*value < 0 || *value > largest || count == expected) return KitStatus::badData;
        take(count++, static_cast<std::uint32_t>(*value));
        behind.passed(text.position());
        if (text.atEnd()) return KitStatus::truncated;
        if (text.punctuation(',')) continue;
        if (text.peek() != '}') return KitStatus::badData;
    }
    if (!text.punctuation(';')) return text.atEnd() ? KitStatus::truncated : KitStatus::badData;
    if (count != expected) return KitStatus::badData;
    return KitStatus::ok;
}

// The whole array is read here, so that a damaged one is refused before any buffer is
// made for it. The numbers are kept as they come: they take no more room than their text.
KitStatus readXbmHeader(std::string_view, const ImageHandle& file, XbmLayout& layout, Bitmap& bitmap) {
    if (const KitStatus status = readLayout(textOf(file), layout); status != KitStatus::ok) return status;
    ReadBehind behind(file);
    if (const KitStatus status = readNumbers(
            textOf(file), layout, behind,
            [&](std::size_t, std::uint32_t value) { layout.units.push_back(static_cast<std::uint16_t>(value)); });
        status != KitStatus::ok)
        return status;
    bitmap.width = static_cast<std::int32_t>(layout.width);
    bitmap.height = static_cast<std::int32_t>(layout.height);
    bitmap.bitsPerPixel = kXbmDepth;
    return KitStatus::ok;
}

KitStatus readXbmPalette(const XbmLayout&, const ImageHandle&, Bitmap& bitmap) {
    setBilevel(bitmap.palette, SetBit::black);
    return KitStatus::ok;
}

KitStatus readXbmPixels(const XbmLayout& layout, const ImageHandle&, Bitmap& bitmap) {
    const std::size_t perRow = unitsPerRow(layout);
    for (std::size_t index = 0; index < layout.units.size(); ++index) {
        const auto target = rowFromTop(bitmap, static_cast<std::int32_t>(index / perRow));
        const std::size_t firstX = (index % perRow) * layout.unitBits;
        for (std::uint32_t bit = 0; bit < layout.unitBits; ++bit) {
            const std::size_t x = firstX + bit;
            if (x >= static_cast<std::size_t>(bitmap.width)) break;
            putIndex(target, static_cast<std::int32_t>(x), kXbmDepth, (layout.units[index] >> bit) & 1u);
        }
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kXBitmapCodec = readerCodec<XbmLayout, &readXbmHeader, &readXbmPalette, &readXbmPixels>();

} // namespace quillon::kit
