/*
 * Draws the buttons whose mark is a chevron: scroll arrows, the explorer bar's menu pill, and the
 * plain drop-down and spin buttons. PaintArrowButton picks the look from the class; each path
 * paints the face first and the chevron last, because the face would otherwise cover the mark.
 * State numbers are 1-based and must already have passed the catalogue's range check.
 */
#include "platform/theme/ThemePainters.h"

namespace zorvel_theme {

namespace {

using namespace palette;

Color ArrowInk(Interaction state)
{
    switch (state) {
    case Interaction::Hot:
    case Interaction::Pressed:
        return kAccentDark;
    case Interaction::Disabled:
        return kDisabledInk;
    default:
        return kMutedInk;
    }
}

// Scroll arrows are flat until touched, like the bar they sit in.
void PaintScrollArrow(cairo_t* cr, int state, const Box& box)
{
    // States come in blocks of four per direction, in this array's order: state 6 gives (6 - 1) /
    // 4 = 1, Down, and CycleState(6) gives Hot. The index stays inside the array only for states
    // up to 16.
    static const Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    const Interaction look = CycleState(state);
    const Color face = look == Interaction::Hot       ? kAccentSofter
                       : look == Interaction::Pressed ? kAccentSoft
                                                      : kSurfaceDim;
    FillBox(cr, box, 0, face);
    StrokeInside(cr, box, 0, look == Interaction::Normal ? kBorder : kAccent);
    Chevron(cr, box, kDirections[(state - 1) / 4], ArrowInk(look));
}

// The explorer bar's menu button: a small rounded pill in the mist colours.
void PaintMenuButton(cairo_t* cr, int state, const Box& box)
{
    const Box face = Inset(box, 1);
    if (state == 1) {
        FillGradient(cr, face, 4, kWhite, kMist);
        StrokeInside(cr, face, 4, kMistDark);
    } else {
        ControlFace(cr, face, 4, state == 2 ? Interaction::Hot : Interaction::Pressed);
    }
    Chevron(cr, face, Direction::Down, state == 1 ? kMistInk : kAccentDark);
}

} // namespace

void PaintArrowButton(cairo_t* cr, ThemeClass themeClass, int part, int state, const Box& box)
{
    if (themeClass == ThemeClass::ScrollBar) {
        PaintScrollArrow(cr, state, box);
        return;
    }
    if (themeClass == ThemeClass::ExplorerBar) {
        PaintMenuButton(cr, state, box);
        return;
    }
    const Interaction look = CycleState(state);
    ControlFace(cr, box, 2, look);
    // Only part 1 of a spin control points up; its part 2 and the combo box point down.
    const bool up = themeClass == ThemeClass::Spin && part == 1;
    Chevron(cr, box, up ? Direction::Up : Direction::Down, ArrowInk(look));
}

} // namespace zorvel_theme
