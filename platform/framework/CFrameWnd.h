// CFrameWnd: a frame around views and control bars. It loads its title, menu and
// accelerators from one resource id, lays out its bars (menu bar, tool bars at the
// top, the status bar at the bottom) around the client area, routes commands
// (active view and its document first, then the frame, then the application),
// updates menu items and bar buttons through their CCmdUI, and shows the prompt
// of the highlighted command in its status bar.
#pragma once

#include <memory>
#include <vector>

#include "platform/controls/MenuTypes.h"
#include "platform/framework/CCmdTarget.h"
#include "platform/window/CWnd.h"

class CControlBar;
class CDocument;
class CMenu;
class CMenuBarCtrl;
class CView;
struct CCreateContext;

class CFrameWnd : public CWnd, public CCmdTarget {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context);
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    CWnd* CreateView(CCreateContext* context, UINT id);
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    virtual void ActivateFrame(int cmdShow = -1);
    // For a child frame: brings it forward when one of its windows is clicked.
    virtual void ActivateFrameFromChild() {}

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    CFrameWnd* GetParentFrame() const;

    // Title: the frame's own title, with the document's added for FWS_ADDTOTITLE.
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    void SetTitle(LPCTSTR title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }
    int m_nWindow = 0;   // the view's number among several of one document, 0 for one

    // Menus and accelerators.
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE;
    virtual HACCEL GetDefaultAccelerator();
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnMenuSelect(UINT itemId, UINT flags, HMENU menu);
    CMenuBarCtrl* GetMenuBar() const { return m_menuBar.get(); }
    // Shows menu on the frame's menu bar (top-level frames only).
    virtual void SetMenuBar(HMENU menu);

    // Control bars and the status text.
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    void EnableDocking(DWORD dockStyle);
    void DockControlBar(CControlBar* bar);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    CControlBar* GetControlBar(UINT id) const;
    virtual void RecalcLayout(BOOL notify = TRUE);
    // The area left for the views (or the MDI client) in client coordinates.
    CRect GetClientArea() const;
    virtual void GetMessageString(UINT id, CString& message) const;
    void SetMessageText(LPCTSTR text);
    void SetMessageText(UINT id);
    // Updates the bars' buttons and panes (called when the application is idle).
    void OnIdleUpdateCmdUI();
    // Runs the update step of every item of a pop-up menu against this frame.
    void UpdateMenuItems(CMenu* popup);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSetFocus(CWnd* oldWnd) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

protected:
    virtual bool IsTopLevelFrame() const;
    bool HandleFrameCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);
    void UpdateIndicator(UINT id, void* extra) const;
    // F10 and Alt with a mnemonic open the menu bar.
    bool HandleMenuKey(UINT key);
    bool TrackAloneAlt(const MSG& msg);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    UINT m_nIDHelp = 0;
    DWORD m_dwDockStyle = 0;
    std::vector<CControlBar*> m_bars;
    std::unique_ptr<CMenuBarCtrl> m_menuBar;
    CCreateContext* m_pendingContext = nullptr;
    UINT m_lastPrompt = 0;
    bool m_altAlone = false;   // Alt is down and no other key or click came since
};
