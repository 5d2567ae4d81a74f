// CListBox: the class-library wrapper of the list-box control ("LISTBOX"). Every
// call is a message to the window.
#pragma once

#include "platform/base/CString.h"
#include "platform/controls/ListBoxStyles.h"
#include "platform/window/CWnd.h"

class CListBox : public CWnd {
public:
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);

    int GetCurSel() const;
    int SetCurSel(int index);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetItemRect(int index, LPRECT rect) const;
    // The item nearest to point; outside is TRUE when point is on no item (beyond
    // the last one, off the items' area or on the scroll bar).
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
};
