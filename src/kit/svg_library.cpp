// Binding the SVG reader's functions in librsvg and the libraries it needs.
#include "kit/svg_library.h"

namespace quillon::kit {
namespace {

// librsvg's run-time name in Debian's librsvg2-2.
constexpr const char* kLibrsvgName = "librsvg-2.so.2";

template <typename Function> bool bind(const SharedLibrary& library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(library.symbol(name));
    return function != nullptr;
}

} // namespace

std::unique_ptr<SvgLibrary> SvgLibrary::load() {
    auto svg = std::make_unique<SvgLibrary>();
    svg->library = SharedLibrary::open(kLibrsvgName);
    if (!svg->library) return nullptr;
    const SharedLibrary& library = *svg->library;
    const bool bound = bind(library, "rsvg_handle_new_from_data", svg->newFromData) &&
                       bind(library, "rsvg_handle_get_intrinsic_dimensions", svg->intrinsicDimensions) &&
                       bind(library, "rsvg_handle_get_geometry_for_layer", svg->geometryForLayer) &&
                       bind(library, "rsvg_handle_render_document", svg->renderDocument) &&
                       bind(library, "g_object_unref", svg->unref) && bind(library, "g_error_free", svg->freeError) &&
                       bind(library, "cairo_image_surface_create", svg->createSurface) &&
                       bind(library, "cairo_surface_status", svg->surfaceStatus) &&
                       bind(library, "cairo_surface_flush", svg->flushSurface) &&
                       bind(library, "cairo_image_surface_get_data", svg->surfaceData) &&
                       bind(library, "cairo_image_surface_get_stride", svg->surfaceStride) &&
                       bind(library, "cairo_surface_destroy", svg->destroySurface) &&
                       bind(library, "cairo_create", svg->createContext) &&
                       bind(library, "cairo_set_source_rgb", svg->setSourceRgb) &&
                       bind(library, "cairo_paint", svg->paint) && bind(library, "cairo_destroy", svg->destroyContext);
    return bound ? std::move(svg) : nullptr;
}

} // namespace quillon::kit

// What librsvg's libraries keep for the process and never free, which the leak checker
// of a sanitizer build passes over: the value of every XML entity a document declares
// (the text libxml2 parsed for it), and fontconfig's font lists, made when the first
// text is drawn and held by the font map of the drawing thread.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_LEAK_CHECKED 1
#endif
#endif
#ifdef QUILLON_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() {
    return "leak:xmlParseEntityValue\n"
           "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
