#include "grid/windows/VekGrid.h"

#include "grid/control/VekCtrl.h"
#include "platform/gdi/CBitmap.h"
#include "platform/window/CClientDC.h"

CVekGrid::CVekGrid() = default;

CVekGrid::~CVekGrid()
{
    delete m_bitmap;
}

void CVekGrid::RedrawCell(int col, long row)
{
    RedrawRange(col, row, col, row);
}

// Moved paints the hints at once; it scrolls only what the pixels do not show yet,
// so a redraw from inside the control's own move does not scroll twice.
void CVekGrid::RedrawRange(int startCol, long startRow, int endCol, long endRow)
{
    m_drawHint.AddHint(startCol, startRow, endCol, endRow);
    Moved();
}

int CVekGrid::SetDoubleBufferMode(int mode)
{
    delete m_bitmap;
    m_bitmap = nullptr;
    m_doubleBufferMode = mode;
    if (mode != 1 || !GetSafeHwnd())
        return 0;
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    auto bitmap = new CBitmap;
    if (!bitmap->CreateCompatibleBitmap(&dc, client.Width() > 0 ? client.Width() : 1,
                                        client.Height() > 0 ? client.Height() : 1)) {
        delete bitmap;
        m_doubleBufferMode = 0;
        return 1;
    }
    m_bitmap = bitmap;
    // A new buffer holds no cells yet: the next pass paints everything into it.
    m_shownLeftCol = -1;
    m_shownTopRow = -1;
    return 0;
}
