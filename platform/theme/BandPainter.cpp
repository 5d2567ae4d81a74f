#include "platform/theme/ThemePainters.h"

namespace zorvel_theme {

namespace {

using namespace palette;

constexpr Color kBandTop = Rgb(250, 251, 253);
constexpr Color kBandBottom = Rgb(236, 240, 245);

void Line(cairo_t* cr, double x, double y, double w, double h, const Color& color) { FillBox(cr, {x, y, w, h}, 0, color); }

// Task bar bands: light headings with fine grid lines; the sizing-bar parts mark
// the current column (7) or row (8) with a soft accent tint and an accent bar on
// the edge that faces the cells.
void PaintTaskBar(cairo_t* cr, int part, const Box& box)
{
    const bool current = part == 7 || part == 8;
    if (current)
        FillGradient(cr, box, 0, kAccentSofter, kAccentSoft);
    else
        FillGradient(cr, box, 0, kBandTop, kBandBottom);
    const double right = box.x + box.w;
    const double bottom = box.y + box.h;
    Line(cr, right - 1, box.y, 1, box.h, kBorder);
    Line(cr, box.x, bottom - 1, box.w, 1, kBorder);
    if (part == 7)
        Line(cr, box.x, bottom - 2, box.w, 2, kAccent);
    else if (part == 8)
        Line(cr, right - 2, box.y, 2, box.h, kAccent);
}

// Explorer bar bands: light mist panels; the special group is tinted and framed in
// the accent, its head is the accent itself.
void PaintExplorerBar(cairo_t* cr, int part, const Box& box)
{
    const double right = box.x + box.w;
    const double bottom = box.y + box.h;
    switch (part) {
    case 1:
        FillGradient(cr, box, 0, kMist, kMistDark, true);
        Line(cr, right - 1, box.y, 1, box.h, kBorder);
        Line(cr, box.x, bottom - 1, box.w, 1, kWhite);
        break;
    case 9:
        FillGradient(cr, box, 0, kAccentSoft, Rgb(191, 211, 250));
        StrokeInside(cr, box, 0, kAccent);
        break;
    case 12:
        FillGradient(cr, box, 0, Rgb(96, 165, 250), kAccent, true);
        break;
    default: // 5, the normal group background
        FillGradient(cr, box, 0, kWhite, kMist);
        Line(cr, right - 1, box.y, 1, box.h, kMistDark);
        Line(cr, box.x, bottom - 1, box.w, 1, kMistDark);
        break;
    }
}

} // namespace

void PaintBand(cairo_t* cr, ThemeClass themeClass, int part, const Box& box)
{
    if (themeClass == ThemeClass::TaskBar) {
        PaintTaskBar(cr, part, box);
    } else if (themeClass == ThemeClass::ExplorerBar) {
        PaintExplorerBar(cr, part, box);
    } else { // the window frame's small corner piece
        FillGradient(cr, box, 0, kBandTop, kBandBottom);
        StrokeInside(cr, box, 0, kBorder);
    }
}

} // namespace zorvel_theme
