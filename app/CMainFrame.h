// CMainFrame: the multiple-document main frame with its flat toolbar and its
// status bar (message pane, caps, num and scroll lock). It wants the visual
// styles on for as long as it exists and lets the theme binding go when it is
// destroyed.
#pragma once

#include "platform/framework/CMDIFrameWnd.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"

class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    int OnCreate(LPCREATESTRUCT cs) override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};
