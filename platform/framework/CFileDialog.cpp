/*
 * Runs an Open or Save As box made of a folder line, a file list, a name field and two buttons.
 * Once the box is up, ShowFolder is what changes the folder, keeping m_dir, list and label
 * together. A typed name or an opened list item goes through Accept, which enters a folder,
 * refuses with a message, or stores the full path in m_path and lets the dialog end with IDOK.
 */
#include "platform/framework/CFileDialog.h"

#include <filesystem>

#include "platform/controls/EditStyles.h"
#include "platform/controls/MessageBox.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/FileListWnd.h"
#include "platform/window/WindowApi.h"

namespace fs = std::filesystem;

namespace {

// The patterns of a filter: those of its first entry, or the text itself.
std::string PatternOf(LPCTSTR filter)
{
    if (!filter || !*filter)
        return "*";
    std::string text = filter;
    size_t bar = text.find('|');
    if (bar == std::string::npos)
        return text;
    // In "Text (*.txt)|*.txt|All|*" the first two bars are at 12 and 18, so 5 characters from 13
    // are taken: "*.txt".
    size_t end = text.find('|', bar + 1);
    return text.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
}

} // namespace

CFileDialog::CFileDialog(BOOL open, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* parent)
    : m_open(open), m_flags(flags | (open ? OFN_FILEMUSTEXIST : 0)), m_defExt(defExt), m_initialName(fileName),
      m_pattern(PatternOf(filter))
{
    m_pParentWnd = parent;
    // Kept with a leading dot, "txt" becoming ".txt", so that Accept can append it unchanged.
    if (!m_defExt.IsEmpty() && m_defExt[0] != '.')
        m_defExt = CString(".") + m_defExt;
    std::error_code error;
    m_dir = fs::current_path(error).string();
    // A suggested name with a folder starts there.
    fs::path initial(m_initialName.GetString());
    if (initial.has_parent_path() && fs::is_directory(initial.parent_path(), error)) {
        // A suggested "/home/a/plan.txt" splits into the folder "/home/a" and the name "plan.txt".
        // If that folder does not exist, the name stays whole and the current folder is used.
        m_dir = initial.parent_path().string();
        m_initialName = initial.filename().string().c_str();
    }
    SetTemplate(Layout());
}

CFileDialog::~CFileDialog() = default;

DialogTemplate CFileDialog::Layout() const
{
    DialogTemplate t;
    t.caption = m_open ? "Open" : "Save As";
    t.rect = CRect(0, 0, 280, 200);
    t.Static(-1, "Look in:", CRect(7, 7, 50, 17));
    // SS_NOPREFIX shows an ampersand in a folder name as itself instead of underlining the next
    // letter.
    t.Static(kFolderId, "", CRect(52, 7, 273, 17), SS_LEFT | SS_NOPREFIX);
    t.Static(-1, "File &name:", CRect(7, 163, 60, 173));
    t.Edit(kNameId, "", CRect(62, 161, 200, 174), ES_AUTOHSCROLL);
    t.Static(-1, ("Files of type: " + m_pattern).c_str(), CRect(7, 180, 200, 190), SS_LEFT | SS_NOPREFIX);
    t.Button(IDOK, m_open ? "&Open" : "&Save", CRect(213, 160, 273, 174), true);
    t.Button(IDCANCEL, "Cancel", CRect(213, 178, 273, 192));
    return t;
}

BOOL CFileDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list is not in the template. Its rectangle is in dialog units and fills the gap between
    // the folder line, ending at 17, and the name field, starting at 161; MapDialogRect turns it
    // into pixels.
    CRect r(7, 22, 273, 155);
    MapDialogRect(&r);
    m_list = std::make_unique<FileListWnd>();
    if (!m_list->CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, r, this,
                          kListId)) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    ShowFolder(m_dir);
    SetNameText(m_initialName);
    if (CWnd* name = GetDlgItem(kNameId))
        name->SetFocus();
    // FALSE tells the dialog that the focus has already been set here.
    return FALSE;
}

void CFileDialog::ShowFolder(const std::string& dir)
{
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::path(dir), error);
    std::string target = error ? dir : canonical.string();
    if (!m_list->Load(target, m_pattern)) {
        CString message;
        message.Format("Cannot open the folder \"%s\".", target.c_str());
        ::MessageBox(m_hWnd, message, GetDlgItemText(0), MB_OK | MB_ICONEXCLAMATION);
        // Leaves m_dir and the folder label at the previous folder.
        return;
    }
    m_dir = target;
    SetDlgItemText(kFolderId, m_dir.c_str());
}

CString CFileDialog::NameText() const { return GetDlgItemText(kNameId); }

void CFileDialog::SetNameText(const char* text) { SetDlgItemText(kNameId, text); }

CString CFileDialog::GetFileName() const
{
    return CString(fs::path(m_path.GetString()).filename().string());
}

CString CFileDialog::GetFileExt() const
{
    std::string ext = fs::path(m_path.GetString()).extension().string();
    return CString(ext.empty() ? "" : ext.substr(1));
}

bool CFileDialog::Accept(const std::string& name)
{
    std::error_code error;
    // A relative name is taken from the folder shown, not from the process's working directory.
    fs::path path = fs::path(name).is_absolute() ? fs::path(name) : fs::path(m_dir) / name;
    if (fs::is_directory(path, error)) {
        ShowFolder(path.string());
        SetNameText("");
        return false;
    }
    // Added after the folder test and before the existence test: typing "plan" with the default
    // ".txt" asks about replacing "plan.txt", while the name of an existing folder still enters
    // it.
    if (!m_open && !path.has_extension() && !m_defExt.IsEmpty())
        path += m_defExt.GetString();
    bool exists = fs::exists(path, error);
    CString caption;
    GetWindowText(caption);
    CString message;
    if (m_open && (m_flags & OFN_FILEMUSTEXIST) && !exists) {
        message.Format("%s\nFile not found.\nCheck the file name and try again.", path.string().c_str());
        ::MessageBox(m_hWnd, message, caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!m_open && !fs::is_directory(path.parent_path(), error)) {
        message.Format("%s\nThe folder does not exist.", path.string().c_str());
        ::MessageBox(m_hWnd, message, caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!m_open && exists && (m_flags & OFN_OVERWRITEPROMPT)) {
        message.Format("%s already exists.\nDo you want to replace it?", path.string().c_str());
        if (::MessageBox(m_hWnd, message, caption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return false;
    }
    // Set only when the checks have passed, so a refused name leaves the earlier result in place.
    m_path = path.string().c_str();
    return true;
}

void CFileDialog::OnOK()
{
    CString name = NameText();
    name.Trim();
    // With nothing typed the selected list entry stands in; if it is a folder, Accept enters it
    // and the dialog stays open.
    if (name.IsEmpty()) {
        int selected = m_list ? m_list->Selected() : -1;
        if (selected < 0)
            return;
        const FileListWnd::Entry& entry = m_list->Entries()[static_cast<size_t>(selected)];
        name = entry.name.c_str();
    }
    if (Accept(name.GetString()))
        EndDialog(IDOK);
}

BOOL CFileDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != kListId || !m_list)
        return CDialog::OnCommand(wParam, lParam);
    int selected = m_list->Selected();
    if (selected < 0)
        return TRUE;
    // Copied, because opening the entry may reload the list it came from.
    const FileListWnd::Entry entry = m_list->Entries()[static_cast<size_t>(selected)];
    if (HIWORD(wParam) == FileListWnd::kSelChange) {
        // A selected folder is not put in the name field; it is entered only when opened.
        if (!entry.directory)
            SetNameText(entry.name.c_str());
    } else if (HIWORD(wParam) == FileListWnd::kOpenItem) {
        if (entry.directory) {
            ShowFolder((fs::path(m_dir) / entry.name).string());
            SetNameText("");
        } else if (Accept(entry.name)) {
            EndDialog(IDOK);
        }
    }
    return TRUE;
}
