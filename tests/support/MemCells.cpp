/*
 * Writes single cells into a data source and reads them back as strings, so that a test can
 * compare a whole column with one literal.
 */
#include "support/MemCells.h"

#include "grid/model/VekCell.h"
#include "grid/model/VekDataSource.h"

void PutText(CVekDataSource& ds, int col, long row, const char* text)
{
    CVekCell cell;
    cell.SetText(text);
    ds.SetCell(col, row, &cell);
}

void PutNumber(CVekDataSource& ds, int col, long row, double value)
{
    CVekCell cell;
    cell.SetNumber(value);
    ds.SetCell(col, row, &cell);
}

std::string ReadText(CVekDataSource& ds, int col, long row)
{
    CVekCell cell;
    cell.SetPropertyFlags(0);
    // A non-zero result means no cell was read.
    if (ds.GetCell(col, row, &cell) != 0)
        return "-";
    const char* text = cell.GetText();
    return text ? text : "";
}

std::string ReadColumn(CVekDataSource& ds, int col, long first, long last)
{
    std::string out;
    // Rows holding "a", nothing and "c" give "a - c"; first greater than last gives an empty
    // string.
    for (long row = first; row <= last; ++row)
        out += (row > first ? " " : "") + ReadText(ds, col, row);
    return out;
}
