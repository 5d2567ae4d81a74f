// CStringList: order of entries added at both ends, walking by position, finding,
// removing anywhere, and what a null position does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/CStringList.h"

namespace {

// GetNext returns the entry at the position and moves the position on, so the loop needs no step
// of its own and ends when the position turns null after the tail.
std::vector<std::string> Entries(const CStringList& list)
{
    std::vector<std::string> out;
    for (POSITION at = list.GetHeadPosition(); at;)
        out.emplace_back(list.GetNext(at));
    return out;
}

TEST(CStringList, AddsAtBothEndsAndWalksInOrder)
{
    CStringList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail("b");
    list.AddTail("c");
    list.AddHead("a");
    list.AddTail(nullptr);  // a null text is an empty entry
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"a", "b", "c", ""}));
    // GetNext returns the head entry by reference and moves `at` to the second one, so the
    // assignment turns "a" into "A" while GetAt then reads "b".
    POSITION at = list.GetHeadPosition();
    list.GetNext(at) = "A";  // entries are changed in place
    EXPECT_EQ(std::string(list.GetAt(at)), "b");
    EXPECT_EQ(Entries(list).front(), "A");
}

TEST(CStringList, FindsAndRemovesAnywhere)
{
    CStringList list;
    for (const char* s : {"x", "y", "x", "z"})
        list.AddTail(s);
    POSITION first = list.Find("x");
    // A search given a position starts after it: from the first "x" it reaches the third entry,
    // and from there it finds nothing.
    POSITION second = list.Find("x", first);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(list.Find("x", second), nullptr);
    EXPECT_EQ(list.Find("X"), nullptr) << "exact comparison";
    // An inner entry goes first, then the tail, then the head. `first` is still used after two
    // other entries are gone, so removing one entry must leave the positions of the others valid.
    list.RemoveAt(second);
    list.RemoveAt(list.Find("z"));  // the tail
    list.RemoveAt(first);           // the head
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"y"}));
    list.AddTail("w");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"y", "w"}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(CStringList, ANullPositionReadsEmptyAndChangesNothing)
{
    CStringList list;
    list.AddTail("kept");
    POSITION none = nullptr;
    // A null position has no entry, yet the result must still be assignable. What is written there
    // must not show up in later reads, which the empty GetAt below checks.
    list.GetNext(none) = "scribble";
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(std::string(list.GetAt(nullptr)), "");
    list.RemoveAt(nullptr);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"kept"}));
}

}  // namespace
