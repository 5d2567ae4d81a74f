#include "grid/windows/VekHint.h"

bool CVekHint::Create(CWnd*, HBRUSH)
{
    return false;
}
