#include "grid/model/VekRowSpans.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kNarrowMin = std::numeric_limits<int16_t>::min();
constexpr int kNarrowMax = std::numeric_limits<int16_t>::max();

bool FitsNarrow(long value) { return value >= kNarrowMin && value <= kNarrowMax; }

} // namespace

void CVekRowSpans::Reset(uint32_t row)
{
    Put(row, 1, 0);
}

bool CVekRowSpans::Get(uint32_t row, int* first, int* last) const
{
    const size_t at = size_t{row} * 2;
    if (m_isWide ? at >= m_wide.size() : at >= m_narrow.size())
        return false;
    *first = m_isWide ? m_wide[at] : m_narrow[at];
    *last = m_isWide ? m_wide[at + 1] : m_narrow[at + 1];
    return *first <= *last;
}

bool CVekRowSpans::Contains(uint32_t row, int col) const
{
    int first = 0, last = 0;
    return Get(row, &first, &last) && col >= first && col <= last;
}

void CVekRowSpans::Cover(uint32_t row, int col)
{
    int first = 0, last = 0;
    if (!Get(row, &first, &last))
        first = last = 0;  // a row's first node is column 0
    Put(row, std::min(first, col), std::max(last, col));
}

void CVekRowSpans::Put(uint32_t row, int first, int last)
{
    if (!m_isWide && (!FitsNarrow(first) || !FitsNarrow(last)))
        Widen();
    const size_t at = size_t{row} * 2;
    if (m_isWide) {
        if (at >= m_wide.size())
            m_wide.resize(at + 2, 0);
        m_wide[at] = first;
        m_wide[at + 1] = last;
    } else {
        if (at >= m_narrow.size())
            m_narrow.resize(at + 2, 0);
        m_narrow[at] = static_cast<int16_t>(first);
        m_narrow[at + 1] = static_cast<int16_t>(last);
    }
}

void CVekRowSpans::Widen()
{
    m_wide.assign(m_narrow.begin(), m_narrow.end());
    m_narrow.clear();
    m_narrow.shrink_to_fit();
    m_isWide = true;
}

// Rows whose span lies after col move as a whole; a span that holds col grows
// (insert) or shrinks (delete) at its end, except that deleting a span's last
// column keeps the place.
template <class T>
void CVekRowSpans::ShiftPairs(std::vector<T>& pairs, int col, bool insert)
{
    const int delta = insert ? 1 : -1;
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        const int first = pairs[at];
        const int last = pairs[at + 1];
        if (first > last)
            continue;
        if (col < first) {
            pairs[at] = static_cast<T>(first + delta);
            pairs[at + 1] = static_cast<T>(last + delta);
        } else if (col < last || (insert && col == last)) {
            pairs[at + 1] = static_cast<T>(last + delta);
        }
    }
}

void CVekRowSpans::Shift(int col, bool insert)
{
    if (!m_isWide) {
        const bool nearEdge = insert ? std::any_of(m_narrow.begin(), m_narrow.end(), [](int16_t v) { return v == kNarrowMax; })
                                     : std::any_of(m_narrow.begin(), m_narrow.end(), [](int16_t v) { return v == kNarrowMin; });
        if (nearEdge)
            Widen();
    }
    if (m_isWide)
        ShiftPairs(m_wide, col, insert);
    else
        ShiftPairs(m_narrow, col, insert);
}

void CVekRowSpans::Clear()
{
    m_narrow.clear();
    m_narrow.shrink_to_fit();
    m_wide.clear();
    m_wide.shrink_to_fit();
    m_isWide = false;
}
