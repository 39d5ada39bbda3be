// Reads the first IM image of an AFP page segment (or of any stream of MO:DCA
// structured fields) as a 1-bit image: significant image points black, the others
// white.
//
// A structured field is an optional X'5A' carriage control byte (present on every
// field or on none), a two-byte length counting itself and the rest of the field, a
// three-byte identifier starting X'D3', a flag byte and two reserved bytes, then the
// data; flag X'80' puts an extension (its first byte its length) before the data, flag
// X'08' ends the data with padding whose last byte gives its length (the three-byte
// form of longer padding is not read). The stream must be whole: every field complete,
// and every Begin field closed by the End field of its kind.
//
// The IM image runs from Begin Image to End Image. Its Image Input Descriptor gives the
// size of a simple image and the default cell size. A simple image is its Image Raster
// Data alone; a celled image is a series of Image Cell Positions (cell offset, cell size,
// and the fill rectangle into which the cell is repeated), each followed by the raster
// data of its cell. Raster rows run from the top down, the first point in the most
// significant bit, each row a whole number of bytes. The Image Output Control (the
// placement on the page and the rotation) does not change the picture and is not read.
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace quillon::kit {
namespace {

constexpr int kPsegDepth = 1;
constexpr std::uint8_t kCarriageControl = 0x5A;
constexpr std::uint8_t kFieldClass = 0xD3;
constexpr std::size_t kIntroducerSize = 8; // length, identifier, flags, reserved
constexpr std::uint8_t kExtensionFlag = 0x80;
constexpr std::uint8_t kPaddingFlag = 0x08;

// Identifiers: X'D3', a type (A8 begin, A9 end, A6 descriptor, AC position, EE data) and a
// category (7B IM image, FB IOCA image, 5F page segment).
constexpr std::uint32_t kTypeBegin = 0xA8;
constexpr std::uint32_t kTypeEnd = 0xA9;
constexpr std::uint32_t kBeginImImage = 0xD3A87B;
constexpr std::uint32_t kEndImImage = 0xD3A97B;
constexpr std::uint32_t kImageInputDescriptor = 0xD3A67B;
constexpr std::uint32_t kImageCellPosition = 0xD3AC7B;
constexpr std::uint32_t kImageRasterData = 0xD3EE7B;
constexpr std::uint32_t kBeginIocaImage = 0xD3A8FB;

// Image Input Descriptor: simple image size at 18 and 20, default cell size at 28 and 30.
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kSimpleSizeAt = 18;
constexpr std::size_t kDefaultCellAt = 28;
constexpr std::size_t kCellPositionSize = 12;
constexpr std::uint16_t kUseDefault = 0xFFFF;

// Repeated cells may paint each pixel a few times over, no more.
constexpr std::int64_t kMaxPaintsPerPixel = 4;

struct Field {
    std::uint32_t id = 0;
    std::span<const std::uint8_t> data;
};

std::uint32_t typeOf(std::uint32_t id) {
    return (id >> 8) & 0xFF;
}
std::uint32_t categoryOf(std::uint32_t id) {
    return id & 0xFF;
}

// Every field of the stream, checked whole.
KitStatus readFields(std::span<const std::uint8_t> bytes, std::vector<Field>& fields) {
    if (bytes.size() < 4) return KitStatus::truncated;
    const bool carriage = bytes[0] == kCarriageControl;
    if (bytes[carriage ? 3 : 2] != kFieldClass) return KitStatus::badSignature;
    ByteReader in(bytes);
    while (!in.atEnd()) {
        if (carriage && in.u8() != kCarriageControl) return KitStatus::badData;
        const std::uint16_t length = in.u16be();
        const std::uint8_t idClass = in.u8();
        const std::uint16_t idRest = in.u16be();
        const std::uint8_t flags = in.u8();
        in.skip(2);
        if (in.pastEnd()) return KitStatus::truncated;
        if (length < kIntroducerSize) return KitStatus::badData;
        if (idClass != kFieldClass) return KitStatus::badData;
        std::span<const std::uint8_t> data = in.bytes(length - kIntroducerSize);
        if (in.pastEnd()) return KitStatus::truncated;
        if ((flags & kExtensionFlag) != 0) {
            if (data.empty() || data[0] == 0 || data[0] > data.size()) return KitStatus::badData;
            data = data.subspan(data[0]);
        }
        if ((flags & kPaddingFlag) != 0) {
            if (data.empty() || data.back() == 0 || data.back() > data.size()) return KitStatus::badData;
            data = data.first(data.size() - data.back());
        }
        fields.push_back(Field{std::uint32_t{idClass} << 16 | idRest, data});
    }
    // Begin and End fields nest: each End closes the innermost open Begin of its kind,
    // and nothing is left open at the end.
    std::vector<std::uint32_t> open;
    for (const Field& f : fields) {
        if (typeOf(f.id) == kTypeBegin) {
            open.push_back(categoryOf(f.id));
        } else if (typeOf(f.id) == kTypeEnd) {
            if (open.empty() || open.back() != categoryOf(f.id)) return KitStatus::badData;
            open.pop_back();
        }
    }
    return open.empty() ? KitStatus::ok : KitStatus::truncated;
}

struct Cell {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t fillWidth = 0;
    std::uint32_t fillHeight = 0;
    std::vector<std::uint8_t> raster; // its raster data fields joined, in order
};

struct ImImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Cell> cells;
};

std::size_t rowBytesOf(std::uint32_t width) {
    return (std::size_t{width} + 7) / 8;
}

std::uint16_t be16(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
}

// The first IM image of the fields, as cells (a simple image is one cell).
KitStatus findImage(const std::vector<Field>& fields, ImImage& image) {
    std::size_t at = 0;
    bool ioca = false;
    while (at < fields.size() && fields[at].id != kBeginImImage) {
        if (fields[at].id == kBeginIocaImage) ioca = true;
        ++at;
    }
    // No IM image: an IOCA image is a variant not read here; nothing at all is no image.
    if (at == fields.size()) return ioca ? KitStatus::unsupportedVariant : KitStatus::badData;

    std::optional<std::array<std::uint16_t, 4>> descriptor; // size and default cell size
    bool simple = false;
    bool ended = false;
    for (++at; at < fields.size() && !ended; ++at) {
        const Field& f = fields[at];
        switch (f.id) {
        case kImageInputDescriptor:
            if (descriptor || f.data.size() < kDescriptorSize) return KitStatus::badHeader;
            descriptor = {be16(f.data, kSimpleSizeAt), be16(f.data, kSimpleSizeAt + 2), be16(f.data, kDefaultCellAt),
                          be16(f.data, kDefaultCellAt + 2)};
            break;
        case kImageCellPosition: {
            if (!descriptor || simple || f.data.size() < kCellPositionSize) return KitStatus::badHeader;
            Cell cell;
            cell.x = be16(f.data, 0);
            cell.y = be16(f.data, 2);
            const std::uint16_t width = be16(f.data, 4);
            const std::uint16_t height = be16(f.data, 6);
            cell.width = width == kUseDefault ? (*descriptor)[2] : width;
            cell.height = height == kUseDefault ? (*descriptor)[3] : height;
            const std::uint16_t fillWidth = be16(f.data, 8);
            const std::uint16_t fillHeight = be16(f.data, 10);
            cell.fillWidth = fillWidth == kUseDefault ? cell.width : fillWidth;
            cell.fillHeight = fillHeight == kUseDefault ? cell.height : fillHeight;
            if (cell.width == 0 || cell.height == 0 || cell.fillWidth == 0 || cell.fillHeight == 0)
                return KitStatus::badHeader;
            image.cells.push_back(std::move(cell));
            break;
        }
        case kImageRasterData:
            if (!descriptor) return KitStatus::badHeader;
            if (image.cells.empty()) {
                // Raster data before any cell position: a simple image.
                simple = true;
                Cell whole;
                whole.width = whole.fillWidth = (*descriptor)[0];
                whole.height = whole.fillHeight = (*descriptor)[1];
                if (whole.width == 0 || whole.height == 0) return KitStatus::badHeader;
                image.cells.push_back(std::move(whole));
            }
            image.cells.back().raster.insert(image.cells.back().raster.end(), f.data.begin(), f.data.end());
            break;
        case kEndImImage:
            ended = true;
            break;
        default:
            break; // output control, no-operation and comment fields
        }
    }
    if (!ended) return KitStatus::truncated;
    if (image.cells.empty()) return KitStatus::badData;

    std::int64_t painted = 0;
    for (const Cell& cell : image.cells) {
        if (cell.raster.size() < rowBytesOf(cell.width) * cell.height) return KitStatus::badData;
        image.width = std::max(image.width, cell.x + cell.fillWidth);
        image.height = std::max(image.height, cell.y + cell.fillHeight);
        painted += std::int64_t{cell.fillWidth} * cell.fillHeight;
    }
    if (const KitStatus size = checkImageSize(image.width, image.height, kPsegDepth); size != KitStatus::ok)
        return size;
    if (painted > kMaxPaintsPerPixel * image.width * image.height) return KitStatus::tooLarge;
    return KitStatus::ok;
}

KitStatus readImage(std::span<const std::uint8_t> bytes, ImImage& image) {
    std::vector<Field> fields;
    if (const KitStatus status = readFields(bytes, fields); status != KitStatus::ok) return status;
    return findImage(fields, image);
}

// Up to 8 bits from `bit` on, the first in the most significant place of the result.
std::uint32_t bitsAt(std::span<const std::uint8_t> bytes, std::size_t bit, std::uint32_t count) {
    const std::size_t at = bit / 8;
    const std::uint32_t offset = bit % 8;
    std::uint32_t word = std::uint32_t{bytes[at]} << 8;
    if (offset + count > 8) word |= bytes[at + 1];
    return (word >> (16 - offset - count)) & ((1u << count) - 1);
}

// Copies `count` bits, a byte of the target at a time; the two runs may be of one
// buffer when they do not overlap.
void copyBits(std::span<const std::uint8_t> from, std::size_t fromBit, std::span<std::uint8_t> to, std::size_t toBit,
              std::size_t count) {
    while (count > 0) {
        const std::uint32_t offset = toBit % 8;
        const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(8 - offset, count));
        const std::uint32_t shift = 8 - offset - chunk;
        const auto mask = static_cast<std::uint8_t>(((1u << chunk) - 1) << shift);
        std::uint8_t& target = to[toBit / 8];
        target = static_cast<std::uint8_t>((target & ~mask) | (bitsAt(from, fromBit, chunk) << shift));
        fromBit += chunk;
        toBit += chunk;
        count -= chunk;
    }
}

// Each row of the fill rectangle: the cell's row, then that run doubled until the fill
// width is covered; the cell's rows repeat downwards the same way.
void paint(const Cell& cell, Bitmap& bitmap) {
    const std::vector<std::uint8_t>& raster = cell.raster;
    const std::size_t rowBytes = rowBytesOf(cell.width);
    const std::size_t left = cell.x;
    for (std::uint32_t dy = 0; dy < cell.fillHeight; ++dy) {
        const auto target = rowFromTop(bitmap, static_cast<std::int32_t>(cell.y + dy));
        const auto source = std::span<const std::uint8_t>(raster).subspan((dy % cell.height) * rowBytes, rowBytes);
        std::size_t done = std::min(cell.width, cell.fillWidth);
        copyBits(source, 0, target, left, done);
        while (done < cell.fillWidth) {
            const std::size_t count = std::min<std::size_t>(done, cell.fillWidth - done);
            copyBits(target, left, target, left + done, count);
            done += count;
        }
    }
}

KitStatus readPsegHeader(std::string_view, const ImageHandle& file, ImImage& image, Bitmap& bitmap) {
    if (const KitStatus status = readImage(file.bytes, image); status != KitStatus::ok) return status;
    bitmap.width = static_cast<std::int32_t>(image.width);
    bitmap.height = static_cast<std::int32_t>(image.height);
    bitmap.bitsPerPixel = kPsegDepth;
    return KitStatus::ok;
}

KitStatus readPsegPalette(const ImImage&, const ImageHandle&, Bitmap& bitmap) {
    setBilevel(bitmap.palette, SetBit::black);
    return KitStatus::ok;
}

KitStatus readPsegPixels(const ImImage& image, const ImageHandle&, Bitmap& bitmap) {
    for (const Cell& cell : image.cells)
        paint(cell, bitmap);
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kPsegCodec = readerCodec<ImImage, &readPsegHeader, &readPsegPalette, &readPsegPixels>();

} // namespace quillon::kit
