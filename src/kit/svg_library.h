// The functions of librsvg and cairo the SVG reader draws with, looked up in librsvg
// when an SVG is first read: the libraries behind it are large (glib, pango, ICU's
// tables) and most runs read no SVG, so the program is not linked with them.
#pragma once

#include "host/shared_library.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace quillon::kit {

struct SvgLibrary {
    // The bound functions, or none when librsvg, or one of these functions, is missing.
    static std::unique_ptr<SvgLibrary> load();

    std::unique_ptr<SharedLibrary> library;
    decltype(&rsvg_handle_new_from_data) newFromData = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
    decltype(&rsvg_handle_get_geometry_for_layer) geometryForLayer = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    decltype(&cairo_image_surface_create) createSurface = nullptr;
    decltype(&cairo_surface_status) surfaceStatus = nullptr;
    decltype(&cairo_surface_flush) flushSurface = nullptr;
    decltype(&cairo_image_surface_get_data) surfaceData = nullptr;
    decltype(&cairo_image_surface_get_stride) surfaceStride = nullptr;
    decltype(&cairo_surface_destroy) destroySurface = nullptr;
    decltype(&cairo_create) createContext = nullptr;
    decltype(&cairo_set_source_rgb) setSourceRgb = nullptr;
    decltype(&cairo_paint) paint = nullptr;
    decltype(&cairo_destroy) destroyContext = nullptr;

    // Frees an error a function reported, if it did.
    void release(GError* error) const {
        if (error != nullptr) freeError(error);
    }
};

} // namespace quillon::kit
