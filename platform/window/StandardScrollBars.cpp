/*
 * Derives the geometry of a window's own scroll bars from its style, client rectangle and stored
 * settings, and uses it to paint them, hit-test them and follow a mouse press. LayoutOf is the
 * common base: painting and hit testing compute a fresh layout each time, while TrackBarPress
 * keeps the one from the press until it ends. Tracking doesn't store a new position itself. It
 * sends scroll messages, and the window's handler decides whether to move the bar.
 */
#include "platform/window/StandardScrollBars.h"

#include <algorithm>

#include "platform/base/Messages.h"
#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/gdi/CDC.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

enum class Part { None, LessArrow, LessPage, Thumb, MorePage, MoreArrow };

// The timer that repeats a held arrow or page press (an id applications do not use).
constexpr UINT_PTR kRepeatTimer = 0xFFF0;
// Milliseconds: the pause before the first repeat, then the time between later ones.
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatInterval = 50;

// A bar laid out along its own axis: [start, end) with arrows of `arrow` pixels.
struct Layout {
    // Layout coordinates are window-relative, like w->client and the points from WindowPoint.
    CRect bar;
    bool vertical = true;
    int start = 0;
    int end = 0;
    int arrow = 0;
    int thumbStart = 0;
    int thumbLength = 0;
};

// Both ends of the range count, so 0 to 99 spans 100. The minimum of 1 keeps the division in
// LayoutOf valid.
int Span(const SCROLLINFO& s) { return std::max(1, s.nMax - s.nMin + 1); }

// The last position that still shows a full page: range 0 to 99 with page 10 stops at 90. A page
// of 0 allows positions up to nMax.
int MaxPosition(const SCROLLINFO& s) { return std::max(s.nMin, s.nMax - std::max(0, static_cast<int>(s.nPage) - 1)); }

// Fails, leaving l unchanged, when the style lacks this bar. The bar lies just outside the client
// rectangle, at its right or bottom edge.
bool LayoutOf(const Window* w, int which, Layout& l)
{
    const bool vertical = which == SB_VERT;
    if (!(w->style & (vertical ? WS_VSCROLL : WS_HSCROLL)))
        return false;
    const CRect& c = w->client;
    l.vertical = vertical;
    l.bar = vertical ? CRect(c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom)
                     : CRect(c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL));
    l.start = vertical ? l.bar.top : l.bar.left;
    l.end = vertical ? l.bar.bottom : l.bar.right;
    // On a short bar the arrows share what there is: 20 pixels with 17-pixel arrows gives 10 each
    // and no track.
    l.arrow = std::min(vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), (l.end - l.start) / 2);
    const SCROLLINFO& s = w->scroll[which];
    const int track = std::max(0, l.end - l.start - 2 * l.arrow);
    const int minThumb = vertical ? GetSystemMetrics(SM_CYVTHUMB) : GetSystemMetrics(SM_CXHTHUMB);
    // The thumb covers the share of the track that the page has of the range: a track of 200, page
    // 10 and range 0 to 99 give 20 pixels, unless the minimum is larger. The product is formed in
    // 64 bits so that large ranges don't overflow.
    l.thumbLength = s.nPage ? std::max(minThumb, static_cast<int>(static_cast<long long>(track) * s.nPage / Span(s)))
                            : minThumb;
    l.thumbLength = std::min(l.thumbLength, track);
    const int room = track - l.thumbLength;
    const int range = MaxPosition(s) - s.nMin;
    // Spreads the reachable positions over the room left beside the thumb. With room 180 and
    // positions 0 to 90, position 45 puts the thumb 90 pixels past the first arrow. When nothing
    // can scroll, it stays at the start and the division is skipped.
    l.thumbStart = l.start + l.arrow + (range > 0 ? static_cast<int>(static_cast<long long>(room) * (s.nPos - s.nMin) / range) : 0);
    return true;
}

// Tests run from the ends inwards and each part excludes its far edge, so a point on a boundary
// belongs to one part.
Part PartAt(const Layout& l, POINT p)
{
    if (!l.bar.PtInRect(p))
        return Part::None;
    const int v = l.vertical ? p.y : p.x;
    if (v < l.start + l.arrow)
        return Part::LessArrow;
    if (v >= l.end - l.arrow)
        return Part::MoreArrow;
    if (v < l.thumbStart)
        return Part::LessPage;
    if (v >= l.thumbStart + l.thumbLength)
        return Part::MorePage;
    return Part::Thumb;
}

CRect AlongBar(const Layout& l, int from, int to)
{
    return l.vertical ? CRect(l.bar.left, from, l.bar.right, to) : CRect(from, l.bar.top, to, l.bar.bottom);
}

// A small solid triangle pointing away from the bar's middle.
void DrawArrow(CDC& dc, const CRect& box, bool vertical, bool less)
{
    const CPoint c = box.CenterPoint();
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    for (int i = 0; i < 4; ++i) {
        const int offset = less ? i - 2 : 1 - i;
        if (vertical)
            dc.FillSolidRect(c.x - i, c.y + offset, 2 * i + 1, 1, ink);
        else
            dc.FillSolidRect(c.x + offset, c.y - i, 1, 2 * i + 1, ink);
    }
}

void PaintOne(const Layout& l, CDC& dc)
{
    dc.FillSolidRect(l.bar, GetSysColor(COLOR_SCROLLBAR));
    CRect less = AlongBar(l, l.start, l.start + l.arrow);
    CRect more = AlongBar(l, l.end - l.arrow, l.end);
    CRect thumb = AlongBar(l, l.thumbStart, l.thumbStart + l.thumbLength);
    for (CRect* r : {&less, &more, &thumb}) {
        dc.FillSolidRect(*r, GetSysColor(COLOR_BTNFACE));
        dc.DrawEdge(*r, EDGE_RAISED, BF_RECT);
    }
    DrawArrow(dc, less, l.vertical, true);
    DrawArrow(dc, more, l.vertical, false);
}

// The horizontal codes have the same values as these vertical ones, so one table serves both bars.
UINT CodeOf(Part part)
{
    switch (part) {
    case Part::LessArrow: return SB_LINEUP;
    case Part::MoreArrow: return SB_LINEDOWN;
    case Part::LessPage: return SB_PAGEUP;
    case Part::MorePage: return SB_PAGEDOWN;
    default: return SB_THUMBTRACK;
    }
}

POINT WindowPoint(HWND hwnd, POINT screen)
{
    RECT r{0, 0, 0, 0};
    ::GetWindowRect(hwnd, &r);
    return POINT{screen.x - r.left, screen.y - r.top};
}

// The position the thumb stands for when its start lies at windowCoord.
int PositionAt(const Window* w, int which, const Layout& l, int thumbStart)
{
    const SCROLLINFO& s = w->scroll[which];
    // The inverse of the thumb placement in LayoutOf: offset 90 in room 180 gives 45 for positions
    // 0 to 90. At least 1, as it is a divisor; the clamp below keeps a drag past either end at the
    // first or last position.
    const int room = std::max(1, l.end - l.start - 2 * l.arrow - l.thumbLength);
    const int offset = std::clamp(thumbStart - (l.start + l.arrow), 0, room);
    return s.nMin + static_cast<int>(static_cast<long long>(MaxPosition(s) - s.nMin) * offset / room);
}

// The position travels in the high word of wParam, so just its low 16 bits arrive: 70000 is
// received as 4464.
void Notify(HWND hwnd, int which, UINT code, int pos)
{
    ::SendMessage(hwnd, which == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), 0);
}

} // namespace

// The order matters: the span needs a valid nMax, and the highest position depends on the limited
// page. Range 0 to 9 with page 50 becomes page 10, which leaves 0 as the only position.
void ClampBar(SCROLLINFO& bar)
{
    if (bar.nMax < bar.nMin)
        bar.nMax = bar.nMin;
    bar.nPage = std::min<UINT>(bar.nPage, static_cast<UINT>(Span(bar)));
    bar.nPos = std::clamp(bar.nPos, bar.nMin, MaxPosition(bar));
}

// The corner where both bars would meet belongs to neither, so it yields 0.
int HitTestBars(const Window* w, POINT p)
{
    Layout l;
    if (LayoutOf(w, SB_VERT, l) && l.bar.PtInRect(p))
        return HTVSCROLL;
    if (LayoutOf(w, SB_HORZ, l) && l.bar.PtInRect(p))
        return HTHSCROLL;
    return 0;
}

void PaintBars(const Window* w, CDC& dc)
{
    Layout l;
    for (int which : {SB_VERT, SB_HORZ}) {
        if (LayoutOf(w, which, l))
            PaintOne(l, dc);
    }
    // With both bars present, neither covers the square at their meeting corner, so it is filled
    // separately.
    if ((w->style & WS_VSCROLL) && (w->style & WS_HSCROLL)) {
        const CRect& c = w->client;
        dc.FillSolidRect(CRect(c.right, c.bottom, c.right + GetSystemMetrics(SM_CXVSCROLL),
                               c.bottom + GetSystemMetrics(SM_CYHSCROLL)),
                         GetSysColor(COLOR_BTNFACE));
    }
}

// Runs its own message loop, so it returns only when the button is released, the capture is lost
// or the program quits. Other messages are dispatched meanwhile, and handlers may run.
void TrackBarPress(HWND hwnd, int hit, POINT screen)
{
    const int which = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    Window* w = WindowTree::Get().Find(hwnd);
    Layout l;
    if (!w || !LayoutOf(w, which, l))
        return;
    const POINT start = WindowPoint(hwnd, screen);
    const Part part = PartAt(l, start);
    if (part == Part::None)
        return;
    // Where on the thumb the press landed. Subtracting it later keeps the thumb from jumping:
    // pressed at 110 with the thumb at 107, a move to 130 means a thumb start of 127.
    const int grab = (l.vertical ? start.y : start.x) - l.thumbStart;
    if (part != Part::Thumb) {
        // The first step is sent at once; the timer is just for repeats.
        Notify(hwnd, which, CodeOf(part), 0);
        ::SetTimer(hwnd, kRepeatTimer, kRepeatDelay, nullptr);
    }
    ::SetCapture(hwnd);
    int pos = w->scroll[which].nPos;
    MSG msg;
    while (::GetCapture() == hwnd && ::GetMessage(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_LBUTTONUP)
            break;
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kRepeatTimer) {
            // Held down: the step repeats, first after a pause, then quickly.
            ::SetTimer(hwnd, kRepeatTimer, kRepeatInterval, nullptr);
            Notify(hwnd, which, CodeOf(part), 0);
            continue;
        }
        // Looked up again on each move, since a handler may have destroyed the window in the
        // meantime.
        if (msg.message == WM_MOUSEMOVE && part == Part::Thumb && (w = WindowTree::Get().Find(hwnd))) {
            POINT p = WindowPoint(hwnd, msg.pt);
            pos = PositionAt(w, which, l, (l.vertical ? p.y : p.x) - grab);
            Notify(hwnd, which, SB_THUMBTRACK, pos);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    // This loop has taken the quit message from the queue, so it is posted again with its exit
    // code for the outer loop to end as well.
    if (msg.message == WM_QUIT)
        ::PostQuitMessage(static_cast<int>(msg.wParam));
    ::KillTimer(hwnd, kRepeatTimer);
    // A handler may have given the capture to another window, which must keep it.
    if (::GetCapture() == hwnd)
        ::ReleaseCapture();
    // The final position follows the tracking messages; if the thumb never moved, it is the
    // position from the start of the press.
    if (part == Part::Thumb)
        Notify(hwnd, which, SB_THUMBPOSITION, pos);
    Notify(hwnd, which, SB_ENDSCROLL, 0);
}

} // namespace platform::win
