#include "platform/theme/ThemePainters.h"

namespace zorvel_theme {

namespace {

using namespace palette;

void BottomLine(cairo_t* cr, const Box& box, double height, const Color& color)
{
    FillBox(cr, {box.x, box.y + box.h - height, box.w, height}, 0, color);
}

void RightLine(cairo_t* cr, const Box& box, const Color& color)
{
    FillBox(cr, {box.x + box.w - 1, box.y, 1, box.h}, 0, color);
}

// Tab items: a raised sheet with a grid line; selection tints it, the current item
// carries an accent underline.
void PaintTab(cairo_t* cr, int state, const Box& box)
{
    switch (state) {
    case 2: // hot: a selected cell
        FillGradient(cr, box, 0, kAccentSofter, kAccentSoft);
        break;
    case 3: // selected: the current cell, framed in the accent
    case 5: // focused: selected and current
        FillGradient(cr, box, 0, state == 3 ? kWhite : kAccentSoft, state == 3 ? kSurface : Rgb(199, 216, 251));
        StrokeInside(cr, box, 0, kAccent);
        StrokeInside(cr, Inset(box, 1), 0, kAccent);
        return;
    case 4:
        FillBox(cr, box, 0, kSurfaceDim);
        break;
    default:
        FillGradient(cr, box, 0, kWhite, kSurface);
        break;
    }
    RightLine(cr, box, kBorder);
    BottomLine(cr, box, 1, kBorder);
}

// List items: flat rows with faint separators between rows and columns; the
// selection is a framed tint.
void PaintListItem(cairo_t* cr, int state, const Box& box)
{
    switch (state) {
    case 2:
        FillBox(cr, box, 0, kAccentSofter);
        break;
    case 3:
        FillBox(cr, box, 0, kAccentSoft);
        StrokeInside(cr, box, 2, kAccent);
        return;
    case 5:
    case 6:
        FillBox(cr, box, 0, Rgb(191, 211, 250));
        StrokeInside(cr, box, 2, kAccentDark);
        return;
    case 4:
        FillBox(cr, box, 0, kSurface);
        break;
    default:
        FillBox(cr, box, 0, kWhite);
        break;
    }
    BottomLine(cr, box, 1, kSurfaceDim);
    RightLine(cr, box, kSurfaceDim);
}

} // namespace

void PaintItem(cairo_t* cr, ThemeClass themeClass, int state, const Box& box)
{
    if (themeClass == ThemeClass::Tab)
        PaintTab(cr, state, box);
    else
        PaintListItem(cr, state, box);
}

} // namespace zorvel_theme
