// The end of a stretch of plain page text, or of a tag's text. The vector path of
// page text first takes letters, digits and blanks as plain, which every table holds
// ordinary (checked below), and asks the table about any other byte, so both paths
// give the same answer.
#include "characters/plain_stretch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillon {

namespace {

// The vector path of plainStretchEnd accepts these bytes without asking the table, so it depends
// on this holding for each table it is given.
constexpr bool lettersAndDigitsAreOrdinary(const ByteClassTable& classes) {
    return allOfClass(classes, 'A', 'Z', ByteClass::Ordinary) && allOfClass(classes, 'a', 'z', ByteClass::Ordinary) &&
           allOfClass(classes, '0', '9', ByteClass::Ordinary);
}

// The blank is the one byte of its class.
constexpr bool onlyTheSpaceIsBlank(const ByteClassTable& classes) {
    // The vector path finds blanks by comparing with ' ' alone; a second byte of this class would
    // be treated differently by the two paths.
    for (int byte = 0; byte < 0x100; ++byte)
        if ((classes[byte] == ByteClass::Blank) != (byte == ' ')) return false;
    return true;
}

// A change to the tables that breaks either assumption, such as reserving a letter, stops the
// build here.
static_assert(lettersAndDigitsAreOrdinary(kPassThroughByteClasses) && lettersAndDigitsAreOrdinary(kDecodedByteClasses));
static_assert(onlyTheSpaceIsBlank(kPassThroughByteClasses) && onlyTheSpaceIsBlank(kDecodedByteClasses));

} // namespace

// `blanksBefore` is a position in `bytes`, not a count: a blank below it is passed over, and one
// at or after it ends the stretch. For "ab cd" from 0, a limit of 3 gives 5, the size, while a
// limit of 2 gives 2.
std::size_t plainStretchEndByteByByte(const ByteClassTable& classes, std::string_view bytes, std::size_t from,
                                      std::size_t blanksBefore) {
    for (std::size_t at = from; at < bytes.size(); ++at) {
        const ByteClass kind = classes[static_cast<std::uint8_t>(bytes[at])];
        if (kind != ByteClass::Ordinary && !(kind == ByteClass::Blank && at < blanksBefore)) return at;
    }
    return bytes.size();
}

namespace {

constexpr std::uint8_t kTagEnd = '>';
constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kCtrlZ = 0x1A;
constexpr std::uint8_t kNoBreakSpace = 0xA0;

} // namespace

// `lineEnds` is added to and not reset, so a caller can sum over several calls. For "a\nb>c" from
// 0 the result is 3 and one line end is added.
std::size_t tagStretchEndByteByByte(std::string_view bytes, std::size_t from, bool noBreakSpaceStops,
                                    std::size_t& lineEnds) {
    for (std::size_t at = from; at < bytes.size(); ++at) {
        const auto byte = static_cast<std::uint8_t>(bytes[at]);
        if (byte == kTagEnd || byte == kCarriageReturn || byte == kCtrlZ ||
            (noBreakSpaceStops && byte == kNoBreakSpace))
            return at;
        if (byte == '\n') ++lineEnds;
    }
    return bytes.size();
}

#if defined(__SSE2__)

// Sixteen bytes are tested at once, with the same result and count as the byte-by-byte form.
// `from` must not exceed the size, or the unsigned subtraction in the loop condition would wrap.
std::size_t tagStretchEnd(std::string_view bytes, std::size_t from, bool noBreakSpaceStops, std::size_t& lineEnds) {
    constexpr std::size_t kWidth = 16;
    const __m128i tagEnd = _mm_set1_epi8(static_cast<char>(kTagEnd));
    const __m128i carriageReturn = _mm_set1_epi8(static_cast<char>(kCarriageReturn));
    const __m128i ctrlZ = _mm_set1_epi8(static_cast<char>(kCtrlZ));
    // Without no-break spaces to stop at, the line end stands in for them: it is
    // counted, never a stop.
    const __m128i noBreakSpace = _mm_set1_epi8(static_cast<char>(noBreakSpaceStops ? kNoBreakSpace : kTagEnd));
    const __m128i lineEnd = _mm_set1_epi8('\n');
    const char* const data = bytes.data();
    std::size_t at = from;
    while (bytes.size() - at >= kWidth) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i stops =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, tagEnd), _mm_cmpeq_epi8(chunk, carriageReturn)),
                         _mm_or_si128(_mm_cmpeq_epi8(chunk, ctrlZ), _mm_cmpeq_epi8(chunk, noBreakSpace)));
        // Bit i of the mask stands for byte i of the chunk, so the lowest set bit is the first
        // stop.
        const auto stopBits = static_cast<unsigned>(_mm_movemask_epi8(stops));
        auto lineEndBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineEnd)));
        if (stopBits != 0) {
            const auto first = static_cast<unsigned>(__builtin_ctz(stopBits));
            // Line ends after the stop belong to later text and are masked off. A stop at byte 5
            // keeps bits 0 to 4, the mask 0x1F; a stop at byte 0 keeps none.
            lineEndBits &= (1u << first) - 1;
            lineEnds += static_cast<std::size_t>(__builtin_popcount(lineEndBits));
            return at + first;
        }
        lineEnds += static_cast<std::size_t>(__builtin_popcount(lineEndBits));
        at += kWidth;
    }
    // Fewer than sixteen bytes are left, too few for a full load, and `lineEnds` carries on from
    // the count so far.
    return tagStretchEndByteByByte(bytes, at, noBreakSpaceStops, lineEnds);
}

// The answer is fixed when the program is built, by the same condition that picks the two stretch
// functions.
bool plainStretchUsesVectors() {
    return true;
}

std::size_t plainStretchEnd(const ByteClassTable& classes, std::string_view bytes, std::size_t from,
                            std::size_t blanksBefore) {
    constexpr std::size_t kWidth = 16;
    constexpr unsigned kAll = 0xFFFF;
    // A letter with its case bit set, moved so that 'a'..'z' are the 26 lowest signed
    // bytes; the digits likewise.
    const __m128i caseBit = _mm_set1_epi8(0x20);
    // SSE2 compares bytes as signed. Adding 0x1F takes 'a' to -128 and 'z' to -103, just under the
    // bound of -102, while '{' lands on the bound and fails.
    const __m128i letterShift = _mm_set1_epi8(static_cast<char>(0x80 - 'a'));
    const __m128i letterBound = _mm_set1_epi8(static_cast<char>(-128 + 26));
    // Adding 0x50 takes '0' to -128 and '9' to -119, under the bound of -118. The digits are
    // tested without the case bit, which would make 0x10 to 0x19 look like digits.
    const __m128i digitShift = _mm_set1_epi8(static_cast<char>(0x80 - '0'));
    const __m128i digitBound = _mm_set1_epi8(static_cast<char>(-128 + 10));
    const __m128i blank = _mm_set1_epi8(' ');
    const char* const data = bytes.data();
    std::size_t at = from;
    // As in tagStretchEnd, `from` must not exceed the size.
    while (bytes.size() - at >= kWidth) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i letters = _mm_cmplt_epi8(_mm_add_epi8(_mm_or_si128(chunk, caseBit), letterShift), letterBound);
        const __m128i digits = _mm_cmplt_epi8(_mm_add_epi8(chunk, digitShift), digitBound);
        auto plain = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letters, digits)));
        auto blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, blank)));
        // Only blanks below the limit count as plain. With the limit 5 bytes into the chunk the
        // mask is 0x1F, for bytes 0 to 4. The width test also keeps the shift small enough to be
        // defined.
        if (blanksBefore <= at) {
            blanks = 0;
        } else if (blanksBefore - at < kWidth) {
            blanks &= (1u << (blanksBefore - at)) - 1;
        }
        plain |= blanks;
        // The bytes not yet known as plain are looked up from the lowest up, so the first stop
        // found is the first in the text. An ordinary one, such as '!', sets its bit and the
        // search goes on.
        while (plain != kAll) {
            const auto first = static_cast<unsigned>(__builtin_ctz(~plain));
            // A blank at or past the limit also stops here, since its class is Blank and not
            // Ordinary.
            if (classes[static_cast<std::uint8_t>(data[at + first])] != ByteClass::Ordinary) return at + first;
            plain |= 1u << first;
        }
        at += kWidth;
    }
    // The tail shorter than a chunk goes byte by byte; `blanksBefore` needs no adjusting because
    // it counts from the start of `bytes`.
    return plainStretchEndByteByByte(classes, bytes, at, blanksBefore);
}

#else

std::size_t tagStretchEnd(std::string_view bytes, std::size_t from, bool noBreakSpaceStops, std::size_t& lineEnds) {
    return tagStretchEndByteByByte(bytes, from, noBreakSpaceStops, lineEnds);
}

bool plainStretchUsesVectors() {
    return false;
}

std::size_t plainStretchEnd(const ByteClassTable& classes, std::string_view bytes, std::size_t from,
                            std::size_t blanksBefore) {
    return plainStretchEndByteByByte(classes, bytes, from, blanksBefore);
}

#endif

} // namespace quillon
