#include "platform/theme/ThemePainters.h"

namespace zorvel_theme {

namespace {

using namespace palette;

constexpr Color kShine = Rgb(255, 255, 255, 0.14);
constexpr Color kShade = Rgb(0, 0, 0, 0.35);

void Line(cairo_t* cr, double x, double y, double w, double h, const Color& color) { FillBox(cr, {x, y, w, h}, 0, color); }

// Task bar bands: dark slate headings with light text; the sizing-bar parts mark
// the current row or column with an accent bar on the edge that faces the cells.
void PaintTaskBar(cairo_t* cr, int part, const Box& box)
{
    const bool top = part == 3 || part == 7;
    FillGradient(cr, box, 0, top ? kSlate : kSlateDark, top ? kSlateDark : kSlate, !top);
    const double right = box.x + box.w;
    const double bottom = box.y + box.h;
    Line(cr, right - 1, box.y, 1, box.h, top ? kShine : kShade);
    Line(cr, box.x, bottom - 1, box.w, 1, top ? kShade : kShine);
    if (part == 7)
        Line(cr, box.x, bottom - 3, box.w, 3, kAccent);
    else if (part == 8)
        Line(cr, right - 3, box.y, 3, box.h, kAccent);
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
        FillBox(cr, box, 0, kSlateDark);
        StrokeInside(cr, box, 0, kSlate);
    }
}

} // namespace zorvel_theme
