/*
 * Draws the standard icons from plain GDI shapes, so they scale with the rectangle given. A
 * message box style is first mapped to an icon, which is then dispatched to a drawing routine. The
 * four message icons share one badge, a disc or triangle with a one-character mark, while the
 * application icon is a small grid.
 */
#include "platform/controls/StockIcons.h"

#include "platform/controls/DialogTypes.h"
#include "platform/controls/SavedDC.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

namespace {

void DrawBadge(CDC& dc, const CRect& rect, COLORREF fill, const char* mark, bool triangle)
{
    CBrush brush(fill);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CFont font;
    // A negative height asks for character height rather than cell height; a badge 32 high gives
    // -21.
    font.CreateFont(-(rect.Height() * 2 / 3), 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // Declared after the brush, pen and font, so it is destroyed before them; GDI objects should
    // be out of the DC by the time they are deleted.
    SavedDC saved(dc);
    dc.SelectObject(&brush);
    dc.SelectObject(&pen);
    if (triangle) {
        POINT points[3] = {{rect.CenterPoint().x, rect.top}, {rect.right - 1, rect.bottom - 1},
                           {rect.left, rect.bottom - 1}};
        dc.Polygon(points, 3);
    } else {
        dc.Ellipse(rect);
    }
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(triangle ? RGB(0, 0, 0) : RGB(255, 255, 255));
    CRect text = rect;
    // Moves the mark down into the wider part of the triangle: at height 32 the top drops by 6, so
    // the centred text sits 3 lower.
    if (triangle)
        text.top += rect.Height() / 5;
    dc.DrawText(mark, -1, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// A small sheet of cells: the application's own picture.
void DrawApplication(CDC& dc, const CRect& rect)
{
    dc.FillSolidRect(rect, RGB(255, 255, 255));
    dc.Draw3dRect(rect, RGB(0, 0, 128), RGB(0, 0, 128));
    int rows = 4;
    int cols = 3;
    for (int r = 1; r < rows; ++r) {
        // Multiplying before dividing spreads the rounding over the rows; a height of 32 puts the
        // lines at 8, 16 and 24.
        int y = rect.top + rect.Height() * r / rows;
        dc.FillSolidRect(rect.left + 1, y, rect.Width() - 2, 1, RGB(128, 128, 160));
    }
    for (int c = 1; c < cols; ++c) {
        int x = rect.left + rect.Width() * c / cols;
        dc.FillSolidRect(x, rect.top + 1, 1, rect.Height() - 2, RGB(128, 128, 160));
    }
    // Fills the top row inside the frame: at height 32 it is 7 high and ends just above the first
    // grid line.
    dc.FillSolidRect(rect.left + 1, rect.top + 1, rect.Width() - 2, rect.Height() / rows - 1, RGB(0, 96, 192));
}

} // namespace

StockIcon IconForMessageBox(unsigned style)
{
    // The mask strips the button and other style bits; a style with no known icon yields None,
    // which draws nothing.
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR: return StockIcon::Error;
    case MB_ICONQUESTION: return StockIcon::Question;
    case MB_ICONWARNING: return StockIcon::Warning;
    case MB_ICONINFORMATION: return StockIcon::Information;
    default: return StockIcon::None;
    }
}

void DrawStockIcon(CDC& dc, StockIcon icon, const CRect& rect)
{
    switch (icon) {
    case StockIcon::Information: DrawBadge(dc, rect, RGB(0, 0, 255), "i", false); break;
    case StockIcon::Question: DrawBadge(dc, rect, RGB(0, 0, 255), "?", false); break;
    case StockIcon::Warning: DrawBadge(dc, rect, RGB(255, 255, 0), "!", true); break;
    case StockIcon::Error: DrawBadge(dc, rect, RGB(255, 0, 0), "X", false); break;
    case StockIcon::Application: DrawApplication(dc, rect); break;
    case StockIcon::None: break;
    }
}
