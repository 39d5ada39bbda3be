// Reads the first directory of a TIFF file through libtiff, from the bytes in memory:
// bilevel and grey images (1 to 16-bit samples; 1 bit stays 1 bit, 2 to 4 bits become
// 4, 5 to 16 bits become 8, with a grey ramp), palette images (1, 2, 4 or 8 bits), RGB,
// CMYK and CIE L*a*b* images (8 or 16-bit samples, to 24 bits), strips or tiles,
// contiguous or separate planes, any compression libtiff decodes. An associated
// (premultiplied) alpha sample of a grey or RGB image is laid over white; other extra
// samples are dropped. The orientation tag is applied. YCbCr without JPEG and the
// other colour spaces libtiff converts go through its RGBA conversion to 24 bits.
//
// The header read opens the file, describes its first directory and checks that every
// strip or tile lies inside the file and, uncompressed, holds its rows; the palette
// and pixel reads use the directory it opened. The pixel read goes a strip (or a row
// of tiles) at a time, all planes together, reading uncompressed strips where they lie
// in the file and handing their bytes back as it goes; rows whose samples the bitmap
// holds as they are (indexes of its depth, 8-bit colour) are copied whole.
#include "kit/byte_reader.h"
#include "kit/colour_spaces.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/pixel_store.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace quillon::kit {
namespace {

// libtiff refuses any single allocation above this, whatever a damaged header asks.
constexpr tmsize_t kMaxLibraryAllocation = tmsize_t{256} * 1024 * 1024;
// A strip larger than this, of one plane and a compression decoded a row at a time,
// is read in bands of rows of about this size, not whole.
constexpr std::uint64_t kLargestStripBand = std::uint64_t{64} * 1024;
// The decoded samples of one image, all planes together, come to no more than this:
// 16-bit samples with an alpha channel for the most pixels the kit's limits allow.
constexpr std::uint64_t kMaxDecodedBytes = 4 * static_cast<std::uint64_t>(kMaxPixelBytes);

struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::uint64_t position = 0;
};

tmsize_t readMemory(thandle_t handle, void* out, tmsize_t length) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (length <= 0 || file->position >= file->bytes.size()) return 0;
    const std::uint64_t count =
        std::min<std::uint64_t>(static_cast<std::uint64_t>(length), file->bytes.size() - file->position);
    std::memcpy(out, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t refuseWrite(thandle_t, void*, tmsize_t) {
    return 0;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) base = file->position;
    if (whence == SEEK_END) base = file->bytes.size();
    file->position = base + offset; // reads past the end give nothing
    return file->position;
}

int closeMemory(thandle_t) {
    return 0;
}

toff_t sizeOfMemory(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->bytes.size();
}

int noMapping(thandle_t, void**, toff_t*) {
    return 0;
}

void noUnmapping(thandle_t, void*, toff_t) {}

// libtiff's messages are counted, not printed.
int countMessage(TIFF*, void* counter, const char*, const char*, va_list) {
    ++*static_cast<int*>(counter);
    return 1;
}

int ignoreMessage(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// The first directory of a TIFF file, opened over its bytes. Each read points it at
// the bytes of the handle it is given.
class TiffSession {
  public:
    TiffSession() = default;
    void open(std::span<const std::uint8_t> bytes) {
        file_ = MemoryFile{bytes, 0};
        options_ = TIFFOpenOptionsAlloc();
        if (options_ == nullptr) return;
        TIFFOpenOptionsSetMaxSingleMemAlloc(options_, kMaxLibraryAllocation);
        TIFFOpenOptionsSetErrorHandlerExtR(options_, &countMessage, &errors_);
        TIFFOpenOptionsSetWarningHandlerExtR(options_, &ignoreMessage, nullptr);
        // "m": read through the procedures, never mapped.
        tiff_ = TIFFClientOpenExt("image", "rm", &file_, &readMemory, &refuseWrite, &seekMemory, &closeMemory,
                                  &sizeOfMemory, &noMapping, &noUnmapping, options_);
    }
    ~TiffSession() {
        if (tiff_ != nullptr) TIFFClose(tiff_);
        if (options_ != nullptr) TIFFOpenOptionsFree(options_);
    }
    TiffSession(const TiffSession&) = delete;
    TiffSession& operator=(const TiffSession&) = delete;

    TIFF* tiff() const { return tiff_; }
    void readFrom(std::span<const std::uint8_t> bytes) { file_.bytes = bytes; }
    int errors() const { return errors_; }

  private:
    MemoryFile file_;
    int errors_ = 0;
    TIFFOpenOptions* options_ = nullptr;
    TIFF* tiff_ = nullptr;
};

// Bytes of one value of a field type; 0 for a type this check does not know.
std::uint64_t typeSize(std::uint16_t type) {
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1;
    case 3:
    case 8:
        return 2;
    case 4:
    case 9:
    case 11:
    case 13:
        return 4;
    case 5:
    case 10:
    case 12:
    case 16:
    case 17:
    case 18:
        return 8;
    default:
        return 0;
    }
}

// The first directory, the values it keeps outside itself and the offset of the next
// directory must lie inside the file: a file cut inside them is refused, although
// libtiff would read what is left.
KitStatus checkFirstDirectory(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    const std::uint16_t order = in.u16le();
    if (in.pastEnd()) return KitStatus::truncated;
    const bool little = order == 0x4949;
    if (!little && order != 0x4D4D) return KitStatus::badSignature;
    auto u16 = [&] { return little ? in.u16le() : in.u16be(); };
    auto u32 = [&] { return little ? in.u32le() : in.u32be(); };
    auto u64 = [&] {
        const std::uint64_t first = u32();
        const std::uint64_t second = u32();
        return little ? first | (second << 32) : (first << 32) | second;
    };
    const std::uint16_t version = u16();
    if (version != 42 && version != 43) return KitStatus::badSignature;
    const bool big = version == 43;
    if (big) in.skip(4); // offset size and a reserved word
    const std::uint64_t offset = big ? u64() : u32();
    in.seek(static_cast<std::size_t>(std::min<std::uint64_t>(offset, bytes.size() + 1)));
    const std::uint64_t entries = big ? u64() : u16();
    const std::uint64_t entrySize = big ? 20 : 12;
    const std::uint64_t inlineBytes = big ? 8 : 4;
    if (in.pastEnd() || entries > bytes.size() / entrySize) return KitStatus::truncated;
    const std::uint64_t end = in.position() + entries * entrySize + inlineBytes;
    if (end > bytes.size()) return KitStatus::truncated;
    for (std::uint64_t i = 0; i < entries; ++i) {
        u16(); // tag
        const std::uint64_t size = typeSize(u16());
        const std::uint64_t count = big ? u64() : u32();
        const std::uint64_t valueOffset = big ? u64() : u32();
        if (size == 0 || count > bytes.size() / size || count * size <= inlineBytes) continue;
        if (valueOffset > bytes.size() || count * size > bytes.size() - valueOffset) return KitStatus::truncated;
    }
    return in.pastEnd() ? KitStatus::truncated : KitStatus::ok;
}

enum class Kind { grey, palette, rgb, cmyk, lab, converted };

struct Layout {
    std::uint32_t width = 0; // as stored
    std::uint32_t height = 0;
    std::uint16_t bitsPerSample = 1;
    std::uint16_t samplesPerPixel = 1;
    std::uint16_t photometric = 0;
    bool separatePlanes = false;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    Kind kind = Kind::grey;
    std::uint32_t colourSamples = 1; // the samples of a pixel that hold its colour
    int alphaSample = -1;            // the associated alpha sample, or none
    int depth = 0;
    std::uint32_t maxSample() const { return (1u << bitsPerSample) - 1; }
    bool transposed() const { return orientation >= ORIENTATION_LEFTTOP; }
    std::int64_t shownWidth() const { return transposed() ? height : width; }
    std::int64_t shownHeight() const { return transposed() ? width : height; }
};

KitStatus describe(TIFF* tiff, Layout& layout) {
    std::uint16_t compression = COMPRESSION_NONE;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width) ||
        !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height) ||
        !TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric))
        return KitStatus::badHeader;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &layout.orientation);
    if (layout.orientation < ORIENTATION_TOPLEFT || layout.orientation > ORIENTATION_LEFTBOT)
        layout.orientation = ORIENTATION_TOPLEFT;
    layout.separatePlanes = planar == PLANARCONFIG_SEPARATE;
    if (layout.samplesPerPixel < 1) return KitStatus::badHeader;
    if (!TIFFIsCODECConfigured(compression)) return KitStatus::unsupportedVariant;

    const std::uint16_t bits = layout.bitsPerSample;
    const bool eightOrSixteen = bits == 8 || bits == 16;
    std::uint16_t inkSet = INKSET_CMYK;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inkSet);
    switch (layout.photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
        if (bits < 1 || bits > 16) return KitStatus::unsupportedVariant;
        layout.kind = Kind::grey;
        layout.depth = bits == 1 ? 1 : bits <= 4 ? 4 : 8;
        break;
    case PHOTOMETRIC_PALETTE:
        if (bits != 1 && bits != 2 && bits != 4 && bits != 8) return KitStatus::unsupportedVariant;
        layout.kind = Kind::palette;
        layout.depth = indexDepthFor(1u << bits);
        break;
    case PHOTOMETRIC_YCBCR:
        if (compression == COMPRESSION_JPEG && bits == 8 && layout.samplesPerPixel >= 3 &&
            TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB)) {
            layout.kind = Kind::rgb; // the JPEG codec gives RGB samples
            layout.colourSamples = 3;
            layout.depth = 24;
            break;
        }
        [[fallthrough]];
    default: {
        char reason[1024];
        if (layout.photometric == PHOTOMETRIC_RGB && eightOrSixteen && layout.samplesPerPixel >= 3) {
            layout.kind = Kind::rgb;
            layout.colourSamples = 3;
        } else if (layout.photometric == PHOTOMETRIC_SEPARATED && inkSet == INKSET_CMYK && eightOrSixteen &&
                   layout.samplesPerPixel >= 4) {
            layout.kind = Kind::cmyk;
            layout.colourSamples = 4;
        } else if (layout.photometric == PHOTOMETRIC_CIELAB && eightOrSixteen && layout.samplesPerPixel >= 3) {
            layout.kind = Kind::lab;
            layout.colourSamples = 3;
        } else if (TIFFRGBAImageOK(tiff, reason)) {
            layout.kind = Kind::converted;
        } else {
            return KitStatus::unsupportedVariant;
        }
        layout.depth = 24;
        break;
    }
    }
    if (layout.kind == Kind::grey || layout.kind == Kind::rgb) {
        std::uint16_t extras = 0;
        std::uint16_t* types = nullptr;
        if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extras, &types) && types != nullptr)
            for (std::uint32_t i = 0; i < extras && layout.colourSamples + i < layout.samplesPerPixel; ++i)
                if (types[i] == EXTRASAMPLE_ASSOCALPHA) {
                    layout.alphaSample = static_cast<int>(layout.colourSamples + i);
                    break;
                }
    }
    return checkImageSize(layout.shownWidth(), layout.shownHeight(), layout.depth);
}

// Rows of a strip, and strips of a plane, as the directory gives them.
struct Strips {
    std::uint32_t rowsPerStrip = 1;
    std::uint32_t perPlane = 1;
};

Strips stripsOf(TIFF* tiff, const Layout& layout) {
    std::uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<std::uint32_t>(rowsPerStrip, 1, layout.height);
    return Strips{rowsPerStrip, (layout.height + rowsPerStrip - 1) / rowsPerStrip};
}

// Every strip or tile must lie inside the file, and an uncompressed one must hold the
// bytes of all its rows: libtiff reads an uncompressed strip whole from its offset,
// whatever its byte count says, so a short one would take the rows after it (the next
// plane's samples, with separate planes) for its own.
KitStatus checkBlocks(TIFF* tiff, const Layout& layout, std::uint64_t fileSize) {
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    const bool tiled = TIFFIsTiled(tiff);
    const std::uint32_t blocks = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    const Strips strips = stripsOf(tiff, layout);
    for (std::uint32_t block = 0; block < blocks; ++block) {
        const std::uint64_t offset = TIFFGetStrileOffset(tiff, block);
        const std::uint64_t count = TIFFGetStrileByteCount(tiff, block);
        if (offset > fileSize || count > fileSize - offset) return KitStatus::truncated;
        if (compression != COMPRESSION_NONE) continue;
        std::uint64_t needed = 0;
        if (tiled) {
            needed = TIFFTileSize64(tiff);
        } else {
            const std::uint64_t firstRow = std::uint64_t{block % strips.perPlane} * strips.rowsPerStrip;
            if (firstRow >= layout.height) continue;
            const auto rows =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(strips.rowsPerStrip, layout.height - firstRow));
            needed = TIFFVStripSize64(tiff, rows);
        }
        if (count < needed) return KitStatus::truncated;
    }
    return KitStatus::ok;
}

struct TiffDecode {
    TiffSession session;
    Layout layout;
};

KitStatus readTiffHeader(std::string_view, const ImageHandle& file, TiffDecode& decode, Bitmap& bitmap) {
    if (const KitStatus status = checkFirstDirectory(file.bytes); status != KitStatus::ok) return status;
    decode.session.open(file.bytes);
    if (decode.session.tiff() == nullptr) return KitStatus::badHeader;
    Layout& layout = decode.layout;
    if (const KitStatus status = describe(decode.session.tiff(), layout); status != KitStatus::ok) return status;
    if (const KitStatus status = checkBlocks(decode.session.tiff(), layout, file.bytes.size()); status != KitStatus::ok)
        return status;
    bitmap.width = static_cast<std::int32_t>(layout.shownWidth());
    bitmap.height = static_cast<std::int32_t>(layout.shownHeight());
    bitmap.bitsPerPixel = layout.depth;
    return KitStatus::ok;
}

KitStatus readTiffPalette(TiffDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    TiffSession& session = decode.session;
    const Layout& layout = decode.layout;
    session.readFrom(file.bytes);
    bitmap.palette = Palette{};
    const std::uint32_t levels = 1u << std::min<std::uint16_t>(layout.bitsPerSample, 8);
    if (layout.kind == Kind::grey) {
        fillGreyRamp(bitmap.palette, levels - 1, levels);
        if (layout.photometric == PHOTOMETRIC_MINISWHITE)
            for (std::uint32_t i = 0; i < levels; ++i)
                bitmap.palette[i] = Rgb{static_cast<std::uint8_t>(255 - bitmap.palette[i].red),
                                        static_cast<std::uint8_t>(255 - bitmap.palette[i].green),
                                        static_cast<std::uint8_t>(255 - bitmap.palette[i].blue)};
    } else if (layout.kind == Kind::palette) {
        std::uint16_t* red = nullptr;
        std::uint16_t* green = nullptr;
        std::uint16_t* blue = nullptr;
        if (!TIFFGetField(session.tiff(), TIFFTAG_COLORMAP, &red, &green, &blue)) return KitStatus::badHeader;
        // Some writers store 8-bit values in the 16-bit colour map. Otherwise the high
        // byte is the colour: writers store v × 257 or v × 256, and both give v back.
        bool eightBit = true;
        for (std::uint32_t i = 0; i < levels; ++i)
            if (red[i] > 255 || green[i] > 255 || blue[i] > 255) eightBit = false;
        auto scale = [eightBit](std::uint16_t v) { return static_cast<std::uint8_t>(eightBit ? v : v >> 8); };
        for (std::uint32_t i = 0; i < levels; ++i)
            bitmap.palette[i] = Rgb{scale(red[i]), scale(green[i]), scale(blue[i])};
    }
    return KitStatus::ok;
}

// The samples of a band of stored rows: `rows` rows from `firstRow` on, each plane's
// rows `rowBytes` apart from where `planes` points, in the file itself or in buffers
// that libtiff decoded them into.
struct Band {
    std::vector<const std::uint8_t*> planes;
    std::size_t rowBytes = 0;
    std::uint32_t firstRow = 0;
    std::uint32_t rows = 0;
    std::uint32_t samplesPerUnit = 1; // samples of one pixel in a plane
    std::uint16_t bits = 8;

    const std::uint8_t* row(std::uint32_t plane, std::uint32_t r) const {
        return planes[plane] + std::size_t{r} * rowBytes;
    }

    // Sample `sample` of pixel `x` of the band's row `r` in `plane`.
    std::uint32_t at(std::uint32_t plane, std::uint32_t x, std::uint32_t r, std::uint32_t sample) const {
        const std::uint8_t* data = row(plane, r);
        const std::uint64_t bit = (std::uint64_t{x} * samplesPerUnit + sample) * bits;
        const std::size_t first = static_cast<std::size_t>(bit / 8);
        if (bits == 16) {
            std::uint16_t value = 0;
            std::memcpy(&value, data + first, sizeof value); // host order
            return value;
        }
        if (bits == 8) return data[first];
        // Other widths are packed from each byte's high bit on; a sample of up to 16
        // bits lies within three bytes.
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 3; ++i)
            word = (word << 8) | (first + i < rowBytes ? data[first + i] : 0u);
        const unsigned shift = 24 - bits - static_cast<unsigned>(bit % 8);
        return (word >> shift) & ((1u << bits) - 1);
    }
};

// Copies `count` rows of `bytes` bytes each from a decoded tile into a band's plane.
void copyRows(std::vector<std::uint8_t>& plane, std::size_t planeRowBytes, std::size_t byteOffset,
              const std::uint8_t* from, std::size_t fromRowBytes, std::uint32_t count, std::size_t bytes) {
    for (std::uint32_t r = 0; r < count; ++r)
        std::memcpy(plane.data() + std::size_t{r} * planeRowBytes + byteOffset, from + std::size_t{r} * fromRowBytes,
                    bytes);
}

// A strip or tile that libtiff could not decode: cut off by the end of the file, or damaged.
KitStatus failedBlock(TIFF* tiff, std::uint32_t block, std::uint64_t fileSize) {
    const std::uint64_t offset = TIFFGetStrileOffset(tiff, block);
    const std::uint64_t count = TIFFGetStrileByteCount(tiff, block);
    return offset > fileSize || count > fileSize - offset ? KitStatus::truncated : KitStatus::badData;
}

// Whether libtiff decodes `compression` a row at a time, so that a strip can be read
// in parts: no compression, LZW, Deflate and PackBits.
bool decodesByRows(TIFF* tiff) {
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    return compression == COMPRESSION_NONE || compression == COMPRESSION_LZW ||
           compression == COMPRESSION_ADOBE_DEFLATE || compression == COMPRESSION_DEFLATE ||
           compression == COMPRESSION_PACKBITS;
}

// Whether uncompressed strips can be read where they lie in the file: libtiff would hand
// back the same bytes, as it reverses no bits (the first pixel in each byte's high bits)
// and swaps no bytes (8-bit samples or smaller, or 16-bit ones in the host's order).
bool readableInPlace(TIFF* tiff, const Layout& layout) {
    std::uint16_t compression = COMPRESSION_NONE;
    std::uint16_t fillOrder = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_FILLORDER, &fillOrder);
    return compression == COMPRESSION_NONE && fillOrder == FILLORDER_MSB2LSB &&
           (layout.bitsPerSample != 16 || !TIFFIsByteSwapped(tiff));
}

// The stored rows of the planes an image needs, band after band, each handed to
// `convert`: a row of tiles at a time, or a strip at a time (all planes together), or
// for a large compressed strip of one plane a band of rows at a time. An uncompressed
// strip is read where it lies, in bands of about a release step; the file's bytes are
// handed back plane by plane as the reading is done with them. No more than one band
// of samples is held beside the bitmap.
template <typename Convert>
KitStatus readBands(TIFF* tiff, const Layout& layout, std::uint32_t planesNeeded, const ImageHandle& file,
                    Convert convert) {
    const std::uint64_t fileSize = file.bytes.size();
    Band band;
    band.bits = layout.bitsPerSample;
    band.samplesPerUnit = layout.separatePlanes ? 1 : layout.samplesPerPixel;
    const std::uint64_t rowBits = std::uint64_t{layout.width} * band.samplesPerUnit * layout.bitsPerSample;
    band.rowBytes = static_cast<std::size_t>((rowBits + 7) / 8);
    const std::uint32_t planes = layout.separatePlanes ? planesNeeded : 1;
    if (std::uint64_t{band.rowBytes} * layout.height * planes > kMaxDecodedBytes) return KitStatus::tooLarge;
    band.planes.assign(planes, nullptr);
    std::vector<std::vector<std::uint8_t>> buffers(planes);
    // The header read found every block inside the file; one that libtiff has decoded
    // is handed back with the blocks of its plane beside it.
    std::vector<DoneRuns> runs(planes, DoneRuns(file));
    auto decoded = [&](std::uint32_t plane, std::uint32_t block) {
        runs[plane].done(static_cast<std::size_t>(TIFFGetStrileOffset(tiff, block)),
                         static_cast<std::size_t>(TIFFGetStrileByteCount(tiff, block)));
    };

    if (TIFFIsTiled(tiff)) {
        std::uint32_t tileWidth = 0;
        std::uint32_t tileHeight = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
        const tmsize_t tileBytes = TIFFTileSize(tiff);
        const tmsize_t tileRowBytes = TIFFTileRowSize(tiff);
        if (tileWidth == 0 || tileHeight == 0 || tileBytes <= 0 || tileRowBytes <= 0) return KitStatus::badHeader;
        const std::uint64_t unitBits = std::uint64_t{band.samplesPerUnit} * layout.bitsPerSample;
        if (tileWidth * unitBits % 8 != 0) return KitStatus::badHeader;
        // A tile is held whole: it keeps to the limits of a picture, whatever the image's size.
        if (checkImageSize(tileWidth, tileHeight, static_cast<int>(unitBits)) != KitStatus::ok ||
            static_cast<std::uint64_t>(tileBytes) > static_cast<std::uint64_t>(kMaxPixelBytes))
            return KitStatus::tooLarge;
        std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileBytes));
        const std::uint32_t bandRows = std::min(tileHeight, layout.height);
        for (std::uint32_t plane = 0; plane < planes; ++plane) {
            buffers[plane].resize(band.rowBytes * bandRows);
            band.planes[plane] = buffers[plane].data();
        }
        for (std::uint32_t y = 0; y < layout.height; y += tileHeight) {
            band.firstRow = y;
            band.rows = std::min(tileHeight, layout.height - y);
            for (std::uint32_t plane = 0; plane < planes; ++plane) {
                for (std::uint32_t x = 0; x < layout.width; x += tileWidth) {
                    const ttile_t index = TIFFComputeTile(tiff, x, y, 0, static_cast<std::uint16_t>(plane));
                    if (TIFFReadEncodedTile(tiff, index, tile.data(), tileBytes) < 0)
                        return failedBlock(tiff, index, fileSize);
                    decoded(plane, index);
                    const std::size_t offset = static_cast<std::size_t>(x * unitBits / 8);
                    const std::size_t bytes =
                        std::min<std::size_t>(static_cast<std::size_t>(tileRowBytes), band.rowBytes - offset);
                    copyRows(buffers[plane], band.rowBytes, offset, tile.data(), static_cast<std::size_t>(tileRowBytes),
                             band.rows, bytes);
                }
            }
            convert(band);
        }
        return KitStatus::ok;
    }

    const Strips strips = stripsOf(tiff, layout);
    const tmsize_t stripBytes = TIFFStripSize(tiff);
    if (stripBytes <= 0) return KitStatus::badHeader;
    if (TIFFNumberOfStrips(tiff) < strips.perPlane * planes) return KitStatus::badHeader;
    const bool inPlace = readableInPlace(tiff, layout);
    if (!inPlace && !layout.separatePlanes && std::uint64_t{band.rowBytes} * strips.rowsPerStrip > kLargestStripBand &&
        decodesByRows(tiff)) {
        // A large strip of one plane is read a band of rows at a time, each row on its own.
        const auto bandRows =
            static_cast<std::uint32_t>(std::clamp<std::uint64_t>(kLargestStripBand / band.rowBytes, 1, layout.height));
        buffers[0].resize(band.rowBytes * bandRows);
        band.planes[0] = buffers[0].data();
        for (std::uint32_t first = 0; first < layout.height; first += bandRows) {
            band.firstRow = first;
            band.rows = std::min(bandRows, layout.height - first);
            for (std::uint32_t r = 0; r < band.rows; ++r)
                if (TIFFReadScanline(tiff, buffers[0].data() + std::size_t{r} * band.rowBytes, first + r, 0) < 0)
                    return failedBlock(tiff, TIFFComputeStrip(tiff, first + r, 0), fileSize);
            convert(band);
        }
        return KitStatus::ok;
    }
    const std::uint32_t rowsPerRelease = static_cast<std::uint32_t>(
        std::clamp<std::uint64_t>(file.releaseStep / (std::uint64_t{band.rowBytes} * planes), 1, layout.height));
    for (std::uint32_t s = 0; s < strips.perPlane; ++s) {
        const std::uint32_t firstRow = s * strips.rowsPerStrip;
        const std::uint32_t rows = std::min(strips.rowsPerStrip, layout.height - firstRow);
        for (std::uint32_t plane = 0; plane < planes; ++plane) {
            const std::uint32_t index = plane * strips.perPlane + s;
            if (inPlace) {
                // The header read found the strip inside the file, holding all its rows.
                band.planes[plane] = file.bytes.data() + TIFFGetStrileOffset(tiff, index);
                continue;
            }
            const tmsize_t wanted = static_cast<tmsize_t>(rows * band.rowBytes);
            buffers[plane].resize(static_cast<std::size_t>(wanted));
            const tmsize_t got = TIFFReadEncodedStrip(tiff, index, buffers[plane].data(), wanted);
            if (got < 0) return failedBlock(tiff, index, fileSize);
            if (got < wanted) return KitStatus::truncated;
            decoded(plane, index);
            band.planes[plane] = buffers[plane].data();
        }
        if (!inPlace) {
            band.firstRow = firstRow;
            band.rows = rows;
            convert(band);
            continue;
        }
        for (std::uint32_t done = 0; done < rows; done += rowsPerRelease) {
            Band part = band;
            part.firstRow = firstRow + done;
            part.rows = std::min(rowsPerRelease, rows - done);
            for (std::uint32_t plane = 0; plane < planes; ++plane)
                part.planes[plane] = band.row(plane, done);
            convert(part);
            for (std::uint32_t plane = 0; plane < planes; ++plane)
                runs[plane].done(static_cast<std::size_t>(part.planes[plane] - file.bytes.data()),
                                 part.rows * part.rowBytes);
        }
    }
    return KitStatus::ok;
}

// Where a stored pixel appears in the picture the orientation tag describes.
void place(const Layout& layout, std::uint32_t x, std::uint32_t y, std::int32_t& shownX, std::int32_t& shownY) {
    const auto w = static_cast<std::int32_t>(layout.width);
    const auto h = static_cast<std::int32_t>(layout.height);
    const auto sx = static_cast<std::int32_t>(x);
    const auto sy = static_cast<std::int32_t>(y);
    switch (layout.orientation) {
    case ORIENTATION_TOPRIGHT:
        shownX = w - 1 - sx, shownY = sy;
        break;
    case ORIENTATION_BOTRIGHT:
        shownX = w - 1 - sx, shownY = h - 1 - sy;
        break;
    case ORIENTATION_BOTLEFT:
        shownX = sx, shownY = h - 1 - sy;
        break;
    case ORIENTATION_LEFTTOP:
        shownX = sy, shownY = sx;
        break;
    case ORIENTATION_RIGHTTOP:
        shownX = h - 1 - sy, shownY = sx;
        break;
    case ORIENTATION_RIGHTBOT:
        shownX = h - 1 - sy, shownY = w - 1 - sx;
        break;
    case ORIENTATION_LEFTBOT:
        shownX = sy, shownY = w - 1 - sx;
        break;
    default:
        shownX = sx, shownY = sy;
        break;
    }
}

// The rows libtiff's RGBA conversion is asked for at a time: a strip's or a row of
// tiles', at most the whole image.
std::uint32_t convertedBandRows(TIFF* tiff, const Layout& layout) {
    std::uint32_t rows = 0;
    if (TIFFIsTiled(tiff))
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &rows);
    else
        TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
    return std::clamp<std::uint32_t>(rows, 1, layout.height);
}

// libtiff's RGBA conversion, in stored order (the orientation is applied afterwards),
// a band of rows at a time.
KitStatus readConverted(TIFF* tiff, const Layout& layout, Bitmap& bitmap) {
    char reason[1024];
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff, 0, reason)) return KitStatus::unsupportedVariant;
    image.req_orientation = image.orientation;
    const std::uint32_t bandRows = convertedBandRows(tiff, layout);
    std::vector<std::uint32_t> raster(std::size_t{layout.width} * bandRows);
    for (std::uint32_t first = 0; first < layout.height; first += bandRows) {
        const std::uint32_t rows = std::min(bandRows, layout.height - first);
        image.row_offset = static_cast<int>(first);
        if (!TIFFRGBAImageGet(&image, raster.data(), layout.width, rows)) {
            TIFFRGBAImageEnd(&image);
            return KitStatus::badData;
        }
        for (std::uint32_t r = 0; r < rows; ++r) {
            for (std::uint32_t x = 0; x < layout.width; ++x) {
                const std::uint32_t p = raster[std::size_t{r} * layout.width + x];
                std::int32_t shownX = 0;
                std::int32_t shownY = 0;
                place(layout, x, first + r, shownX, shownY);
                putColour(bitmap, shownX, shownY,
                          Rgb{static_cast<std::uint8_t>(TIFFGetR(p)), static_cast<std::uint8_t>(TIFFGetG(p)),
                              static_cast<std::uint8_t>(TIFFGetB(p))});
            }
        }
    }
    TIFFRGBAImageEnd(&image);
    return KitStatus::ok;
}

// An 8-bit channel of a sample of 8 or 16 bits.
std::uint8_t eightBits(std::uint32_t value, std::uint16_t bits) {
    return bits == 16 ? reduceSample16(value) : static_cast<std::uint8_t>(value);
}

// A signed 8 or 16-bit sample, as libtiff gives it.
std::int32_t signedSample(std::uint32_t value, std::uint16_t bits) {
    return bits == 16 ? static_cast<std::int16_t>(value) : static_cast<std::int8_t>(value);
}

// The colour of a stored pixel whose samples `sample` gives, for the 24-bit kinds.
template <typename Sample> Rgb colourOf(const Layout& layout, const Sample& sample) {
    const std::uint16_t bits = layout.bitsPerSample;
    const std::uint32_t maxValue = layout.maxSample();
    switch (layout.kind) {
    case Kind::cmyk:
        return cmykToRgb(sample(0), sample(1), sample(2), sample(3), maxValue);
    case Kind::lab: {
        // L* of 0..max as 0..100; a* and b* signed, in units of 1/256 for 16 bits.
        const double scale = bits == 16 ? 256.0 : 1.0;
        return labToSrgb(sample(0) * 100.0 / maxValue, signedSample(sample(1), bits) / scale,
                         signedSample(sample(2), bits) / scale);
    }
    default: {
        std::uint32_t c[3] = {sample(0), sample(1), sample(2)};
        if (layout.alphaSample >= 0) {
            const std::uint32_t alpha = sample(static_cast<std::uint32_t>(layout.alphaSample));
            for (std::uint32_t& v : c)
                v = premultipliedOverWhite(v, alpha, maxValue);
        }
        return Rgb{eightBits(c[0], bits), eightBits(c[1], bits), eightBits(c[2], bits)};
    }
    }
}

// The palette index of a stored pixel of a grey or palette image.
template <typename Sample> std::uint8_t indexOf(const Layout& layout, const Sample& sample) {
    std::uint32_t v = sample(0);
    const std::uint32_t maxValue = layout.maxSample();
    if (layout.alphaSample >= 0) {
        // Over white: in a min-is-white image white is 0, which adds nothing.
        const std::uint32_t alpha = sample(static_cast<std::uint32_t>(layout.alphaSample));
        v = layout.photometric == PHOTOMETRIC_MINISWHITE ? std::min(v, alpha)
                                                         : premultipliedOverWhite(v, alpha, maxValue);
    }
    return layout.bitsPerSample > 8 ? scaleSample(v, maxValue) : static_cast<std::uint8_t>(v);
}

// Rows whose samples the bitmap holds as they are, or nearly: indexes of the bitmap's
// depth, and 8-bit colour without alpha in an orientation that keeps rows whole and
// from the left.
enum class RowCopy { none, indexes, colour8 };

RowCopy rowCopyOf(const Layout& layout) {
    const bool rowsWhole = layout.orientation == ORIENTATION_TOPLEFT || layout.orientation == ORIENTATION_BOTLEFT;
    if (!rowsWhole || layout.alphaSample >= 0) return RowCopy::none;
    const bool indexed = layout.kind == Kind::grey || layout.kind == Kind::palette;
    if (indexed && layout.samplesPerPixel == 1 && layout.bitsPerSample == layout.depth) return RowCopy::indexes;
    if (layout.kind == Kind::rgb && layout.bitsPerSample == 8) return RowCopy::colour8;
    return RowCopy::none;
}

void copyRow(const Layout& layout, RowCopy copy, const Band& band, std::uint32_t r, std::span<std::uint8_t> target) {
    if (copy == RowCopy::indexes) {
        // The bits after the last pixel of the last byte stay clear.
        const std::size_t bits = std::size_t{layout.width} * layout.bitsPerSample;
        const std::uint8_t* row = band.row(0, r);
        std::memcpy(target.data(), row, bits / 8);
        if (bits % 8 != 0) target[bits / 8] = static_cast<std::uint8_t>(row[bits / 8] & (0xFF00u >> (bits % 8)));
        return;
    }
    std::uint8_t* to = target.data();
    if (layout.separatePlanes) {
        const std::uint8_t* red = band.row(0, r);
        const std::uint8_t* green = band.row(1, r);
        const std::uint8_t* blue = band.row(2, r);
        for (std::uint32_t x = 0; x < layout.width; ++x, to += 3) {
            to[0] = blue[x];
            to[1] = green[x];
            to[2] = red[x];
        }
        return;
    }
    const std::uint8_t* from = band.row(0, r);
    const std::size_t step = layout.samplesPerPixel;
    for (std::uint32_t x = 0; x < layout.width; ++x, from += step, to += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
    }
}

// Puts a band's stored rows into the bitmap where the orientation shows them.
void convertBand(const Layout& layout, RowCopy copy, const Band& band, Bitmap& bitmap) {
    const bool indexed = layout.kind == Kind::grey || layout.kind == Kind::palette;
    for (std::uint32_t r = 0; r < band.rows; ++r) {
        const std::uint32_t y = band.firstRow + r;
        if (copy != RowCopy::none) {
            const auto shownY =
                static_cast<std::int32_t>(layout.orientation == ORIENTATION_BOTLEFT ? layout.height - 1 - y : y);
            copyRow(layout, copy, band, r, rowFromTop(bitmap, shownY));
            continue;
        }
        for (std::uint32_t x = 0; x < layout.width; ++x) {
            std::int32_t shownX = 0;
            std::int32_t shownY = 0;
            place(layout, x, y, shownX, shownY);
            const auto sample = [&](std::uint32_t i) {
                return layout.separatePlanes ? band.at(i, x, r, 0) : band.at(0, x, r, i);
            };
            if (indexed)
                putIndex(bitmap, shownX, shownY, indexOf(layout, sample));
            else
                putColour(bitmap, shownX, shownY, colourOf(layout, sample));
        }
    }
}

KitStatus readTiffPixels(TiffDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    TiffSession& session = decode.session;
    const Layout& layout = decode.layout;
    session.readFrom(file.bytes);
    if (layout.kind == Kind::converted) return readConverted(session.tiff(), layout, bitmap);

    const std::uint32_t planesNeeded =
        layout.alphaSample >= 0 ? static_cast<std::uint32_t>(layout.alphaSample) + 1 : layout.colourSamples;
    const RowCopy copy = rowCopyOf(layout);
    if (const KitStatus status = readBands(session.tiff(), layout, planesNeeded, file,
                                           [&](const Band& band) { convertBand(layout, copy, band, bitmap); });
        status != KitStatus::ok)
        return status;
    return session.errors() > 0 ? KitStatus::badData : KitStatus::ok;
}

} // namespace

extern const FormatCodec kTiffCodec = readerCodec<TiffDecode, &readTiffHeader, &readTiffPalette, &readTiffPixels>();

} // namespace quillon::kit
