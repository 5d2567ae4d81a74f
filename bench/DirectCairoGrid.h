// The drawing benchmarks' common picture, a 1920 x 1080 area of 75 x 20 cells
// (background, 1-pixel grid lines, one line of clipped 14-pixel Liberation Sans
// text each), drawn with Cairo and Pango called directly: the references the
// device-context API and the grid's paint are measured against.
//
// Two ways to lay out the text: one layout whose text is set for every cell (each
// cell shaped anew, the bound for frames whose texts all change), or one layout
// per cell kept between frames (shaping paid once, the floor for frames whose
// texts stay). ScrollOneRow moves the frame's pixels by one row and draws the row
// that comes into view, the bound of a one-row scroll.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/base/Types.h"

namespace bench {

constexpr int kWidth = 1920, kHeight = 1080, kCellW = 75, kCellH = 20;
constexpr int kVisibleCols = (kWidth + kCellW - 1) / kCellW, kVisibleRows = (kHeight + kCellH - 1) / kCellH;

// What each benchmark puts in a cell: its background, its text (frame counts the
// frames drawn) and where the text starts inside the cell.
struct DirectCellLook {
    COLORREF (*back)(int col, int row);
    void (*text)(char* buf, size_t size, int col, int row, int frame);
    int textX;
    int textY;
};

enum class DirectLayouts { PerCell, Cached };

class DirectCairoGrid {
public:
    explicit DirectCairoGrid(const DirectCellLook& look, DirectLayouts layouts = DirectLayouts::PerCell)
        : m_look(look), m_cached(layouts == DirectLayouts::Cached),
          m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)), m_cr(cairo_create(m_surface)),
          m_layout(pango_cairo_create_layout(m_cr)), m_desc(pango_font_description_from_string("Liberation Sans"))
    {
        cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
        pango_font_description_set_absolute_size(m_desc, 14 * PANGO_SCALE);
        pango_layout_set_font_description(m_layout, m_desc);
    }
    ~DirectCairoGrid()
    {
        for (PangoLayout* l : m_layouts)
            if (l)
                g_object_unref(l);
        pango_font_description_free(m_desc);
        g_object_unref(m_layout);
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    DirectCairoGrid(const DirectCairoGrid&) = delete;
    DirectCairoGrid& operator=(const DirectCairoGrid&) = delete;

    void Draw()
    {
        for (int row = 0; row < kVisibleRows; ++row)
            DrawRow(row, row * kCellH);
        cairo_surface_flush(m_surface);
        ++m_frame;
    }

    // Alternately one row down and back up: the pixels move by a row and the row
    // that came into view is drawn.
    void ScrollOneRow()
    {
        m_down = !m_down;
        cairo_surface_flush(m_surface);
        unsigned char* data = cairo_image_surface_get_data(m_surface);
        const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(m_surface));
        const size_t moved = stride * (kHeight - kCellH);
        if (m_down)
            std::memmove(data, data + stride * kCellH, moved);
        else
            std::memmove(data + stride * kCellH, data, moved);
        cairo_surface_mark_dirty(m_surface);
        if (m_down)
            DrawRow(kVisibleRows, (kHeight / kCellH - 1) * kCellH);
        else
            DrawRow(0, 0);
        cairo_surface_flush(m_surface);
    }

private:
    void SetColor(COLORREF c)
    {
        cairo_set_source_rgb(m_cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
    }

    void DrawRow(int row, int y)
    {
        for (int col = 0; col < kVisibleCols; ++col)
            DrawCell(col * kCellW, y, col, row);
    }

    PangoLayout* LayoutOf(int col, int row)
    {
        char text[32];
        if (!m_cached) {
            m_look.text(text, sizeof text, col, row, m_frame);
            pango_layout_set_text(m_layout, text, -1);
            return m_layout;
        }
        const size_t index = static_cast<size_t>(row) * kVisibleCols + static_cast<size_t>(col);
        if (m_layouts.size() <= index)
            m_layouts.resize(index + 1, nullptr);
        if (!m_layouts[index]) {
            m_look.text(text, sizeof text, col, row, 0);
            m_layouts[index] = pango_layout_copy(m_layout);
            pango_layout_set_text(m_layouts[index], text, -1);
        }
        return m_layouts[index];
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
        PangoLayout* layout = LayoutOf(col, row);
        cairo_save(m_cr);
        cairo_rectangle(m_cr, x, y, kCellW - 1, kCellH - 1);
        cairo_clip(m_cr);
        cairo_set_source_rgb(m_cr, 0, 0, 0);
        cairo_move_to(m_cr, x + m_look.textX, y + m_look.textY);
        pango_cairo_show_layout(m_cr, layout);
        cairo_restore(m_cr);
    }

    DirectCellLook m_look;
    bool m_cached;
    int m_frame = 0;
    bool m_down = false;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
    PangoLayout* m_layout;
    PangoFontDescription* m_desc;
    std::vector<PangoLayout*> m_layouts;
};

}  // namespace bench
