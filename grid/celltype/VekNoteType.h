// CVekNoteType: a cell with a pop-up note, like a comment in a spreadsheet. The
// cell shows its ordinary text; a cell whose label (the note) is not empty gets a
// small red triangle in its top-right corner. When the pointer rests over the
// cell, a pale yellow note opens just right of it with the label's text; it closes
// when the pointer leaves the cell, when the current cell moves away from it and
// when the view scrolls.
//
// One note window and one hide timer (id 100 on the note window, every 200 ms)
// serve every cell of the type object.
#pragma once

#include "grid/celltype/VekCellType.h"
#include "grid/celltype/VekNoteTypeEWnd.h"

class CVekNoteType : public CVekCellType {
public:
    CVekNoteType();
    // Stops the timer and destroys the note window.
    ~CVekNoteType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // Opens the note while the pointer is inside the cell; never consumes the move.
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    void OnKillFocus(int col, long row, CVekCell* cell) override;
    void OnScrolled(int col, long row, CVekCell* cell) override;

    UINT m_timerID = 0;        // the hide timer's id, 0 when none was started
    BOOL m_wndCreated = FALSE;
    CVekNoteTypeEWnd m_noteWnd;
    int m_noteWidth = 150;     // the note's width before it fits itself to its text
    int m_noteHeight = 130;

    static constexpr int kTriangle = 6;  // side of the red corner mark
    static constexpr int kGap = 5;       // between the cell's right edge and the note
    static constexpr int kRaise = 15;    // how far the note starts above the cell's top

private:
    void CreateNoteWindow();
    void OpenNote(int col, long row, const CRect& cellRect);
    void StopTimer();
    void DrawCornerMark(CDC* dc, const RECT& rect);
};

// The hide timer: closes the note once the pointer is outside the cell it belongs
// to, or the cell area went away or scrolled beneath it.
void NoteTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
