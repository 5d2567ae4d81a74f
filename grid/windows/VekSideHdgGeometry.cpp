// CVekSideHdg: its heading columns. A point names the side heading cell under it;
// joins are not mapped to their origin there.
#include "grid/windows/VekSideHdg.h"

bool CVekSideHdg::MapsJoinsOnHit() const
{
    return false;
}

int CVekSideHdg::GetSHColWidth(int col)
{
    return BandSize(col);
}
