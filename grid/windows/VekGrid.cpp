#include "grid/windows/VekGrid.h"

#include "platform/gdi/CBitmap.h"

CVekGrid::CVekGrid() = default;

CVekGrid::~CVekGrid()
{
    delete m_bitmap;
}

void CVekGrid::RedrawCell(int col, long row)
{
    RedrawRange(col, row, col, row);
}

void CVekGrid::RedrawRange(int startCol, long startRow, int endCol, long endRow)
{
    m_drawHint.AddHint(startCol, startRow, endCol, endRow);
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

int CVekGrid::SetDoubleBufferMode(int mode)
{
    m_doubleBufferMode = mode != 0 ? 1 : 0;
    return 0;
}
