/*
 * Starts the application and answers the About command. InitInstance works in a fixed order:
 * resources, settings, document template, main frame, command line, and the window is shown last.
 * Returning FALSE at any point ends the program before its message loop starts.
 */
#include "app/CZorvelApp.h"

#include "app/AppIds.h"
#include "app/AppResources.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CZorvelDoc.h"
#include "app/CZorvelView.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/window/WindowApi.h"

CZorvelApp::CZorvelApp() : CWinApp("Zorvel") {}

CMainFrame* CZorvelApp::MainFrame() const { return static_cast<CMainFrame*>(m_pMainWnd); }

BOOL CZorvelApp::InitInstance()
{
    RegisterZorvelResources();
    AfxEnableControlContainer();
    SetRegistryKey("Local AppWizard-Generated Applications");
    // Reads the recent-file list, four entries long, from the place that SetRegistryKey has just
    // chosen, so the two calls cannot be swapped.
    LoadStdProfileSettings(4);
    // The template must be in place before the command line is processed, which needs it to create
    // or open a document.
    AddDocTemplate(new CMultiDocTemplate(IDR_ZORVELTYPE, RUNTIME_CLASS(CZorvelDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CZorvelView)));
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        // A frame whose window was never made does not delete itself.
        if (!::IsWindow(frame->GetSafeHwnd()))
            delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    // Shown only now, so the frame appears with its first document already in it.
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}

BOOL CZorvelApp::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // Only the command itself is taken; other notifications for this id go on to the base class.
    if (id == ID_APP_ABOUT && code == CN_COMMAND)
        return RunCommand(info, [] {
            CAboutDlg about;
            about.DoModal();
        });
    return CWinApp::OnCmdMsg(id, code, extra, info);
}
