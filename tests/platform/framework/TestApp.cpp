/*
 * Builds the small MDI application that the framework tests drive, from its menus and bars to its
 * About box. InitInstance sets the order: resources and settings first, then the document template
 * and the main frame, and last the command line, which opens the first document before the frame
 * is shown. Commands reach the view and the application through OnCmdMsg, and what they do not
 * handle goes on to their base classes. The drawing style and the draw counter are static, so all
 * views share them and they outlast one application object.
 */
#include "TestApp.h"

#include "platform/base/VirtualKeys.h"
#include "platform/controls/Resources.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CRuntimeClass.h"
#include "platform/gdi/CDC.h"
#include "platform/window/WindowApi.h"

// Style 0 paints white and 1 green. Nothing here sets it back when a new application starts, so a
// test that changes it affects later ones in the same process unless it is reset.
int TestView::s_style = 0;
int TestView::s_drawCount = 0;

namespace {

// The fields are filled by position (text, command, flags, children), so the order must match
// MenuResourceItem.
MenuResourceItem Item(const char* text, UINT id, UINT flags = 0) { return MenuResourceItem{text, id, flags, {}}; }
MenuResourceItem Separator() { return MenuResourceItem{}; }
// Takes the children by value and moves them in, so nested calls can build a whole menu tree in
// one expression. The command is 0 because a popup opens its items and sends nothing itself.
MenuResourceItem Popup(const char* text, std::vector<MenuResourceItem> items)
{
    return MenuResourceItem{text, 0, 0, std::move(items)};
}

// The leading separator is the message pane, followed by the three key indicators. OnCreate passes
// the count as a literal 4, which must change with this list.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

// Has to run before the template and the frame are created, since they find their resources by
// these ids. It runs for every application started, so one process can register the same ids
// repeatedly.
void RegisterTestResources()
{
    namespace res = platform::res;
    res::RegisterString(IDR_MAINFRAME, "Zorvel");
    // Seven fields separated by line breaks, in the order MFC fixes for document templates. The
    // first, the window title, is empty, as are the filter name and extension; the second is the
    // base of names such as "Zorvel1".
    res::RegisterString(IDR_DOCTYPE, "\nZorvel\nZorvel\n\n\nZorvel.Document\nZorvel Document");
    // The part before the line break is the status bar prompt, the part after it the tool tip.
    res::RegisterString(ID_STYLE_ONE, "Draw in the first style\nStyle1");
    res::RegisterMenu(IDR_MAINFRAME,
                      {Popup("&File", {Item("&New\tCtrl+N", ID_FILE_NEW), Item("&Open...\tCtrl+O", ID_FILE_OPEN),
                                       Separator(), Item("P&rint Setup...", ID_FILE_PRINT_SETUP), Separator(),
                                       Item("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED), Separator(),
                                       Item("E&xit", ID_APP_EXIT)}),
                       Popup("&View", {Item("&Toolbar", ID_VIEW_TOOLBAR), Item("&Status Bar", ID_VIEW_STATUS_BAR)}),
                       Popup("&Help", {Item("&About Zorvel...", ID_APP_ABOUT)})});
    // This menu serves while a document is open, the one above when none is. The keyboard tests
    // depend on its order and mnemonics: File is item 0, Edit is item 1, and V then T reaches
    // Toolbar.
    res::RegisterMenu(
        IDR_DOCTYPE,
        {Popup("&File", {Item("&New\tCtrl+N", ID_FILE_NEW), Item("&Open...\tCtrl+O", ID_FILE_OPEN),
                         Item("&Close", ID_FILE_CLOSE), Item("&Save\tCtrl+S", ID_FILE_SAVE),
                         Item("Save &As...", ID_FILE_SAVE_AS), Separator(), Item("&Print...\tCtrl+P", ID_FILE_PRINT),
                         Item("Print Pre&view", ID_FILE_PRINT_PREVIEW), Item("P&rint Setup...", ID_FILE_PRINT_SETUP),
                         Separator(), Item("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED), Separator(),
                         Item("E&xit", ID_APP_EXIT)}),
         Popup("&Edit", {Item("&Undo\tCtrl+Z", ID_EDIT_UNDO), Separator(), Item("Cu&t\tCtrl+X", ID_EDIT_CUT),
                         Item("&Copy\tCtrl+C", ID_EDIT_COPY), Item("&Paste\tCtrl+V", ID_EDIT_PASTE)}),
         Popup("&View", {Item("&Toolbar", ID_VIEW_TOOLBAR), Item("&Status Bar", ID_VIEW_STATUS_BAR),
                         Popup("Use &Styles", {Item("Style1", ID_STYLE_ONE), Item("Style2", ID_STYLE_TWO)})}),
         Popup("&Window", {Item("&New Window", ID_WINDOW_NEW), Item("&Cascade", ID_WINDOW_CASCADE),
                           Item("&Tile", ID_WINDOW_TILE_HORZ), Item("&Arrange Icons", ID_WINDOW_ARRANGE)}),
         Popup("&Help", {Item("&About Zorvel...", ID_APP_ABOUT)})});
    // The key names after the tab in the menu texts are only displayed; the keys themselves work
    // through this table. Changing a shortcut such as Ctrl+N means changing both.
    res::RegisterAccelerators(IDR_MAINFRAME, {{FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                                              {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
                                              {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
                                              {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
                                              {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
                                              {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
                                              {FVIRTKEY, VK_F6, ID_NEXT_PANE}});
    ToolBarResource toolbar;
    // Separators take up an index as buttons do: ID_EDIT_CUT is at 4, not 3. Look buttons up by
    // command, as the tool tip test does with CommandToIndex.
    toolbar.ids = {ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR,  ID_EDIT_CUT, ID_EDIT_COPY,
                   ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT};
    res::RegisterToolBar(IDR_MAINFRAME, toolbar);
    // Registers a function that builds a new template on each call, not a finished template. The
    // caption matters to the real-screen test, which finds the box by it.
    res::RegisterDialog(IDD_ABOUTBOX, [] {
        DialogTemplate t;
        t.caption = "About Zorvel";
        t.rect = CRect(0, 0, 235, 55);
        t.Item("STATIC", -1, "", CRect(11, 17, 31, 37), SS_ICON);
        t.Static(-1, "Zorvel Version 1.0", CRect(40, 10, 179, 18), SS_NOPREFIX);
        t.Static(-1, "A grid of many kinds of cells", CRect(40, 25, 179, 33));
        t.Button(IDOK, "OK", CRect(178, 7, 228, 21), true);
        return t;
    });
}

int TestMainFrame::OnCreate(LPCREATESTRUCT cs)
{
    // The base class goes first, so that the bars are added to a frame that is already set up. Any
    // -1 from here on makes the creation of the window fail.
    if (CMDIFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    // Both the bar and the frame must allow docking before DockControlBar can place the bar.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void TestChildFrame::OnShowWindow(BOOL show, UINT status)
{
    CMDIChildWnd::OnShowWindow(show, status);
    // Maximises on every show, not just the first, which is why the first document starts zoomed.
    // The test for show keeps a window that is being hidden from being maximised on its way out.
    if (show)
        MDIMaximize();
}

void TestView::OnDraw(CDC* dc)
{
    ++s_drawCount;
    CRect r;
    GetClientRect(&r);
    // Fills the whole client area with one colour, so a single screen pixel tells a test whether
    // the view was repainted there and in which style.
    dc->FillSolidRect(r, s_style == 1 ? RGB(0, 128, 0) : RGB(255, 255, 255));
}

BOOL TestView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    if (id == ID_STYLE_ONE || id == ID_STYLE_TWO) {
        int style = id == ID_STYLE_ONE ? 0 : 1;
        if (code == CN_UPDATE_COMMAND_UI) {
            // Only for this code does extra point to a CCmdUI. Each item compares its own style
            // with the current one, so exactly one of the two is checked.
            static_cast<CCmdUI*>(extra)->SetCheck(s_style == style);
            return TRUE;
        }
        return RunCommand(info, [style] { s_style = style; });
    }
    return CView::OnCmdMsg(id, code, extra, info);
}

BOOL TestApp::InitInstance()
{
    RegisterTestResources();
    AfxEnableControlContainer();
    // The key must be set before the profile settings are loaded, because the list of up to four
    // recent files is read from under it.
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    // The application takes ownership of the template. It must be added before the command line is
    // processed, since opening a document there needs it.
    AddDocTemplate(new CMultiDocTemplate(IDR_DOCTYPE, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChildFrame),
                                         RUNTIME_CLASS(TestView)));
    auto* frame = new TestMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        if (!::IsWindow(frame->GetSafeHwnd()))
            delete frame;
        return FALSE;
    }
    // Set before the command line is processed, because the first document's window is created
    // inside the main window.
    m_pMainWnd = frame;
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Without arguments the command is a new file, which gives the "Zorvel1" that tests expect in
    // the title.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
}

BOOL TestApp::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    // Only the command itself is handled here; update requests for the same id go to the base
    // class. DoModal runs its own message loop, so the call returns after the box has closed.
    if (id == ID_APP_ABOUT && code == CN_COMMAND)
        return RunCommand(info, [] {
            TestAboutDlg about;
            about.DoModal();
        });
    return CWinApp::OnCmdMsg(id, code, extra, info);
}
