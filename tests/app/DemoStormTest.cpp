// A storm of random input on the demonstration grid (every cell kind, joined
// cells) with locked and hidden rows and columns added: clicks, double and right
// clicks with their menus answered or cancelled, drags over cells, heading edges
// and scroll bars, keys with typing into editors, wheel turns, frame resizes,
// theme switches and Reset. After each batch the sheet must still make sense.
//
// The seed is printed; ZORVEL_SEED replays a run and ZORVEL_STORM_EVENTS sets its
// length (the storm_long target runs a million events).
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGridFixture.h"
#include "grid/control/VekGridInfo.h"
#include "grid/windows/VekGrid.h"
#include "grid/windows/VekHScroll.h"
#include "grid/windows/VekSideHdg.h"
#include "grid/windows/VekTopHdg.h"
#include "grid/windows/VekVScroll.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "support/TestSeed.h"

namespace {

using platform::input::Button;

constexpr int kLockedCols = 1;
constexpr long kLockedRows = 2;
constexpr long kHiddenRows[] = {5, 6, 40};
constexpr int kHiddenCol = 7;
constexpr int kBatch = 25;
// The demonstration edits cells with this parameter; the storm makes the plain
// cells of a few columns editable, some of them through an input mask.
constexpr long kEditableParam = 120;
constexpr int kEditableCols[] = {1, 2, 8};

long StormEvents()
{
    const char* given = std::getenv("ZORVEL_STORM_EVENTS");
    const long events = given ? std::strtol(given, nullptr, 10) : 0;
    return events > 0 ? events : 1500;
}

class DemoStorm : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        grid.LockColumns(kLockedCols);
        grid.LockRows(kLockedRows);
        // Clicks on the tab strip switch sheets: each keeps the locks it starts with.
        for (CVekGridInfo* sheet : grid.m_sheets)
            m_locks.push_back({sheet->m_numLockCols, sheet->m_numLockRows});
        for (long row : kHiddenRows)
            grid.SetRowHeight(row, 0);
        grid.SetColWidth(kHiddenCol, 0);
        for (int col : kEditableCols) {
            for (long row = 0; row < grid.GetNumberRows(); ++row) {
                CVekCell cell;
                grid.GetCell(col, row, &cell);
                if (cell.GetParam() != 0)
                    continue;
                cell.SetParam(kEditableParam);
                if (col == 8 && row % 3 == 0)
                    cell.SetMask("(###) ###-####");
                grid.SetCell(col, row, &cell);
            }
        }
        RunUntilIdle();
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // A point of the window's client area, in screen coordinates.
    CPoint PointIn(CWnd* wnd)
    {
        CRect r;
        wnd->GetClientRect(&r);
        const int x = r.Width() > 0 ? Pick(r.Width()) : 0, y = r.Height() > 0 ? Pick(r.Height()) : 0;
        return ScreenPoint(wnd, CPoint(x, y));
    }

    // Somewhere the user might aim: a cell, a heading, a scroll bar, anywhere.
    CPoint Target()
    {
        switch (Pick(8)) {
        case 0: return PointIn(grid.m_topHdg);
        case 1: return PointIn(grid.m_sideHdg);
        case 2: return PointIn(grid.m_vScroll);
        case 3: return PointIn(grid.m_hScroll);
        case 4: {
            CRect r;
            frame->GetClientRect(&r);
            const int x = Pick(r.Width() + 40);
            const int y = Pick(r.Height() + 40);
            return ScreenPoint(frame, CPoint(x, y));
        }
        default: return PointIn(grid.m_grid);
        }
    }

    // The right edge of a shown column in the top heading, or the bottom edge of a
    // shown row in the side heading, where sizing starts.
    CPoint HeadingEdge()
    {
        if (Chance(50)) {
            const int col = grid.GetLeftCol() + Pick(4);
            RECT r{};
            if (grid.GetCellRect(col, grid.GetTopRow(), &r) != 0)
                return PointIn(grid.m_topHdg);
            return ScreenPoint(grid.m_topHdg, CPoint(r.right - 1 + Pick(3) - 1, 8));
        }
        const long row = grid.GetTopRow() + Pick(6);
        RECT r{};
        if (grid.GetCellRect(grid.GetLeftCol(), row, &r) != 0)
            return PointIn(grid.m_sideHdg);
        return ScreenPoint(grid.m_sideHdg, CPoint(10, r.bottom - 1 + Pick(3) - 1));
    }

    // A step for a menu that may open: pick an item, cancel it, or click away.
    void AnswerMenu()
    {
        const int how = Pick(4);
        Script([this, how] {
            if (how == 0) {
                PressKey(VK_ESCAPE);
            } else if (how == 1) {
                for (int i = Pick(3); i >= 0; --i)
                    PressKey(VK_DOWN);
                PressKey(VK_RETURN);
            } else if (how == 2) {
                const CPoint p = PointIn(grid.m_grid);
                Click(p.x, p.y);
            }
            // how == 3 leaves the menu waiting for input that never comes.
        });
    }

    // Runs the steps no modal loop took (a drag that started none).
    void RunLeftoverSteps()
    {
        while (Host().WaitEvents(0))
            RunUntilIdle();
    }

    // Press, moves and release; the moves after the first and the release are
    // scripted, so that a drag loop the press starts receives them as it waits.
    void Drag(CPoint from)
    {
        const int dx = Pick(301) - 150;
        const int dy = Pick(301) - 150;
        const CPoint to(from.x + dx, from.y + dy);
        const int steps = 1 + Pick(5);
        MoveMouse(from.x, from.y);
        RunUntilIdle();
        for (int i = 2; i <= steps; ++i) {
            const CPoint at(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            const DWORD pause = Chance(20) ? static_cast<DWORD>(Pick(400)) : 0;
            Script([this, at, pause] {
                MoveMouse(at.x, at.y);
                if (pause)
                    platform::AdvanceClock(pause);
            });
        }
        Script([this, to] { Release(to.x, to.y); });
        Press(from.x, from.y);
        MoveMouse(from.x + (to.x - from.x) / steps, from.y + (to.y - from.y) / steps);
        RunUntilIdle();
        RunLeftoverSteps();
    }

    void Key()
    {
        static const UINT kKeys[] = {VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,  VK_PRIOR, VK_NEXT, VK_HOME,
                                     VK_END,  VK_TAB,   VK_RETURN, VK_ESCAPE, VK_BACK, VK_DELETE, VK_F2};
        if (Chance(35)) {
            static const char* const kTexts[] = {"a", "7", "x1", "12.5", " ", "Zz", "-3", "\xC3\xA4"};
            Type(kTexts[Pick(8)]);
            return;
        }
        const UINT key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
        if (Chance(15)) {
            KeyDown(VK_SHIFT);
            PressKey(key);
            KeyUp(VK_SHIFT);
        } else if (Chance(10)) {
            KeyDown(VK_CONTROL);
            PressKey(key);
            KeyUp(VK_CONTROL);
        } else {
            PressKey(key);
        }
    }

    void Resize()
    {
        const int w = 120 + Pick(1000), h = 80 + Pick(700);
        frame->MoveWindow(0, 0, w, h);
        grid.MoveWindow(0, 0, w, h);
    }

    std::string Event()
    {
        const int kind = Pick(100);
        if (kind < 20) {
            const CPoint p = Target();
            MoveMouse(p.x, p.y);
            Click(p.x, p.y);
            return "click";
        }
        if (kind < 28) {
            const CPoint p = Target();
            DoubleClick(p.x, p.y);
            return "double click";
        }
        if (kind < 36) {
            const CPoint p = Target();
            AnswerMenu();
            MoveMouse(p.x, p.y);
            Click(p.x, p.y, Button::Right);
            RunUntilIdle();
            Host().ClearScript();
            // A right press starts no drag; a button left down by a menu is let go.
            Release(p.x, p.y);
            return "right click";
        }
        if (kind < 46) {
            Drag(Chance(40) ? HeadingEdge() : Target());
            return "drag";
        }
        if (kind < 78) {
            Key();
            return "key";
        }
        if (kind < 86) {
            const CPoint p = Chance(70) ? PointIn(grid.m_grid) : Target();
            MoveMouse(p.x, p.y);
            Wheel(Chance(50) ? 120 : -120 * (1 + Pick(3)));
            return "wheel";
        }
        if (kind < 90) {
            Advance(static_cast<DWORD>(Pick(1500)), 50);
            return "wait";
        }
        if (kind < 94) {
            Resize();
            return "resize";
        }
        if (kind < 97) {
            UseLook(Pick(3));
            return "look";
        }
        grid.Reset();
        return "reset";
    }

    // What must hold whatever the input was.
    void CheckSheet(const std::string& where)
    {
        CVekGridInfo* gi = grid.m_GI;
        SCOPED_TRACE(where);
        ASSERT_GE(gi->m_currentCol, 0);
        ASSERT_LT(gi->m_currentCol, gi->m_numberCols);
        ASSERT_GE(gi->m_currentRow, 0);
        ASSERT_LT(gi->m_currentRow, gi->m_numberRows);
        ASSERT_GE(gi->m_topRow, gi->m_numLockRows);
        ASSERT_LE(gi->m_topRow, gi->m_maxTopRow);
        ASSERT_GE(gi->m_leftCol, gi->m_numLockCols);
        ASSERT_LE(gi->m_leftCol, gi->m_maxLeftCol);
        ASSERT_LT(static_cast<size_t>(grid.m_currentSheet), m_locks.size());
        ASSERT_EQ(gi, grid.m_sheets[static_cast<size_t>(grid.m_currentSheet)]);
        const Locks& locks = m_locks[static_cast<size_t>(grid.m_currentSheet)];
        ASSERT_EQ(gi->m_numLockCols, locks.cols);
        ASSERT_EQ(gi->m_numLockRows, locks.rows);
        int lockHeight = 0, lockWidth = 0;
        for (long row = 0; row < locks.rows; ++row)
            lockHeight += grid.GetRowHeight(row);
        for (int col = 0; col < locks.cols; ++col)
            lockWidth += grid.GetColWidth(col);
        ASSERT_EQ(gi->m_lockRowHeight, lockHeight);
        ASSERT_EQ(gi->m_lockColWidth, lockWidth);

        // An editor is shown exactly while an edit is in progress, in its cell.
        const bool editing = grid.m_editInProgress != 0;
        for (CWnd* editor : {static_cast<CWnd*>(&grid.m_editCtrl), static_cast<CWnd*>(&grid.m_maskedEditCtrl)}) {
            const bool shown = editor->GetSafeHwnd() && editor->IsWindowVisible();
            if (!editing) {
                ASSERT_FALSE(shown) << "an editor is left open without an edit";
            }
        }
        if (editing) {
            ASSERT_NE(grid.m_editCtrlActive, nullptr);
            ASSERT_TRUE(grid.m_editCtrlActive->GetSafeHwnd() && grid.m_editCtrlActive->IsWindowVisible());
            ASSERT_GE(grid.m_editCol, 0);
            ASSERT_LT(grid.m_editCol, gi->m_numberCols);
            ASSERT_GE(grid.m_editRow, 0);
            ASSERT_LT(grid.m_editRow, gi->m_numberRows);
        }
    }

    struct Locks {
        int cols;
        long rows;
    };
    std::vector<Locks> m_locks;
    std::mt19937 m_random;
};

TEST_F(DemoStorm, SheetStaysConsistentUnderRandomInput)
{
    m_random.seed(testsupport::TestSeed("DemoStorm"));
    const long events = StormEvents();
    std::string recent;
    for (long done = 0; done < events;) {
        std::ostringstream batch;
        for (int i = 0; i < kBatch && done < events; ++i, ++done)
            batch << Event() << (i + 1 < kBatch ? ", " : "");
        RunUntilIdle();
        CheckSheet("after events " + std::to_string(done - kBatch + 1) + ".." + std::to_string(done) + ": " +
                   batch.str());
        if (HasFatalFailure())
            return;
    }
    // The storm ends with a usable grid: closing any editor and moving still work.
    PressKey(VK_ESCAPE);
    RunUntilIdle();
    grid.StopEditing();
    EXPECT_EQ(grid.GotoCell(kLockedCols, kLockedRows + 1), 0);
    CheckSheet("after the storm");
}

} // namespace
