/*
 * Each method turns its arguments into one standard edit-control message and converts the reply
 * back to a C++ type. No text, selection or undo state is kept here, so every getter asks the
 * window and needs it to exist already. The real work is in the packing: some messages carry two
 * 16-bit values in one parameter or result, others write through pointers passed as integers.
 */
#include "platform/controls/CEdit.h"

#include "platform/controls/ControlClasses.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The "EDIT" class has to be registered before a window can be made from it, so this comes
    // first.
    platform::RegisterControlClasses();
    return CWnd::Create("EDIT", "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    // Widening through intptr_t keeps the sign, so -1 reaches the control as all bits set rather
    // than as a large positive position.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<intptr_t>(start)), end);
    if (!noScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    // Each half is read as signed: MAKELONG(0, 0xFFFF) becomes start 0 and end -1, which selects
    // the whole text.
    SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
}

// The result packs start in the low word and end in the high word; the overload below returns both
// at full width.
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }

void CEdit::GetSel(int& start, int& end) const
{
    DWORD s = 0, e = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo)
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

int CEdit::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }

int CEdit::LineIndex(int line) const
{
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(static_cast<intptr_t>(line))));
}

int CEdit::LineLength(int charIndex) const
{
    return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(static_cast<intptr_t>(charIndex))));
}

int CEdit::LineFromChar(int charIndex) const
{
    return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(static_cast<intptr_t>(charIndex))));
}

int CEdit::GetLine(int line, LPTSTR buffer, int maxLength) const
{
    if (!buffer || maxLength < 2)
        return 0;
    // EM_GETLINE reads the buffer's capacity from its first WORD, low byte first: 300 is stored as
    // 0x2C, 0x01. The buffer therefore needs at least two bytes, and the capacity is capped at
    // what a WORD holds.
    const WORD capacity = static_cast<WORD>(maxLength > 0xFFFF ? 0xFFFF : maxLength);
    buffer[0] = static_cast<char>(capacity & 0xFF);
    buffer[1] = static_cast<char>(capacity >> 8);
    return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer)));
}

int CEdit::GetFirstVisibleLine() const { return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE)); }

void CEdit::LineScroll(int lines, int chars)
{
    // The message takes the horizontal amount in wParam and the lines in lParam, the reverse of
    // this method's parameter order.
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(static_cast<intptr_t>(chars)), lines);
}

void CEdit::GetRect(LPRECT rect) const { SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(rect)); }

CPoint CEdit::PosFromChar(UINT charIndex) const
{
    const LRESULT r = SendMessage(EM_POSFROMCHAR, charIndex);
    // The casts to short keep coordinates negative for text scrolled out above or to the left:
    // 0xFFFE means -2, not 65534.
    return CPoint(static_cast<short>(LOWORD(static_cast<uintptr_t>(r))),
                  static_cast<short>(HIWORD(static_cast<uintptr_t>(r))));
}

int CEdit::CharFromPos(CPoint point) const
{
    const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, at));
}

BOOL CEdit::CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
void CEdit::Clear() { SendMessage(WM_CLEAR); }
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
}
void CEdit::SetLimitText(UINT max) { SendMessage(EM_SETLIMITTEXT, max); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
// Going through unsigned char stops a character above 0x7F from being sign-extended into a
// different value.
void CEdit::SetPasswordChar(TCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, static_cast<unsigned char>(ch)); }
TCHAR CEdit::GetPasswordChar() const { return static_cast<TCHAR>(SendMessage(EM_GETPASSWORDCHAR)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }

void CEdit::SetMargins(UINT left, UINT right)
{
    const LPARAM margins = MAKELPARAM(static_cast<WORD>(left), static_cast<WORD>(right));
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, margins);
}

DWORD CEdit::GetMargins() const { return static_cast<DWORD>(SendMessage(EM_GETMARGINS)); }
