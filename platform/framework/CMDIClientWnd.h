// CMDIClientWnd: the area of a multiple-document frame that holds the child
// frames. It keeps them in activation order (the first is active), maximises a
// child so that its client area fills the area (and keeps new children maximised
// while one is), and arranges them for the Window menu.
#pragma once

#include <vector>

#include "platform/window/CWnd.h"

class CMDIChildWnd;
class CMDIFrameWnd;

class CMDIClientWnd : public CWnd {
public:
    using CWnd::Create;
    BOOL Create(CMDIFrameWnd* frame, UINT id);

    void AddChild(CMDIChildWnd* child);
    // A child going away or hiding hands the activation to the next shown one.
    void RemoveChild(CMDIChildWnd* child);
    void ChildHiding(CMDIChildWnd* child);
    // In activation order, the active one first.
    const std::vector<CMDIChildWnd*>& Children() const { return m_children; }
    // In the order they were opened (the Window menu's list).
    const std::vector<CMDIChildWnd*>& Opened() const { return m_opened; }
    CMDIChildWnd* Active() const { return m_children.empty() ? nullptr : m_children.front(); }
    void Activate(CMDIChildWnd* child);
    void ActivateNext(bool previous);
    bool IsMaximized() const { return m_maximized; }
    void Maximize(CMDIChildWnd* child);
    void Restore(CMDIChildWnd* child);
    void Cascade();
    void Tile(bool horizontal);
    void ArrangeIcons();
    // Where the next new child goes when nothing is maximised.
    CRect NextChildRect();

    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    void FitMaximized(CMDIChildWnd* child);
    // The first shown child in activation order other than leaving.
    CMDIChildWnd* NextVisible(const CMDIChildWnd* leaving) const;
    std::vector<CMDIChildWnd*> Arrangeable() const;

    CMDIFrameWnd* m_frame = nullptr;
    std::vector<CMDIChildWnd*> m_children;
    std::vector<CMDIChildWnd*> m_opened;
    bool m_maximized = false;
    int m_created = 0;
};
