#include "support/ThemeCanvas.h"

#include <algorithm>

#include "platform/gdi/CairoAccess.h"

ThemeCanvas::ThemeCanvas(int width, int height, COLORREF background) : m_width(width), m_height(height)
{
    m_ok = m_dc.CreateCompatibleDC(nullptr) && m_bitmap.CreateBitmap(width, height, 1, 32, nullptr);
    if (m_ok)
        m_old = m_dc.SelectObject(&m_bitmap);
    m_ok = m_ok && m_old && platform::SurfaceFromDC(hdc());
    if (m_ok)
        Fill({0, 0, width, height}, background);
}

ThemeCanvas::~ThemeCanvas()
{
    if (m_old)
        m_dc.SelectObject(m_old);
}

void ThemeCanvas::Fill(const RECT& rect, COLORREF color)
{
    cairo_t* cr = cairo_create(platform::SurfaceFromDC(hdc()));
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(cr);
    cairo_destroy(cr);
}

COLORREF ThemeCanvas::Pixel(int x, int y) const
{
    cairo_surface_t* surface = platform::SurfaceFromDC(hdc());
    if (!surface || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int ThemeCanvas::CountNot(const RECT& rect, COLORREF color) const
{
    int count = 0;
    for (int y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, m_height); ++y)
        for (int x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, m_width); ++x)
            count += Pixel(x, y) != color;
    return count;
}

int ThemeCanvas::CountDifferent(const RECT& a, const RECT& b) const
{
    int count = 0;
    for (int y = 0; y < a.bottom - a.top; ++y)
        for (int x = 0; x < a.right - a.left; ++x)
            count += Pixel(a.left + x, a.top + y) != Pixel(b.left + x, b.top + y);
    return count;
}

bool ThemeCanvas::SavePng(const char* path) const
{
    cairo_surface_t* surface = platform::SurfaceFromDC(hdc());
    return surface && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}

void ThemeCanvas::Label(int x, int y, const char* text, COLORREF color)
{
    cairo_t* cr = cairo_create(platform::SurfaceFromDC(hdc()));
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans 9");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text, -1);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cr);
}

// Fontconfig keeps its pattern caches for the life of the process; they are not
// leaks of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
