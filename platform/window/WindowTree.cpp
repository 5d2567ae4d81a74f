/*
 * Turns window handles into records, keeps siblings in z-order and works out positions, visibility
 * and frame insets by walking up the parents. One map serves lookups and the other owns the
 * records: Add fills both, Forget ends the lookup and Release frees the record, so a record can
 * outlive its handle while a handler still runs. Code that sends messages therefore keeps the
 * handle and calls Find again afterwards. The functions at the end give out the top-level windows'
 * surfaces once pending drawing is flushed.
 */
#include "platform/window/WindowTree.h"
#include "platform/window/WindowInternals.h"

#include <algorithm>

#include <cairo.h>

#include "platform/base/SysMetrics.h"
#include "platform/gdi/CairoAccess.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowStyles.h"

namespace platform::win {

void SurfaceDeleter::operator()(cairo_surface_t* surface) const
{
    if (surface)
        cairo_surface_destroy(surface);
}

WindowTree& WindowTree::Get()
{
    // Never destroyed: window objects with static lifetime may destroy their
    // windows after other statics are gone.
    static auto* tree = new WindowTree;
    return *tree;
}

WindowTree::WindowTree() : m_desktop(std::make_unique<Window>())
{
    m_desktop->isDesktop = true;
    m_desktop->style = WS_VISIBLE;
    // The desktop takes handle 0x1000 and the first window 0x1004. It is in neither map, so Find
    // checks for it separately and Count leaves it out.
    m_desktop->hwnd = reinterpret_cast<HWND>(m_nextHandle);
    m_nextHandle += 4;
    SetScreenSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    InstallSysColorHook();
}

void WindowTree::SetScreenSize(int width, int height)
{
    m_desktop->rect = CRect(0, 0, width, height);
    m_desktop->client = m_desktop->rect;
}

Window* WindowTree::Find(HWND hwnd) const
{
    if (!hwnd)
        return nullptr;
    if (hwnd == m_desktop->hwnd)
        return m_desktop.get();
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : it->second;
}

Window* WindowTree::Add(std::unique_ptr<Window> window)
{
    Window* w = window.get();
    // The counter only goes up, so an old handle finds nothing instead of a newer window. Linking
    // into a parent's list is left to LinkTop or LinkAt.
    w->hwnd = reinterpret_cast<HWND>(m_nextHandle);
    m_nextHandle += 4;
    m_windows[w->hwnd] = w;
    m_owned[w] = std::move(window);
    return w;
}

void WindowTree::Forget(Window* window)
{
    m_windows.erase(window->hwnd);
    window->dead = true;
}

void WindowTree::Release(Window* window)
{
    m_owned.erase(window);
}

void WindowTree::DetachObject(const CWnd* object)
{
    // Searches the owning map, because Forget has already taken dead records out of the lookup
    // map.
    for (auto& entry : m_owned) {
        if (entry.second->dead && entry.second->wnd == object)
            entry.second->wnd = nullptr;
    }
}

void WindowTree::ForEach(const std::function<void(Window*)>& fn)
{
    std::function<void(Window*)> walk = [&](Window* w) {
        // Copy: handlers may change the tree.
        std::vector<HWND> kids;
        for (Window* c : w->children)
            kids.push_back(c->hwnd);
        for (HWND h : kids) {
            Window* c = Find(h);
            if (!c)
                continue;
            // A window destroyed by an earlier call is skipped, and one destroyed by its own call
            // is not walked into. The children are copied only when walk reaches their parent, so
            // those that fn adds to c are still visited.
            fn(c);
            if (Find(h))
                walk(c);
        }
    };
    walk(m_desktop.get());
}

// Adds each parent's client corner, since a child's rectangle counts from there. A child at (10,
// 20) in a top-level window at (100, 50) whose client corner is (4, 23) lands at (114, 93).
CPoint WindowOriginOnScreen(const Window* w)
{
    CPoint p(0, 0);
    for (const Window* cur = w; cur && !cur->isDesktop; cur = cur->parent) {
        p.Offset(cur->rect.left, cur->rect.top);
        if (cur->parent && !cur->parent->isDesktop)
            p.Offset(cur->parent->client.left, cur->parent->client.top);
    }
    return p;
}

CPoint ClientOriginOnScreen(const Window* w)
{
    if (w->isDesktop)
        return CPoint(0, 0);
    CPoint p = WindowOriginOnScreen(w);
    p.Offset(w->client.left, w->client.top);
    return p;
}

// Gives null for the desktop and for a window whose parents do not lead to it.
Window* TopLevelOf(Window* w)
{
    while (w && !w->isDesktop && !w->IsTopLevel())
        w = w->parent;
    return w && !w->isDesktop ? w : nullptr;
}

CPoint WindowOriginInSurface(const Window* w)
{
    const Window* top = TopLevelOf(const_cast<Window*>(w));
    if (!top)
        return CPoint(0, 0);
    CPoint a = WindowOriginOnScreen(w);
    CPoint b = WindowOriginOnScreen(top);
    return CPoint(a.x - b.x, a.y - b.y);
}

CPoint ClientOriginInSurface(const Window* w)
{
    CPoint p = WindowOriginInSurface(w);
    p.Offset(w->client.left, w->client.top);
    return p;
}

CRect ClientRectLocal(const Window* w) { return CRect(0, 0, w->client.Width(), w->client.Height()); }

// Null gives false and the desktop true. One hidden or minimized ancestor is enough to make the
// window invisible.
bool IsVisibleChain(const Window* w)
{
    for (const Window* cur = w; cur && !cur->isDesktop; cur = cur->parent) {
        if (!(cur->style & WS_VISIBLE) || cur->minimized)
            return false;
    }
    return w != nullptr;
}

bool IsEnabledChain(const Window* w)
{
    for (const Window* cur = w; cur && !cur->isDesktop; cur = cur->parent) {
        if (cur->style & WS_DISABLED)
            return false;
    }
    return w != nullptr;
}

// A window is not its own descendant, so callers that want it included compare it first.
bool IsDescendant(const Window* ancestor, const Window* w)
{
    for (const Window* cur = w ? w->parent : nullptr; cur; cur = cur->parent) {
        if (cur == ancestor)
            return true;
    }
    return false;
}

void Unlink(Window* w)
{
    if (!w->parent)
        return;
    auto& list = w->parent->children;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

namespace {

bool IsTopmost(const Window* w) { return (w->exStyle & WS_EX_TOPMOST) != 0; }

// Topmost top-level windows stay above the others.
size_t FirstNonTopmost(const std::vector<Window*>& list)
{
    size_t i = 0;
    while (i < list.size() && IsTopmost(list[i]))
        ++i;
    return i;
}

} // namespace

// Does not take the window out of an old list, so Unlink must come first when it has one. Topmost
// counts only under the desktop; other parents get the window at index 0.
void LinkTop(Window* parent, Window* w)
{
    w->parent = parent;
    auto& list = parent->children;
    size_t at = (parent->isDesktop && !IsTopmost(w)) ? FirstNonTopmost(list) : 0;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), w);
}

void LinkAt(Window* parent, Window* w, HWND insertAfter)
{
    w->parent = parent;
    auto& list = parent->children;
    const intptr_t code = reinterpret_cast<intptr_t>(insertAfter);
    if (code == 0 || code == -1 || code == -2) {
        LinkTop(parent, w);
        return;
    }
    if (code == 1) {
        list.push_back(w);
        return;
    }
    auto it = std::find_if(list.begin(), list.end(), [&](Window* c) { return c->hwnd == insertAfter; });
    // The named window is not a sibling here, so the new one goes to the top.
    if (it == list.end()) {
        LinkTop(parent, w);
        return;
    }
    list.insert(it + 1, w);
}

// The result holds four margins, not a rectangle. A child with WS_CAPTION and WS_VSCROLL, with
// metrics of 3 for the dialog frame, 19 for the caption and 16 for the bar, gets (3, 22, 19, 3).
CRect DefaultClientInsets(DWORD style, DWORD exStyle, bool topLevel)
{
    int edge = 0;
    int caption = 0;
    // Top-level windows with a caption or a sizing frame are decorated by the host.
    const bool hostFrame = topLevel && ((style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME));
    if (!hostFrame) {
        if (style & WS_THICKFRAME)
            edge += GetSystemMetrics(SM_CXFRAME);
        else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
            edge += GetSystemMetrics(SM_CXDLGFRAME);
        else if (style & WS_BORDER)
            edge += GetSystemMetrics(SM_CXBORDER);
        if ((style & WS_CAPTION) == WS_CAPTION)
            caption = GetSystemMetrics(SM_CYCAPTION);
    }
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += GetSystemMetrics(SM_CXEDGE);
    if (exStyle & WS_EX_STATICEDGE)
        edge += 1;
    const int vbar = (style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int hbar = (style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    return CRect(edge, edge + caption, edge + vbar, edge + hbar);
}

} // namespace platform::win

namespace platform::win {

void ForEachTopLevelBottomUp(const std::function<void(const CRect&, cairo_surface_t*)>& fn)
{
    FlushPendingDrawing();
    const auto& tops = WindowTree::Get().Desktop()->children;
    // Children are stored topmost first, so walking backwards lets a caller that draws each
    // surface in turn put the upper windows over the lower.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = *it;
        if (IsVisibleChain(w) && w->surface)
            fn(w->rect, w->surface.get());
    }
}

cairo_surface_t* SurfaceOf(HWND hwnd)
{
    FlushPendingDrawing();
    Window* w = WindowTree::Get().Find(hwnd);
    // The window keeps ownership, so the caller must not destroy the surface or hold it beyond the
    // window's life.
    return w && w->surface ? w->surface.get() : nullptr;
}

} // namespace platform::win
