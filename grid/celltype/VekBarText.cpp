/*
 * Turns a cell's number into a whole per cent, formats it, and finds where the text starts for a
 * given alignment.
 */
#include "grid/celltype/VekBarText.h"

#include <cstdio>

#include "grid/celltype/VekCellType.h"
#include "grid/model/VekCell.h"

int BarPercentOf(CVekCell* cell)
{
    int value = 0;
    // The integer read clamps huge numbers and gives 0 for text that is no number.
    if (!cell || cell->GetNumber(&value) != 0)
        return 0;
    return value < 0 ? 0 : value > 100 ? 100 : value;
}

std::string BarPercentText(int percent)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%% %d", percent);
    return buffer;
}

POINT BarTextOrigin(const RECT& r, short alignment, SIZE extent)
{
    // Left and top are the defaults, and centring wins over right or bottom. With r from 10 to 110
    // and text 30 wide, centring gives x = 45; wider text starts left of r.
    POINT p{r.left + 3, r.top + 1};
    if (alignment & ALIGN_CENTER)
        p.x = r.left + (r.right - r.left - extent.cx) / 2;
    else if (alignment & ALIGN_RIGHT)
        p.x = r.right - extent.cx - 3;
    if (alignment & ALIGN_VCENTER)
        p.y = r.top + (r.bottom - r.top - extent.cy) / 2;
    else if (alignment & ALIGN_BOTTOM)
        p.y = r.bottom - extent.cy - 1;
    return p;
}
