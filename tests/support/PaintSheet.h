// Test helpers for painting: a cell type that records every draw it receives, a
// control whose cells all use it, and a fixture that shows the control on the
// headless screen and reads its cell area's pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "support/RecordingCtrl.h"

struct DrawCall {
    int col;
    long row;
    int selected;
    int current;
    CRect rect;
};

// The standard type, recording the cells it draws and the overflow offsets its
// text drawing receives.
class RecordingType : public CVekCellType {
public:
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    void DrawText(CDC* dc, RECT* rect, int offset, int col, long row, CVekCell* cell, int selected,
                  int current) override;

    std::vector<DrawCall> draws;
    struct TextCall {
        int col;
        long row;
        int offset;
        CRect rect;  // the area inside the border
    };
    std::vector<TextCall> texts;
};

// Every cell without a type of its own is drawn by the recording type; the cell
// area fills its empty parts with emptyColor.
class PaintCtrl : public RecordingCtrl {
public:
    static constexpr COLORREF emptyColor = RGB(10, 200, 30);

    PaintCtrl();
    void OnGetCell(int col, long row, CVekCell* cell) override;
    void OnTopRowChange(long oldRow, long newRow) override;
    void OnHitBottom(long numRows, long rowsPast, long rowsFound) override;

    // Run from OnTopRowChange, while the control's move is under way.
    std::function<void()> onTopRowChange;
    // Run from OnHitBottom with the row count.
    std::function<void(long)> onHitBottom;

    RecordingType recorder;
    int recorderIndex = -1;
};

class PaintTest : public HeadlessTest {
protected:
    // A control of width × height at the frame's origin with cols × rows cells of
    // the default sizes, painted once; the draw log is then cleared.
    void Create(int width, int height, int cols, long rows);
    // Runs the loop until idle and forgets what was drawn so far.
    void Settle();
    // Read from the window's pixels through a context (much faster than composing
    // the screen for every pixel).
    COLORREF Pixel(int x, int y) const;
    // Every pixel of the cell area, row by row.
    std::vector<COLORREF> Pixels() const;
    // Repaints everything and returns the pixels a full repaint gives.
    std::vector<COLORREF> FullRepaintPixels();
    bool Drew(int col, long row) const;
    int DrawsOf(int col, long row) const;
    // Pixels in r (cell area coordinates) that are not the given colour.
    int InkIn(const CRect& r, COLORREF background) const;

    CWnd* frame = nullptr;
    PaintCtrl ctrl;
};
