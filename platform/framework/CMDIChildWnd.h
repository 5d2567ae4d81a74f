// CMDIChildWnd: a document window inside a multiple-document frame. It shares its
// template's menu (shown on the main frame's menu bar while it is active), draws
// its caption when not maximised, and closes its document with its last window.
#pragma once

#include "platform/framework/CFrameWnd.h"

class CMDIFrameWnd;
class CMDIClientWnd;

class CMDIChildWnd : public CFrameWnd {
public:
    BOOL LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) override;
    CMDIFrameWnd* GetMDIFrame() const { return m_mdiFrame; }
    CMDIClientWnd* GetMDIClient() const;

    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    void MDIDestroy();
    // The menu shown while this window is active (its template's; not owned).
    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelShared = nullptr;

    bool IsZoomedChild() const { return m_zoomed; }
    void SetZoomed(bool zoomed) { m_zoomed = zoomed; }
    void SaveRestoreRect();
    void RestoreRect();
    // Called by the MDI client when the activation moves.
    virtual void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd);

    void ActivateFrame(int cmdShow = -1) override;
    void ActivateFrameFromChild() override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnNcPaint() override;
    int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message) override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnNcLButtonDown(UINT hit, CPoint point) override;
    void OnNcLButtonDblClk(UINT hit, CPoint point) override;

    // The caption and its buttons in window coordinates (empty while maximised).
    CRect CaptionRect() const;
    CRect CloseButtonRect() const;
    CRect MaximizeButtonRect() const;

protected:
    bool IsTopLevelFrame() const override { return false; }

private:
    // Moves the window with the pointer until the button is released.
    void DragCaption(CPoint start);

    CMDIFrameWnd* m_mdiFrame = nullptr;
    bool m_zoomed = false;
    bool m_active = false;
    CRect m_restoreRect;
};
