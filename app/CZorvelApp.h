// CZorvelApp: the application object. Start-up registers the resources and the
// document template, creates the main frame, processes the command line (a new
// document unless a file is named) and shows the main window. About shows the
// About box; the other application commands are the framework's.
#pragma once

#include "platform/framework/CWinApp.h"

class CMainFrame;

class CZorvelApp : public CWinApp {
public:
    CZorvelApp();

    BOOL InitInstance() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;

    CMainFrame* MainFrame() const;
};
