/*
 * Stores pointers in numbered slots, where the index AddPointer returns is the handle for every
 * later call. Lookups go through one check, so a bad or freed index gives a null or zero answer.
 * Slots never move to another index, which keeps the other handles valid after a deletion.
 */
#include "grid/control/VekPtrList.h"

#include <cstring>

CVekPtrList::CVekPtrList() = default;
CVekPtrList::~CVekPtrList() = default;

int CVekPtrList::AddPointer(void* ptr, long param, const BYTE* extra)
{
    size_t slot = 0;
    while (slot < m_entries.size() && m_entries[slot].inUse)
        ++slot;
    // With all 10 slots in use the scan stops at 10, the list grows to 20 and slot 10 is taken.
    if (slot == m_entries.size())
        m_entries.resize(m_entries.size() + kGrowBy);
    Entry& entry = m_entries[slot];
    entry.inUse = true;
    entry.ptr = ptr;
    entry.param = param;
    // A non-null extra must point to at least kExtraSize readable bytes.
    if (extra)
        std::memcpy(entry.extra, extra, kExtraSize);
    else
        std::memset(entry.extra, 0, kExtraSize);
    return static_cast<int>(slot);
}

const CVekPtrList::Entry* CVekPtrList::EntryInUse(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_entries.size() || !m_entries[index].inUse)
        return nullptr;
    return &m_entries[index];
}

void* CVekPtrList::GetPointer(int index) const
{
    const Entry* entry = EntryInUse(index);
    return entry ? entry->ptr : nullptr;
}

long CVekPtrList::GetParam(int index) const
{
    const Entry* entry = EntryInUse(index);
    return entry ? entry->param : 0;
}

// The result points into the list's own storage, so an AddPointer that grows the list invalidates
// it.
const BYTE* CVekPtrList::GetExtra(int index) const
{
    const Entry* entry = EntryInUse(index);
    return entry ? entry->extra : nullptr;
}

int CVekPtrList::DeletePointer(int index)
{
    if (!EntryInUse(index))
        return 1;
    m_entries[index] = Entry{};
    return 0;
}

int CVekPtrList::GetCount() const
{
    int count = 0;
    for (const Entry& entry : m_entries)
        count += entry.inUse ? 1 : 0;
    return count;
}
