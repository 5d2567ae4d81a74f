// A small multiple-document application built from the framework the way the
// demonstration is: an application object with the six start-up steps, a main
// frame with tool bar and status bar, child frames that open maximised, an empty
// document, a view with two checkable commands, and an About box from dialog 100.
#pragma once

#include "platform/controls/CDialog.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIFrameWnd.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_DOCTYPE = 129;
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT ID_STYLE_ONE = 32772;
constexpr UINT ID_STYLE_TWO = 32773;

// Registers the resources of the test application (idempotent).
void RegisterTestResources();

class TestMainFrame : public CMDIFrameWnd {
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    int OnCreate(LPCREATESTRUCT cs) override;
};

class TestChildFrame : public CMDIChildWnd {
public:
    void OnShowWindow(BOOL show, UINT status) override;
};

class TestDoc : public CDocument {};

class TestView : public CView {
public:
    // The style shared by every view, as the demonstration's theme switch is.
    static int s_style;
    static int s_drawCount;
    void OnDraw(CDC* dc) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
};

class TestAboutDlg : public CDialog {
public:
    TestAboutDlg() : CDialog(IDD_ABOUTBOX) {}
};

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("Zorvel") {}
    BOOL InitInstance() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    TestMainFrame* MainFrame() const { return static_cast<TestMainFrame*>(m_pMainWnd); }
};
