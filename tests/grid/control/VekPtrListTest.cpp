// The pointer list: free entries are reused, the list grows as needed and never
// owns what it points to.
#include <gtest/gtest.h>

#include "grid/control/VekPtrList.h"

namespace {

TEST(VekPtrList, FreeEntriesAreReusedAndTheListGrows)
{
    CVekPtrList list;
    int items[25];
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(list.AddPointer(&items[i], i), i);
    EXPECT_EQ(list.GetCount(), 25);
    EXPECT_EQ(list.GetMaxCount(), 30) << "grown in steps of ten";
    EXPECT_EQ(list.GetPointer(24), &items[24]);
    EXPECT_EQ(list.GetParam(7), 7);

    EXPECT_EQ(list.DeletePointer(3), 0);
    EXPECT_EQ(list.DeletePointer(3), 1);
    EXPECT_EQ(list.GetPointer(3), nullptr);
    EXPECT_EQ(list.GetCount(), 24);
    const BYTE extra[CVekPtrList::kExtraSize] = {1, 2, 3};
    EXPECT_EQ(list.AddPointer(&items[0], 99, extra), 3) << "the first free entry";
    EXPECT_EQ(list.GetExtra(3)[2], 3);
    for (int index : {-1, 25, 30, 1000})
        EXPECT_EQ(list.GetPointer(index), nullptr) << index;
}

}  // namespace
