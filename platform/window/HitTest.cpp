/*
 * Finds the window under a point in two ways. HitTestScreen descends from the desktop and asks
 * windows through WM_NCHITTEST, so it runs handlers that may change the window tree. ChildAt
 * compares rectangles of direct children and sends nothing.
 */
#include "platform/window/HitTest.h"

#include "platform/base/Messages.h"
#include "platform/window/Dispatch.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

bool ContainsScreen(const Window* w, POINT screen)
{
    CPoint o = WindowOriginOnScreen(w);
    // PtInRect leaves out the right and bottom edges: a window at x 50 with width 100 takes 50 to
    // 149.
    return CRect(o, w->rect.Size()).PtInRect(screen);
}

int AskHitTest(Window* w, POINT screen)
{
    HWND h = w->hwnd;
    LRESULT r = Deliver(w, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    // The handler may have destroyed its own window, and then its answer no longer counts.
    return WindowTree::Get().Find(h) ? static_cast<int>(r) : HTNOWHERE;
}

// Tests the children of parent, topmost first; null when none takes the point.
Window* HitChildren(Window* parent, POINT screen, int& hit)
{
    // Handles are copied first, because a hit-test handler may add, remove or reorder children
    // during the loop.
    std::vector<HWND> kids;
    for (Window* c : parent->children)
        kids.push_back(c->hwnd);
    for (HWND k : kids) {
        Window* c = WindowTree::Get().Find(k);
        if (!c || !(c->style & WS_VISIBLE) || c->minimized || !ContainsScreen(c, screen))
            continue;
        // A disabled top-level window is still hit, which lets the caller notice the blocked click
        // instead of passing it to a window behind.
        if (!c->IsTopLevel() && (c->style & WS_DISABLED))
            continue;
        int code = AskHitTest(c, screen);
        // The point goes on to the next sibling; if none takes it, the caller one level up keeps
        // the hit for itself.
        if (code == HTTRANSPARENT || !WindowTree::Get().Find(k))
            continue;
        // Children are searched only below a client hit. A caption or border code ends the search
        // at this window.
        if (code == HTCLIENT) {
            int inner = HTCLIENT;
            if (Window* deeper = HitChildren(c, screen, inner)) {
                hit = inner;
                return deeper;
            }
        }
        hit = code;
        return c;
    }
    return nullptr;
}

} // namespace

Window* HitTestScreen(POINT screen, int& hit)
{
    hit = HTNOWHERE;
    return HitChildren(WindowTree::Get().Desktop(), screen, hit);
}

Window* ChildAt(Window* parent, POINT client, bool skipHidden, bool skipDisabled)
{
    for (Window* c : parent->children) {
        if (skipHidden && !(c->style & WS_VISIBLE))
            continue;
        if (skipDisabled && (c->style & WS_DISABLED))
            continue;
        if (c->rect.PtInRect(client))
            return c;
    }
    // With no matching child the parent answers for its own client area, and a point outside that
    // gives null.
    return CRect(ClientRectLocal(parent)).PtInRect(client) ? parent : nullptr;
}

} // namespace platform::win
