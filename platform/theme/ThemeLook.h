// The module's look: one palette and the few shapes every part is made of. Flat
// surfaces with soft vertical gradients, 1-pixel borders, small rounded corners and
// one blue accent for selection, focus and progress.
#pragma once

#include <cairo.h>

#include "platform/base/Types.h"

namespace zorvel_theme {

struct Color {
    double r, g, b, a;
};

constexpr Color Rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

namespace palette {
constexpr Color kInk = Rgb(31, 41, 55);
constexpr Color kMutedInk = Rgb(107, 114, 128);
constexpr Color kDisabledInk = Rgb(163, 169, 179);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kSurface = Rgb(246, 248, 251);
constexpr Color kSurfaceDim = Rgb(232, 236, 242);
constexpr Color kBorder = Rgb(195, 202, 213);
constexpr Color kBorderStrong = Rgb(139, 149, 165);
constexpr Color kAccent = Rgb(37, 99, 235);
constexpr Color kAccentDark = Rgb(29, 78, 216);
constexpr Color kAccentSoft = Rgb(219, 230, 253);
constexpr Color kAccentSofter = Rgb(238, 243, 254);
constexpr Color kSlate = Rgb(51, 65, 85);
constexpr Color kSlateDark = Rgb(30, 41, 59);
constexpr Color kSlateInk = Rgb(226, 232, 240);
constexpr Color kMist = Rgb(230, 237, 247);
constexpr Color kMistDark = Rgb(207, 219, 237);
constexpr Color kMistInk = Rgb(30, 58, 138);
} // namespace palette

struct Box {
    double x, y, w, h;
};

enum class Direction { Up, Down, Left, Right };

// The common interaction states of a control-like part.
enum class Interaction { Normal, Hot, Pressed, Disabled };

Box BoxFromRect(const RECT& rect);
Box Inset(const Box& box, double by);
// The largest square of at most maxSide centred in the box.
Box CenteredSquare(const Box& box, double maxSide);

void SetColor(cairo_t* cr, const Color& color);
void RoundedRect(cairo_t* cr, const Box& box, double radius);
// Fills the box (rounded) with a vertical or horizontal two-colour gradient.
void FillGradient(cairo_t* cr, const Box& box, double radius, const Color& from, const Color& to,
                  bool horizontal = false);
void FillBox(cairo_t* cr, const Box& box, double radius, const Color& color);
// A 1-pixel line just inside the box.
void StrokeInside(cairo_t* cr, const Box& box, double radius, const Color& color);
void Chevron(cairo_t* cr, const Box& box, Direction direction, const Color& color);
void CheckMark(cairo_t* cr, const Box& box, const Color& color);

// A raised control face (buttons, spin and scroll arrows) for an interaction state.
void ControlFace(cairo_t* cr, const Box& box, double radius, Interaction state);

} // namespace zorvel_theme
