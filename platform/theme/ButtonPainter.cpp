/*
 * Draws push buttons, radio buttons and check boxes. PaintButton chooses the painter by part
 * number, and the painter turns the state number into an Interaction that selects face, border and
 * mark colours. Check and radio glyphs are centred squares of limited size, so the rest of their
 * rectangle keeps what was there before. Fills go down before outlines and marks, since later
 * drawing covers earlier.
 */
#include "platform/theme/ThemePainters.h"

#include <cmath>

namespace zorvel_theme {

namespace {

using namespace palette;

// An upper limit, not a fixed size: CenteredSquare shrinks the glyph when the rectangle is
// smaller.
constexpr double kBoxSide = 15;

Color BoxBorder(Interaction state)
{
    switch (state) {
    case Interaction::Hot:
        return kAccent;
    case Interaction::Pressed:
        return kAccentDark;
    case Interaction::Disabled:
        return kSurfaceDim;
    default:
        return kBorderStrong;
    }
}

Color BoxFace(Interaction state)
{
    switch (state) {
    case Interaction::Pressed:
        return kAccentSoft;
    case Interaction::Disabled:
        return kSurface;
    default:
        return kWhite;
    }
}

// Checked glyphs get no separate outline, so this fill is what tells their hot and pressed looks
// apart.
Color MarkFill(Interaction state)
{
    switch (state) {
    case Interaction::Hot:
        return kAccentDark;
    case Interaction::Pressed:
        return Rgb(30, 64, 175);
    case Interaction::Disabled:
        return kDisabledInk;
    default:
        return kAccent;
    }
}

// A rounded push button standing inside its rectangle (the corners stay clear).
void PaintPush(cairo_t* cr, int state, const Box& box)
{
    const Box face = Inset(box, 1);
    const Interaction look = state == 2 ? Interaction::Hot
                             : state == 3 ? Interaction::Pressed
                             : state == 4 ? Interaction::Disabled
                                          : Interaction::Normal;
    ControlFace(cr, face, 4, look);
    // State 5 matches none of the tests above, so it has the normal face plus this ring, one unit
    // further in with the radius cut from 4 to 3 to follow the border.
    if (state == 5) // the default button
        StrokeInside(cr, Inset(face, 1), 3, kAccent);
}

// Check boxes: 1-4 unchecked, 5-8 checked, 9-12 mixed, each normal/hot/pressed/disabled.
void PaintCheck(cairo_t* cr, int state, const Box& box)
{
    const Interaction look = CycleState(state);
    const Box square = CenteredSquare(box, kBoxSide);
    // State 7 gives group (7 - 1) / 4 = 1, checked, while CycleState(7) gives Pressed.
    const int group = (state - 1) / 4;
    if (group == 1) {
        FillBox(cr, square, 3, MarkFill(look));
        CheckMark(cr, square, look == Interaction::Disabled ? kSurface : kWhite);
        return;
    }
    FillBox(cr, square, 3, BoxFace(look));
    StrokeInside(cr, square, 3, BoxBorder(look));
    // In a 15-unit square the inset is floor(4.05) = 4, which leaves a centred 7-unit mark.
    if (group == 2)
        FillBox(cr, Inset(square, std::floor(square.w * 0.27)), 1.5, MarkFill(look));
}

// Radio buttons: 1-4 unchecked, 5-8 checked.
void PaintRadio(cairo_t* cr, int state, const Box& box)
{
    const Interaction look = CycleState(state);
    const Box square = CenteredSquare(box, kBoxSide);
    // A corner radius of half the side turns the square into a circle; the dot below uses the same
    // trick.
    const double round = square.w / 2;
    if (state >= 5) {
        FillBox(cr, square, round, MarkFill(look));
        const Box dot = Inset(square, std::floor(square.w * 0.32));
        FillBox(cr, dot, dot.w / 2, look == Interaction::Disabled ? kSurface : kWhite);
        return;
    }
    FillBox(cr, square, round, BoxFace(look));
    StrokeInside(cr, square, round, BoxBorder(look));
}

} // namespace

// Reduces a 1-based state to its place in a cycle of four, so 2, 6 and 10 are all Hot. State 0
// leaves remainder -1 and falls to Normal through the default.
Interaction CycleState(int state)
{
    switch ((state - 1) % 4) {
    case 1:
        return Interaction::Hot;
    case 2:
        return Interaction::Pressed;
    case 3:
        return Interaction::Disabled;
    default:
        return Interaction::Normal;
    }
}

void PaintButton(cairo_t* cr, int part, int state, const Box& box)
{
    if (part == 1)
        PaintPush(cr, state, box);
    else if (part == 2)
        PaintRadio(cr, state, box);
    else
        PaintCheck(cr, state, box);
}

} // namespace zorvel_theme
