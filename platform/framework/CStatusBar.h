// CStatusBar: the bar at the bottom of a frame. Its first pane (ID_SEPARATOR)
// stretches and shows the frame's messages ("Ready", command prompts); the other
// panes show indicators whose text comes from the string of their id and is shown
// only while their update handler enables them (the lock keys).
#pragma once

#include <vector>

#include "platform/framework/CControlBar.h"

class CStatusBar : public CControlBar {
public:
    using CControlBar::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = 0xE801);
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int CommandToIndex(UINT id) const;
    UINT GetItemID(int index) const;
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    // Whether an indicator pane currently shows its text.
    BOOL IsPaneShown(int index) const;
    void SetPaneShown(int index, BOOL shown);

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal, int length) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    struct Pane {
        UINT id = 0;
        CString text;
        int width = 0;      // fixed width; the message pane stretches
        bool shown = true;
    };
    std::vector<Pane> m_panes;
    std::vector<CRect> Layout() const;
};
