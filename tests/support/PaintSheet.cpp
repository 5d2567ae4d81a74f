/*
 * Records what the grid asks its cell type to draw and reads back the pixels that result. Cells
 * without a type of their own are routed to the recorder, which logs each call and then draws as
 * the standard type does. Tests settle the window, cause a change, let the loop run, and then
 * inspect the logged draws or the pixels.
 */
#include "support/PaintSheet.h"

#include "platform/window/CClientDC.h"
#include "support/SheetWindow.h"

void RecordingType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    // Calls with a negative column or row are drawn but not logged, so the log holds only cells of
    // the sheet proper.
    if (col >= 0 && row >= 0)
        draws.push_back({col, row, selected, current, CRect(rect)});
    CVekCellType::OnDraw(dc, rect, col, row, cell, selected, current);
}

void RecordingType::DrawText(CDC* dc, RECT* rect, int offset, int col, long row, CVekCell* cell, int selected,
                             int current)
{
    if (col >= 0 && row >= 0)
        texts.push_back({col, row, offset, CRect(rect)});
    CVekCellType::DrawText(dc, rect, offset, col, row, cell, selected, current);
}

PaintCtrl::PaintCtrl()
{
    recorderIndex = AddCellType(&recorder);
    // Painting reads every cell: only what the paint tests look at is logged.
    LogOnly({"DrawFocusRect"});
    // The answer is looked up by text: the callback's name, a space and the section number.
    answers["GetDefBackColor " + std::to_string(VEK_SECTION_GRID)] = emptyColor;
}

void PaintCtrl::OnGetCell(int col, long row, CVekCell* cell)
{
    RecordingCtrl::OnGetCell(col, row, cell);
    // Checked after the base call, so a type already set on the cell is kept.
    if (!cell->IsPropertySet(CELLPROP_CELLTYPE))
        cell->SetCellType(recorderIndex);
}

void PaintCtrl::OnTopRowChange(long oldRow, long newRow)
{
    RecordingCtrl::OnTopRowChange(oldRow, newRow);
    // Calling an empty std::function would throw, so the hook is optional.
    if (onTopRowChange)
        onTopRowChange();
}

void PaintCtrl::OnHitBottom(long numRows, long rowsPast, long rowsFound)
{
    RecordingCtrl::OnHitBottom(numRows, rowsPast, rowsFound);
    if (onHitBottom)
        onHitBottom(numRows);
}

void PaintTest::Create(int width, int height, int cols, long rows)
{
    ASSERT_TRUE(ShowSheetWindow(*this, ctrl, frame, width, height, cols, rows));
    Settle();
}

void PaintTest::Settle()
{
    // Outstanding paints must finish before the logs are emptied, or their draws would count
    // towards the next step.
    RunUntilIdle();
    ctrl.recorder.draws.clear();
    ctrl.recorder.texts.clear();
    ctrl.calls.clear();
    ctrl.focusRects.clear();
}

COLORREF PaintTest::Pixel(int x, int y) const
{
    CClientDC dc(ctrl.m_grid);
    return dc.GetPixel(x, y);
}

// The pixel at (x, y) ends up at index y * width + x, so two results compare point by point only
// if the area kept its size.
std::vector<COLORREF> PaintTest::Pixels() const
{
    CRect client;
    ctrl.m_grid->GetClientRect(&client);
    CClientDC dc(ctrl.m_grid);
    std::vector<COLORREF> out;
    out.reserve(static_cast<size_t>(client.Width() * client.Height()));
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x)
            out.push_back(dc.GetPixel(x, y));
    }
    return out;
}

std::vector<COLORREF> PaintTest::FullRepaintPixels()
{
    // Draws made by this repaint stay in the logs until the next Settle.
    ctrl.m_grid->Update();
    RunUntilIdle();
    return Pixels();
}

int PaintTest::DrawsOf(int col, long row) const
{
    int n = 0;
    // The comparison adds 1 for each match, so a cell drawn twice counts 2.
    for (const DrawCall& d : ctrl.recorder.draws)
        n += d.col == col && d.row == row;
    return n;
}

bool PaintTest::Drew(int col, long row) const
{
    return DrawsOf(col, row) > 0;
}

int PaintTest::InkIn(const CRect& r, COLORREF background) const
{
    CClientDC dc(ctrl.m_grid);
    int n = 0;
    // Right and bottom are exclusive: a rectangle from (10, 0) to (20, 5) covers 50 pixels.
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            n += dc.GetPixel(x, y) != background;
    }
    return n;
}
