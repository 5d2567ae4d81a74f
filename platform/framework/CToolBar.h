// CToolBar: a row of picture buttons for commands, with separators. A flat bar
// raises the button under the pointer; the pointer resting on a button shows its
// tooltip (the part of its command string after the newline) and, with
// CBRS_FLYBY, its prompt in the frame's status bar. A click sends the command to
// the frame; update handlers enable and check the buttons.
#pragma once

#include <vector>

#include "platform/controls/Resources.h"
#include "platform/framework/CControlBar.h"
#include "platform/framework/TipWnd.h"

class CToolBar : public CControlBar {
public:
    using CControlBar::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = 0xE800);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                  UINT id = 0xE800);
    BOOL LoadToolBar(UINT resourceId);
    BOOL SetButtons(const UINT* ids, int count);
    void SetSizes(CSize button, CSize image);

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, LPRECT rect) const;
    BOOL IsButtonEnabled(int index) const;
    BOOL IsButtonChecked(int index) const;
    void SetButtonEnabled(int index, BOOL enabled);
    void SetButtonChecked(int index, BOOL checked);
    // The button under a client point, -1 for none or a separator.
    int HitTest(CPoint point) const;
    const TipWnd& ToolTip() const { return m_tip; }

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal, int length) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    void OnCaptureChanged(CWnd* wnd) override;
    void OnDestroy() override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;

    // Milliseconds the pointer rests on a button before its tooltip shows.
    static constexpr DWORD kTipDelay = 500;

private:
    struct Button {
        UINT id = 0;
        bool enabled = true;
        bool checked = false;
    };
    std::vector<CRect> Layout() const;
    void SetHot(int index);
    void DrawButton(CDC& dc, int index, const CRect& rect);
    void DrawPicture(CDC& dc, UINT id, const CRect& rect, bool enabled);
    CString TipText(UINT id) const;
    int Leading() const;

    std::vector<Button> m_buttons;
    ToolBarResource m_resource;
    CSize m_buttonSize{23, 22};
    CSize m_imageSize{16, 15};
    int m_hot = -1;
    int m_pressed = -1;
    bool m_tracking = false;
    DWORD m_hotSince = 0;
    TipWnd m_tip;
};
