/*
 * Shows one directory as a scrollable list and reports selections and open requests to the parent
 * window. Load fills m_entries, and mouse and keyboard input all go through Select, which scrolls,
 * repaints and notifies. Indexes in m_selected and m_top refer to m_entries, so Load resets both
 * whenever it replaces the entries. The list does not enter folders itself: the parent reads the
 * selected entry and calls Load again.
 */
#include "platform/framework/FileListWnd.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/UiTextState.h"
#include "platform/window/CPaintDC.h"

namespace {

std::string Lower(std::string s)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of non-ASCII names can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

// Tries the pieces between semicolons in turn. With "*.txt;*.doc", "A.DOC" fails the first piece
// and passes the second, since its lowered end equals ".doc". A star counts only at the start of a
// piece; any other piece must equal the whole name. An empty piece accepts every name, and so does
// an empty pattern.
bool FileListWnd::Matches(const std::string& name, const std::string& pattern)
{
    size_t start = 0;
    while (start <= pattern.size()) {
        size_t end = pattern.find(';', start);
        std::string one = pattern.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (one == "*" || one == "*.*" || one.empty())
            return true;
        if (one.rfind("*", 0) == 0) {
            std::string tail = Lower(one.substr(1));
            std::string lowered = Lower(name);
            if (lowered.size() >= tail.size() && lowered.compare(lowered.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        } else if (Lower(one) == Lower(name)) {
            return true;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

bool FileListWnd::Load(const std::string& dir, const std::string& pattern)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, error);
    // Returns before m_entries is touched, so a directory that cannot be opened leaves the old
    // list and selection in place.
    if (error)
        return false;
    std::vector<Entry> dirs;
    std::vector<Entry> files;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        std::string name = it->path().filename().string();
        // Names that start with a dot, the hidden files on Unix, are left out. The ".." entry is
        // added separately below.
        if (name.empty() || name[0] == '.')
            continue;
        bool isDir = it->is_directory(error);
        // The pattern applies to files only. Folders are listed whatever it says, so the user can
        // still move through them.
        if (isDir)
            dirs.push_back({name, true});
        else if (Matches(name, pattern))
            files.push_back({name, false});
    }
    auto byName = [](const Entry& a, const Entry& b) { return Lower(a.name) < Lower(b.name); };
    std::sort(dirs.begin(), dirs.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    m_entries.clear();
    // The root needs its own test because the parent path of "/" is "/" again. "/home" gets a ".."
    // entry and "/" does not.
    if (fs::path(dir).has_parent_path() && fs::path(dir) != fs::path(dir).root_path())
        m_entries.push_back({"..", true});
    m_entries.insert(m_entries.end(), dirs.begin(), dirs.end());
    m_entries.insert(m_entries.end(), files.begin(), files.end());
    // The selection is dropped without a notification, so a parent that shows the selected name
    // has to refresh it after calling Load.
    m_selected = -1;
    m_top = 0;
    if (m_hWnd)
        Invalidate();
    return true;
}

int FileListWnd::VisibleRows() const
{
    CRect r;
    GetClientRect(&r);
    // Counts whole rows: a height of 100 gives 100 / 18 = 5. The minimum of 1 keeps paging and
    // scrolling working in a very small window.
    return std::max(1, static_cast<int>(r.Height()) / ItemHeight());
}

void FileListWnd::EnsureVisible(int index)
{
    // Scrolls by the least amount needed. With 5 visible rows and m_top 0, index 7 gives 7 - 5 + 1
    // = 3, so rows 3 to 7 show and the item is last.
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + VisibleRows())
        m_top = index - VisibleRows() + 1;
    m_top = std::max(0, m_top);
}

void FileListWnd::Select(int index)
{
    // -1 is allowed and clears the selection. Choosing the current item again sends nothing, so
    // the parent hears only about changes.
    if (index < -1 || index >= static_cast<int>(m_entries.size()) || index == m_selected)
        return;
    m_selected = index;
    if (index >= 0)
        EnsureVisible(index);
    Invalidate();
    Notify(kSelChange);
}

int FileListWnd::ItemFromPoint(CPoint point) const
{
    int index = m_top + static_cast<int>(point.y) / ItemHeight();
    // The sign of y has to be tested separately: -5 / 18 rounds to 0 and would otherwise hit the
    // top row.
    return point.y >= 0 && index < static_cast<int>(m_entries.size()) ? index : -1;
}

void FileListWnd::Notify(UINT code)
{
    // SendMessage returns only after the parent has handled the code, and the parent may call Load
    // meanwhile. Entries and indexes read before this call may therefore be out of date after it.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(code)),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void FileListWnd::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    int index = ItemFromPoint(point);
    if (index >= 0)
        Select(index);
}

void FileListWnd::OnLButtonDblClk(UINT, CPoint point)
{
    int index = ItemFromPoint(point);
    if (index < 0)
        return;
    // Selecting first lets the parent find the double-clicked item through Selected() when the
    // open code arrives.
    Select(index);
    Notify(kOpenItem);
}

void FileListWnd::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    int count = static_cast<int>(m_entries.size());
    if (count == 0)
        return CWnd::OnKeyDown(key, repeat, flags);
    switch (key) {
    // The clamps also cover the state without a selection: from -1, both Up and Down choose item
    // 0.
    case VK_UP: Select(std::max(0, m_selected - 1)); break;
    case VK_DOWN: Select(std::min(count - 1, m_selected + 1)); break;
    case VK_HOME: Select(0); break;
    case VK_END: Select(count - 1); break;
    case VK_PRIOR: Select(std::max(0, m_selected - VisibleRows())); break;
    case VK_NEXT: Select(std::min(count - 1, m_selected + VisibleRows())); break;
    default: CWnd::OnKeyDown(key, repeat, flags); break;
    }
}

BOOL FileListWnd::OnMouseWheel(UINT, short delta, CPoint)
{
    int rows = static_cast<int>(m_entries.size());
    // One wheel notch of 120 moves three rows: scrolling up from m_top 10 gives 10 - 3 = 7. The
    // upper bound stops when the last entry reaches the bottom, and the selection stays where it
    // is.
    m_top = std::clamp(m_top - delta / WHEEL_DELTA * 3, 0, std::max(0, rows - VisibleRows()));
    Invalidate();
    return TRUE;
}

// Without this a dialog would use the arrow keys to move the focus between its controls, and
// OnKeyDown would not see them.
UINT FileListWnd::OnGetDlgCode() { return DLGC_WANTARROWS; }
void FileListWnd::OnSetFocus(CWnd*) { Invalidate(); }
void FileListWnd::OnKillFocus(CWnd*) { Invalidate(); }
// OnPaint fills the whole client area, so erasing first would only add flicker.
BOOL FileListWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void FileListWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    UiTextState uiText(dc);
    // One row more than the whole ones, so that a partly visible row at the bottom is drawn too.
    int rows = VisibleRows() + 1;
    for (int i = m_top; i < static_cast<int>(m_entries.size()) && i < m_top + rows; ++i) {
        CRect r(0, (i - m_top) * ItemHeight(), client.right, (i - m_top + 1) * ItemHeight());
        bool selected = i == m_selected;
        if (selected)
            dc.FillSolidRect(r, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        const Entry& e = m_entries[static_cast<size_t>(i)];
        CString text = e.directory ? CString("[") + e.name.c_str() + "]" : CString(e.name.c_str());
        r.left += 4;
        dc.DrawText(text, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}
