// CWinApp: the application object. There is one; constructing it makes it the
// process's application (AfxGetApp). It keeps the settings file and the
// recent-file list, the document templates and the main window, runs the message
// loop with idle-time updates of the bars, and handles the application commands
// New, Open, the recent files, Print Setup, About and Exit.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/CString.h"
#include "platform/framework/CCmdTarget.h"
#include "platform/framework/PageSetup.h"
#include "platform/framework/SettingsStore.h"
#include "platform/window/WindowTypes.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen, FileNothing };
    Shell m_nShellCommand = FileNew;
    CString m_strFileName;
    // Takes the arguments after the program name: a file name opens that file.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);
    virtual ~CCommandLineInfo() = default;
};

class CWinApp : public CObject, public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL OnIdle(LONG count);
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Takes and handles one message; FALSE on WM_QUIT.
    BOOL PumpMessage();
    // Handles every queued message and runs the idle steps; for tests and local loops.
    int PumpPending(int limit = 100000);

    // Settings.
    void SetRegistryKey(LPCTSTR key);
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR fallback = nullptr);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int fallback);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    SettingsStore& Settings() { return m_settings; }
    virtual void AddToRecentFileList(LPCTSTR path);
    CRecentFileList* RecentFiles() const { return m_pRecentFileList.get(); }

    // Documents.
    void AddDocTemplate(CDocTemplate* docTemplate);
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }
    virtual CDocument* OpenDocumentFile(LPCTSTR path);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // The file dialog for Open (open TRUE) or Save As; FALSE when cancelled.
    virtual BOOL DoPromptFileName(CString& path, BOOL open, CDocTemplate* docTemplate, LPCTSTR suggested);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT id);

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;

    CString m_pszAppName;
    CString m_pszRegistryKey;
    CString m_pszProfileName;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1;
    int m_argc = 0;
    char** m_argv = nullptr;
    PageSetup m_pageSetup;

protected:
    SettingsStore m_settings;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};
