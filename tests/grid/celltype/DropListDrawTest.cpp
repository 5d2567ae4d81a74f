// How drop list cells look in the classic look: the raised button with its arrow,
// the pressed look following the pointer, the read-only arrow, text kept beside
// the button, the button on the current cell only, and the room the button takes
// from best sizes and the in-place editor.
#include <gtest/gtest.h>

#include <string>

#include "DropListSheet.h"
#include "grid/celltype/VekDropListType.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CClientDC.h"
#include "platform/window/WindowApi.h"

namespace {

class DropListDraw : public DropListTest {
protected:
    // The button's rectangle inside the cell's grid lines.
    CRect Button(int col, long row)
    {
        RECT r{};
        EXPECT_EQ(ctrl.GetCellRect(col, row, &r), 0);
        const int bw = Type().m_btnWidth;
        return CRect(r.right - 1 - bw, r.top, r.right - 1, r.bottom - 1);
    }
    COLORREF At(int x, int y) { return PixelIn(ctrl.m_grid, x, y); }
    void SetReadOnly(int col, long row)
    {
        CVekCell cell;
        ctrl.GetCell(col, row, &cell);
        cell.SetReadOnly(1);
        ctrl.SetCell(col, row, &cell);
        ctrl.RedrawCell(col, row);
        RunUntilIdle();
    }
    // The left side of the button's frame (clear of the current cell's focus
    // rectangle): highlight when raised, shadow when pressed.
    bool Pressed(const CRect& b) { return At(b.left, b.top + 3) == GetSysColor(COLOR_BTNSHADOW); }
};

TEST_F(DropListDraw, RaisedButtonWithABlackOrEngravedGreyArrow)
{
    SetDropList(2, 2, "Two", "A\nB\n");
    SetReadOnly(2, 2);
    ctrl.GotoCell(0, 0);  // no focus rectangle over the buttons
    RunUntilIdle();
    struct Case {
        int col;
        COLORREF ink;
        bool engraved;
    };
    const Case cases[] = {{1, RGB(0, 0, 0), false}, {2, RGB(128, 128, 128), true}};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        const CRect b = Button(c.col, 2);
        EXPECT_EQ(At(b.left, b.top), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(At(b.right - 1, b.bottom - 1), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(At(b.left + 2, b.top + 2), face);
        EXPECT_EQ(At(b.left - 1, b.top + 3), face) << "the line between text and button";
        const int v = b.left + (b.Width() - 5) / 2;
        const int t = b.top + (b.Height() - 3) / 2;
        for (CPoint p : {CPoint(v, t), CPoint(v + 4, t), CPoint(v + 1, t + 1), CPoint(v + 3, t + 1),
                         CPoint(v + 2, t + 2)})
            EXPECT_EQ(At(p.x, p.y), c.ink) << p.x - v << "," << p.y - t;
        EXPECT_EQ(At(v + 5, t + 1), c.engraved ? RGB(255, 255, 255) : face);
        EXPECT_EQ(At(v + 2, t + 3), face);
    }
}

TEST_F(DropListDraw, ThePressedLookFollowsThePointerWhileTheButtonIsHeld)
{
    SetReadOnly(1, 2);  // the press opens no list and keeps the pointer
    const CRect b = Button(1, 2);
    ASSERT_FALSE(Pressed(b));
    const CPoint on = GridScreenPoint(CPoint(b.left + 4, b.top + 4));
    const CPoint off = GridScreenPoint(CPoint(b.left - 30, b.top + 4));
    Press(on.x, on.y);
    RunUntilIdle();
    EXPECT_TRUE(Pressed(b));
    MoveMouse(off.x, off.y);
    RunUntilIdle();
    EXPECT_FALSE(Pressed(b));
    MoveMouse(on.x, on.y);
    RunUntilIdle();
    EXPECT_TRUE(Pressed(b));
    Release(on.x, on.y);
    RunUntilIdle();
    EXPECT_FALSE(Pressed(b));
    EXPECT_EQ(Type().m_btnDown, FALSE);
}

TEST_F(DropListDraw, TextStaysLeftOfTheButtonAndDoesNotOverflow)
{
    ctrl.QuickSetText(1, 2, "WWWWWWWWWWWWWWWWWWWWWWWW");
    ctrl.QuickSetAlignment(1, 2, 1);  // left-aligned text of other cells may overflow
    ctrl.RedrawCell(1, 2);
    RunUntilIdle();
    const CRect b = Button(1, 2);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int x = b.left + 1; x < b.left + 4; ++x)
        for (int y = b.top + 1; y < b.bottom - 1; ++y)
            ASSERT_EQ(At(x, y), face) << x - b.left << "," << y - b.top;
    RECT right{};
    ctrl.GetCellRect(2, 2, &right);
    for (int x = right.left + 1; x < right.right - 1; ++x)
        ASSERT_EQ(At(x, right.top + 8), RGB(255, 255, 255)) << "nothing overflows into the neighbour";
}

TEST_F(DropListDraw, WithCurrentOnlyTheButtonFollowsTheCurrentCell)
{
    SetDropList(2, 2, "A", "A\nB\n", DROPLIST_CURRENTONLY);
    SetDropList(2, 3, "B", "A\nB\n", DROPLIST_CURRENTONLY);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto hasButton = [&](long row) {
        const CRect b = Button(2, row);
        return At(b.left + 2, b.top + 2) == face;
    };
    ctrl.GotoCell(2, 2);
    RunUntilIdle();
    EXPECT_TRUE(hasButton(2));
    EXPECT_FALSE(hasButton(3));
    ctrl.GotoCell(2, 3);
    RunUntilIdle();
    EXPECT_FALSE(hasButton(2));
    EXPECT_TRUE(hasButton(3));
}

TEST_F(DropListDraw, TheButtonTakesRoomFromBestSizeAndTheEditor)
{
    CVekCellType standard;
    CClientDC dc(ctrl.m_grid);
    for (long ex : {0L, DROPLIST_CURRENTONLY}) {
        CVekCell cell;
        cell.SetText("Some text");
        if (ex)
            cell.SetCellTypeEx(ex);
        SIZE plain{75, 20};
        SIZE drop{75, 20};
        standard.GetBestSize(&dc, &plain, &cell);
        Type().GetBestSize(&dc, &drop, &cell);
        EXPECT_EQ(drop.cx - plain.cx, ex ? 0 : Type().m_btnWidth) << "style " << ex;
        EXPECT_EQ(drop.cy, plain.cy);
    }

    ASSERT_EQ(ctrl.StartEdit(1, 2, 0), 0);
    RunUntilIdle();
    CRect editor;
    ctrl.m_editCtrl.GetWindowRect(&editor);
    ctrl.m_grid->ScreenToClient(&editor);
    EXPECT_EQ(editor.right, Button(1, 2).left - 1) << "the button stays visible beside the editor";
    ctrl.StopEditing();
}

}  // namespace
