// Reads SVG documents, plain or gzip-compressed (SVGZ), through librsvg, and draws them
// over white into a 24-bit bitmap. The picture's size is the one the page asks for;
// else the document's width and height in pixels (other units at 96 dots an inch);
// else its viewBox, scaled to the one of width and height that is given; else the
// extent of its drawing from the origin, at most 256 × 256 each way (256 × 256 when
// nothing is drawn). At a size the page asks for, a document with a viewBox or a width
// and height is fitted to it in proportion and centred (as librsvg fits a document to
// a viewport); one without either is drawn at its own scale.
//
// The header read parses the document and settles the size; the pixel read draws it.
// The document is parsed from memory with no base address, so librsvg reads no file
// it names (images, included documents): every file goes through the host. librsvg
// is loaded when the first SVG is read (kit/svg_library.h).
#include "kit/kit_limits.h"
#include "kit/pixel_store.h"
#include "kit/reader_codec.h"
#include "kit/svg_library.h"
#include "kit/xml_root.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillon::kit {
namespace {

// The size drawn for a document that gives none, when its drawing's extent is
// unknown or empty, and the most its extent may take each way.
constexpr std::int64_t kDefaultSide = 256;
// The largest surface the drawing library makes, each way.
constexpr std::int64_t kMaxSurfaceSide = 32767;
// Pixels of a length in the physical units, at 96 dots an inch, and in the font units
// at the initial font size (16 pixels; an x-height of half that).
constexpr double kPixelsPerInch = 96;
constexpr double kFontSize = 16;
// A length this close to a whole number of pixels is that number (a conversion of
// units leaves such errors); others are rounded up, so no part of the drawing is cut.
constexpr double kWholePixelSlack = 1.0 / 1024;

// A parsed document, with the library that parsed it.
struct SvgDecode {
    std::unique_ptr<SvgLibrary> svg;
    RsvgHandle* handle = nullptr;

    SvgDecode() = default;
    SvgDecode(const SvgDecode&) = delete;
    SvgDecode& operator=(const SvgDecode&) = delete;
    ~SvgDecode() {
        if (handle != nullptr) svg->unref(handle);
    }
};

// A drawing surface and its context, released through the library.
class Canvas {
  public:
    Canvas(const SvgLibrary& svg, std::int32_t width, std::int32_t height)
        : svg_(svg), surface_(svg.createSurface(CAIRO_FORMAT_RGB24, width, height)),
          context_(svg.createContext(surface_)) {}
    ~Canvas() {
        svg_.destroyContext(context_);
        svg_.destroySurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool made() const { return svg_.surfaceStatus(surface_) == CAIRO_STATUS_SUCCESS; }
    cairo_surface_t* surface() const { return surface_; }
    cairo_t* context() const { return context_; }

  private:
    const SvgLibrary& svg_;
    cairo_surface_t* surface_;
    cairo_t* context_;
};

// Whole pixels of a length: at least the length, 0 for none, and just above the kit's
// limit for a length beyond it (or not a number), which the size check refuses.
std::int64_t wholePixels(double length) {
    if (!(length > 0)) return 0;
    if (!(length <= static_cast<double>(kMaxDimension))) return kMaxDimension + 1;
    return static_cast<std::int64_t>(std::ceil(length - kWholePixelSlack));
}

// A length in pixels: its own size, or a percentage (of a viewport), which is none.
struct Length {
    bool absolute = false;
    double pixels = 0;
};

Length pixelsOf(const RsvgLength& length) {
    switch (length.unit) {
    case RSVG_UNIT_PERCENT:
        return {};
    case RSVG_UNIT_PX:
        return {true, length.length};
    case RSVG_UNIT_EM:
        return {true, length.length * kFontSize};
    case RSVG_UNIT_EX:
        return {true, length.length * kFontSize / 2};
    case RSVG_UNIT_IN:
        return {true, length.length * kPixelsPerInch};
    case RSVG_UNIT_CM:
        return {true, length.length * kPixelsPerInch / 2.54};
    case RSVG_UNIT_MM:
        return {true, length.length * kPixelsPerInch / 25.4};
    case RSVG_UNIT_PT:
        return {true, length.length * kPixelsPerInch / 72};
    case RSVG_UNIT_PC:
        return {true, length.length * kPixelsPerInch / 6};
    }
    return {};
}

// The extent of the drawing from the origin to its right and bottom edges, each way at
// most kDefaultSide, on a viewport of that size; the whole default size when the
// drawing is empty or its extent cannot be had.
PictureSize drawingExtent(const SvgDecode& decode) {
    const RsvgRectangle viewport{0, 0, kDefaultSide, kDefaultSide};
    RsvgRectangle ink{};
    GError* error = nullptr;
    const bool measured = decode.svg->geometryForLayer(decode.handle, nullptr, &viewport, &ink, nullptr, &error);
    decode.svg->release(error);
    const std::int64_t right = measured ? wholePixels(ink.x + ink.width) : 0;
    const std::int64_t bottom = measured ? wholePixels(ink.y + ink.height) : 0;
    if (right < 1 || bottom < 1 || ink.width <= 0 || ink.height <= 0) return {kDefaultSide, kDefaultSide};
    return {std::min(right, kDefaultSide), std::min(bottom, kDefaultSide)};
}

// The document's own size, by the rules in the header of this file.
PictureSize intrinsicSize(const SvgDecode& decode) {
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width{};
    RsvgLength height{};
    RsvgRectangle viewBox{};
    decode.svg->intrinsicDimensions(decode.handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    const Length w = hasWidth ? pixelsOf(width) : Length{};
    const Length h = hasHeight ? pixelsOf(height) : Length{};
    if (w.absolute && h.absolute) return {wholePixels(w.pixels), wholePixels(h.pixels)};
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        if (w.absolute) return {wholePixels(w.pixels), wholePixels(w.pixels * viewBox.height / viewBox.width)};
        if (h.absolute) return {wholePixels(h.pixels * viewBox.width / viewBox.height), wholePixels(h.pixels)};
        return {wholePixels(viewBox.width), wholePixels(viewBox.height)};
    }
    const PictureSize extent = drawingExtent(decode);
    return {w.absolute ? wholePixels(w.pixels) : extent.width, h.absolute ? wholePixels(h.pixels) : extent.height};
}

KitStatus readSvgHeader(std::string_view, const ImageHandle& file, SvgDecode& decode, Bitmap& bitmap) {
    decode.svg = SvgLibrary::load();
    if (!decode.svg) return KitStatus::cannotRead;
    GError* error = nullptr;
    decode.handle = decode.svg->newFromData(file.bytes.data(), file.bytes.size(), &error);
    decode.svg->release(error);
    if (decode.handle == nullptr) {
        const bool compressed = file.bytes.size() >= 2 && file.bytes[0] == 0x1F && file.bytes[1] == 0x8B;
        return compressed || xmlRootElementOpensWith(file.bytes, "<svg") ? KitStatus::badData : KitStatus::badSignature;
    }
    const PictureSize size = file.requestedSize ? *file.requestedSize : intrinsicSize(decode);
    if (const KitStatus status = checkImageSize(size.width, size.height, 24); status != KitStatus::ok) return status;
    if (size.width > kMaxSurfaceSide || size.height > kMaxSurfaceSide) return KitStatus::tooLarge;
    bitmap.width = static_cast<std::int32_t>(size.width);
    bitmap.height = static_cast<std::int32_t>(size.height);
    bitmap.bitsPerPixel = 24;
    return KitStatus::ok;
}

// Draws the document on a white surface of the bitmap's size and copies its rows.
KitStatus readSvgPixels(const SvgDecode& decode, const ImageHandle&, Bitmap& bitmap) {
    const SvgLibrary& svg = *decode.svg;
    const Canvas canvas(svg, bitmap.width, bitmap.height);
    if (!canvas.made()) return KitStatus::tooLarge;
    svg.setSourceRgb(canvas.context(), 1, 1, 1);
    svg.paint(canvas.context());
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    GError* error = nullptr;
    const bool drawn = svg.renderDocument(decode.handle, canvas.context(), &viewport, &error);
    svg.release(error);
    if (!drawn) return KitStatus::badData;
    svg.flushSurface(canvas.surface());
    const unsigned char* data = svg.surfaceData(canvas.surface());
    const auto stride = static_cast<std::size_t>(svg.surfaceStride(canvas.surface()));
    for (std::int32_t y = 0; y < bitmap.height; ++y) {
        const unsigned char* from = data + static_cast<std::size_t>(y) * stride;
        std::uint8_t* to = rowFromTop(bitmap, y).data();
        for (std::int32_t x = 0; x < bitmap.width; ++x, from += 4, to += 3) {
            std::uint32_t pixel = 0; // 0x00RRGGBB in the machine's byte order
            std::memcpy(&pixel, from, sizeof pixel);
            to[0] = static_cast<std::uint8_t>(pixel);
            to[1] = static_cast<std::uint8_t>(pixel >> 8);
            to[2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
    return KitStatus::ok;
}

} // namespace

extern const FormatCodec kSvgCodec = readerCodec<SvgDecode, &readSvgHeader, nullptr, &readSvgPixels>();

} // namespace quillon::kit
