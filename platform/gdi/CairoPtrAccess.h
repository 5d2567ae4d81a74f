// Owning smart pointers for the Cairo and Pango objects the drawing layer keeps.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace platform::gdi {

// One deleter serves all the pointer types below, the overload being chosen by the pointer's type.
// Each smart pointer gives up one reference or the object itself, so a borrowed pointer must be
// referenced or copied before it is stored in one.
struct CairoDeleter {
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_region_t* p) const { cairo_region_destroy(p); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
    void operator()(cairo_scaled_font_t* p) const { cairo_scaled_font_destroy(p); }
    // Descriptions are not reference counted, so this frees the object outright.
    void operator()(PangoFontDescription* p) const { pango_font_description_free(p); }
    void operator()(PangoLayout* p) const { g_object_unref(p); }
    void operator()(PangoContext* p) const { g_object_unref(p); }
    void operator()(PangoFontMetrics* p) const { pango_font_metrics_unref(p); }
    void operator()(PangoAttrList* p) const { pango_attr_list_unref(p); }
};

using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using RegionPtr = std::unique_ptr<cairo_region_t, CairoDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoDeleter>;
using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, CairoDeleter>;
using FontDescPtr = std::unique_ptr<PangoFontDescription, CairoDeleter>;
using LayoutPtr = std::unique_ptr<PangoLayout, CairoDeleter>;
using PangoContextPtr = std::unique_ptr<PangoContext, CairoDeleter>;
using MetricsPtr = std::unique_ptr<PangoFontMetrics, CairoDeleter>;
using AttrListPtr = std::unique_ptr<PangoAttrList, CairoDeleter>;

// Brackets cairo_save/cairo_restore.
class CairoSaved {
public:
    // The guard must end before the context does, and guards on one context must nest.
    explicit CairoSaved(cairo_t* cr) : m_cr(cr) { cairo_save(cr); }
    // Restores clip, source, operator and matrix on every way out of the scope.
    ~CairoSaved() { cairo_restore(m_cr); }
    // A copy would restore twice for one save.
    CairoSaved(const CairoSaved&) = delete;
    CairoSaved& operator=(const CairoSaved&) = delete;

private:
    cairo_t* m_cr;
};

// Null stays null: for a clip it means no restriction, whereas an empty region would hide
// everything.
inline RegionPtr CopyRegion(const cairo_region_t* r) { return RegionPtr(r ? cairo_region_copy(r) : nullptr); }

} // namespace platform::gdi
