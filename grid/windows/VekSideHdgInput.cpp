// CVekSideHdg: what the side heading adds to the mouse handling: the visible
// columns whose types hear about a row's new height. There is no best fit on
// side heading edges and no dragging of rows.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekSideHdg.h"

int CVekSideHdg::Section() const
{
    return VEK_SECTION_SIDEHDG;
}

int CVekSideHdg::VisibleRightCol() const
{
    return std::min(m_GI->m_rightCol, m_GI->m_numberCols);
}
