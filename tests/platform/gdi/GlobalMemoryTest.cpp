// Global memory blocks: growing keeps contents, unknown handles are refused.
#include <gtest/gtest.h>

#include "platform/gdi/GlobalMemory.h"

namespace {

// Takes one zero-filled block through allocation, locking, writing, growing and freeing, then
// offers the address of a local variable to lock, free and realloc, which must refuse it.
TEST(GlobalMemory, BlocksGrowKeepTheirBytesAndRejectStrangers)
{
    HGLOBAL block = GlobalAlloc(GHND, 8);
    ASSERT_NE(block, nullptr);
    auto* p = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[7], 0);
    p[0] = 42;
    GlobalUnlock(block);
    HGLOBAL grown = GlobalReAlloc(block, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(GlobalSize(grown), 4096u);
    // Locked again because a moveable block may change its address when it grows.
    p = static_cast<unsigned char*>(GlobalLock(grown));
    EXPECT_EQ(p[0], 42);
    EXPECT_EQ(p[4095], 0);
    EXPECT_EQ(GlobalFree(grown), nullptr);

    int local = 0;
    EXPECT_EQ(GlobalLock(&local), nullptr);
    // GlobalFree answers null on success and hands the handle back on failure.
    EXPECT_EQ(GlobalFree(&local), &local);
    EXPECT_EQ(GlobalReAlloc(&local, 8, 0), nullptr);
    EXPECT_EQ(GlobalAlloc(GHND, 0), nullptr);
}

} // namespace
