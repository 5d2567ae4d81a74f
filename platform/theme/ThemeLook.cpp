/*
 * Supplies the geometry and the cairo drawing steps that the painters build on. Shapes go through
 * RoundedRect, which only adds a path; the fill and stroke helpers then set a source and paint,
 * and cairo's fill and stroke clear that path for the next shape. Source colour, line width, caps
 * and joins stay set on the context, so callers that need the old values must save and restore
 * them.
 */
#include "platform/theme/ThemeLook.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zorvel_theme {

namespace {

// Lets unique_ptr drop the creator's reference to a pattern; the context holds its own reference
// while the pattern is its source.
struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

} // namespace

Box BoxFromRect(const RECT& rect)
{
    return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right - rect.left),
            static_cast<double>(rect.bottom - rect.top)};
}

// The size stops at zero, but the origin still moves by the full amount, even in a box too small
// for the inset.
Box Inset(const Box& box, double by)
{
    return {box.x + by, box.y + by, std::max(0.0, box.w - 2 * by), std::max(0.0, box.h - 2 * by)};
}

Box CenteredSquare(const Box& box, double maxSide)
{
    // Whole units keep the glyph's edges sharp. A box at 0,0 of 20 by 21 with maxSide 15 gives
    // side 15 at x = floor(2.5) = 2, y = 3.
    const double side = std::floor(std::min({box.w, box.h, maxSide}));
    return {std::floor(box.x + (box.w - side) / 2), std::floor(box.y + (box.h - side) / 2), side, side};
}

void SetColor(cairo_t* cr, const Color& color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void RoundedRect(cairo_t* cr, const Box& box, double radius)
{
    // Limiting the radius to half of each side keeps the corner arcs from overlapping; zero or
    // less gives a plain rectangle.
    const double r = std::min({radius, box.w / 2, box.h / 2});
    if (r <= 0) {
        cairo_rectangle(cr, box.x, box.y, box.w, box.h);
        return;
    }
    const double right = box.x + box.w;
    const double bottom = box.y + box.h;
    // Without a new sub-path, cairo would join an existing current point to the first arc with a
    // line. The arcs then run clockwise from the top right corner, since y grows downwards, and
    // cairo adds the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - r, box.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
    cairo_arc(cr, box.x + r, bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, box.x + r, box.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillGradient(cairo_t* cr, const Box& box, double radius, const Color& from, const Color& to, bool horizontal)
{
    // The gradient line spans exactly this box, so the first colour sits on one edge and the
    // second on the opposite one, whatever the box's position.
    std::unique_ptr<cairo_pattern_t, PatternDeleter> pattern(
        horizontal ? cairo_pattern_create_linear(box.x, 0, box.x + box.w, 0)
                   : cairo_pattern_create_linear(0, box.y, 0, box.y + box.h));
    cairo_pattern_add_color_stop_rgba(pattern.get(), 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(pattern.get(), 1, to.r, to.g, to.b, to.a);
    RoundedRect(cr, box, radius);
    cairo_set_source(cr, pattern.get());
    cairo_fill(cr);
}

void FillBox(cairo_t* cr, const Box& box, double radius, const Color& color)
{
    RoundedRect(cr, box, radius);
    SetColor(cr, color);
    cairo_fill(cr);
}

void StrokeInside(cairo_t* cr, const Box& box, double radius, const Color& color)
{
    if (box.w < 1 || box.h < 1)
        return;
    // A one-unit line is centred on its path, so the half-unit inset keeps it inside the box: for
    // 0 to 10 the path runs from 0.5 to 9.5 and the ink covers 0 to 1 and 9 to 10. The radius
    // shrinks by the same half to follow the outer curve.
    RoundedRect(cr, Inset(box, 0.5), std::max(0.0, radius - 0.5));
    SetColor(cr, color);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

void Chevron(cairo_t* cr, const Box& box, Direction direction, const Color& color)
{
    const double size = std::max(2.0, std::floor(std::min(box.w, box.h) * 0.3));
    const double cx = box.x + box.w / 2;
    const double cy = box.y + box.h / 2;
    const double half = size / 2;
    switch (direction) {
    case Direction::Up:
        cairo_move_to(cr, cx - size, cy + half);
        cairo_line_to(cr, cx, cy - half);
        cairo_line_to(cr, cx + size, cy + half);
        break;
    case Direction::Down:
        cairo_move_to(cr, cx - size, cy - half);
        cairo_line_to(cr, cx, cy + half);
        cairo_line_to(cr, cx + size, cy - half);
        break;
    case Direction::Left:
        cairo_move_to(cr, cx + half, cy - size);
        cairo_line_to(cr, cx - half, cy);
        cairo_line_to(cr, cx + half, cy + size);
        break;
    case Direction::Right:
        cairo_move_to(cr, cx - half, cy - size);
        cairo_line_to(cr, cx + half, cy);
        cairo_line_to(cr, cx - half, cy + size);
        break;
    }
    SetColor(cr, color);
    cairo_set_line_width(cr, std::max(1.5, size / 2.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void CheckMark(cairo_t* cr, const Box& box, const Color& color)
{
    // The three points are fractions of the box, so the tick scales with it; in a 15-unit square
    // the line is about 2.1 wide.
    cairo_move_to(cr, box.x + box.w * 0.24, box.y + box.h * 0.52);
    cairo_line_to(cr, box.x + box.w * 0.42, box.y + box.h * 0.70);
    cairo_line_to(cr, box.x + box.w * 0.76, box.y + box.h * 0.32);
    SetColor(cr, color);
    cairo_set_line_width(cr, std::max(1.5, box.w / 7));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void ControlFace(cairo_t* cr, const Box& box, double radius, Interaction state)
{
    using namespace palette;
    switch (state) {
    case Interaction::Normal:
        FillGradient(cr, box, radius, kWhite, kSurfaceDim);
        StrokeInside(cr, box, radius, kBorder);
        break;
    case Interaction::Hot:
        FillGradient(cr, box, radius, kAccentSofter, kAccentSoft);
        StrokeInside(cr, box, radius, kAccent);
        break;
    case Interaction::Pressed:
        // Pressed swaps the hot gradient's two colours, which makes the face look pushed in.
        FillGradient(cr, box, radius, kAccentSoft, kAccentSofter);
        StrokeInside(cr, box, radius, kAccentDark);
        break;
    case Interaction::Disabled:
        FillBox(cr, box, radius, kSurface);
        StrokeInside(cr, box, radius, kSurfaceDim);
        break;
    }
}

} // namespace zorvel_theme
