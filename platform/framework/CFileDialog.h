// CFileDialog: our own dialog for choosing a file to open or a name to save as:
// the folder, a list of its folders and matching files, the file name field and
// OK/Cancel. Opening requires an existing file; saving adds the default
// extension to a name without one and asks before replacing a file.
#pragma once

#include <memory>
#include <string>

#include "platform/controls/CDialog.h"

class FileListWnd;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog : public CDialog {
public:
    static constexpr int kFolderId = 1001;
    static constexpr int kListId = 1120;
    static constexpr int kNameId = 1152;

    // filter: "Name|*.ext;*.x2|...||" or a plain pattern list "*.ext".
    CFileDialog(BOOL open, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                CWnd* parent = nullptr);
    ~CFileDialog() override;

    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFolderPath() const { return CString(m_dir); }
    // The folder the dialog starts in (default: the current directory).
    void SetInitialFolder(const char* dir) { m_dir = dir ? dir : ""; }
    const FileListWnd* List() const { return m_list.get(); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    DialogTemplate Layout() const;
    void ShowFolder(const std::string& dir);
    bool Accept(const std::string& name);
    CString NameText() const;
    void SetNameText(const char* text);

    BOOL m_open;
    DWORD m_flags;
    CString m_defExt;
    CString m_initialName;
    std::string m_pattern;
    std::string m_dir;
    CString m_path;
    std::unique_ptr<FileListWnd> m_list;
};
