// CStringList: the class library's doubly linked list of strings. A POSITION
// names one entry; GetNext returns the entry at a position and moves the position
// on (to null after the last entry). Positions stay valid until their entry is
// removed. A null position reads as an empty string and moves nowhere.
#pragma once

#include "platform/base/CString.h"

class CStringList {
public:
    CStringList() = default;
    ~CStringList();
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;

    int GetCount() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    POSITION AddHead(LPCTSTR text);
    POSITION AddTail(LPCTSTR text);
    void RemoveAt(POSITION position);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    CString& GetNext(POSITION& position);
    const CString& GetNext(POSITION& position) const;
    CString& GetAt(POSITION position);
    const CString& GetAt(POSITION position) const;
    // The first entry after startAfter (from the head when null) equal to text,
    // compared exactly; null when there is none.
    POSITION Find(LPCTSTR text, POSITION startAfter = nullptr) const;

private:
    struct Node;
    Node* Link(Node* before, Node* after, LPCTSTR text);

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
