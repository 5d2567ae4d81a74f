/*
 * Maps each row to a column span through a small shared table, and falls back to one span per row
 * when the table is full. Reads go through SpanOf, which hides the two forms, and writes go
 * through Put, which may switch the form midway. Shift rewrites table entries in place and must
 * then rebuild what was derived from them. Only Clear brings the byte form back.
 */
#include "grid/model/VekRowSpans.h"

#include <algorithm>

namespace {
constexpr size_t kTableSize = 256;
}  // namespace

CVekRowSpans::CVekRowSpans()
{
    Clear();
}

uint64_t CVekRowSpans::KeyOf(Span span)
{
    // The inner casts to uint32_t stop a negative last column from sign-extending over the half
    // that holds first.
    return static_cast<uint64_t>(static_cast<uint32_t>(span.first)) << 32 | static_cast<uint32_t>(span.last);
}

CVekRowSpans::Span CVekRowSpans::SpanOf(uint32_t row) const
{
    if (m_isWide)
        return row < m_wide.size() ? m_wide[row] : Span();
    return row < m_index.size() ? m_table[m_index[row]] : Span();
}

void CVekRowSpans::Reset(uint32_t row)
{
    Put(row, Span());
}

bool CVekRowSpans::Get(uint32_t row, int* first, int* last) const
{
    const Span span = SpanOf(row);
    *first = span.first;
    *last = span.last;
    return span.first <= span.last;
}

bool CVekRowSpans::Contains(uint32_t row, int col) const
{
    const Span span = SpanOf(row);
    return col >= span.first && col <= span.last;
}

void CVekRowSpans::Cover(uint32_t row, int col)
{
    const Span old = SpanOf(row);
    if (col >= old.first && col <= old.last)
        return;
    if (!m_isWide && row < m_index.size()) {
        // Different pairs of index and column share a slot, so both are checked. Index 0 growing
        // to column 5 uses slot (5 * 31 + 0) % 64 = 27. A zero `to` marks an unused slot, since a
        // grown span is never empty.
        Step& step = m_steps[(static_cast<unsigned>(col) * 31u + m_index[row]) % 64u];
        if (step.from == m_index[row] && step.col == col && step.to != 0) {
            m_index[row] = step.to;
            return;
        }
    }
    // A row's first node is column 0.
    const Span base = old.first <= old.last ? old : Span{0, 0};
    const Span grown{std::min(base.first, col), std::max(base.last, col)};
    // Read before Put, which overwrites the row's index.
    const uint8_t from = m_isWide || row >= m_index.size() ? 0 : m_index[row];
    Put(row, grown);
    if (!m_isWide)
        m_steps[(static_cast<unsigned>(col) * 31u + from) % 64u] = {from, col, m_index[row]};
}

void CVekRowSpans::Put(uint32_t row, Span span)
{
    uint8_t index = 0;
    // Widening comes before the test below, so the span that did not fit is stored in the wide
    // form.
    if (!m_isWide && !Intern(span, &index))
        Widen();
    if (m_isWide) {
        if (row >= m_wide.size())
            m_wide.resize(static_cast<size_t>(row) + 1);
        m_wide[row] = span;
        return;
    }
    if (row >= m_index.size())
        m_index.resize(static_cast<size_t>(row) + 1, 0);
    m_index[row] = index;
}

bool CVekRowSpans::Intern(Span span, uint8_t* index)
{
    if (span.first > span.last) {
        *index = 0;
        return true;
    }
    auto it = m_lookup.find(KeyOf(span));
    if (it != m_lookup.end()) {
        *index = it->second;
        return true;
    }
    // Entry 0 is taken, so 255 real spans fit and the highest index still fits a byte. Entries
    // stay when no row uses them: one row grown column by column from 0 to 255 fills an empty
    // table and widens it.
    if (m_table.size() >= kTableSize)
        return false;
    *index = static_cast<uint8_t>(m_table.size());
    m_table.push_back(span);
    m_lookup.emplace(KeyOf(span), *index);
    return true;
}

void CVekRowSpans::Widen()
{
    m_wide.resize(m_index.size());
    for (size_t row = 0; row < m_index.size(); ++row)
        m_wide[row] = m_table[m_index[row]];
    m_index.clear();
    m_index.shrink_to_fit();
    m_isWide = true;
}

// Spans after col move as a whole; a span that holds col grows (insert) or shrinks
// (delete) at its end, except that deleting a span's last column keeps the place.
CVekRowSpans::Span CVekRowSpans::Shifted(Span span, int col, bool insert)
{
    if (span.first > span.last)
        return span;
    const int delta = insert ? 1 : -1;
    if (col < span.first)
        return {span.first + delta, span.last + delta};
    // With the span 0..3, an insert at 3 gives 0..4, while an insert at 4 or a delete of 3 leaves
    // it alone.
    if (col < span.last || (insert && col == span.last))
        return {span.first, span.last + delta};
    return span;
}

void CVekRowSpans::Shift(int col, bool insert)
{
    if (m_isWide) {
        for (Span& span : m_wide)
            span = Shifted(span, col, insert);
        return;
    }
    // Entries keep their positions, so the rows' indexes stay valid.
    for (size_t i = 1; i < m_table.size(); ++i)
        m_table[i] = Shifted(m_table[i], col, insert);
    IndexTable();
}

// Rebuilds the look-up after the table changed; entries that became equal stay,
// the first of them is the one found.
void CVekRowSpans::IndexTable()
{
    m_lookup.clear();
    for (size_t i = 1; i < m_table.size(); ++i)
        m_lookup.emplace(KeyOf(m_table[i]), static_cast<uint8_t>(i));
    // Remembered steps describe the spans before the change and would lead rows to wrong ones.
    std::fill(std::begin(m_steps), std::end(m_steps), Step());
}

void CVekRowSpans::Clear()
{
    m_index.clear();
    m_index.shrink_to_fit();
    m_wide.clear();
    m_wide.shrink_to_fit();
    m_isWide = false;
    // Without entry 0 the first real span would get the index that means no places.
    m_table.assign(1, Span());
    IndexTable();
}
