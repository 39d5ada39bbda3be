// Parsing of the Portable greymap and pixmap header.
#include "kit/pnm_header.h"

#include "kit/byte_reader.h"
#include "kit/kit_limits.h"

namespace quillon::kit {
namespace {

// Turns the text after the two magic bytes into a filled-in PnmHeader and checks that the file
// holds the samples it promises. One HeaderText cursor runs through the bytes, and each number is
// read from where the previous one stopped. On failure the header may already hold some of its
// fields.
constexpr std::uint32_t kNumberCeiling = 1'000'000'000; // beyond any valid field

bool isBlank(std::uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

class HeaderText {
  public:
    explicit HeaderText(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Skips blanks and comments (from '#' to the end of its line); false at the end.
    bool skipSeparators() {
        while (at_ < bytes_.size()) {
            if (isBlank(bytes_[at_])) {
                ++at_;
            } else if (bytes_[at_] == '#') {
                // Stops on the line break itself, which the outer loop then skips as a blank.
                while (at_ < bytes_.size() && bytes_[at_] != '\n' && bytes_[at_] != '\r')
                    ++at_;
            } else {
                return true;
            }
        }
        return false;
    }

    // A decimal number preceded by at least one separator.
    KitStatus number(std::uint32_t& value) {
        const std::size_t before = at_;
        if (!skipSeparators()) return KitStatus::truncated;
        // The cursor did not move, so the digits touch what precedes them, as in "P55".
        if (at_ == before) return KitStatus::badHeader;
        if (bytes_[at_] < '0' || bytes_[at_] > '9') return KitStatus::badHeader;
        value = 0;
        while (at_ < bytes_.size() && bytes_[at_] >= '0' && bytes_[at_] <= '9') {
            value = value * 10 + (bytes_[at_] - '0');
            if (value > kNumberCeiling) return KitStatus::tooLarge;
            ++at_;
        }
        // A number must be followed by another byte, so after ok the cursor can be dereferenced;
        // readPnmHeader relies on this.
        if (at_ == bytes_.size()) return KitStatus::truncated;
        return KitStatus::ok;
    }

    std::size_t position() const { return at_; }
    void advance(std::size_t count) { at_ += count; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace

KitStatus readPnmHeader(std::span<const std::uint8_t> bytes, char magicDigit, int samplesPerPixel, PnmHeader& header,
                        std::uint32_t largestAccepted) {
    ByteReader magic(bytes);
    const std::uint8_t p = magic.u8();
    const std::uint8_t digit = magic.u8();
    if (magic.pastEnd()) return KitStatus::truncated;
    if (p != 'P' || digit != static_cast<std::uint8_t>(magicDigit)) return KitStatus::badSignature;

    HeaderText text(bytes);
    text.advance(2);
    for (std::uint32_t* field : {&header.width, &header.height, &header.maxValue})
        if (const KitStatus status = text.number(*field); status != KitStatus::ok) return status;
    // Exactly one blank ends the header; the samples follow it.
    if (!isBlank(bytes[text.position()])) return KitStatus::badHeader;
    text.advance(1);
    if (header.maxValue == 0 || header.maxValue > kMaxSixteenBitSample) return KitStatus::badHeader;
    if (header.maxValue > largestAccepted) return KitStatus::unsupportedVariant;
    // A largest value of 255 gives one byte a sample, 256 gives two.
    header.sampleBytes = header.maxValue > kMaxEightBitSample ? 2 : 1;
    if (const KitStatus size = checkImageSize(header.width, header.height, 8 * samplesPerPixel); size != KitStatus::ok)
        return size;
    header.dataOffset = static_cast<std::uint32_t>(text.position());
    // Widened to 64 bits before multiplying: 2 by 3 pixels of 3 two-byte samples need 36 bytes.
    const std::uint64_t needed = std::uint64_t{header.width} * header.height * samplesPerPixel * header.sampleBytes;
    // The offset is at most the file's size, so the subtraction cannot wrap; bytes beyond the
    // needed ones are accepted.
    if (bytes.size() - header.dataOffset < needed) return KitStatus::truncated;
    return KitStatus::ok;
}

} // namespace quillon::kit
