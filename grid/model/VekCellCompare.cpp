#include "grid/model/VekCellCompare.h"

#include <cstring>

#include "grid/model/VekCell.h"

int VekCompareCells(CVekCell* cell1, CVekCell* cell2, int flags)
{
    if (!cell1)
        return cell2 ? 1 : 0;
    if (!cell2)
        return -1;
    CVekCell* a = (flags & 2) ? cell2 : cell1;
    CVekCell* b = (flags & 2) ? cell1 : cell2;
    const short type = a->GetDataType();
    if (type == CELLDATA_NUMBER || type == CELLDATA_NUMERICTEXT || type == CELLDATA_CURRENCY) {
        const double x = a->GetNumber();
        const double y = b->GetNumber();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const char* textA = a->GetText();
    if (!textA)
        return 1;
    const char* textB = b->GetText();
    if (!textB)
        return -1;
    const int result = std::strcmp(textA, textB);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}
