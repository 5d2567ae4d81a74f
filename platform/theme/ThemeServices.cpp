/*
 * Keeps one process-wide copy of the service table and hands out its drawing and text objects as
 * cairo and Pango types. Attach has to succeed first; until then the accessors return null or
 * false.
 */
#include "platform/theme/ThemeServices.h"

namespace zorvel_theme {

namespace {

platform::ModuleServices g_services{};
bool g_attached = false;

} // namespace

bool ThemeServices::Attach(const platform::ModuleServices* services)
{
    // The size is checked first, so a table that is too short is refused before its later fields
    // are read. fontFromDC and pangoContext may be null and are tested at each use instead.
    if (!services || services->size < sizeof(platform::ModuleServices) ||
        services->version != platform::kModuleServicesVersion || !services->cairoFromDC ||
        !services->visualStylesEnabled)
        return false;
    g_services = *services;
    g_attached = true;
    return true;
}

bool ThemeServices::Attached() { return g_attached; }

bool ThemeServices::VisualStylesEnabled() { return g_attached && g_services.visualStylesEnabled(); }

cairo_t* ThemeServices::CairoFromDC(HDC dc)
{
    return g_attached && dc ? reinterpret_cast<cairo_t*>(g_services.cairoFromDC(dc)) : nullptr;
}

const PangoFontDescription* ThemeServices::FontFromDC(HDC dc)
{
    if (!g_attached || !dc || !g_services.fontFromDC)
        return nullptr;
    return reinterpret_cast<const PangoFontDescription*>(g_services.fontFromDC(dc));
}

PangoContext* ThemeServices::TextContext()
{
    return g_attached && g_services.pangoContext ? reinterpret_cast<PangoContext*>(g_services.pangoContext())
                                                 : nullptr;
}

CairoStateGuard::CairoStateGuard(cairo_t* cr, const RECT* clip) : m_cr(cr)
{
    cairo_save(m_cr);
    if (clip) {
        cairo_rectangle(m_cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        // cairo_clip narrows the clip already in force; only cairo_restore in the destructor
        // widens it again.
        cairo_clip(m_cr);
    }
}

CairoStateGuard::~CairoStateGuard() { cairo_restore(m_cr); }

} // namespace zorvel_theme
