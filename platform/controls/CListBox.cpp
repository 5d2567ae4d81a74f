/*
 * List box operations are passed to the window as LB_ messages, and the replies come back as plain
 * integers. The items, their data and the selection live in the control, so nothing here is cached
 * or checked beforehand. A failure such as a bad index shows up as the control's negative code,
 * LB_ERR, which callers must test for. Reading a text into a CString is the one operation made of
 * two messages.
 */
#include "platform/controls/CListBox.h"

#include <vector>

#include "platform/controls/ControlClasses.h"

namespace {

// Keeps the sign when widening, so -1, which several messages treat as a special index, arrives as
// all bits set.
WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<intptr_t>(index)); }

} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    platform::RegisterControlClasses();
    return CWnd::Create("LISTBOX", "", style, rect, parent, id);
}

int CListBox::AddString(LPCTSTR text)
{
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    // Index -1 appends at the end; unlike LB_ADDSTRING, this message does not sort the list even
    // with LBS_SORT.
    return static_cast<int>(SendMessage(LB_INSERTSTRING, Index(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }

int CListBox::GetText(int index, LPTSTR buffer) const
{
    // The control is not told the buffer's size, so the caller must provide at least
    // GetTextLen(index) + 1 characters.
    return static_cast<int>(SendMessage(LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

void CListBox::GetText(int index, CString& text) const
{
    const int length = GetTextLen(index);
    // A negative length means there is no such item; the result is then emptied so that no old
    // text remains in it.
    if (length < 0) {
        text.Empty();
        return;
    }
    // The reported length leaves out the terminating zero that LB_GETTEXT writes, hence one more
    // byte: "abc" needs 4.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    GetText(index, buffer.data());
    text = CString(buffer.data(), length);
}

int CListBox::GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, Index(index))); }

DWORD_PTR CListBox::GetItemData(int index) const
{
    // An item whose stored data is -1 cannot be told from LB_ERR by this result alone.
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, Index(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    return static_cast<int>(SendMessage(LB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}

int CListBox::FindString(int startAfter, LPCTSTR text) const
{
    // The search begins after startAfter and wraps round to the top; -1 searches the whole list
    // from the first item. It matches prefixes, while FindStringExact compares the entire text.
    return static_cast<int>(SendMessage(LB_FINDSTRING, Index(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, Index(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::SelectString(int startAfter, LPCTSTR text)
{
    return static_cast<int>(SendMessage(LB_SELECTSTRING, Index(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, Index(index))); }
int CListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, Index(index))); }
int CListBox::GetItemHeight(int index) const { return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, Index(index))); }

int CListBox::SetItemHeight(int index, UINT height)
{
    return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, Index(index), MAKELPARAM(static_cast<WORD>(height), 0)));
}

int CListBox::GetItemRect(int index, LPRECT rect) const
{
    return static_cast<int>(SendMessage(LB_GETITEMRECT, Index(index), reinterpret_cast<LPARAM>(rect)));
}

UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const
{
    const LPARAM at = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    const LRESULT r = SendMessage(LB_ITEMFROMPOINT, 0, at);
    // The reply packs two answers: the high word is nonzero when the point lies outside the client
    // area, and the low word is the nearest item. A reply of 0x00010005 gives item 5 with outside
    // set.
    outside = HIWORD(static_cast<uintptr_t>(r)) != 0;
    return LOWORD(static_cast<uintptr_t>(r));
}
