// Row heights and column widths of a sheet as the cell area lays them out: the
// default height for every row while the uniform switch is on, 0 past the arrays.
#pragma once

#include "grid/control/VekGridInfo.h"

inline int VekRowHeightIn(const CVekGridInfo* gi, long row)
{
    if (gi->m_uniformRowHeight || row >= static_cast<long>(gi->m_rowHeights.size()))
        return gi->m_defRowHeight;
    return gi->m_rowHeights[static_cast<size_t>(row)];
}

inline int VekColWidthIn(const CVekGridInfo* gi, int col)
{
    return col < static_cast<int>(gi->m_colInfo.size()) ? gi->m_colInfo[static_cast<size_t>(col)].width : 0;
}
