// Reads PNG files through libpng. Palette images keep their palette and their depth
// (2 bits widened to 4); grey images become 8 bits with a grey ramp and colour images
// 24 bits; 16-bit samples are reduced to 8. Transparency (an alpha channel or a tRNS
// chunk) is composed over white: for palette images on the palette's colours.
//
// The header read leaves libpng at the first row, with the transformations set; the
// pixel read goes on from there, so the pixels can be read once. Rows that libpng can
// give in the bitmap's own layout are decoded into the bitmap's rows, an interlaced
// picture's too; others a row at a time, converted as they come (an interlaced
// picture's a pass row at a time, each placed where its pass puts it), so no more
// than one row is held beside the bitmap. libpng reports errors by a long jump, so the
// functions that call it hold no object with a destructor and decode into buffers
// their caller allocated.
#include "kit/byte_reader.h"
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/pixel_store.h"
#include "kit/read_behind.h"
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
    ReadBehind* behind; // none before the pixel read
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (length > in->size - in->position) png_error(png, "the file ends too soon");
    std::memcpy(out, in->data + in->position, length);
    in->position += length;
    if (in->behind != nullptr) in->behind->passed(in->position);
}

[[noreturn]] void jumpOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// What the header says, and the layout of the decoded rows this reader asks for.
// Rows that come out of libpng in the bitmap's own layout (indexes of 1, 4 or 8 bits,
// grey bytes, blue-green-red triples) are decoded into the bitmap's rows.
struct PngLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool hasTransparency = false; // a tRNS chunk
    bool interlaced = false;      // Adam7: seven passes of sub-images
    int channels = 0;             // of the decoded rows
    int sampleBytes = 1;          // of the decoded rows
    bool direct = false;          // rows decoded straight into the bitmap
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

// The transformations every read asks for: grey levels of one byte, tRNS as an alpha
// channel for grey and colour images, 16-bit samples left as they are; indexes of 1, 4
// and 8 bits packed as the bitmap holds them and 2-bit ones one a byte; 8-bit colour
// without transparency in the bitmap's blue-green-red order. Rows decoded into the
// bitmap come whole, an interlaced picture's passes combined by libpng; others come
// as they are stored, a pass's sub-image row by row, placed by the reader itself.
void requestTransforms(png_structp png, png_infop info, PngLayout& layout) {
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        layout.direct = layout.bitDepth != 2;
        if (!layout.direct) png_set_packing(png);
    } else {
        if (layout.bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        const bool opaque = !layout.hasTransparency && (layout.colourType & PNG_COLOR_MASK_ALPHA) == 0;
        layout.direct = opaque && layout.bitDepth <= 8;
        if (layout.direct && layout.colourType == PNG_COLOR_TYPE_RGB) png_set_bgr(png);
    }
    if (layout.direct) png_set_interlace_handling(png);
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
    const std::size_t bits = std::size_t{layout->width} * static_cast<std::size_t>(png_get_bit_depth(png, info));
    const std::size_t expected = layout->direct && layout->channels == 1 ? (bits + 7) / 8 : layout->rowBytes();
    if (png_get_rowbytes(png, info) != expected) png_error(png, "unexpected row size");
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

// Decodes every row into `rows` (one pointer per row) and reads the rest of the file up
// to its end chunk. Returns 0, or 1 when libpng failed.
int decodePng(PngDecode* decode, png_bytepp rows) {
    png_structp png = decode->png;
    if (setjmp(png_jmpbuf(png))) return 1;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return 0;
}

// Decodes every row of an interlaced picture through `row` (layout.rowBytes() bytes)
// into the bitmap, pass by pass (libpng skips a pass without rows or columns, and so
// does this), and reads the rest of the file up to its end chunk. Returns 0, or 1
// when libpng failed.
int decodePngPasses(PngDecode* decode, png_bytep row, Bitmap* bitmap) {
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

// Decodes `count` rows into `row`, one after the other, each handed to `convert` (with
// its context) before the next is decoded; then reads the rest of the file up to its
// end chunk. Returns 0, or 1 when libpng failed.
int decodePngRows(PngDecode* decode, png_bytep row, png_uint_32 count, void (*convert)(void*, png_uint_32),
                  void* context) {
    png_structp png = decode->png;
    if (setjmp(png_jmpbuf(png))) return 1;
    for (png_uint_32 y = 0; y < count; ++y) {
        png_read_row(png, row, nullptr);
        convert(context, y);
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
    decode.input = MemoryInput{file.bytes.data(), file.bytes.size(), 0, nullptr};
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

// One decoded row of a picture whose rows are not in the bitmap's layout, laid over
// white where it has an alpha channel and brought to 8-bit samples, into bitmap row
// `target` (2-bit indexes widened to 4 bits).
void convertRow(const PngLayout& layout, const png_byte* row, std::span<std::uint8_t> target, int depth) {
    const bool palette = layout.colourType == PNG_COLOR_TYPE_PALETTE;
    const int channels = layout.channels;
    const bool alpha = !palette && (channels == 2 || channels == 4);
    const std::size_t pixelBytes = static_cast<std::size_t>(channels * layout.sampleBytes);
    for (png_uint_32 x = 0; x < layout.width; ++x) {
        const png_byte* pixel = row + std::size_t{x} * pixelBytes;
        auto sample = [&](int i) -> std::uint8_t {
            if (layout.sampleBytes == 1) return pixel[i];
            return reduceSample16((std::uint32_t{pixel[2 * i]} << 8) | pixel[2 * i + 1]);
        };
        const auto px = static_cast<std::int32_t>(x);
        if (palette) {
            putIndex(target, px, depth, pixel[0]);
            continue;
        }
        const std::uint8_t opacity = alpha ? sample(channels - 1) : 255;
        if (channels <= 2) {
            target[x] = overWhite(sample(0), opacity);
        } else {
            std::uint8_t* at = target.data() + std::size_t{x} * 3;
            at[0] = overWhite(sample(2), opacity);
            at[1] = overWhite(sample(1), opacity);
            at[2] = overWhite(sample(0), opacity);
        }
    }
}

struct RowConversion {
    const PngLayout* layout;
    const png_byte* row;
    Bitmap* bitmap;
};

void convertDecodedRow(void* context, png_uint_32 y) {
    auto* conversion = static_cast<RowConversion*>(context);
    Bitmap& bitmap = *conversion->bitmap;
    convertRow(*conversion->layout, conversion->row, rowFromTop(bitmap, static_cast<std::int32_t>(y)),
               bitmap.bitsPerPixel);
}

KitStatus decodeIntoBitmap(PngDecode& decode, Bitmap& bitmap) {
    const PngLayout& layout = decode.layout;
    std::vector<png_bytep> rows;
    if (layout.direct) {
        // Interlaced or not, libpng puts every row's pixels into the bitmap's rows.
        rows.resize(layout.height);
        for (png_uint_32 y = 0; y < layout.height; ++y)
            rows[y] = rowFromTop(bitmap, static_cast<std::int32_t>(y)).data();
        return decodePng(&decode, rows.data()) == 0 ? KitStatus::ok : KitStatus::badData;
    }
    if (!layout.interlaced) {
        // One row at a time, each converted before the next is decoded.
        std::vector<png_byte> row(layout.rowBytes());
        RowConversion conversion{&layout, row.data(), &bitmap};
        if (decodePngRows(&decode, row.data(), layout.height, &convertDecodedRow, &conversion) != 0)
            return KitStatus::badData;
        return KitStatus::ok;
    }
    // An interlaced picture's passes, each pass row placed in the bitmap as it comes.
    std::vector<png_byte> row(layout.rowBytes());
    return decodePngPasses(&decode, row.data(), &bitmap) == 0 ? KitStatus::ok : KitStatus::badData;
}

KitStatus readPngPixels(PngDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    if (decode.pixelsRead) return KitStatus::headerNotRead; // the rows were read: read them anew
    decode.pixelsRead = true;
    ReadBehind behind(file);
    decode.input.data = file.bytes.data();
    decode.input.behind = &behind;
    const KitStatus status = decodeIntoBitmap(decode, bitmap);
    decode.input.behind = nullptr;
    return status;
}

} // namespace

extern const FormatCodec kPngCodec = readerCodec<PngDecode, &readPngHeader, &readPngPalette, &readPngPixels>();

} // namespace quillon::kit
