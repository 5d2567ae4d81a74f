// The drawing benchmarks' common picture, a 1920 x 1080 area of 75 x 20 cells
// (background, 1-pixel grid lines, one line of clipped 14-pixel Liberation Sans
// text each), drawn with Cairo and Pango called directly: the bound the
// device-context API and the grid's paint are measured against.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>

#include "platform/base/Types.h"

namespace bench {

constexpr int kWidth = 1920, kHeight = 1080, kCellW = 75, kCellH = 20;

// What each benchmark puts in a cell: its background, its text and where the
// text starts inside the cell.
struct DirectCellLook {
    COLORREF (*back)(int col, int row);
    void (*text)(char* buf, size_t size, int col, int row);
    int textX;
    int textY;
};

class DirectCairoGrid {
public:
    explicit DirectCairoGrid(const DirectCellLook& look)
        : m_look(look), m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)),
          m_cr(cairo_create(m_surface)), m_layout(pango_cairo_create_layout(m_cr)),
          m_desc(pango_font_description_from_string("Liberation Sans"))
    {
        cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
        pango_font_description_set_absolute_size(m_desc, 14 * PANGO_SCALE);
        pango_layout_set_font_description(m_layout, m_desc);
    }
    ~DirectCairoGrid()
    {
        pango_font_description_free(m_desc);
        g_object_unref(m_layout);
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    DirectCairoGrid(const DirectCairoGrid&) = delete;
    DirectCairoGrid& operator=(const DirectCairoGrid&) = delete;

    void Draw()
    {
        for (int y = 0, row = 0; y < kHeight; y += kCellH, ++row)
            for (int x = 0, col = 0; x < kWidth; x += kCellW, ++col)
                DrawCell(x, y, col, row);
        cairo_surface_flush(m_surface);
    }

private:
    void SetColor(COLORREF c)
    {
        cairo_set_source_rgb(m_cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    }

    void DrawCell(int x, int y, int col, int row)
    {
        SetColor(m_look.back(col, row));
        cairo_rectangle(m_cr, x, y, kCellW - 1, kCellH - 1);
        cairo_fill(m_cr);
        SetColor(RGB(220, 220, 220));
        cairo_rectangle(m_cr, x + kCellW - 1, y, 1, kCellH);
        cairo_rectangle(m_cr, x, y + kCellH - 1, kCellW, 1);
        cairo_fill(m_cr);
        char text[32];
        m_look.text(text, sizeof text, col, row);
        pango_layout_set_text(m_layout, text, -1);
        cairo_save(m_cr);
        cairo_rectangle(m_cr, x, y, kCellW - 1, kCellH - 1);
        cairo_clip(m_cr);
        cairo_set_source_rgb(m_cr, 0, 0, 0);
        cairo_move_to(m_cr, x + m_look.textX, y + m_look.textY);
        pango_cairo_show_layout(m_cr, m_layout);
        cairo_restore(m_cr);
    }

    DirectCellLook m_look;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    PangoLayout* m_layout;
    PangoFontDescription* m_desc;
};

}  // namespace bench
