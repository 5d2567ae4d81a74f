/*
 * Keeps strings in heap nodes that the list owns, linked both ways between m_head and m_tail. Both
 * Add methods insert through Link, and callers hold node addresses as POSITION values, which the
 * lookups and RemoveAt turn back into nodes.
 */
#include "platform/base/CStringList.h"

struct CStringList::Node {
    CString value;
    Node* prev = nullptr;
    Node* next = nullptr;
};

namespace {

// A position is the address of its node; the list's own node type stays private.
template <class NodeT>
NodeT* NodeOf(POSITION position)
{
    // The cast checks nothing: a non-null position must come from an entry that still exists.
    return reinterpret_cast<NodeT*>(position);
}

template <class NodeT>
POSITION PositionOf(NodeT* node)
{
    return reinterpret_cast<POSITION>(node);
}

// What a null position reads: an empty string, emptied again on every use.
CString& NoEntry()
{
    // One entry shared by all lists. It is not destroyed at exit, so static objects can still read
    // it while they are being torn down.
    static CString* none = new CString;   // lives until the process ends
    *none = "";
    return *none;
}

} // namespace

CStringList::~CStringList() { RemoveAll(); }

// A null before or after means that end of the list, so m_head or m_tail is updated instead of a
// neighbour. In an empty list both are null and the new node becomes head and tail.
CStringList::Node* CStringList::Link(Node* before, Node* after, LPCTSTR text)
{
    Node* node = new Node;
    node->value = text;
    node->prev = before;
    node->next = after;
    (before ? before->next : m_head) = node;
    (after ? after->prev : m_tail) = node;
    ++m_count;
    return node;
}

POSITION CStringList::AddHead(LPCTSTR text) { return PositionOf(Link(nullptr, m_head, text)); }
POSITION CStringList::AddTail(LPCTSTR text) { return PositionOf(Link(m_tail, nullptr, text)); }

void CStringList::RemoveAt(POSITION position)
{
    // Both neighbours are joined past the node before it is deleted; removing the only entry sets
    // m_head and m_tail to null.
    Node* node = NodeOf<Node>(position);
    if (!node)
        return;
    (node->prev ? node->prev->next : m_head) = node->next;
    (node->next ? node->next->prev : m_tail) = node->prev;
    delete node;
    --m_count;
}

void CStringList::RemoveAll()
{
    for (Node* node = m_head; node;) {
        // The link is read before the node holding it is deleted.
        Node* next = node->next;
        delete node;
        node = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

POSITION CStringList::GetHeadPosition() const { return PositionOf(m_head); }

CString& CStringList::GetNext(POSITION& position)
{
    Node* node = NodeOf<Node>(position);
    if (!node)
        return NoEntry();
    position = PositionOf(node->next);
    return node->value;
}

const CString& CStringList::GetNext(POSITION& position) const
{
    return const_cast<CStringList*>(this)->GetNext(position);
}

CString& CStringList::GetAt(POSITION position)
{
    Node* node = NodeOf<Node>(position);
    return node ? node->value : NoEntry();
}

const CString& CStringList::GetAt(POSITION position) const { return const_cast<CStringList*>(this)->GetAt(position); }

POSITION CStringList::Find(LPCTSTR text, POSITION startAfter) const
{
    const CString wanted(text);
    // The search skips startAfter itself, so passing the last hit back in finds the next
    // duplicate.
    Node* node = startAfter ? NodeOf<Node>(startAfter)->next : m_head;
    for (; node; node = node->next) {
        if (node->value == wanted)
            return PositionOf(node);
    }
    return nullptr;
}

