// Reads JPEG files (baseline and progressive) through libjpeg: grey images become 8
// bits with a grey ramp, colour images 24 bits; CMYK and YCCK images are converted
// to RGB. A file that ends before its image does is refused, although the library
// would fill the rest with grey.
//
// The header read leaves libjpeg after the header; the pixel read goes on from there,
// so the pixels can be read once. libjpeg reports errors through an error manager that
// long-jumps out, so the functions that call it hold no object with a destructor and
// decode into the bitmap's buffer, which its caller allocated.
#include "kit/kit_limits.h"
#include "kit/palette_fill.h"
#include "kit/pixel_store.h"
#include "kit/reader_codec.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace quillon::kit {
namespace {

// The working memory the library may use; beyond it a (progressive) image is refused.
constexpr long kMaxLibraryMemory = 512L * 1024 * 1024;

enum class Outcome { ok, failed, truncated };

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool endedTooSoon;
};

[[noreturn]] void jumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are not printed; the one that says the data ended is remembered.
void noteMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && errors->base.msg_code == JWRN_JPEG_EOF) errors->endedTooSoon = true;
}

void printNothing(j_common_ptr) {}

struct JpegLayout {
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    bool grey = false;
    bool cmyk = false;
    bool adobeInverted = false; // CMYK stored inverted, as Adobe's writers do
};

// A decompressor of one file, standing where the header read left it. It reads the
// bytes it was given by the header read, moved to the handle each read is given.
struct JpegDecode {
    jpeg_decompress_struct info;
    ErrorManager errors;
    bool created = false; // `info` holds a decompressor to destroy
    const std::uint8_t* source = nullptr;
    JpegLayout layout;
    bool pixelsRead = false;

    JpegDecode() = default;
    JpegDecode(const JpegDecode&) = delete;
    JpegDecode& operator=(const JpegDecode&) = delete;
    ~JpegDecode() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

// Reads the header into the decode's layout.
Outcome openJpeg(JpegDecode* decode, const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct& info = decode->info;
    ErrorManager& errors = decode->errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = &jumpOnError;
    errors.base.emit_message = &noteMessage;
    errors.base.output_message = &printNothing;
    errors.endedTooSoon = false;
    if (setjmp(errors.jump)) return errors.endedTooSoon ? Outcome::truncated : Outcome::failed;
    jpeg_create_decompress(&info);
    decode->created = true;
    info.mem->max_memory_to_use = kMaxLibraryMemory;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    decode->source = data;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || errors.endedTooSoon) return Outcome::truncated;
    JpegLayout* layout = &decode->layout;
    layout->width = info.image_width;
    layout->height = info.image_height;
    layout->grey = info.jpeg_color_space == JCS_GRAYSCALE;
    layout->cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    layout->adobeInverted = info.saw_Adobe_marker != 0;
    return Outcome::ok;
}

// Decodes every row into the bitmap's pixel buffer, allocated for the header's size
// and depth.
Outcome decodeJpeg(JpegDecode* decode, Bitmap* bitmap) {
    jpeg_decompress_struct& info = decode->info;
    ErrorManager& errors = decode->errors;
    const JpegLayout* layout = &decode->layout;
    if (setjmp(errors.jump)) return errors.endedTooSoon ? Outcome::truncated : Outcome::failed;
    info.out_color_space = layout->grey ? JCS_GRAYSCALE : layout->cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * components, 1);
    while (info.output_scanline < info.output_height && !errors.endedTooSoon) {
        const auto y = static_cast<std::int32_t>(info.output_scanline);
        if (jpeg_read_scanlines(&info, line, 1) != 1) break;
        const JSAMPLE* in = line[0];
        for (JDIMENSION x = 0; x < info.output_width; ++x, in += components) {
            const auto px = static_cast<std::int32_t>(x);
            if (components == 1) {
                putIndex(*bitmap, px, y, in[0]);
            } else if (components == 4) {
                // Inverted CMYK is what Adobe stores; plain CMYK is inverted here first.
                const int flip = layout->adobeInverted ? 0 : 255;
                const int k = in[3] ^ flip;
                auto channel = [&](int c) { return static_cast<std::uint8_t>(((c ^ flip) * k + 127) / 255); };
                putColour(*bitmap, px, y, Rgb{channel(in[0]), channel(in[1]), channel(in[2])});
            } else {
                putColour(*bitmap, px, y, Rgb{in[0], in[1], in[2]});
            }
        }
    }
    if (info.output_scanline < info.output_height || errors.endedTooSoon) return Outcome::truncated;
    jpeg_finish_decompress(&info);
    return errors.endedTooSoon ? Outcome::truncated : Outcome::ok;
}

KitStatus statusOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::ok:
        return KitStatus::ok;
    case Outcome::truncated:
        return KitStatus::truncated;
    default:
        return KitStatus::badData;
    }
}

KitStatus readJpegHeader(std::string_view, const ImageHandle& file, JpegDecode& decode, Bitmap& bitmap) {
    if (file.bytes.size() < 2) return KitStatus::truncated;
    if (file.bytes[0] != 0xFF || file.bytes[1] != 0xD8) return KitStatus::badSignature;
    if (const KitStatus status = statusOf(openJpeg(&decode, file.bytes.data(), file.bytes.size()));
        status != KitStatus::ok)
        return status;
    const JpegLayout& layout = decode.layout;
    if (const KitStatus size = checkImageSize(layout.width, layout.height, layout.grey ? 8 : 24); size != KitStatus::ok)
        return size;
    bitmap.width = static_cast<std::int32_t>(layout.width);
    bitmap.height = static_cast<std::int32_t>(layout.height);
    bitmap.bitsPerPixel = layout.grey ? 8 : 24;
    return KitStatus::ok;
}

KitStatus readJpegPalette(const JpegDecode& decode, const ImageHandle&, Bitmap& bitmap) {
    bitmap.palette = Palette{};
    if (decode.layout.grey) fillGreyRamp(bitmap.palette, 255);
    return KitStatus::ok;
}

KitStatus readJpegPixels(JpegDecode& decode, const ImageHandle& file, Bitmap& bitmap) {
    if (decode.pixelsRead) return KitStatus::headerNotRead; // the data was read: read it anew
    decode.pixelsRead = true;
    // The source stands inside the bytes the header read was given: the same place of
    // the handle's bytes.
    jpeg_source_mgr& source = *decode.info.src;
    const auto at = reinterpret_cast<std::uintptr_t>(source.next_input_byte);
    const auto start = reinterpret_cast<std::uintptr_t>(decode.source);
    if (at >= start && at - start <= file.bytes.size()) source.next_input_byte = file.bytes.data() + (at - start);
    decode.source = file.bytes.data();
    return statusOf(decodeJpeg(&decode, &bitmap));
}

} // namespace

extern const FormatCodec kJpegCodec = readerCodec<JpegDecode, &readJpegHeader, &readJpegPalette, &readJpegPixels>();

} // namespace quillon::kit
