/*
 * Allocates, resizes and frees heap blocks and records their sizes in one table. Later calls look
 * the handle up there first, so one that is not listed is refused before any memory is touched. A
 * resize can move the block, after which the old handle and the pointers got from GlobalLock must
 * no longer be used.
 */
#include "platform/gdi/GlobalMemory.h"

#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

constexpr size_t kMaxBlock = size_t(1) << 31;

struct Block {
    unsigned char* data;
    size_t size;
};

// Handles are the blocks' addresses; the table tells live ones from anything else.
std::unordered_map<HGLOBAL, Block>& Blocks()
{
    static std::unordered_map<HGLOBAL, Block> blocks;
    return blocks;
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes)
{
    if (bytes == 0 || bytes > kMaxBlock)
        return nullptr;
    auto* data = static_cast<unsigned char*>((flags & GMEM_ZEROINIT) ? calloc(1, bytes) : malloc(bytes));
    if (!data)
        return nullptr;
    Blocks()[data] = Block{data, bytes};
    return data;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, size_t bytes, UINT flags)
{
    auto it = Blocks().find(block);
    if (it == Blocks().end() || bytes == 0 || bytes > kMaxBlock)
        return nullptr;
    // Copied out because the old size is needed after realloc. Until that succeeds the table is
    // unchanged, so a failure leaves the block valid.
    Block old = it->second;
    auto* data = static_cast<unsigned char*>(realloc(old.data, bytes));
    if (!data)
        return nullptr;
    if ((flags & GMEM_ZEROINIT) && bytes > old.size)
        memset(data + old.size, 0, bytes - old.size);
    // Erase before inserting: realloc may return the same address, and erasing afterwards would
    // drop the new entry.
    Blocks().erase(it);
    Blocks()[data] = Block{data, bytes};
    return data;
}

LPVOID GlobalLock(HGLOBAL block)
{
    auto it = Blocks().find(block);
    return it == Blocks().end() ? nullptr : it->second.data;
}

// No lock count is kept; the answer only tells whether the block exists.
BOOL GlobalUnlock(HGLOBAL block) { return Blocks().count(block) ? TRUE : FALSE; }

size_t GlobalSize(HGLOBAL block)
{
    auto it = Blocks().find(block);
    return it == Blocks().end() ? 0 : it->second.size;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    auto it = Blocks().find(block);
    if (it == Blocks().end())
        return block;
    free(it->second.data);
    Blocks().erase(it);
    return nullptr;
}
