/*
 * Runs the application: it holds the one process-wide application object, pumps its messages and
 * routes its commands to documents. AfxWinMain stores the arguments, calls InitInstance, then
 * hands over to Run, which alternates idle work with PumpMessage until WM_QUIT and returns what
 * ExitInstance returns. File commands arrive through OnCmdMsg and end in a document template from
 * m_templates, either the first one or one chosen by path. Settings and the recent-file list share
 * m_settings, so the store is to be opened with SetRegistryKey before LoadStdProfileSettings reads
 * the list from it.
 */
#include "platform/framework/CWinApp.h"

#include "platform/controls/MessageBox.h"
#include "platform/controls/PreTranslate.h"
#include "platform/controls/Resources.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFileDialog.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CRecentFileList.h"
#include "platform/framework/CView.h"
#include "platform/framework/FrameworkStrings.h"
#include "platform/framework/PageSetupDialog.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Not owned: the CWinApp constructor sets it and the destructor clears it. It is null before and
// after the object's life, so the accessors below test it.
CWinApp* g_app = nullptr;

} // namespace

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
// The pointer refers to the application's own string, so it must not be kept beyond a change of
// m_pszAppName or the end of the application object.
const char* AfxGetAppName() { return g_app ? g_app->m_pszAppName.GetString() : ""; }
void AfxEnableControlContainer() {}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    // The main window may not exist yet or may already be destroyed, for example during startup or
    // exit. The box then gets no owner instead of a stale handle.
    CWnd* main = AfxGetMainWnd();
    HWND owner = main && ::IsWindow(main->GetSafeHwnd()) ? main->GetSafeHwnd() : nullptr;
    return ::MessageBox(owner, text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId)
{
    CString text;
    AfxLoadString(stringId, text);
    return AfxMessageBox(text, type, helpId);
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    // Stored before InitInstance because ParseCommandLine, which is typically called from there,
    // reads these members and not the arguments of main.
    app->m_argc = argc;
    app->m_argv = argv;
    // A failed start still removes a main window that was already created and calls ExitInstance,
    // so cleanup placed in an override runs on this path too. The exit code is then -1, whatever
    // ExitInstance returns.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        app->ExitInstance();
        return -1;
    }
    return app->Run();
}

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL)
{
    // Flags and empty arguments leave the command unchanged. Each file name replaces the one
    // before, so "a.txt b.txt" opens only b.txt, and with no file name the default FileNew stays.
    if (flag || !param || !*param)
        return;
    m_nShellCommand = FileOpen;
    m_strFileName = param;
}

CWinApp::CWinApp(LPCTSTR appName)
{
    g_app = this;
    // Comes before the title lookup below, so the framework's texts are registered by the time the
    // first string is loaded. That table holds no application title, so the title has to come from
    // the program's own strings, or the name becomes "Application".
    platform::RegisterFrameworkStrings();
    m_pszAppName = appName;
    if (m_pszAppName.IsEmpty()) {
        CString title;
        m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE, title) ? title : CString("Application");
    }
}

CWinApp::~CWinApp()
{
    // Another application object constructed later may have taken the pointer, and destroying this
    // one must not clear that.
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(m_settings);
    return 0;
}

// TRUE means the message was used up here, and PumpMessage then neither translates nor dispatches
// it. Without a main window the walk starts from a null handle.
BOOL CWinApp::PreTranslateMessage(MSG* msg)
{
    HWND main = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    return platform::WalkPreTranslateTree(main, msg);
}

BOOL CWinApp::PumpMessage()
{
    MSG msg;
    // Waits until a message arrives. GetMessage returns 0 only for WM_QUIT, which is how the FALSE
    // reaches Run and ends the loop.
    if (!::GetMessage(&msg, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

BOOL CWinApp::OnIdle(LONG count)
{
    // All idle work is done in step 0, and the return value is FALSE, so Run makes one pass for
    // each quiet period. An override that returns TRUE is called again with 1, 2 and so on until
    // it returns FALSE or a message arrives.
    if (count > 0)
        return FALSE;
    auto* main = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (main && ::IsWindow(main->GetSafeHwnd())) {
        main->OnIdleUpdateCmdUI();
        CFrameWnd* active = main->GetActiveFrame();
        // In a multiple-document frame the active child is a separate frame with its own items to
        // update. When the main frame is itself the active one, the test avoids updating it twice.
        if (active && active != main)
            active->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

int CWinApp::Run()
{
    MSG msg;
    for (;;) {
        LONG idle = 0;
        // PM_NOREMOVE leaves the message in the queue for PumpMessage to take. Once OnIdle returns
        // FALSE the loop ends even with an empty queue, and PumpMessage sleeps in GetMessage
        // instead of spinning. The idle count starts again at 0 after each burst of messages.
        while (!::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle++)) {
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
        } while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

int CWinApp::PumpPending(int limit)
{
    int handled = 0;
    MSG msg;
    while (handled < limit && ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        // WM_QUIT stays in the queue, so the outer Run still finds it and exits. Taking it here
        // would lose the request to quit. The limit ends the loop even when handlers keep posting
        // new messages.
        if (msg.message == WM_QUIT)
            break;
        PumpMessage();
        ++handled;
    }
    OnIdle(0);
    return handled;
}

void CWinApp::SetRegistryKey(LPCTSTR key)
{
    m_pszRegistryKey = key;
    m_pszProfileName = m_pszAppName;
    m_settings.Open(key, m_pszProfileName);
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles)
{
    // With 0 no list is created and m_pRecentFileList stays null, which the other users of the
    // list test for.
    if (maxRecentFiles == 0)
        return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, "Recent File List", "File%d",
                                                          static_cast<int>(maxRecentFiles));
    m_pRecentFileList->ReadList(m_settings);
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR fallback)
{
    return m_settings.GetString(section, entry, fallback);
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int fallback)
{
    // A negative stored value wraps in the conversion: -1 comes back as 4294967295. Callers that
    // store negative numbers must cast the result back to int.
    return static_cast<UINT>(m_settings.GetInt(section, entry, fallback));
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    // A null value removes the entry instead of writing an empty text.
    return (value ? m_settings.WriteString(section, entry, value) : m_settings.RemoveEntry(section, entry)) ? TRUE
                                                                                                           : FALSE;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    return m_settings.WriteInt(section, entry, value) ? TRUE : FALSE;
}

void CWinApp::AddToRecentFileList(LPCTSTR path)
{
    if (!m_pRecentFileList || !path || !*path)
        return;
    m_pRecentFileList->Add(path);
    // Written at once, so the new entry does not depend on ExitInstance being reached.
    m_pRecentFileList->WriteList(m_settings);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    // Takes ownership: the template must come from new and is deleted with the application. Order
    // matters, since the first one added serves New and is the fallback for Open.
    if (docTemplate)
        m_templates.emplace_back(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path)
{
    if (m_templates.empty())
        return nullptr;
    // The first template is used when none claims the path. The search runs through all templates
    // even after a match, because a later one may already hold the document open. As a result the
    // last matching template wins: if the second and third both match, the third opens the file.
    CDocTemplate* chosen = m_templates.front().get();
    for (const auto& t : m_templates) {
        for (CDocument* doc : t->Documents()) {
            // The paths are compared as text, so a relative and a full path to one file count as
            // different documents.
            if (path && doc->GetPathName().Compare(path) == 0) {
                // Already open: bring its window forward.
                if (!doc->Views().empty())
                    if (CFrameWnd* frame = doc->Views().front()->GetParentFrame())
                        frame->ActivateFrame();
                return doc;
            }
        }
        if (t->MatchesFile(path))
            chosen = t.get();
    }
    return chosen->OpenDocumentFile(path);
}

BOOL CWinApp::SaveAllModified()
{
    // Stops at the first template that refuses, for example when the user cancels. Documents
    // handled before that point stay saved.
    for (const auto& t : m_templates)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    for (const auto& t : m_templates)
        t->CloseAllDocuments(endSession);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    // Index 0 is the program name. One leading dash is removed and reported as a flag, so "-x"
    // arrives as "x" and "--x" as "-x". A slash does not mark a flag, since it starts an absolute
    // path.
    for (int i = 1; i < m_argc && m_argv; ++i) {
        const char* arg = m_argv[i];
        if (!arg)
            continue;
        bool flag = arg[0] == '-';
        info.ParseParam(flag ? arg + 1 : arg, flag, i == m_argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // A program without document templates has nothing to create, and this counts as success
        // so that its startup goes on.
        if (m_templates.empty())
            return TRUE;
        return m_templates.front()->OpenDocumentFile(nullptr) != nullptr;
    case CCommandLineInfo::FileOpen: return OpenDocumentFile(info.m_strFileName) != nullptr;
    default: return TRUE;
    }
}

BOOL CWinApp::DoPromptFileName(CString& path, BOOL open, CDocTemplate* docTemplate, LPCTSTR suggested)
{
    // Without a given template the first one supplies the extension and filter. With no templates
    // at all both strings stay empty and the dialog gets a null filter.
    CDocTemplate* t = docTemplate ? docTemplate : (m_templates.empty() ? nullptr : m_templates.front().get());
    CString ext;
    CString filterName;
    if (t) {
        t->GetDocString(ext, CDocTemplate::filterExt);
        t->GetDocString(filterName, CDocTemplate::filterName);
    }
    CFileDialog dialog(open, ext, suggested, 0, ext.IsEmpty() ? nullptr : ext.GetString(), m_pMainWnd);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Assigned only after OK, so a cancelled dialog leaves the caller's path as it was.
    path = dialog.GetPathName();
    return !path.IsEmpty();
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString path;
    if (DoPromptFileName(path, TRUE, nullptr, nullptr))
        OpenDocumentFile(path);
}

void CWinApp::OnFilePrintSetup()
{
    PageSetupDialog dialog(m_pageSetup, m_pMainWnd);
    if (dialog.DoModal() == IDOK)
        m_pageSetup = dialog.Result();
}

void CWinApp::OnAppExit()
{
    // Exit takes the same route as closing the main window, so whatever its WM_CLOSE handling
    // does, such as asking to save, also happens here.
    if (m_pMainWnd && ::IsWindow(m_pMainWnd->GetSafeHwnd()))
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT id)
{
    if (!m_pRecentFileList)
        return FALSE;
    // The command id encodes the position: 0xE112 minus 0xE110 gives entry 2, the third file.
    int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    if (OpenDocumentFile(path))
        return TRUE;
    // A file that cannot be opened any more leaves the list.
    m_pRecentFileList->Remove(index);
    m_pRecentFileList->WriteList(m_settings);
    return FALSE;
}

BOOL CWinApp::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    bool recent = id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16;
    if (code == CN_UPDATE_COMMAND_UI && recent) {
        // Returning here keeps the update of a recent-file item from going on to the base class,
        // whether or not a list exists.
        if (!m_pRecentFileList)
            return FALSE;
        if (extra)
            m_pRecentFileList->UpdateMenu(static_cast<CCmdUI*>(extra));
        return TRUE;
    }
    if (code == CN_COMMAND) {
        // An id beyond the current count is not run here. With three files, 0xE113 gives index 3,
        // fails the test and falls through to the base class.
        if (recent && m_pRecentFileList && static_cast<int>(id - ID_FILE_MRU_FILE1) < m_pRecentFileList->GetCount())
            return RunCommand(info, [this, id] { OnOpenRecentFile(id); });
        switch (id) {
        case ID_FILE_NEW: return RunCommand(info, [this] { OnFileNew(); });
        case ID_FILE_OPEN: return RunCommand(info, [this] { OnFileOpen(); });
        case ID_FILE_PRINT_SETUP: return RunCommand(info, [this] { OnFilePrintSetup(); });
        case ID_APP_EXIT: return RunCommand(info, [this] { OnAppExit(); });
        default: break;
        }
    }
    return CCmdTarget::OnCmdMsg(id, code, extra, info);
}
