#include "grid/windows/VekToolCell.h"

namespace {
int g_col = -1;
long g_row = -1;
}  // namespace

INT_PTR VekToolHit(HWND wnd, int col, long row)
{
    if (col != g_col || row != g_row) {
        g_col = col;
        g_row = row;
        return -1;
    }
    return reinterpret_cast<INT_PTR>(wnd);
}
