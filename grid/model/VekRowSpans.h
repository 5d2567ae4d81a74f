// CVekRowSpans: for each physical row of the memory data source, the columns for
// which the row has a place — from its first to its last column node, whether or
// not a record is stored there. Storing a cell extends the span to the cell (and to
// column 0 in a row that had none); deleting the last column of a span keeps the
// place, so DeleteCell still answers 0 there.
//
// Spans are kept in 16-bit pairs until a column beyond that range appears, then in
// 32-bit pairs.
#pragma once

#include <cstdint>
#include <vector>

class CVekRowSpans {
public:
    // Gives physical row `row` no places (a new or reused row).
    void Reset(uint32_t row);
    // False when the row has no places.
    bool Get(uint32_t row, int* first, int* last) const;
    bool Contains(uint32_t row, int col) const;
    // Extends the row's span to cover col.
    void Cover(uint32_t row, int col);
    // An empty column inserted before col, or column col removed, in every row.
    void Shift(int col, bool insert);
    void Clear();

private:
    template <class T>
    static void ShiftPairs(std::vector<T>& pairs, int col, bool insert);
    void Put(uint32_t row, int first, int last);
    void Widen();

    std::vector<int16_t> m_narrow;  // first, last of each row; first > last: no places
    std::vector<int32_t> m_wide;
    bool m_isWide = false;
};
