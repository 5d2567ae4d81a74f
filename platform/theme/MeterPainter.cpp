/*
 * Draws progress bars and sliders. PaintMeter tests the class before the part, because part 3
 * means the filled chunk for a progress bar but the track for a slider. Widths and heights are
 * clamped at zero where margins are taken off, so tiny rectangles do not give negative sizes.
 */
#include "platform/theme/ThemePainters.h"

#include <algorithm>
#include <cmath>

namespace zorvel_theme {

namespace {

using namespace palette;

// Progress: a sunken rounded trough, and the accent chunk that fills it.
void PaintProgress(cairo_t* cr, int part, const Box& box)
{
    if (part == 1) {
        FillGradient(cr, box, 3, kSurfaceDim, kSurface);
        StrokeInside(cr, box, 3, kBorder);
        return;
    }
    FillGradient(cr, box, 2, Rgb(96, 165, 250), kAccent);
    // A translucent highlight along the top edge; the min keeps it inside a chunk less than one
    // unit high.
    FillBox(cr, {box.x, box.y, box.w, std::min(box.h, 1.0)}, 0, Rgb(255, 255, 255, 0.35));
}

// Slider states: 1 normal, 2 hot, 3 pressed, 4 focused, 5 disabled.
void PaintTrack(cairo_t* cr, int state, const Box& box)
{
    const double height = 4;
    // The groove is centred vertically and floored to a whole offset: in a box 21 high it starts
    // floor(8.5) = 8 below the top. Three units stay free at each end.
    const Box groove{box.x + 3, std::floor(box.y + (box.h - height) / 2), std::max(0.0, box.w - 6), height};
    FillBox(cr, groove, 2, state == 5 ? kSurfaceDim : kBorder);
    if (state == 2 || state == 4)
        StrokeInside(cr, groove, 2, kAccent);
}

void PaintThumb(cairo_t* cr, int state, const Box& box)
{
    const Box pill{box.x + 0.5, box.y + 2, std::max(0.0, box.w - 1), std::max(0.0, box.h - 4)};
    // A narrow thumb gets half its width as radius, so its ends become round.
    const double round = std::min(4.0, pill.w / 2);
    switch (state) {
    case 4:
        FillGradient(cr, pill, round, Rgb(96, 165, 250), kAccent);
        StrokeInside(cr, pill, round, kAccentDark);
        break;
    case 5:
        ControlFace(cr, pill, round, Interaction::Disabled);
        break;
    default:
        ControlFace(cr, pill, round, state == 2 ? Interaction::Hot : state == 3 ? Interaction::Pressed
                                                                                : Interaction::Normal);
        break;
    }
}

} // namespace

void PaintMeter(cairo_t* cr, ThemeClass themeClass, int part, int state, const Box& box)
{
    if (themeClass == ThemeClass::Progress)
        PaintProgress(cr, part, box);
    else if (part == 3)
        PaintTrack(cr, state, box);
    else
        PaintThumb(cr, state, box);
}

} // namespace zorvel_theme
