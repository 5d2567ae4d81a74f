// Layout order of columns and rows: the locked ones first, then the scrolled ones
// from the first visible one on.
#pragma once

// The index after i in layout order (locked … locked − 1, then first …).
template <class Index>
inline Index VekNextInLayout(Index i, Index locked, Index first)
{
    ++i;
    if (i == locked && first > i)
        i = first;
    return i;
}

// Where a layout walk starts: 0, or first when nothing is locked.
template <class Index>
inline Index VekFirstInLayout(Index locked, Index first)
{
    return locked > 0 ? 0 : first;
}
