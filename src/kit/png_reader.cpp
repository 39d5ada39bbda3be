// Reads PNG files through libpng. Palette images keep their palette and their depth
// (2 bits widened to 4); grey images become 8 bits with a grey ramp and colour images
// 24 bits; 16-bit samples are reduced to 8. Transparency (an alpha channel or a tRNS
// chunk) is composed over white: for palette images on the palette's colours.
//
// The header read leaves libpng at the first row, with the transformations set; the
// pixel read goes on from there, so the pixels can be read once, a row at a time
// straight into the bitmap (an interlaced image's passes too), so no more than one
// row is held beside it. libpng reports errors
// by a long jump, so the two functions that call it hold no object with a destructor
// and decode into buffers their caller allocated.
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/pixel_store.h"
#include "kit/reader_codec.h"
#include "kit/sample_scaling.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace quillon::kit {
namespace {

struct MemoryInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (length > in->size - in->position) png_error(png, "the file ends too soon");
    std::memcpy(out, in->data + in->position, length);
    in->position += length;
}

[[noreturn]] void jumpOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// What the header says, and the layout of the decoded rows this reader asks for.
struct PngLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool hasTransparency = false; // a tRNS chunk
    bool interlaced = false;      // Adam7: seven passes of sub-images
    int channels = 0;             // of the decoded rows
    int sampleBytes = 1;          // of the decoded rows
    int paletteEntries = 0;
    png_color palette[PNG_MAX_PALETTE_LENGTH];
    png_byte paletteAlpha[PNG_MAX_PALETTE_LENGTH];
    std::size_t rowBytes() const { return std::size_t{width} * static_cast<std::size_t>(channels * sampleBytes); }
};

png_structp createReader(MemoryInput* input) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &jumpOnError, &ignoreWarning);
    if (png == nullptr) return nullptr;
    png_set_read_fn(png, input, &readFromMemory);
    png_set_user_limits(png, static_cast<png_uint_32>(kMaxDimension), static_cast<png_uint_32>(kMaxDimension));
    return png;
}

// The transformations every read asks for: indexes and grey levels one byte each,
// tRNS as an alpha channel for grey and colour images, 16-bit samples left as they are.
// An interlaced image's passes come as they are stored, each row of a pass's
// sub-image placed by the reader itself.
void requestTransforms(png_structp png, png_infop info, const PngLayout& layout) {
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_packing(png);
        return;
    }
    if (layout.bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
}

// A reader of one file, standing where the header read left it. It reads the file
// through `input`, which each read points at the bytes of the handle it is given.
struct PngDecode {
    MemoryInput input{};
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngLayout layout;
    bool pixelsRead = false;

    PngDecode() = default;
    PngDecode(const PngDecode&) = delete;
    PngDecode& operator=(const PngDecode&) = delete;
    ~PngDecode() {
        if (png != nullptr) png_destroy_read_struct(&png, &info, nullptr);
    }
};

// Reads the header and palette into the decode's layout and leaves libpng before the
// first row. Returns 0, or 1 when libpng failed.
int inspectPng(PngDecode* decode) {
    decode->png = createReader(&decode->input);
    if (decode->png == nullptr) return 1;
    png_structp png = decode->png;
    decode->info = png_create_info_struct(png);
    png_infop info = decode->info;
    PngLayout* layout = &decode->layout;
    if (info == nullptr || setjmp(png_jmpbuf(png))) return 1;
    png_read_info(png, info);
    int interlace = 0;
    png_get_IHDR(png, info, &layout->width, &layout->height, &layout->bitDepth, &layout->colourType, &interlace,
                 nullptr, nullptr);
    layout->hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    layout->interlaced = interlace == PNG_INTERLACE_ADAM7;
    if (layout->colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp colours = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &colours, &count) == 0) png_error(png, "no palette");
        layout->paletteEntries = count;
        std::memcpy(layout->palette, colours, sizeof(png_color) * static_cast<std::size_t>(count));
        std::memset(layout->paletteAlpha, 0xFF, sizeof layout->paletteAlpha);
        png_bytep alpha = nullptr;
        int alphaCount = 0;
        if (layout->hasTransparency && png_get_tRNS(png, info, &alpha, &alphaCount, nullptr) != 0 && alpha != nullptr)
            std::memcpy(layout->paletteAlpha, alpha, static_cast<std::size_t>(alphaCount < count ? alphaCount : count));
    }
    requestTransforms(png, info, *layout);
    png_read_update_info(png, info);
    layout->channels = png_get_channels(png, info);
    layout->sampleBytes = png_get_bit_depth(png, info) == 16 ? 2 : 1;
    if (png_get_rowbytes(png, info) != layout->rowBytes()) png_error(png, "unexpected row size");
    return 0;
}

// One decoded row into row `y` (from the top) of the bitmap: `count` pixels, which
// stand `step` columns apart from column `first` (an interlace pass's sub-image).
void placeRow(const PngLayout& layout, const png_byte* row, png_uint_32 y, png_uint_32 first, png_uint_32 step,
              png_uint_32 count, Bitmap& bitmap) {
    const bool palette = layout.colourType == PNG_COLOR_TYPE_PALETTE;
    const int channels = layout.channels;
    const bool alpha = !palette && (channels == 2 || channels == 4);
    const auto py = static_cast<std::int32_t>(y);
    for (png_uint_32 i = 0; i < count; ++i) {
        const png_byte* pixel = row + std::size_t{i} * channels * layout.sampleBytes;
        auto sample = [&](int c) -> std::uint8_t {
            if (layout.sampleBytes == 1) return pixel[c];
            return reduceSample16((std::uint32_t{pixel[2 * c]} << 8) | pixel[2 * c + 1]);
        };
        const auto px = static_cast<std::int32_t>(first + i * step);
        if (palette) {
            putIndex(bitmap, px, py, pixel[0]);
            continue;
        }
        const std::uint8_t opacity = alpha ? sample(channels - 1) : 255;
        if (channels <= 2) {
            putIndex(bitmap, px, py, overWhite(sample(0), opacity));
        } else {
            putColour(bitmap, px, py,
                      Rgb{overWhite(sample(0), opacity), overWhite(sample(1), opacity), overWhite(sample(2), opacity)});
        }
    }
}

// Decodes every row through `row` (layout.rowBytes() bytes) into the bitmap, pass by
// pass for an interlaced image (libpng skips a pass without rows or columns, and so
// does this), and reads the rest of the file up to its end chunk. Returns 0, or 1
// when libpng failed.
int decodePng(PngDecode* decode, png_bytep row, Bitmap* bitmap) {
    png_structp png = decode->png;
    const PngLayout* layout = &decode->layout;
    if (setjmp(png_jmpbuf(png))) return 1;
    const int passes = layout->interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 rows = layout->interlaced ? PNG_PASS_ROWS(layout->height, pass) : layout->height;
        const png_uint_32 columns = layout->interlaced ? PNG_PASS_COLS(layout->width, pass) : layout->width;
        if (rows == 0 || columns == 0) continue;
        const png_uint_32 first = layout->interlaced ? PNG_PASS_START_COL(pass) : 0;
        const png_uint_32 step = layout->interlaced ? PNG_PASS_COL_OFFSET(pass) : 1;
        for (png_uint_32 r = 0; r < rows; ++r) {
            png_read_row(png, row, nullptr);
            const png_uint_32 y = layout->interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r;
            placeRow(*layout, row, y, first, step, columns, *bitmap);
        }
    }
    png_read_end(png, nullptr);
    return 0;
}

int depthOf(const PngLayout& layout) {
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) return indexDepthFor(1u << layout.bitDepth);
    const bool grey = layout.colourType == PNG_COLOR_TYPE_GRAY || layout.colourType == PNG_COLOR_TYPE_GRAY_ALPHA;
    return grey ? 8 : 24;
}

// The size the header chunk declares, checked against the kit's limits from its own
// bytes (the chunk that must follow the signature), before libpng makes anything for
// the image. A file whose first chunk is no header is left to libpng to refuse.
KitStatus checkDeclaredSize(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kHeaderChunk = 0x49484452; // "IHDR"
    ByteReader in(bytes, 12);
    const std::uint32_t type = in.u32be();
    PngLayout declared;
    declared.width = in.u32be();
    declared.height = in.u32be();
    declared.bitDepth = in.u8();
    declared.colourType = in.u8();
    if (in.pastEnd() || type != kHeaderChunk || declared.bitDepth > 16) return KitStatus::ok;
    const KitStatus size = checkImageSize(declared.width, declared.height, depthOf(declared));
    return size == KitStatus::tooLarge ? size : KitStatus::ok;
}

KitStatus readPngHeader(std::string_view, const ImageHandle& file, PngDecode& decode, Bitmap& bitmap) {
    if (file.bytes.size() < 8 || png_sig_cmp(file.bytes.data(), 0, 8) != 0)
        return file.bytes.size() < 8 ? KitStatus::truncated : KitStatus::badSignature;
    if (const KitStatus size = checkDeclaredSize(file.bytes); size != KitStatus::ok) return size;
    decode.input = MemoryInput{file.bytes.data(), file.bytes.size(), 0};
    if (inspectPng(&decode) != 0) return KitStatus::badData;
    const PngLayout& layout = decode.layout;
    if (const KitStatus size = checkImageSize(layout.width, layout.height, depthOf(layout)); size != KitStatus::ok)
        return size;
    bitmap.width = static_cast<std::int32_t>(layout.width);
    bitmap.height = static_cast<std::int32_t>(layout.height);
    bitmap.bitsPerPixel = depthOf(layout);
    return KitStatus::ok;
}

KitStatus readPngPalette(const PngDecode& decode, const ImageHandle&, Bitmap& bitmap) {
    const PngLayout& layout = decode.layout;
    bitmap.palette = Palette{};
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < layout.paletteEntries; ++i) {
            const png_color& c = layout.palette[i];
            const std::uint8_t alpha = layout.paletteAlpha[i];
            bitmap.palette[static_cast<std::size_t>(i)] =
                Rgb{overWhite(c.red, alpha), overWhite(c.green, alpha), overWhite(c.blue, alpha)};
        }
    } else if (bitmap.bitsPerPixel == 8) {
        fillGreyRamp(bitmap.palette, 255);
    }
    return KitStatus::ok;
}

KitStatus readPngPixels(PngDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    if (decode.pixelsRead) return KitStatus::headerNotRead; // the rows were read: read them anew
    decode.pixelsRead = true;
    decode.input.data = file.bytes.data();
    std::vector<png_byte> row(decode.layout.rowBytes());
    return decodePng(&decode, row.data(), &bitmap) == 0 ? KitStatus::ok : KitStatus::badData;
}

} // namespace

extern const FormatCodec kPngCodec = readerCodec<PngDecode, &readPngHeader, &readPngPalette, &readPngPixels>();

} // namespace quillon::kit
