/*
 * Creates and destroys windows, with the messages and host notices that go with it. Creation finds
 * the class, places the record in the tree, ties it to a CWnd, sends the creation messages and
 * only then shows the window. Destruction takes owned windows first, hides the window, releases
 * focus, then sends WM_DESTROY from parents to children and WM_NCDESTROY from children to parents.
 * A handler may destroy windows, so the code carries handles across messages and looks records up
 * again before using them.
 */
#include "platform/window/WindowLifecycle.h"

#include "platform/base/Messages.h"
#include "platform/host/Host.h"
#include "platform/window/CWnd.h"
#include "platform/window/Dispatch.h"
#include "platform/window/FocusState.h"
#include "platform/window/Painting.h"
#include "platform/window/TimerTable.h"
#include "platform/window/WindowClasses.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

Window* Find(HWND h) { return WindowTree::Get().Find(h); }

// Top-level windows asking for the default place cascade from the screen's corner.
CRect DefaultTopLevelRect(const CREATESTRUCT& cs)
{
    static int cascade = 0;
    const CRect work = GetHost().WorkArea();
    CRect r(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    if (cs.x == CW_USEDEFAULT) {
        // Eight places, 26 pixels apart: the third defaulted window is offset by 52, the ninth
        // starts again at 0. A default x also replaces y.
        const int step = 26 * (cascade++ % 8);
        r.left = work.left + step;
        r.top = work.top + step;
    }
    if (cs.cx == CW_USEDEFAULT) {
        // A default width replaces the height too: a work area of 1000 by 800 gives a window of
        // 750 by 600.
        r.right = r.left + work.Width() * 3 / 4;
        r.bottom = r.top + work.Height() * 3 / 4;
    } else {
        r.right = r.left + std::max(0, cs.cx);
        r.bottom = r.top + std::max(0, cs.cy);
    }
    return r;
}

// Fills in parent, owner and rectangle; false when a named parent is dead or a child has no real
// parent. The hMenu field is a child's id but a top-level window's menu, and an owner is raised to
// its top-level window.
bool Place(Window* w, CREATESTRUCT& cs)
{
    WindowTree& tree = WindowTree::Get();
    Window* given = cs.hwndParent ? tree.Find(cs.hwndParent) : nullptr;
    if (cs.hwndParent && !given)
        return false;
    if (cs.style & WS_CHILD) {
        if (!given || given->isDesktop)
            return false;
        w->parent = given;
        w->id = static_cast<UINT>(reinterpret_cast<uintptr_t>(cs.hMenu));
        w->rect = CRect(cs.x, cs.y, cs.x + std::max(0, cs.cx), cs.y + std::max(0, cs.cy));
    } else {
        w->parent = tree.Desktop();
        w->owner = given && !given->isDesktop ? TopLevelOf(given) : nullptr;
        w->menu = cs.hMenu;
        w->rect = DefaultTopLevelRect(cs);
    }
    return true;
}

void DestroyMessages(HWND h)
{
    Window* w = Find(h);
    if (!w)
        return;
    // Set on children as well, so a handler that calls DestroyWindow on one gets TRUE at once
    // instead of starting a second teardown.
    w->destroying = true;
    Deliver(w, WM_DESTROY, 0, 0);
    w = Find(h);
    if (!w)
        return;
    for (HWND k : w->ChildHandles())
        DestroyMessages(k);
}

void FinalMessages(HWND h)
{
    Window* w = Find(h);
    if (!w)
        return;
    // Children finish first, so a parent still has its record while theirs go. The handles are a
    // copy, since each child unlinks itself from the list.
    for (HWND k : w->ChildHandles())
        FinalMessages(k);
    w = Find(h);
    if (!w)
        return;
    TimerTable::Get().KillAll(h);
    if (w->IsTopLevel())
        GetHost().WindowDestroyed(h);
    Deliver(w, WM_NCDESTROY, 0, 0);
    w = Find(h);
    if (!w)
        return;
    Unlink(w);
    // Children still linked at this point lose their parent pointer, so none refers to a record
    // that is going away.
    for (Window* c : w->children)
        c->parent = nullptr;
    w->children.clear();
    WindowTree::Get().Forget(w);
    // The CWnd object may outlive its window; clearing the handle detaches it.
    if (w->wnd)
        w->wnd->m_hWnd = nullptr;
    FinishIfIdle(w);
}

void DestroyOwned(const Window* owner)
{
    // Handles are collected first, because destroying a window changes the desktop's child list.
    std::vector<HWND> owned;
    for (Window* c : WindowTree::Get().Desktop()->children) {
        if (c->owner == owner)
            owned.push_back(c->hwnd);
    }
    for (HWND o : owned)
        DestroyWindowTree(o);
}

// WM_NCCREATE, the client area, WM_CREATE, then the first size and position;
// false when the window refused to be created or went away.
bool SendCreation(HWND h, CREATESTRUCT& cs)
{
    Window* w = Find(h);
    if (!w || !Deliver(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !(w = Find(h)))
        return false;
    // The client area is settled before WM_CREATE, so handlers can lay out children by it. There
    // -1 means refusal, whereas WM_NCCREATE refuses with 0.
    RecalcClient(w);
    if (!(w = Find(h)) || Deliver(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !(w = Find(h)))
        return false;
    Deliver(w, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<WORD>(w->client.Width()), static_cast<WORD>(w->client.Height())));
    if ((w = Find(h)))
        Deliver(w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                                          static_cast<WORD>(w->rect.top + w->client.top)));
    return true;
}

} // namespace

// Asks the window for its client area in its parent's coordinates, then stores it relative to the
// window's corner. A window at (100, 100, 300, 200) answering (104, 130, 296, 196) gets (4, 30,
// 196, 96). A window smaller than its frame gets an empty area, never a negative one.
void RecalcClient(Window* w)
{
    HWND h = w->hwnd;
    RECT r = w->rect;
    Deliver(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    if (!(w = Find(h)))
        return;
    CRect client(r);
    client.OffsetRect(-w->rect.left, -w->rect.top);
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    w->client = client;
}

HWND CreateWindowFor(CWnd* object, CREATESTRUCT cs)
{
    const WindowClass* cls = WindowClasses::Get().Find(cs.lpszClass);
    if (!cls)
        return nullptr;
    auto record = std::make_unique<Window>();
    Window* w = record.get();
    w->cls = cls;
    // Kept invisible until the creation messages are through; the request in cs.style is honoured
    // at the end.
    w->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    w->exStyle = cs.dwExStyle;
    if (!Place(w, cs))
        return nullptr;
    WindowTree::Get().Add(std::move(record));
    if (!object) {
        w->ownedWnd = std::make_unique<CWnd>();
        object = w->ownedWnd.get();
    }
    w->wnd = object;
    object->m_hWnd = w->hwnd;
    Window* parent = w->parent;
    LinkTop(parent, w);
    // A provisional client area covering the whole window, until RecalcClient replaces it.
    w->client = CRect(0, 0, w->rect.Width(), w->rect.Height());
    const HWND h = w->hwnd;
    if (w->IsTopLevel()) {
        GetHost().WindowCreated(h, w->rect, w->style, w->exStyle);
        if (w->owner)
            GetHost().WindowOwned(h, w->owner->hwnd);
    }

    // The handlers get the resolved values: real coordinates in place of CW_USEDEFAULT, and the
    // owner as parent for a top-level window.
    cs.hwndParent = parent->isDesktop ? (w->owner ? w->owner->hwnd : nullptr) : parent->hwnd;
    cs.x = w->rect.left;
    cs.y = w->rect.top;
    cs.cx = w->rect.Width();
    cs.cy = w->rect.Height();
    if (!SendCreation(h, cs)) {
        DestroyWindowTree(h);
        return nullptr;
    }
    if (Find(h) && (cs.style & WS_VISIBLE))
        ShowWindowAs(h, (cs.style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    // Showing sends messages too, so the window may be gone by now.
    return Find(h) ? h : nullptr;
}

BOOL DestroyWindowTree(HWND h)
{
    Window* w = Find(h);
    if (!w || w->isDesktop)
        return FALSE;
    // A nested call from a handler during teardown reports success and leaves the work to the
    // outer call.
    if (w->destroying)
        return TRUE;
    w->destroying = true;
    DestroyOwned(w);
    if ((w = Find(h)) && (w->style & WS_VISIBLE))
        SetWindowPosition(h, nullptr, 0, 0, 0, 0,
                          SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Focus state lets go of the window while its record is still in the tree, before WM_DESTROY
    // is sent.
    if ((w = Find(h)))
        FocusState::Get().WindowLeaving(w);
    DestroyMessages(h);
    FinalMessages(h);
    return TRUE;
}

} // namespace platform::win
