// CVekSortKeys: sorts rows of the memory data source in the standard cell order
// (see VekCellCompare.h) without building records: each row's key in each sort
// column becomes a class (number, text, no text), a 64-bit word (the number in an
// order-keeping encoding, or the text's first eight bytes) and, for longer texts,
// a pointer to the rest. One contiguous vector of first keys is stable-sorted; the
// other columns only break ties. Large sorts are radix sorts on class and word,
// then comparison sorts within runs of equal words. The result equals a stable sort
// by the standard comparison, a missing record counting as a cleared one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CVekMemStore;

class CVekSortKeys {
public:
    // The keys of rows from..from+count-1 in the columns cols[0..keyCount).
    CVekSortKeys(const CVekMemStore& store, long from, size_t count, const int* cols, int keyCount);

    // Row positions (0 = row `from`) in sorted order (once).
    std::vector<uint32_t> Sort(bool descending);

private:
    enum Class : uint8_t { kNumber, kText, kNoText };
    struct Key {
        uint64_t word = 0;
        uint32_t pos = 0;
        Class cls = kNoText;
        bool deep = false;  // a text longer than the word
    };
    struct Text {
        const char* bytes = nullptr;
        uint32_t length = 0;
    };
    // The keys of one column by row position (the first column's live in m_first).
    struct Column {
        std::vector<Key> keys;
        std::vector<Text> texts;
    };

    // Below this many rows a comparison sort is as quick.
    static constexpr size_t kRadixFrom = 256;

    static void RadixSort(std::vector<Key>& keys, bool descending);
    static Key MakeKey(const CVekMemStore& store, int col, long row, Text* text);
    int Compare(const Key& a, const Key& b) const;
    static int CompareKeys(const Key& a, const Key& b, const Text* texts);

    std::vector<Key> m_first;
    std::vector<Text> m_firstTexts;
    std::vector<Column> m_more;
};
