// Reads GIF87a and GIF89a files through giflib: the first image of the file, placed
// on its logical screen, whose uncovered part takes the background colour. The
// palette is the image's local colour table, or the global one; the depth (1, 4 or 8
// bits) follows the palette's size. Transparent pixels keep their index.
//
// The header read opens the file and stops at the first image's pixel data; the pixel
// read goes on from there, so the pixels can be read once.
#include "kit/bitmap_rows.h"
#include "kit/indexed_row.h"
#include "kit/kit_limits.h"
#include "kit/pixel_store.h"
#include "kit/read_behind.h"
#include "kit/reader_codec.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace quillon::kit {
namespace {

struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    ReadBehind* behind = nullptr; // none before the pixel read
};

int readFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t count =
        std::min(static_cast<std::size_t>(length < 0 ? 0 : length), in->bytes.size() - in->position);
    if (count > 0) std::memcpy(out, in->bytes.data() + in->position, count);
    in->position += count;
    if (in->behind != nullptr) in->behind->passed(in->position);
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

KitStatus statusOf(int gifError) {
    switch (gifError) {
    case D_GIF_ERR_NOT_GIF_FILE:
        return KitStatus::badSignature;
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_NO_SCRN_DSCR:
    case D_GIF_ERR_NO_IMAG_DSCR:
    case D_GIF_ERR_EOF_TOO_SOON:
        return KitStatus::truncated;
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return KitStatus::tooLarge;
    default:
        return KitStatus::badData;
    }
}

// The first image of a file: the decoder stands at its pixel data. It reads the file
// through `input`, which each read points at the bytes of the handle it is given.
struct FirstImage {
    MemoryInput input;
    bool pixelsRead = false;
    GifFile gif;
    const ColorMapObject* table = nullptr; // the image's colour table
    int tableEntries = 0;
    int paletteEntries = 0;  // the table, and the background colour when it was added
    int backgroundIndex = 0; // what the uncovered part of the screen holds
    Rgb addedBackground{};   // the colour at index tableEntries when one was added
    bool coversScreen = false;
};

bool coversScreen(const GifFileType& gif) {
    const GifImageDesc& image = gif.Image;
    return image.Left <= 0 && image.Top <= 0 && image.Left + image.Width >= gif.SWidth &&
           image.Top + image.Height >= gif.SHeight;
}

// The background index refers to the global table. With a local table the same
// colour is looked for there, and added after it when the table has room; a full
// table gives its nearest colour.
void placeBackground(FirstImage& first) {
    const GifFileType& gif = *first.gif;
    first.backgroundIndex = 0;
    const ColorMapObject* global = gif.SColorMap;
    if (global == nullptr || gif.SBackGroundColor < 0 || gif.SBackGroundColor >= global->ColorCount) return;
    if (first.table == global) {
        first.backgroundIndex = gif.SBackGroundColor;
        return;
    }
    const GifColorType wanted = global->Colors[gif.SBackGroundColor];
    long best = -1;
    for (int i = 0; i < first.tableEntries; ++i) {
        const GifColorType& c = first.table->Colors[i];
        const long dr = long{c.Red} - wanted.Red;
        const long dg = long{c.Green} - wanted.Green;
        const long db = long{c.Blue} - wanted.Blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (best < 0 || distance < best) {
            best = distance;
            first.backgroundIndex = i;
        }
    }
    if (best != 0 && first.tableEntries < static_cast<int>(kPaletteSize)) {
        first.backgroundIndex = first.tableEntries;
        first.paletteEntries = first.tableEntries + 1;
        first.addedBackground = Rgb{wanted.Red, wanted.Green, wanted.Blue};
    }
}

KitStatus openFirstImage(std::span<const std::uint8_t> bytes, FirstImage& first) {
    first.input = MemoryInput{bytes, 0};
    int error = 0;
    first.gif.reset(DGifOpen(&first.input, &readFromMemory, &error));
    if (!first.gif) return statusOf(error);
    GifFileType& gif = *first.gif;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(&gif, &record) == GIF_ERROR) return statusOf(gif.Error);
        if (record == TERMINATE_RECORD_TYPE) return KitStatus::badData; // no image at all
        if (record == IMAGE_DESC_RECORD_TYPE) break;
        if (record != EXTENSION_RECORD_TYPE) return KitStatus::badData;
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR) return statusOf(gif.Error);
        while (block != nullptr)
            if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR) return statusOf(gif.Error);
    }
    if (DGifGetImageDesc(&gif) == GIF_ERROR) return statusOf(gif.Error);
    const GifImageDesc& image = gif.Image;
    if (image.Left < 0 || image.Top < 0 || image.Width < 0 || image.Height < 0) return KitStatus::badHeader;
    first.table = image.ColorMap != nullptr ? image.ColorMap : gif.SColorMap;
    if (first.table == nullptr) return KitStatus::unsupportedVariant; // no colours given
    first.tableEntries = std::min(first.table->ColorCount, static_cast<int>(kPaletteSize));
    first.paletteEntries = first.tableEntries;
    first.coversScreen = coversScreen(gif);
    if (!first.coversScreen) placeBackground(first);
    return KitStatus::ok;
}

KitStatus readGifHeader(std::string_view, const ImageHandle& file, FirstImage& first, Bitmap& bitmap) {
    if (const KitStatus status = openFirstImage(file.bytes, first); status != KitStatus::ok) return status;
    const int depth = indexDepthFor(static_cast<std::uint32_t>(first.paletteEntries));
    if (const KitStatus size = checkImageSize(first.gif->SWidth, first.gif->SHeight, depth); size != KitStatus::ok)
        return size;
    // The first image is decoded whole, also where it reaches beyond its screen: it
    // keeps to the same limits.
    const GifImageDesc& image = first.gif->Image;
    if (checkImageSize(std::max(image.Width, 1), std::max(image.Height, 1), depth) != KitStatus::ok)
        return KitStatus::tooLarge;
    bitmap.width = first.gif->SWidth;
    bitmap.height = first.gif->SHeight;
    bitmap.bitsPerPixel = depth;
    return KitStatus::ok;
}

KitStatus readGifPalette(const FirstImage& first, const ImageHandle&, Bitmap& bitmap) {
    bitmap.palette = Palette{};
    for (int i = 0; i < first.tableEntries; ++i) {
        const GifColorType& c = first.table->Colors[i];
        bitmap.palette[static_cast<std::size_t>(i)] = Rgb{c.Red, c.Green, c.Blue};
    }
    if (first.paletteEntries > first.tableEntries)
        bitmap.palette[static_cast<std::size_t>(first.tableEntries)] = first.addedBackground;
    return KitStatus::ok;
}

// Every pixel of the bitmap set to one index, a row's bytes at a time.
void fillWithIndex(Bitmap& bitmap, std::uint8_t index) {
    std::uint8_t pattern = index;
    if (bitmap.bitsPerPixel == 4) pattern = static_cast<std::uint8_t>((index << 4) | index);
    if (bitmap.bitsPerPixel == 1) pattern = (index & 1) ? 0xFF : 0x00;
    const std::size_t used = (std::size_t(bitmap.width) * bitmap.bitsPerPixel + 7) / 8;
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        const auto row = bitmap.row(y);
        std::fill(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(used), pattern);
    }
}

// Rows of an interlaced image arrive in four passes: every 8th row from 0, every 8th
// from 4, every 4th from 2, every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            order.push_back(y);
    return order;
}

// The blocks after the first image are passed over without decoding; a file that
// ends before its trailer was cut. Bytes that start no block end the walk.
KitStatus skipToTrailer(GifFileType& gif) {
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(&gif, &record) == GIF_ERROR)
            return gif.Error == D_GIF_ERR_READ_FAILED ? KitStatus::truncated : KitStatus::ok;
        GifByteType* block = nullptr;
        if (record == TERMINATE_RECORD_TYPE) return KitStatus::ok;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR) return statusOf(gif.Error);
            while (block != nullptr)
                if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR) return statusOf(gif.Error);
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            int codeSize = 0;
            if (DGifGetImageDesc(&gif) == GIF_ERROR || DGifGetCode(&gif, &codeSize, &block) == GIF_ERROR)
                return statusOf(gif.Error);
            while (block != nullptr)
                if (DGifGetCodeNext(&gif, &block) == GIF_ERROR) return statusOf(gif.Error);
        } else {
            return KitStatus::ok;
        }
    }
}

// The first image's lines, each decoded into its row of the bitmap, and the rest of
// the file up to its trailer.
KitStatus decodeLines(FirstImage& first, Bitmap& bitmap) {
    GifFileType& gif = *first.gif;
    const GifImageDesc image = gif.Image;

    // The part of each line that lies on the screen; 8-bit lines are decoded into the
    // bitmap's row itself.
    const int shown = std::clamp(bitmap.width - image.Left, 0, image.Width);
    const bool inPlace = bitmap.bitsPerPixel == 8 && shown == image.Width;
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.Width));
    for (const int y : rowOrder(image.Height, image.Interlace)) {
        const int screenY = image.Top + y;
        const bool onScreen = screenY < bitmap.height;
        GifPixelType* pixels = line.data();
        if (inPlace && onScreen) pixels = rowFromTop(bitmap, screenY).data() + image.Left;
        if (DGifGetLine(&gif, pixels, image.Width) == GIF_ERROR) return statusOf(gif.Error);
        GifPixelType* end = pixels + image.Width;
        if (std::any_of(pixels, end, [&](GifPixelType index) { return index >= first.tableEntries; }))
            return KitStatus::badData;
        if (!onScreen || pixels != line.data()) continue;
        const auto row = rowFromTop(bitmap, screenY);
        for (int x = 0; x < shown; ++x)
            putIndex(row, image.Left + x, bitmap.bitsPerPixel, line[static_cast<std::size_t>(x)]);
    }
    return skipToTrailer(gif);
}

KitStatus readGifPixels(FirstImage& first, const ImageHandle& file, Bitmap& bitmap) {
    if (first.pixelsRead) return KitStatus::headerNotRead; // the data was read: read it anew
    first.pixelsRead = true;
    first.input.bytes = file.bytes;
    GifFileType& gif = *first.gif;
    const GifImageDesc image = gif.Image;
    if (!first.coversScreen) fillWithIndex(bitmap, static_cast<std::uint8_t>(first.backgroundIndex));
    if (image.Width == 0 || image.Height == 0) return KitStatus::ok; // nothing to read after it
    // The file is read from the front to the back: what lies behind is handed back.
    ReadBehind behind(file);
    first.input.behind = &behind;
    const KitStatus status = decodeLines(first, bitmap);
    first.input.behind = nullptr;
    return status;
}

} // namespace

extern const FormatCodec kGifCodec = readerCodec<FirstImage, &readGifHeader, &readGifPalette, &readGifPixels>();

} // namespace quillon::kit
