// CEdit: the class-library wrapper of the edit control. Every call is a message to
// the window; the behaviour is the "EDIT" class's.
#pragma once

#include "platform/controls/EditStyles.h"
#include "platform/window/CWnd.h"

class CEdit : public CWnd {
public:
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Selection: start and end in characters, a line break counting two. The caret
    // goes to end; start -1 removes the selection, end -1 means the end of the text.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);

    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineLength(int charIndex = -1) const;
    int LineFromChar(int charIndex = -1) const;
    // Copies a line (no terminating NUL) into buffer; returns the bytes copied.
    int GetLine(int line, LPTSTR buffer, int maxLength) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int lines, int chars = 0);
    void GetRect(LPRECT rect) const;
    CPoint PosFromChar(UINT charIndex) const;
    int CharFromPos(CPoint point) const;

    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Clear();
    void Copy();
    void Cut();
    void Paste();

    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetLimitText(UINT max);
    void LimitText(int max = 0) { SetLimitText(static_cast<UINT>(max)); }
    UINT GetLimitText() const;
    void SetPasswordChar(TCHAR ch);
    TCHAR GetPasswordChar() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    void SetMargins(UINT left, UINT right);
    DWORD GetMargins() const;
};
