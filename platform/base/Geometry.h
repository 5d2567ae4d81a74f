// CPoint, CSize and CRect over the plain POINT, SIZE and RECT records, and the
// platform's free rectangle functions. A rectangle includes its left and top edges
// and excludes its right and bottom ones; it is empty when right <= left or
// bottom <= top.
#pragma once

#include "platform/base/Types.h"

// CPoint's point-minus-point operator returns a CSize, so the name has to be declared before that
// class is defined.
class CSize;
class CRect;

// Adds no data to POINT, so it can stand wherever a POINT is expected. The operand type decides
// what subtraction means: taking away a SIZE moves the point and gives another CPoint, while
// taking away a POINT gives the distance between the two as a CSize.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int x0, int y0) : POINT{x0, y0} {}
    constexpr CPoint(POINT p) : POINT(p) {}
    // The platform packs a point into a 32-bit value: x in the low word, y in the high.
    explicit CPoint(LPARAM packed) : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}

    void Offset(int dx, int dy) { x += dx; y += dy; }
    void SetPoint(int x0, int y0) { x = x0; y = y0; }

    bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const POINT& p) const { return !(*this == p); }
    // Two points of this class compare without a conversion either way round.
    bool operator==(const CPoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const CPoint& p) const { return !(*this == p); }
    CPoint& operator+=(const SIZE& s) { x += s.cx; y += s.cy; return *this; }
    CPoint& operator-=(const SIZE& s) { x -= s.cx; y -= s.cy; return *this; }
    CPoint& operator+=(const POINT& p) { x += p.x; y += p.y; return *this; }
    CPoint& operator-=(const POINT& p) { x -= p.x; y -= p.y; return *this; }
    CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
    CPoint operator+(const POINT& p) const { return CPoint(x + p.x, y + p.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
    CSize operator-(const POINT& p) const;
};

// Extents are stored as given and never clamped, so a CSize can be negative, as it is when it
// comes from subtracting a point further right or down.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
    constexpr CSize(SIZE s) : SIZE(s) {}

    void SetSize(int cx0, int cy0) { cx = cx0; cy = cy0; }
    bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const SIZE& s) const { return !(*this == s); }
    bool operator==(const CSize& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const CSize& s) const { return !(*this == s); }
    CSize operator+(const SIZE& s) const { return CSize(cx + s.cx, cy + s.cy); }
    CSize operator-(const SIZE& s) const { return CSize(cx - s.cx, cy - s.cy); }
    CSize& operator+=(const SIZE& s) { cx += s.cx; cy += s.cy; return *this; }
    CSize& operator-=(const SIZE& s) { cx -= s.cx; cy -= s.cy; return *this; }
};

// Defined here and not in CPoint because building the result needs the complete CSize. For
// example, (10, 7) minus (4, 2) gives the size (6, 5).
inline CSize CPoint::operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }

// Holds only the four edges of RECT. Constructors and setters store them in the order given, so a
// rectangle may be inverted (right < left); such a one counts as empty and contains no point.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    // A null pointer gives the zero rectangle here, whereas CopyRect leaves its target unchanged.
    CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
    // The far edges are exclusive: the point (10, 20) with the size 30 x 5 gives (10, 20, 40, 25),
    // whose last column is 39.
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // The pointer refers to this very object, so a function that writes through it changes the
    // rectangle in place.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Negative for an inverted rectangle; test IsRectEmpty before using it as a length.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds toward zero, so edges 0 and 5 give 2, while -5 and 0 give -2. The
    // edges are added before halving, so their sum must fit the coordinate type.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than empty: (5, 5, 5, 9) has no width and is empty, yet it is not null.
    BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // In (0, 0, 10, 10) the point (0, 0) is inside and (10, 5) is outside, so two rectangles
    // sharing an edge never both claim a point.
    BOOL PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    BOOL EqualRect(const RECT* r) const;

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(const RECT* r) { if (r) *static_cast<RECT*>(this) = *r; }

    // Both opposite edges move, so the width grows by twice dx: (10, 10, 20, 20) inflated by (2,
    // 3) becomes (8, 7, 22, 23). Negative amounts shrink it.
    void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Nothing stops the edges from crossing: (0, 0, 10, 10) deflated by 6 each way becomes (6, 6,
    // 4, 4), which is empty and has a width of -2.
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // The right edge must be set first, because Width() reads the old left. Moving edges 10 and 30
    // to x = 50 gives right = 50 + 20 = 70, then left = 50; the other order would measure a width
    // of -20.
    void MoveToX(int x) { right = x + Width(); left = x; }
    void MoveToY(int y) { bottom = y + Height(); top = y; }
    void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
    void NormalizeRect();

    // Set this rectangle to the intersection / union of two; empty inputs give the
    // platform's results (an empty intersection becomes (0,0,0,0) and returns FALSE;
    // union ignores empty rectangles).
    BOOL IntersectRect(const RECT* a, const RECT* b);
    BOOL UnionRect(const RECT* a, const RECT* b);
    BOOL SubtractRect(const RECT* a, const RECT* b);

    bool operator==(const RECT& r) const;
    bool operator!=(const RECT& r) const { return !(*this == r); }
    // The cast selects the RECT overload; without it this operator would call itself without end.
    bool operator==(const CRect& r) const { return *this == static_cast<const RECT&>(r); }
    bool operator!=(const CRect& r) const { return !(*this == r); }
    // This rectangle is both a source and the destination, so IntersectRect has to read its inputs
    // before it writes. The BOOL result is dropped; test IsRectEmpty afterwards to learn whether
    // the two met.
    CRect& operator&=(const RECT& r) { IntersectRect(this, &r); return *this; }
    CRect& operator|=(const RECT& r) { UnionRect(this, &r); return *this; }
    CRect operator&(const RECT& r) const { CRect out; out.IntersectRect(this, &r); return out; }
    CRect operator|(const RECT& r) const { CRect out; out.UnionRect(this, &r); return out; }
    CRect& operator+=(POINT p) { OffsetRect(p); return *this; }
    CRect& operator-=(POINT p) { OffsetRect(-p.x, -p.y); return *this; }
    CRect operator+(POINT p) const { CRect out(*this); out.OffsetRect(p); return out; }
    CRect operator-(POINT p) const { CRect out(*this); out.OffsetRect(-p.x, -p.y); return out; }
};

// The platform's free functions on RECT records. Null pointers give FALSE and
// change nothing.
BOOL SetRect(LPRECT r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT r);
BOOL CopyRect(LPRECT dst, LPCRECT src);
BOOL IsRectEmpty(LPCRECT r);
BOOL EqualRect(LPCRECT a, LPCRECT b);
BOOL PtInRect(LPCRECT r, POINT p);
BOOL InflateRect(LPRECT r, int dx, int dy);
BOOL OffsetRect(LPRECT r, int dx, int dy);
// Inside CRect the members of the same name hide these functions, so a member that wants one has
// to qualify it, as in ::IntersectRect.
BOOL IntersectRect(LPRECT dst, LPCRECT a, LPCRECT b);
BOOL UnionRect(LPRECT dst, LPCRECT a, LPCRECT b);
BOOL SubtractRect(LPRECT dst, LPCRECT a, LPCRECT b);
