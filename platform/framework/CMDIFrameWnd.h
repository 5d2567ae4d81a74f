// CMDIFrameWnd: the main frame of a multiple-document application. Its client is
// the MDI client holding the document windows; its menu bar shows the active
// document window's menu (or its own when none is open), and it handles the
// Window menu: New Window, Cascade, Tile, Arrange Icons and the list of windows.
#pragma once

#include <memory>

#include "platform/framework/CFrameWnd.h"

class CMDIChildWnd;
class CMDIClientWnd;

class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    CMDIClientWnd* GetClient() const { return m_client.get(); }
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);
    void MDINext();
    void MDIPrev();
    void MDIMaximize(CWnd* child);
    void MDIRestore(CWnd* child);
    void MDICascade();
    void MDITile(bool horizontal = true);
    void MDIIconArrange();

    // The MDI client tells the frame when the active document window changed
    // (null: none is left).
    virtual void OnChildActivated(CMDIChildWnd* child);
    // The pop-up that holds the Window commands, if the menu has one.
    static HMENU FindWindowMenu(HMENU menu);

    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    HACCEL GetDefaultAccelerator() override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    void OnDestroy() override;
    // The keyboard goes on to the active document window's view.
    void OnSetFocus(CWnd* oldWnd) override;
    // Ctrl+F6 / Ctrl+Shift+F6 move between the document windows, Ctrl+F4 closes
    // the active one.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    bool HandleWindowCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);
    void OnWindowNew();
    void FillWindowList(HMENU windowMenu);

    std::unique_ptr<CMDIClientWnd> m_client;
};
