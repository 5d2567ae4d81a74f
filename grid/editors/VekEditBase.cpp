#include "grid/editors/VekEditBase.h"

CVekEditBase::CVekEditBase()
{
    m_hollowBrush.CreateStockObject(HOLLOW_BRUSH);
}
