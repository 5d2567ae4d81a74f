/*
 * Rectangle arithmetic on half-open areas: left and top belong to the rectangle, right and bottom
 * do not. The free functions do the work and reject a null destination, and the CRect set
 * operations call them with this as destination. Results are worked out before dst is written, so
 * dst may also be one of the inputs.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

namespace {

// Zero or negative width or height counts as empty, so an inverted rectangle is empty until
// NormalizeRect swaps its edges.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

} // namespace

BOOL CRect::EqualRect(const RECT* r) const { return r != nullptr && *this == *r; }

bool CRect::operator==(const RECT& r) const
{
    return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
}

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

BOOL CRect::IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
BOOL CRect::UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }
BOOL CRect::SubtractRect(const RECT* a, const RECT* b) { return ::SubtractRect(this, a, b); }

BOOL SetRect(LPRECT r, int left, int top, int right, int bottom)
{
    if (!r)
        return FALSE;
    *r = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT dst, LPCRECT src)
{
    if (!dst || !src)
        return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL IsRectEmpty(LPCRECT r) { return r == nullptr || Empty(*r); }

BOOL EqualRect(LPCRECT a, LPCRECT b)
{
    if (!a || !b)
        return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(LPCRECT r, POINT p)
{
    // With left 0 and right 10, x = 9 is inside and x = 10 is not, so rectangles sharing an edge
    // share no point.
    return r != nullptr && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

BOOL InflateRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    // Each side moves, so the width changes by 2 × dx and the height by 2 × dy; negative values
    // shrink.
    r->left -= dx;
    r->top -= dy;
    r->right += dx;
    r->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT r, int dx, int dy)
{
    if (!r)
        return FALSE;
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b)
{
    if (!dst)
        return FALSE;
    if (!a || !b) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    RECT out{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
             std::min(a->bottom, b->bottom)};
    // Rectangles that only touch, such as 0 to 10 and 10 to 20, give 10 to 10, which is empty and
    // is stored as all zeros.
    if (Empty(out)) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *dst = out;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, LPCRECT a, LPCRECT b)
{
    if (!dst)
        return FALSE;
    // Empty or null inputs are left out; otherwise a zero rectangle joined with 50 to 60 would
    // stretch the result to 0 to 60.
    const bool aEmpty = IsRectEmpty(a);
    const bool bEmpty = IsRectEmpty(b);
    if (aEmpty && bEmpty) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (aEmpty) {
        *dst = *b;
        return TRUE;
    }
    if (bEmpty) {
        *dst = *a;
        return TRUE;
    }
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

// Like the platform: the result is a minus b only when b covers a whole side strip of
// a (the result must stay a rectangle); otherwise it is a unchanged.
BOOL SubtractRect(LPRECT dst, LPCRECT a, LPCRECT b)
{
    if (!dst || !a)
        return FALSE;
    RECT out = *a;
    if (IsRectEmpty(a)) {
        *dst = RECT{0, 0, 0, 0};
        return FALSE;
    }
    RECT cut;
    // Only the part of b inside a matters, so b may reach beyond a's edges.
    if (b && IntersectRect(&cut, a, b)) {
        const bool fullWidth = cut.left == a->left && cut.right == a->right;
        const bool fullHeight = cut.top == a->top && cut.bottom == a->bottom;
        if (fullWidth && fullHeight) {
            *dst = RECT{0, 0, 0, 0};
            return FALSE;
        }
        // For a from 0 to 10 both ways, a full-width b from -5 to 4 gives a cut of 0 to 4, and top
        // moves to 4. A full-width strip from 3 to 6 touches neither edge and changes nothing.
        if (fullWidth && cut.top == a->top)
            out.top = cut.bottom;
        else if (fullWidth && cut.bottom == a->bottom)
            out.bottom = cut.top;
        else if (fullHeight && cut.left == a->left)
            out.left = cut.right;
        else if (fullHeight && cut.right == a->right)
            out.right = cut.left;
    }
    *dst = out;
    return TRUE;
}
