#include "grid/model/VekCellCompare.h"

#include <cmath>
#include <cstring>

#include "grid/model/VekCell.h"

namespace {

// Numbers come first, then texts, then records without text; within a class,
// numbers by value (NaN after every other number), texts byte by byte. Ranking
// by class first keeps the order consistent whichever record is asked first.
enum SortClass { kNumberClass, kTextClass, kNoTextClass };

SortClass ClassOf(CVekCell* cell)
{
    if (!cell->IsPropertySet(CELLPROP_TEXT))
        return kNoTextClass;
    const short type = cell->GetDataType();
    if (type == CELLDATA_NUMBER || type == CELLDATA_NUMERICTEXT || type == CELLDATA_CURRENCY)
        return kNumberClass;
    return kTextClass;
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int CompareNumbers(double x, double y)
{
    const bool xNan = std::isnan(x);
    const bool yNan = std::isnan(y);
    if (xNan || yNan)
        return Sign(static_cast<int>(xNan) - static_cast<int>(yNan));
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

int VekCompareCells(CVekCell* cell1, CVekCell* cell2, int flags)
{
    // A missing record goes last in both directions.
    if (!cell1)
        return cell2 ? 1 : 0;
    if (!cell2)
        return -1;
    CVekCell* a = (flags & 2) ? cell2 : cell1;
    CVekCell* b = (flags & 2) ? cell1 : cell2;
    const SortClass classA = ClassOf(a);
    const SortClass classB = ClassOf(b);
    if (classA != classB)
        return classA < classB ? -1 : 1;
    switch (classA) {
    case kNumberClass: return CompareNumbers(a->GetNumber(), b->GetNumber());
    case kTextClass: return Sign(std::strcmp(a->GetText(), b->GetText()));
    case kNoTextClass: break;
    }
    return 0;
}
