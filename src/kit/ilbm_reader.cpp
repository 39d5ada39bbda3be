// Reads IFF interleaved bitmaps: a FORM of type ILBM with its BMHD, CMAP, CAMG and BODY
// chunks, the body uncompressed or in ByteRun1. 1 to 8 bit planes give 1, 4 or 8-bit
// images with the CMAP colours; 24 planes (8 each of red, green, blue) and the
// extra-half-brite and hold-and-modify modes of CAMG give 24 bits. A mask plane is
// skipped. The chunky FORM PBM (one byte per pixel) is read as 8 bits too.
#include "kit/bitmap_rows.h"
#include "kit/byte_reader.h"
#include "kit/indexed_row.h"
#include "kit/kit_limits.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <algorithm>
#include <vector>

namespace quillon::kit {
namespace {

constexpr std::uint32_t chunkId(const char (&name)[5]) {
    return (std::uint32_t{static_cast<std::uint8_t>(name[0])} << 24) |
           (std::uint32_t{static_cast<std::uint8_t>(name[1])} << 16) |
           (std::uint32_t{static_cast<std::uint8_t>(name[2])} << 8) | std::uint32_t{static_cast<std::uint8_t>(name[3])};
}

constexpr std::uint32_t kForm = chunkId("FORM");
constexpr std::uint32_t kIlbm = chunkId("ILBM");
constexpr std::uint32_t kPbm = chunkId("PBM ");
constexpr std::uint32_t kAcbm = chunkId("ACBM");
constexpr std::uint32_t kBmhd = chunkId("BMHD");
constexpr std::uint32_t kCmap = chunkId("CMAP");
constexpr std::uint32_t kCamg = chunkId("CAMG");
constexpr std::uint32_t kBody = chunkId("BODY");

constexpr std::size_t kBmhdSize = 20;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormHeaderSize = 12;
constexpr std::uint32_t kCamgHam = 0x800;
constexpr std::uint32_t kCamgExtraHalfBrite = 0x80;
constexpr int kDeepPlanes = 24;
constexpr int kMostIndexedPlanes = 8;
constexpr int kHalfBritePlanes = 6;
constexpr int kHalfBriteBase = 32; // indexes from 32 on are the first 32 colours at half brightness

enum Masking : std::uint8_t { kNoMask = 0, kMaskPlane = 1, kTransparentColour = 2, kLasso = 3 };
enum Compression : std::uint8_t { kUncompressed = 0, kByteRun1 = 1, kVerticalRle = 2 };
enum class Mode { indexed, halfBrite, holdAndModify, deep, chunky };

struct IlbmLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    int planes = 0;
    std::uint8_t masking = kNoMask;
    std::uint8_t compression = kUncompressed;
    Mode mode = Mode::indexed;
    int depth = 0;
    std::size_t cmapOffset = 0;
    std::size_t cmapEntries = 0;
    Palette cmap{}; // the CMAP colours, read with the header
    std::size_t bodyOffset = 0;
    std::size_t bodySize = 0;

    // Bytes of one stored row: every plane (and the mask) padded to 16 bits, or for
    // chunky data one byte a pixel, padded to 16 bits.
    std::size_t rowBytes() const {
        const auto w = static_cast<std::size_t>(width);
        if (mode == Mode::chunky) return w + w % 2;
        const std::size_t planeRows = static_cast<std::size_t>(planes) + (masking == kMaskPlane);
        return (w + 15) / 16 * 2 * planeRows;
    }
    std::size_t planeBytes() const { return (static_cast<std::size_t>(width) + 15) / 16 * 2; }
    // Colours the pixel data can name.
    std::size_t coloursNeeded() const {
        switch (mode) {
        case Mode::halfBrite:
            return kHalfBriteBase;
        case Mode::holdAndModify:
            return std::size_t{1} << (planes - 2);
        default:
            return std::size_t{1} << std::min(planes, kMostIndexedPlanes);
        }
    }
};

struct Chunks {
    bool bmhd = false;
    bool cmap = false;
    bool camg = false;
    bool body = false;
    std::size_t bmhdOffset = 0;
    std::uint32_t camgValue = 0;
};

// Walks the chunks of the FORM, keeping the first of each kind. Every chunk lies
// inside the FORM and the FORM inside the file.
KitStatus findChunks(std::span<const std::uint8_t> bytes, bool& chunky, Chunks& found, IlbmLayout& ilbm) {
    ByteReader in(bytes);
    const std::uint32_t form = in.u32be();
    const std::uint32_t formSize = in.u32be();
    const std::uint32_t type = in.u32be();
    if (in.pastEnd()) return KitStatus::truncated;
    if (form != kForm) return KitStatus::badSignature;
    if (type == kAcbm) return KitStatus::unsupportedVariant; // planes stored one after another
    if (type != kIlbm && type != kPbm) return KitStatus::badSignature;
    chunky = type == kPbm;
    if (formSize < 4) return KitStatus::badHeader;
    if (bytes.size() - kChunkHeaderSize < formSize) return KitStatus::truncated;
    const std::size_t formEnd = kChunkHeaderSize + std::size_t{formSize};

    std::size_t at = kFormHeaderSize;
    while (formEnd - at >= kChunkHeaderSize) {
        in.seek(at);
        const std::uint32_t id = in.u32be();
        const std::size_t size = in.u32be();
        const std::size_t data = at + kChunkHeaderSize;
        if (formEnd - data < size) return KitStatus::truncated;
        if (id == kBmhd && !found.bmhd) {
            if (size < kBmhdSize) return KitStatus::badHeader;
            found.bmhd = true;
            found.bmhdOffset = data;
        } else if (id == kCmap && !found.cmap) {
            found.cmap = true;
            ilbm.cmapOffset = data;
            ilbm.cmapEntries = std::min(size / 3, kPaletteSize);
        } else if (id == kCamg && !found.camg && size >= 4) {
            found.camg = true;
            found.camgValue = in.u32be();
        } else if (id == kBody && !found.body) {
            found.body = true;
            ilbm.bodyOffset = data;
            ilbm.bodySize = size;
        }
        at = data + size + size % 2;
        if (at > formEnd) break; // the last chunk's pad byte may be missing
    }
    if (!found.bmhd || !found.body) return KitStatus::badHeader;
    return KitStatus::ok;
}

KitStatus chooseMode(bool chunky, const Chunks& found, IlbmLayout& ilbm) {
    const int planes = ilbm.planes;
    if (chunky) {
        if (planes != kMostIndexedPlanes || ilbm.masking == kMaskPlane) return KitStatus::unsupportedVariant;
        ilbm.mode = Mode::chunky;
        ilbm.depth = 8;
    } else if (planes == kDeepPlanes) {
        ilbm.mode = Mode::deep;
        ilbm.depth = 24;
    } else if (planes < 1 || planes > kMostIndexedPlanes) {
        return planes == 32 ? KitStatus::unsupportedVariant : KitStatus::badHeader;
    } else if (found.camgValue & kCamgHam) {
        if (planes != 6 && planes != 8) return KitStatus::unsupportedVariant;
        if (found.camgValue & kCamgExtraHalfBrite) return KitStatus::badHeader;
        ilbm.mode = Mode::holdAndModify;
        ilbm.depth = 24;
    } else if (found.camgValue & kCamgExtraHalfBrite) {
        if (planes != kHalfBritePlanes) return KitStatus::unsupportedVariant;
        ilbm.mode = Mode::halfBrite;
        ilbm.depth = 24;
    } else {
        ilbm.mode = Mode::indexed;
        ilbm.depth = planes == 1 ? 1 : planes <= 4 ? 4 : 8;
    }
    if (ilbm.mode != Mode::deep && (!found.cmap || ilbm.cmapEntries == 0))
        return KitStatus::unsupportedVariant; // no colours given: nothing to show them with
    return KitStatus::ok;
}

// The output of `count` bytes of ByteRun1 data is at most this many bytes.
std::uint64_t mostDecodedFrom(std::uint64_t count) {
    return count / 2 * 128 + count % 2;
}

KitStatus parseLayout(std::span<const std::uint8_t> bytes, IlbmLayout& ilbm) {
    bool chunky = false;
    Chunks found;
    if (const KitStatus status = findChunks(bytes, chunky, found, ilbm); status != KitStatus::ok) return status;
    ByteReader in(bytes, found.bmhdOffset);
    ilbm.width = in.u16be();
    ilbm.height = in.u16be();
    in.skip(4); // position
    ilbm.planes = in.u8();
    ilbm.masking = in.u8();
    ilbm.compression = in.u8();
    if (ilbm.compression == kVerticalRle) return KitStatus::unsupportedVariant;
    if (ilbm.compression > kByteRun1 || ilbm.masking > kLasso) return KitStatus::badHeader;
    if (const KitStatus status = chooseMode(chunky, found, ilbm); status != KitStatus::ok) return status;
    if (const KitStatus size = checkImageSize(ilbm.width, ilbm.height, ilbm.depth); size != KitStatus::ok) return size;
    const std::uint64_t stored = std::uint64_t{ilbm.rowBytes()} * static_cast<std::uint64_t>(ilbm.height);
    const std::uint64_t reachable = ilbm.compression == kByteRun1 ? mostDecodedFrom(ilbm.bodySize) : ilbm.bodySize;
    if (reachable < stored) return KitStatus::truncated;
    return KitStatus::ok;
}

// The CMAP colours, red, green, blue.
Palette cmapOf(const ImageHandle& file, const IlbmLayout& ilbm) {
    Palette palette{};
    ByteReader in(file.bytes, ilbm.cmapOffset);
    for (std::size_t i = 0; i < ilbm.cmapEntries; ++i) {
        palette[i].red = in.u8();
        palette[i].green = in.u8();
        palette[i].blue = in.u8();
    }
    return palette;
}

KitStatus readIlbmHeader(std::string_view, const ImageHandle& file, IlbmLayout& ilbm, Bitmap& bitmap) {
    if (const KitStatus status = parseLayout(file.bytes, ilbm); status != KitStatus::ok) return status;
    bitmap.width = static_cast<std::int32_t>(ilbm.width);
    bitmap.height = static_cast<std::int32_t>(ilbm.height);
    bitmap.bitsPerPixel = ilbm.depth;
    ilbm.cmap = cmapOf(file, ilbm);
    return KitStatus::ok;
}

KitStatus readIlbmPalette(const IlbmLayout& ilbm, const ImageHandle&, Bitmap& bitmap) {
    bitmap.palette = bitmap.bitsPerPixel == 24 ? Palette{} : ilbm.cmap;
    return KitStatus::ok;
}

// The stored rows one after the other, uncompressed or from ByteRun1: a control byte
// n of 0 to 127 copies the next n + 1 bytes, -1 to -127 repeats the next byte 1 - n
// times, -128 does nothing.
class BodyBytes {
  public:
    BodyBytes(std::span<const std::uint8_t> body, bool byteRun1) : in_(body), packed_(byteRun1) {}

    std::size_t position() const { return in_.position(); }

    bool fill(std::span<std::uint8_t> target) {
        if (!packed_) {
            const auto row = in_.bytes(target.size());
            if (in_.pastEnd()) return false;
            std::copy(row.begin(), row.end(), target.begin());
            return true;
        }
        for (std::uint8_t& byte : target) {
            while (left_ == 0) {
                const auto control = static_cast<std::int8_t>(in_.u8());
                if (control >= 0) {
                    left_ = control + 1;
                    literal_ = true;
                } else if (control != -128) {
                    left_ = 1 - control;
                    literal_ = false;
                    value_ = in_.u8();
                }
                if (in_.pastEnd()) return false;
            }
            --left_;
            byte = literal_ ? in_.u8() : value_;
            if (in_.pastEnd()) return false;
        }
        return true;
    }

  private:
    ByteReader in_;
    bool packed_;
    bool literal_ = false;
    std::uint8_t value_ = 0;
    int left_ = 0;
};

// An 8 x 8 matrix of bits transposed: bit 8i + j of the result is bit 8j + i of `x`.
constexpr std::uint64_t transposeBits(std::uint64_t x) {
    std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAu;
    x = x ^ t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCu;
    x = x ^ t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0u;
    return x ^ t ^ (t << 28);
}
static_assert(transposeBits(0x80) == 0x0100000000000000u, "the first pixel of plane 0 is bit 0 of byte 7");

// The value of every pixel of a row gathered from its first `planes` plane rows, plane
// 0 the lowest bit, into `values`: one for each bit of a plane row, eight a byte. The
// bytes of eight planes at one place hold eight pixels' bits of those planes.
void gatherPlanes(std::span<const std::uint8_t> line, std::size_t planeBytes, int planes,
                  std::vector<std::uint32_t>& values) {
    std::fill(values.begin(), values.end(), 0u);
    for (int group = 0; group < planes; group += 8) {
        const int inGroup = std::min(8, planes - group);
        for (std::size_t i = 0; i < planeBytes; ++i) {
            std::uint64_t bits = 0;
            for (int p = 0; p < inGroup; ++p)
                bits |= std::uint64_t{line[static_cast<std::size_t>(group + p) * planeBytes + i]} << (8 * p);
            const std::uint64_t pixels = transposeBits(bits); // pixel k in byte 7 - k
            std::uint32_t* eight = values.data() + i * 8;
            for (unsigned k = 0; k < 8; ++k)
                eight[k] |= static_cast<std::uint32_t>((pixels >> (8 * (7 - k))) & 0xFF) << group;
        }
    }
}

void putColour(std::span<std::uint8_t> target, std::size_t x, const Rgb& colour) {
    target[x * 3] = colour.blue;
    target[x * 3 + 1] = colour.green;
    target[x * 3 + 2] = colour.red;
}

// Hold-and-modify: the top two bits of a pixel keep the colour to its left and change
// its blue (1), red (2) or green (3), or (0) take a base colour. A change replaces the
// top bits of the 8-bit component with the pixel's other bits and keeps the low ones,
// as the display hardware does with 8-bit colour registers.
Rgb holdAndModify(Rgb colour, unsigned value, int planes, const Palette& base) {
    const int dataBits = planes - 2;
    const unsigned data = value & ((1u << dataBits) - 1);
    const auto modify = [&](std::uint8_t& component) {
        const unsigned kept = component & ((1u << (8 - dataBits)) - 1);
        component = static_cast<std::uint8_t>((data << (8 - dataBits)) | kept);
    };
    switch (value >> dataBits) {
    case 0:
        return base[data];
    case 1:
        modify(colour.blue);
        break;
    case 2:
        modify(colour.red);
        break;
    default:
        modify(colour.green);
        break;
    }
    return colour;
}

// Converts one stored row, its pixels' plane values gathered into `values`; false when
// it names a colour the CMAP does not hold.
bool convertLine(const IlbmLayout& ilbm, const Palette& cmap, std::span<const std::uint8_t> line,
                 std::vector<std::uint32_t>& values, std::span<std::uint8_t> target) {
    const auto width = static_cast<std::size_t>(ilbm.width);
    if (ilbm.mode != Mode::chunky) gatherPlanes(line, ilbm.planeBytes(), ilbm.planes, values);
    Rgb held = cmap[0]; // hold-and-modify starts every row from the background colour
    for (std::size_t x = 0; x < width; ++x) {
        switch (ilbm.mode) {
        case Mode::chunky:
            if (line[x] >= ilbm.cmapEntries) return false;
            target[x] = line[x];
            break;
        case Mode::indexed: {
            const unsigned index = values[x];
            if (index >= ilbm.cmapEntries) return false;
            putIndex(target, static_cast<std::int32_t>(x), ilbm.depth, index);
            break;
        }
        case Mode::deep:
            putColour(target, x,
                      Rgb{static_cast<std::uint8_t>(values[x]), static_cast<std::uint8_t>(values[x] >> 8),
                          static_cast<std::uint8_t>(values[x] >> 16)});
            break;
        case Mode::halfBrite: {
            const unsigned index = values[x];
            // A CMAP that holds the upper 32 colours itself gives them; otherwise
            // they are the lower 32 at half brightness.
            const unsigned base = index % kHalfBriteBase;
            if (base >= ilbm.cmapEntries) return false;
            Rgb colour = cmap[index < ilbm.cmapEntries ? index : base];
            if (index >= ilbm.cmapEntries)
                colour = Rgb{static_cast<std::uint8_t>(colour.red >> 1), static_cast<std::uint8_t>(colour.green >> 1),
                             static_cast<std::uint8_t>(colour.blue >> 1)};
            putColour(target, x, colour);
            break;
        }
        case Mode::holdAndModify: {
            const unsigned value = values[x];
            if ((value >> (ilbm.planes - 2)) == 0 && (value & ((1u << (ilbm.planes - 2)) - 1)) >= ilbm.cmapEntries)
                return false;
            held = holdAndModify(held, value, ilbm.planes, cmap);
            putColour(target, x, held);
            break;
        }
        }
    }
    return true;
}

KitStatus readIlbmPixels(const IlbmLayout& ilbm, const ImageHandle& file, Bitmap& bitmap) {
    const Palette& cmap = ilbm.cmap;
    BodyBytes body(file.bytes.subspan(ilbm.bodyOffset, ilbm.bodySize), ilbm.compression == kByteRun1);
    ReadBehind behind(file, ilbm.bodyOffset);
    std::vector<std::uint8_t> line(ilbm.rowBytes());
    std::vector<std::uint32_t> values(ilbm.planeBytes() * 8);
    for (std::int32_t top = 0; top < bitmap.height; ++top) {
        if (!body.fill(line)) return KitStatus::truncated;
        if (!convertLine(ilbm, cmap, line, values, rowFromTop(bitmap, top))) return KitStatus::badData;
        behind.passed(ilbm.bodyOffset + body.position());
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kIlbmCodec = readerCodec<IlbmLayout, &readIlbmHeader, &readIlbmPalette, &readIlbmPixels>();

} // namespace quillon::kit
