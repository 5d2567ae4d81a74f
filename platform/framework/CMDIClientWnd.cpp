/*
 * Keeps the child windows of an MDI area in two lists of pointers it does not own: one reordered
 * on activation, whose front is the active child, and one left in opening order. Activate reorders
 * the first list, raises the window, then notifies the children and the frame; removing or hiding
 * the active child goes the same way with the next visible one. One maximised flag covers the
 * whole area, so a new size or a new active child means fitting again. Cascade and Tile clear it
 * before laying windows out.
 */
#include "platform/framework/CMDIClientWnd.h"

#include <algorithm>

#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"
#include "platform/base/SysMetrics.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIFrameWnd.h"
#include "platform/framework/MdiLayout.h"
#include "platform/window/WindowApi.h"

namespace {

int CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

} // namespace

BOOL CMDIClientWnd::Create(CMDIFrameWnd* frame, UINT id)
{
    m_frame = frame;
    return CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                    CRect(0, 0, 0, 0), frame, id);
}

// A new child joins at the back, so it is not active until Activate is called, unless the list was
// empty. The counter rises even for a null or repeated child, and it moves the slot NextChildRect
// gives out.
void CMDIClientWnd::AddChild(CMDIChildWnd* child)
{
    if (child && std::find(m_children.begin(), m_children.end(), child) == m_children.end()) {
        m_children.push_back(child);
        m_opened.push_back(child);
    }
    ++m_created;
}

void CMDIClientWnd::RemoveChild(CMDIChildWnd* child)
{
    // Read before the erase, since afterwards the front of the list is already another window.
    bool wasActive = Active() == child;
    std::erase(m_children, child);
    std::erase(m_opened, child);
    if (m_children.empty())
        m_maximized = false;
    if (!wasActive)
        return;
    // The next window in activation order takes over at once: its frame shows it
    // active and its view gets the keyboard.
    CMDIChildWnd* next = NextVisible(nullptr);
    if (next) {
        Activate(next);
        return;
    }
    if (m_frame)
        m_frame->OnChildActivated(Active());
}

CMDIChildWnd* CMDIClientWnd::NextVisible(const CMDIChildWnd* leaving) const
{
    for (CMDIChildWnd* c : m_children)
        if (c != leaving && c->IsWindowVisible())
            return c;
    return nullptr;
}

void CMDIClientWnd::ChildHiding(CMDIChildWnd* child)
{
    if (Active() != child)
        return;
    // The child may still count as visible here, so it is left out by name. With no other visible
    // child it stays active.
    if (CMDIChildWnd* next = NextVisible(child))
        Activate(next);
}

void CMDIClientWnd::Activate(CMDIChildWnd* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    CMDIChildWnd* previous = Active();
    // With A, B, C, activating C gives C, A, B. This comes before the notifications, so Active()
    // already returns the new child during them.
    std::rotate(m_children.begin(), it, it + 1);
    if (previous == child)
        previous = nullptr;
    if (m_maximized) {
        if (previous)
            previous->RestoreRect();
        FitMaximized(child);
    }
    child->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    child->BringWindowToTop();
    if (previous)
        previous->OnMDIActivate(FALSE, child, previous);
    child->OnMDIActivate(TRUE, child, previous);
    if (m_frame)
        m_frame->OnChildActivated(child);
}

void CMDIClientWnd::ActivateNext(bool previous)
{
    if (m_children.size() < 2)
        return;
    // With A, B, C, Next activates B, giving B, A, C, then moves A to the end: B, C, A. Previous
    // then takes A from the back, giving A, B, C.
    if (previous) {
        Activate(m_children.back());
        return;
    }
    // The window left goes to the end of the order, so Previous comes back to it.
    CMDIChildWnd* current = m_children.front();
    Activate(m_children[1]);
    std::erase(m_children, current);
    m_children.push_back(current);
}

// Pushes the child's borders outside the area. A 400 by 300 window with a 392 by 270 client at
// offset 4, 26 has margins 4, 26, 4 and 4, so in an 800 by 600 area it moves to -4, -26 with size
// 808 by 630.
void CMDIClientWnd::FitMaximized(CMDIChildWnd* child)
{
    CRect client;
    GetClientRect(&client);
    CRect window;
    child->GetWindowRect(&window);
    CRect inner;
    child->GetClientRect(&inner);
    CPoint origin(0, 0);
    child->ClientToScreen(&origin);
    int left = origin.x - window.left;
    int top = origin.y - window.top;
    int right = window.Width() - inner.Width() - left;
    int bottom = window.Height() - inner.Height() - top;
    child->MoveWindow(client.left - left, client.top - top, client.Width() + left + right,
                      client.Height() + top + bottom);
}

void CMDIClientWnd::Maximize(CMDIChildWnd* child)
{
    if (!child)
        return;
    // A repeated call must not save the maximised rectangle as the one to return to.
    if (!child->IsZoomedChild())
        child->SaveRestoreRect();
    m_maximized = true;
    child->SetZoomed(true);
    FitMaximized(child);
    if (m_frame)
        m_frame->OnUpdateFrameTitle(TRUE);
}

void CMDIClientWnd::Restore(CMDIChildWnd* child)
{
    m_maximized = false;
    // A null child matches nothing, so Cascade and Tile restore just the zoomed windows.
    for (CMDIChildWnd* c : m_children)
        if (c->IsZoomedChild() || c == child)
            c->RestoreRect();
}

std::vector<CMDIChildWnd*> CMDIClientWnd::Arrangeable() const
{
    std::vector<CMDIChildWnd*> list;
    // Oldest first, so that the active window ends on top of a cascade.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if ((*it)->IsWindowVisible() && !(*it)->IsIconic())
            list.push_back(*it);
    return list;
}

void CMDIClientWnd::Cascade()
{
    Restore(nullptr);
    CRect client;
    GetClientRect(&client);
    std::vector<CMDIChildWnd*> list = Arrangeable();
    std::vector<CRect> rects = CascadeRects(client, static_cast<int>(list.size()), CascadeStep());
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->MoveWindow(rects[i]);
        list[i]->BringWindowToTop();
    }
}

void CMDIClientWnd::Tile(bool horizontal)
{
    Restore(nullptr);
    CRect client;
    GetClientRect(&client);
    std::vector<CMDIChildWnd*> list = Arrangeable();
    // The active window takes the first cell.
    std::reverse(list.begin(), list.end());
    std::vector<CRect> rects = TileRects(client, static_cast<int>(list.size()), horizontal);
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->MoveWindow(rects[i]);
}

void CMDIClientWnd::ArrangeIcons()
{
    CRect client;
    GetClientRect(&client);
    std::vector<CMDIChildWnd*> icons;
    for (CMDIChildWnd* c : m_children)
        if (c->IsIconic())
            icons.push_back(c);
    CSize size(160, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME));
    std::vector<CRect> rects = IconRects(client, static_cast<int>(icons.size()), size);
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->MoveWindow(rects[i]);
}

CRect CMDIClientWnd::NextChildRect()
{
    CRect client;
    GetClientRect(&client);
    int step = CascadeStep();
    // With a step of 22 and ten children counted, the slot is 2 and the offset 44 both ways; after
    // eight slots the positions repeat.
    int slot = m_created % 8;
    CRect r(client.left + slot * step, client.top + slot * step, 0, 0);
    r.right = r.left + std::max(client.Width() * 3 / 4, 200);
    r.bottom = r.top + std::max(client.Height() * 3 / 4, 150);
    return r;
}

void CMDIClientWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_maximized && Active())
        FitMaximized(Active());
}

BOOL CMDIClientWnd::OnEraseBkgnd(CDC* dc)
{
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(r, GetSysColor(COLOR_APPWORKSPACE));
    return TRUE;
}
