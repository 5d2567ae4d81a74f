// CFindReplaceDialog: the platform's modeless find or replace dialog. It sends
// every request of the user to its owner as the registered message named
// FINDMSGSTRING, lParam pointing at m_fr, whose Flags say what was asked (Find
// Next, Replace, Replace All, and the Match case / Whole word / Down options) and
// whose strings hold the texts. When its window goes (Cancel, Esc, the close box,
// DestroyWindow) it sends FR_DIALOGTERM once; the object then deletes itself.
//
//   auto* dialog = new CFindReplaceDialog;
//   if (!dialog->Create(TRUE, "", nullptr, FR_DOWN, this)) delete dialog;
#pragma once

#include <vector>

#include "platform/controls/CDialog.h"
#include "platform/controls/FindReplace.h"

// Item ids of the dialog, the numbers the platform's templates use.
constexpr int IDC_FIND_WHAT = 0x0480;
constexpr int IDC_REPLACE_WITH = 0x0481;
constexpr int IDC_WHOLE_WORD = 0x0410;
constexpr int IDC_MATCH_CASE = 0x0411;
constexpr int IDC_SEARCH_UP = 0x0420;
constexpr int IDC_SEARCH_DOWN = 0x0421;
constexpr int IDC_DIRECTION = 0x0430;
constexpr int IDC_REPLACE = 0x0400;
constexpr int IDC_REPLACE_ALL = 0x0401;

class CFindReplaceDialog : public CDialog {
public:
    CFindReplaceDialog();
    ~CFindReplaceDialog() override;

    // A find dialog (findDialogOnly) or a replace dialog over parent, which
    // receives the requests; flags give the options it starts with (FR_DOWN,
    // FR_MATCHCASE, FR_WHOLEWORD). FALSE when it could not be made: the object
    // then stays the caller's to delete. Otherwise it deletes itself with its
    // window.
    BOOL Create(BOOL findDialogOnly, LPCTSTR findWhat, LPCTSTR replaceWith = nullptr, DWORD flags = FR_DOWN,
                CWnd* parent = nullptr);
    using CDialog::Create;

    BOOL IsFindOnly() const { return m_findOnly; }
    // What the last request carried.
    CString GetFindString() const;
    CString GetReplaceString() const;
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

    FINDREPLACE m_fr;

protected:
    BOOL OnInitDialog() override;
    // Enter and Find Next: a find request.
    void OnOK() override;
    // Esc, Cancel and the close box end the dialog.
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void SendRequest(DWORD action);
    void TakeFields();
    void EnableButtons();
    bool IsChecked(int id) const;

    bool m_findOnly = true;
    bool m_ownsItself = false;
    bool m_terminated = false;
    HWND m_owner = nullptr;
    CString m_initialFind;
    CString m_initialReplace;
    std::vector<char> m_findBuffer;
    std::vector<char> m_replaceBuffer;
};
