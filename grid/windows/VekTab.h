// CVekTab: the sheet tab strip at the bottom left of the control, left of the
// horizontal scroll bar. It shows up to 64 tabs behind a small scroll bar of its
// own; a click on a tab makes it current and reports its id with OnTabSelected
// (the application decides what a tab stands for, usually a sheet), dragging the
// strip's right end resizes the strip, and the right button opens the control's
// pop-up menu for section 7. The strip's width is the sheet's m_tabWidth: 0 hides
// it.
//
//   VekTab.cpp       the tabs: adding, removing, renaming, colours, the scroll limit
//   VekTabPaint.cpp  drawing the tabs and the sizing grip
//   VekTabInput.cpp  the scroll bar, picking, resizing, the menu and help
#pragma once

#include "grid/windows/VekChildWnd.h"
#include "platform/base/CString.h"
#include "platform/controls/CScrollBar.h"
#include "platform/gdi/CFont.h"

class CDC;

class CVekTab : public CVekChildWnd {
public:
    static constexpr int kMaxTabs = 64;
    static constexpr int kMinStripWidth = 40;
    static constexpr UINT kScrollBarId = 100;

    CVekTab();

    // ---- Tabs (VekTab.cpp). Tabs are named by their id. ------------------------
    // Appends a tab sized to its label. 1 when 64 tabs exist or the id is taken.
    int AddTab(const char* label, int id);
    // 1 when no tab has the id. Removing the current tab makes the tab that took
    // its place (or the new last one) current and reports it with OnTabSelected.
    int DeleteTab(int id);
    // The tab is sized to its new label. 1 when no tab has the id.
    int RenameTab(int id, const char* label);
    // Colours of the tab while it is not current / while it is.
    int SetTabColor(int id, COLORREF text, COLORREF back);
    int SetCurTabColor(int id, COLORREF text, COLORREF back);
    // Makes the tab current and scrolls it into view, without a notification
    // (for an application that switched sheets itself).
    int SetCurrentTab(int id);
    // The tab's index, or -1.
    int FindTab(int id) const;
    int GetTabCount() const { return m_tabCount; }

    // The strip was dragged to width: it becomes max(width, 40), within the room
    // the layout leaves it, and only the strip and the horizontal bar move.
    virtual void OnTabSizing(int width);
    // Recomputes m_maxScrollOffset; 1 when there are no tabs.
    int AdjustScrollBars();

    CScrollBar m_scrollBar;  // scrolls the tabs (id 100)
    CFont m_font;            // tab labels
    CString m_tabLabel[kMaxTabs];
    int m_tabWidth[kMaxTabs] = {};
    int m_tabId[kMaxTabs] = {};
    COLORREF m_tabTextColor[kMaxTabs] = {};
    COLORREF m_tabBackColor[kMaxTabs] = {};
    COLORREF m_tabCurTextColor[kMaxTabs] = {};
    COLORREF m_tabCurBackColor[kMaxTabs] = {};
    int m_tabCount = 0;
    int m_scrollOffset = 0;
    int m_maxScrollOffset = 0;
    int m_currentTab = 0;
    int m_scrollWidth = 0;
    int m_canSize = 0;
    int m_isSizing = 0;

    // Left edge of tab index (its right edge is that plus its width), in client
    // coordinates with the current scroll offset.
    int TabLeft(int index) const;
    // The first tab whose span (left edge to right edge + 2) holds x; -1 for none.
    int TabAt(int x) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    // A second press in quick succession is a press like the first.
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* wnd) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int MeasureLabel(const CString& label);
    void RemoveAt(int index);
    void ScrollIntoView(int index);
    void PickTab(int index);
    bool OnGrip(CPoint point) const;
    void DrawTab(CDC& dc, int index, bool current, int bottom);
    void DrawGrip(CDC& dc, const CRect& client);
};
