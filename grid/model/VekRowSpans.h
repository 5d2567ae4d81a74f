// CVekRowSpans: for each physical row of the memory data source, the columns for
// which the row has a place — from its first to its last column node, whether or
// not a record is stored there. Storing a cell extends the span to the cell (and to
// column 0 in a row that had none); deleting the last column of a span keeps the
// place, so DeleteCell still answers 0 there.
//
// Rows of a sheet mostly share a few spans, so each row keeps one byte: the index
// of its span in a small table (index 0: no places). A column insert or delete
// changes the table, not the rows. When a sheet has more distinct spans than the
// table holds, every row keeps its span itself from then on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class CVekRowSpans {
public:
    CVekRowSpans();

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
    struct Span {
        int first = 1;
        int last = 0;  // first > last: no places
        bool operator==(const Span&) const = default;
    };
    // The last few span changes made by Cover, to skip the table look-up.
    struct Step {
        uint8_t from = 0;
        int col = 0;
        uint8_t to = 0;
    };

    Span SpanOf(uint32_t row) const;
    void Put(uint32_t row, Span span);
    bool Intern(Span span, uint8_t* index);
    void Widen();
    void IndexTable();
    static Span Shifted(Span span, int col, bool insert);
    static uint64_t KeyOf(Span span);

    std::vector<uint8_t> m_index;  // per row, while the table holds every span
    std::vector<Span> m_table;     // entry 0: no places
    std::unordered_map<uint64_t, uint8_t> m_lookup;
    Step m_steps[64];
    std::vector<Span> m_wide;      // per row, once the table is full
    bool m_isWide = false;
};
