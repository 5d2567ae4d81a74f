// CVekMarqueeType: text that scrolls through its cell from right to left, like a
// ticker. The text enters at the right edge, moves one pixel left per timer tick
// and enters again once it has left the cell on the left.
//
// One timer per type object runs on the control's window, its id the type's index
// in the control's registry; it starts when the first cell of the type is drawn.
// Each cell scrolls from its own offset. The offsets are kept by the type object,
// per sheet and cell, and never in the cells' parameters: applications give those
// their own meaning (the demonstration marks editable cells with one).
#pragma once

#include <map>

#include "grid/celltype/VekCellType.h"
#include "platform/window/WindowTypes.h"

class CVekMarqueeType : public CVekCellType {
public:
    CVekMarqueeType();
    // Stops the timer on the window it was set on.
    ~CVekMarqueeType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;

    // (Re)starts the timer on the control's window: id = the type's index.
    void StartTimer();

    // Pixels the text of (col, row) of the current sheet has moved left since it
    // last entered at the right edge; 0 for a cell that has not scrolled yet.
    int GetScrollOffset(int col, long row) const;
    void SetScrollOffset(int col, long row, int offset);

    // One tick: every visible cell stored with this type's index moves on by one
    // pixel and is repainted at once (the focus rectangle only on the current
    // cell). Cells typed only by a column default are not advanced.
    void AdvanceVisibleCells();

    UINT m_timerID = 0;   // the running timer's id, 0 when none runs
    int m_interval = 50;  // milliseconds per pixel

    // Longer texts scroll by their first this many bytes: at 20 pixels a second
    // they take hours to pass already, and the text layout's coordinates stay in
    // range.
    static constexpr int kMaxShownBytes = 16384;

private:
    struct CellKey {
        int sheet;
        int col;
        long row;
        bool operator<(const CellKey& o) const
        {
            if (sheet != o.sheet)
                return sheet < o.sheet;
            if (row != o.row)
                return row < o.row;
            return col < o.col;
        }
    };
    CellKey KeyOf(int col, long row) const;
    bool AdvanceCell(int col, long row);

    HWND m_timerWnd = nullptr;  // the window the timer was set on
    std::map<CellKey, int> m_offsets;
};

// The timer procedure: finds the control of hwnd and its marquee type of index id.
void MarqueeTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
