// CVekPtrList: a growable list of pointers whose free entries are reused. Each
// entry carries a parameter and 16 bytes of extra data. The list never owns what
// it points to.
#pragma once

#include <vector>

#include "platform/base/Types.h"

class CVekPtrList {
public:
    static constexpr int kExtraSize = 16;
    static constexpr int kGrowBy = 10;

    CVekPtrList();
    ~CVekPtrList();

    // Index of the entry that now holds ptr (the first free one), or -1.
    int AddPointer(void* ptr, long param = 0, const BYTE* extra = nullptr);
    // The pointer of an entry in use; none otherwise.
    void* GetPointer(int index) const;
    long GetParam(int index) const;
    const BYTE* GetExtra(int index) const;
    // Frees the entry so a later AddPointer reuses it; 1 when it was not in use.
    int DeletePointer(int index);
    // Entries in use.
    int GetCount() const;
    // Entries allocated, in use or free.
    int GetMaxCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        bool inUse = false;
        void* ptr = nullptr;
        long param = 0;
        BYTE extra[kExtraSize] = {};
    };
    const Entry* EntryInUse(int index) const;

    std::vector<Entry> m_entries;
};
