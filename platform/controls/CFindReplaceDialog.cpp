// CFindReplaceDialog: its two templates, the requests it sends and its end.
#include "platform/controls/CFindReplaceDialog.h"

#include <algorithm>

#include "platform/controls/EditStyles.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// The auto styles make the buttons change their own check state on a click, so the dialog just
// reads the state when it builds a request.
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// The options and the direction, below the text fields starting at top.
void AddOptions(DialogTemplate& t, int top)
{
    // Rows are placed relative to top: with 26, this box spans 28 to 40 and the group box 26 to
    // 56, inside the find dialog's height of 62. The replace dialog passes 44 to make room for its
    // second field.
    t.Item("BUTTON", IDC_WHOLE_WORD, "Match &whole word only", CRect(5, top + 2, 104, top + 14), kCheck);
    t.Item("BUTTON", IDC_MATCH_CASE, "Match &case", CRect(5, top + 18, 104, top + 30), kCheck);
    t.Item("BUTTON", IDC_DIRECTION, "Direction", CRect(107, top, 176, top + 30), BS_GROUPBOX);
    // WS_GROUP starts the radio group here. It runs until the next item with WS_GROUP, the Find
    // Next button in both templates, so Up and Down exclude each other.
    t.Item("BUTTON", IDC_SEARCH_UP, "&Up", CRect(111, top + 12, 138, top + 24), kRadio | WS_GROUP);
    t.Item("BUTTON", IDC_SEARCH_DOWN, "&Down", CRect(140, top + 12, 172, top + 24), kRadio);
}

DialogTemplate FindTemplate()
{
    DialogTemplate t;
    t.caption = "Find";
    t.style |= WS_VISIBLE;
    t.rect = CRect(0, 0, 236, 62);
    t.Static(-1, "Fi&nd what:", CRect(5, 9, 48, 17));
    t.Edit(IDC_FIND_WHAT, "", CRect(50, 7, 176, 19), ES_AUTOHSCROLL);
    AddOptions(t, 26);
    t.Item("BUTTON", IDOK, "&Find Next", CRect(182, 5, 232, 19), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP);
    t.Item("BUTTON", IDCANCEL, "Cancel", CRect(182, 23, 232, 37), kPush);
    return t;
}

DialogTemplate ReplaceTemplate()
{
    DialogTemplate t;
    t.caption = "Replace";
    t.style |= WS_VISIBLE;
    t.rect = CRect(0, 0, 236, 80);
    t.Static(-1, "Fi&nd what:", CRect(5, 9, 52, 17));
    t.Edit(IDC_FIND_WHAT, "", CRect(54, 7, 176, 19), ES_AUTOHSCROLL);
    t.Static(-1, "Re&place with:", CRect(5, 26, 52, 34));
    t.Edit(IDC_REPLACE_WITH, "", CRect(54, 24, 176, 36), ES_AUTOHSCROLL);
    AddOptions(t, 44);
    t.Item("BUTTON", IDOK, "&Find Next", CRect(182, 5, 232, 19), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP);
    t.Item("BUTTON", IDC_REPLACE, "&Replace", CRect(182, 22, 232, 36), kPush);
    t.Item("BUTTON", IDC_REPLACE_ALL, "Replace &All", CRect(182, 39, 232, 53), kPush);
    t.Item("BUTTON", IDCANCEL, "Cancel", CRect(182, 56, 232, 70), kPush);
    return t;
}

// A copy of text with its terminating zero, for the request block to point at.
void Fill(std::vector<char>& buffer, const CString& text)
{
    // GetLength sets the end of the copy, and the zero is added separately, so an empty text still
    // gives a buffer of one byte that can be pointed at.
    buffer.assign(text.GetString(), text.GetString() + text.GetLength());
    buffer.push_back('\0');
}

}  // namespace

CFindReplaceDialog::CFindReplaceDialog() = default;
CFindReplaceDialog::~CFindReplaceDialog() = default;

BOOL CFindReplaceDialog::Create(BOOL findDialogOnly, LPCTSTR findWhat, LPCTSTR replaceWith, DWORD flags,
                                CWnd* parent)
{
    // One object drives one window at a time, and an owner window is required because the requests
    // are sent to it.
    if (GetSafeHwnd() || !parent || !parent->GetSafeHwnd())
        return FALSE;
    m_findOnly = findDialogOnly != FALSE;
    m_owner = parent->GetSafeHwnd();
    m_terminated = false;
    m_initialFind = findWhat ? findWhat : "";
    m_initialReplace = replaceWith ? replaceWith : "";
    m_fr = FINDREPLACE{};
    m_fr.hwndOwner = m_owner;
    // Only the three option bits are taken over; an action bit passed in by the caller would look
    // like a request.
    m_fr.Flags = flags & (FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD);
    // There is no window yet, so this fills m_fr from the initial texts and the flags just stored.
    // It has to follow those assignments, and OnInitDialog later reads the same flags.
    TakeFields();
    // Until it exists the object is the caller's; a window made and lost on the
    // way must not take the object with it.
    m_ownsItself = false;
    if (!CDialog::Create(m_findOnly ? FindTemplate() : ReplaceTemplate(), parent))
        return FALSE;
    // From here on PostNcDestroy deletes the object, so the caller must not delete it after a
    // successful return.
    m_ownsItself = true;
    return TRUE;
}

BOOL CFindReplaceDialog::OnInitDialog()
{
    SetDlgItemText(IDC_FIND_WHAT, m_initialFind);
    if (!m_findOnly)
        SetDlgItemText(IDC_REPLACE_WITH, m_initialReplace);
    auto check = [this](int id, bool on) {
        if (CWnd* item = GetDlgItem(id))
            item->SendMessage(BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED);
    };
    check(IDC_MATCH_CASE, (m_fr.Flags & FR_MATCHCASE) != 0);
    check(IDC_WHOLE_WORD, (m_fr.Flags & FR_WHOLEWORD) != 0);
    // BM_SETCHECK does not clear the other radio button of a group, so both directions are set
    // explicitly, one as the opposite of the other.
    check(IDC_SEARCH_DOWN, (m_fr.Flags & FR_DOWN) != 0);
    check(IDC_SEARCH_UP, (m_fr.Flags & FR_DOWN) == 0);
    EnableButtons();
    return TRUE;
}

bool CFindReplaceDialog::IsChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    return item && item->SendMessage(BM_GETCHECK) == BST_CHECKED;
}

// The texts and options as the dialog shows them now.
void CFindReplaceDialog::TakeFields()
{
    CString find = m_initialFind;
    CString replace = m_initialReplace;
    // The mask drops the action bit of an earlier request, so a Replace does not still carry
    // FR_FINDNEXT.
    DWORD options = m_fr.Flags & (FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD);
    if (GetSafeHwnd()) {
        find = GetDlgItemText(IDC_FIND_WHAT);
        replace = m_findOnly ? CString() : GetDlgItemText(IDC_REPLACE_WITH);
        options = (IsChecked(IDC_SEARCH_DOWN) ? FR_DOWN : 0) | (IsChecked(IDC_MATCH_CASE) ? FR_MATCHCASE : 0) |
                  (IsChecked(IDC_WHOLE_WORD) ? FR_WHOLEWORD : 0);
    }
    // Refilling can move a vector's storage, so the pointers in m_fr are taken again after both
    // fills. They stay valid only until the next call; an owner that wants to keep a text must
    // copy it.
    Fill(m_findBuffer, find);
    Fill(m_replaceBuffer, replace);
    m_fr.lpstrFindWhat = m_findBuffer.data();
    m_fr.lpstrReplaceWith = m_replaceBuffer.data();
    // The lengths count the terminating zero, so "abc" gives 4, and are capped at 65535 to fit the
    // WORD field.
    m_fr.wFindWhatLen = static_cast<WORD>(std::min<size_t>(m_findBuffer.size(), 0xFFFF));
    m_fr.wReplaceWithLen = static_cast<WORD>(std::min<size_t>(m_replaceBuffer.size(), 0xFFFF));
    m_fr.Flags = options;
}

// Nothing to search for: the buttons that search wait for a text.
void CFindReplaceDialog::EnableButtons()
{
    const BOOL hasText = !GetDlgItemText(IDC_FIND_WHAT).IsEmpty();
    for (int id : {IDOK, IDC_REPLACE, IDC_REPLACE_ALL}) {
        // The find dialog has no replace buttons, so a missing item is normal here.
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(hasText);
    }
}

// The owner may do anything while it handles the request, even close this
// dialog: nothing of the object is touched once the message was sent.
void CFindReplaceDialog::SendRequest(DWORD action)
{
    TakeFields();
    // The action is added after TakeFields, which rebuilds Flags from the options alone.
    m_fr.Flags |= action;
    const HWND owner = m_owner;
    // The send is synchronous: the owner reads m_fr and its buffers while this call waits. The
    // registered message number is the same for everyone who registers that string, which is how
    // the owner recognises it.
    if (owner && ::IsWindow(owner))
        ::SendMessage(owner, ::RegisterWindowMessage(FINDMSGSTRING), 0, reinterpret_cast<LPARAM>(&m_fr));
}

void CFindReplaceDialog::OnOK()
{
    // The button is disabled while the field is empty, but the text is tested again here, so no
    // path into this method sends an empty search.
    if (!GetDlgItemText(IDC_FIND_WHAT).IsEmpty())
        SendRequest(FR_FINDNEXT);
}

void CFindReplaceDialog::OnCancel()
{
    // This leads through OnDestroy, which tells the owner, to PostNcDestroy, which deletes the
    // object. No member may be used after this call.
    DestroyWindow();
}

BOOL CFindReplaceDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // EN_CHANGE arrives after each edit of the search text, so the buttons follow the typing.
    if (id == IDC_FIND_WHAT && code == EN_CHANGE) {
        EnableButtons();
        return TRUE;
    }
    if ((id == IDC_REPLACE || id == IDC_REPLACE_ALL) && code == BN_CLICKED) {
        if (!GetDlgItemText(IDC_FIND_WHAT).IsEmpty())
            SendRequest(id == IDC_REPLACE ? FR_REPLACE : FR_REPLACEALL);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// However the window goes, the owner hears of it once, while it still exists.
void CFindReplaceDialog::OnDestroy()
{
    if (!m_terminated) {
        // The flag is set before sending, so if the owner's handler causes another pass through
        // here, no second notice goes out. The item windows still exist at this point, so
        // TakeFields can read the final texts.
        m_terminated = true;
        SendRequest(FR_DIALOGTERM);
    }
    CDialog::OnDestroy();
}

void CFindReplaceDialog::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // This is the last step of the window's life. The base class runs first because nothing may
    // touch the object after the delete.
    if (m_ownsItself)
        delete this;
}

CString CFindReplaceDialog::GetFindString() const
{
    // The text comes from the request block, not from the edit field, so typing since the last
    // request does not show here.
    return m_fr.lpstrFindWhat ? CString(m_fr.lpstrFindWhat) : CString();
}

CString CFindReplaceDialog::GetReplaceString() const
{
    return m_fr.lpstrReplaceWith ? CString(m_fr.lpstrReplaceWith) : CString();
}
