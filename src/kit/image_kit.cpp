// The operations of the kit, dispatched through the format and signature tables.
#include "kit/image_kit.h"

#include "host/paths.h"
#include "host/text_case.h"
#include "kit/kit_limits.h"
#include "kit/signature_table.h"
#include "kit/xml_root.h"

#include <algorithm>

namespace quillon::kit {
namespace {

// Each operation turns a format index into a table row and hands the work to that row's codec or
// writer, so no format is decoded here. An index comes from a file name's extension or from marks
// in the bytes. The header read must come first: it stamps the bitmap with the format, size and
// file length, and the palette and pixel reads compare that stamp before they touch the codec.
// Between header and pixels the caller has to give the bitmap its buffer. Failures come back as
// status codes.
constexpr std::string_view kWriteOptionsBitmap20 = "2.0";

// The sign is tested before the cast, because -1 (KitHeader::kNoFormat) would turn into a huge
// unsigned index.
const FormatRow* rowOf(int formatIndex) {
    if (formatIndex < 0 || formatIndex >= static_cast<int>(kFormatTable.size())) return nullptr;
    return &kFormatTable[static_cast<std::size_t>(formatIndex)];
}

bool listHolds(std::string_view extensions, std::string_view extension) {
    while (!extensions.empty()) {
        const std::size_t blank = extensions.find(' ');
        // For the last word `blank` is npos, and substr then takes all that remains. An empty
        // extension would match the gap between two blanks; guessFormat turns it away beforehand.
        if (equalsIgnoringCase(extensions.substr(0, blank), extension)) return true;
        if (blank == std::string_view::npos) break;
        extensions.remove_prefix(blank + 1);
    }
    return false;
}

// Whether `bytes` hold the mark's bytes at its offset (from the end when negative), or
// open their root element with them.
bool holds(std::span<const std::uint8_t> bytes, const SignatureMark& mark) {
    if (mark.place == MarkPlace::rootElement) return xmlRootElementOpensWith(bytes, mark.bytes);
    const std::size_t length = mark.bytes.size();
    std::size_t start = 0;
    if (mark.offset >= 0) {
        start = static_cast<std::size_t>(mark.offset);
        // Subtracting from the size, once `start` is known to lie within it, cannot wrap as `start
        // + length` could. A 4-byte mark at offset 4 needs 8 bytes: with 7, 7 - 4 = 3 is less than
        // 4 and the mark is not there.
        if (start > bytes.size() || bytes.size() - start < length) return false;
    } else {
        const std::size_t fromEnd = static_cast<std::size_t>(-mark.offset);
        // A mark longer than its distance from the end would run past the last byte. With offset
        // -18, 16 mark bytes and a 100-byte file, the comparison covers bytes 82 to 97.
        if (fromEnd > bytes.size() || fromEnd < length) return false;
        start = bytes.size() - fromEnd;
    }
    const std::span<const std::uint8_t> there = bytes.subspan(start, length);
    // The cast matters where char is signed: a mark byte 0xFF would otherwise be -1 and never
    // equal the held 255.
    return std::equal(there.begin(), there.end(), mark.bytes.begin(),
                      [](std::uint8_t held, char wanted) { return held == static_cast<std::uint8_t>(wanted); });
}

// The codec of a format that has a reader and whose header was read by it. The
// palette and pixel reads work on the header read's parse of the file: they need the
// file it read (of the same length) and a bitmap of the size it gave.
KitStatus readerAfterHeader(int formatIndex, const ImageHandle& file, const Bitmap& bitmap, const FormatCodec*& codec) {
    const FormatRow* row = rowOf(formatIndex);
    if (row == nullptr) return KitStatus::badFormatIndex;
    if (row->codec == nullptr) return KitStatus::cannotRead;
    const KitHeader& header = bitmap.kitHeader;
    // A fresh or reset header has format -1, which no index accepted by rowOf equals, so it fails
    // here. Changing the bitmap's size or depth after the header read fails too.
    if (header.format != formatIndex || header.fileSize != file.bytes.size() || header.width != bitmap.width ||
        header.height != bitmap.height || header.bitsPerPixel != bitmap.bitsPerPixel)
        return KitStatus::headerNotRead;
    codec = row->codec;
    return KitStatus::ok;
}

} // namespace

KitStatus guessFormat(std::string_view fileName, int& formatIndex) {
    const std::size_t dot = lastDotInFileNamePart(fileName);
    // A name that ends in its dot, such as "page.", counts as having no extension.
    if (dot == std::string_view::npos || dot + 1 == fileName.size()) return KitStatus::noExtension;
    const std::string_view extension = fileName.substr(dot + 1);
    for (const FormatRow& row : kFormatTable) {
        if (listHolds(row.info.extensions, extension)) {
            // The first matching row wins, so table order decides when two formats claim one
            // extension. `formatIndex` is written only on success.
            formatIndex = row.info.index;
            return KitStatus::ok;
        }
    }
    return KitStatus::unknownExtension;
}

KitStatus guessFormatFromContent(std::span<const std::uint8_t> bytes, int& formatIndex, int passedOver) {
    for (const SignatureRow& row : kSignatureTable) {
        if (row.format == passedOver || !holds(bytes, row.mark)) continue;
        // An empty second mark means the first one is enough; otherwise both must be there.
        if (!row.secondMark.bytes.empty() && !holds(bytes, row.secondMark)) continue;
        formatIndex = row.format;
        return KitStatus::ok;
    }
    return KitStatus::unknownFormat;
}

std::optional<FormatInfo> queryFormat(int formatIndex) {
    const FormatRow* row = rowOf(formatIndex);
    if (row == nullptr) return std::nullopt;
    return row->info;
}

KitStatus readHeader(std::string_view fileName, const ImageHandle& file, int formatIndex, Bitmap& bitmap,
                     std::string_view options) {
    const FormatRow* row = rowOf(formatIndex);
    if (row == nullptr) return KitStatus::badFormatIndex;
    if (row->codec == nullptr) return KitStatus::cannotRead;
    // The checks up to here leave the bitmap untouched, so an earlier header read stays usable
    // after them.
    if (!options.empty()) return KitStatus::badOptions;
    bitmap.width = 0;
    bitmap.height = 0;
    bitmap.bitsPerPixel = 0;
    // Drops the stamp and parse of any earlier file before the codec runs.
    bitmap.kitHeader = KitHeader{};
    KitStatus status = row->codec->readHeader(fileName, file, bitmap);
    // Every reader checks its size against the limits itself, before it allocates
    // anything; a size beyond them never leaves the header read.
    if (status == KitStatus::ok) status = checkImageSize(bitmap.width, bitmap.height, bitmap.bitsPerPixel);
    if (status != KitStatus::ok) {
        // Without this reset, a parse left by a failed read would stay in the bitmap.
        bitmap.kitHeader = KitHeader{};
        return status;
    }
    // The fields are set one by one, after the codec has succeeded, so that `kitHeader.decode` is
    // kept for the later reads.
    bitmap.kitHeader.format = formatIndex;
    bitmap.kitHeader.width = bitmap.width;
    bitmap.kitHeader.height = bitmap.height;
    bitmap.kitHeader.bitsPerPixel = bitmap.bitsPerPixel;
    bitmap.kitHeader.fileSize = file.bytes.size();
    return KitStatus::ok;
}

KitStatus readPalette(const ImageHandle& file, int formatIndex, Bitmap& bitmap) {
    const FormatCodec* codec = nullptr;
    if (const KitStatus status = readerAfterHeader(formatIndex, file, bitmap, codec); status != KitStatus::ok)
        return status;
    return codec->readPalette(file, bitmap);
}

KitStatus readPixels(const ImageHandle& file, int formatIndex, Bitmap& bitmap) {
    const FormatCodec* codec = nullptr;
    if (const KitStatus status = readerAfterHeader(formatIndex, file, bitmap, codec); status != KitStatus::ok)
        return status;
    // Only the pixel read needs the buffer, so a palette can be read before it is allocated.
    if (!bitmap.hasPixels()) return KitStatus::noPixelBuffer;
    return codec->readPixels(file, bitmap);
}

KitStatus writeImage(std::string_view, OutputSink& out, int formatIndex, const Bitmap& bitmap,
                     std::string_view options) {
    const FormatRow* row = rowOf(formatIndex);
    if (row == nullptr) return KitStatus::badFormatIndex;
    // A format may have a writer yet lack the flag for this bitmap's depth; both cases give the
    // same status.
    if (row->writer == nullptr || (row->info.flags & writeFlagFor(bitmap.bitsPerPixel)) == 0)
        return KitStatus::cannotWrite;
    // Both accepted texts lead to the same call, since the writer is not given the options.
    if (!options.empty() && options != kWriteOptionsBitmap20) return KitStatus::badOptions;
    if (!bitmap.hasPixels()) return KitStatus::noPixelBuffer;
    return row->writer(out, bitmap);
}

} // namespace quillon::kit
