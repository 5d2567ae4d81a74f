// Movable global memory blocks, the platform's container for packed
// device-independent bitmaps handed between drawing calls. A block is locked to get
// its address; sizes are in bytes.
#pragma once

#include <cstddef>

#include "platform/gdi/GdiTypes.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A new block, or null (size 0 or too large).
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
// Resizes a block, keeping its contents (new bytes zeroed with GMEM_ZEROINIT); the
// handle may change. Null on failure, the old block then unchanged.
HGLOBAL GlobalReAlloc(HGLOBAL block, size_t bytes, UINT flags);
// The block's memory, or null for a handle that is no block.
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
size_t GlobalSize(HGLOBAL block);
// Frees the block; returns null on success and the handle when it is no block.
HGLOBAL GlobalFree(HGLOBAL block);
