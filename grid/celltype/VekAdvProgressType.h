// CVekAdvProgressType: a progress bar that grows in any of four directions, is
// divided into coloured levels (by default green to 50 %, yellow to 90 %, red to
// 100 %), leaves a margin along its long sides, marks ticks under a horizontal bar,
// and lets the user set the value by pressing and dragging inside the cell. It
// always draws classically.
//
// VekAdvProgressType.cpp      configuration, the mouse, best size
// VekAdvProgressTypeDraw.cpp  the levels, the rest of the bar, margins and ticks
#pragma once

#include <string>
#include <vector>

#include "grid/celltype/VekCellType.h"

// Extended style bit: the bar shows the cell's label instead of the percentage.
constexpr long ADVPROGRESS_LABELTEXT = 0x1;

// Directions the bar grows in.
constexpr int ADVPROGRESS_TOPTOBOTTOM = 1;
constexpr int ADVPROGRESS_LEFTTORIGHT = 2;
constexpr int ADVPROGRESS_RIGHTTOLEFT = 3;
constexpr int ADVPROGRESS_BOTTOMTOTOP = 4;

class CVekAdvProgressType : public CVekCellType {
public:
    CVekAdvProgressType();
    ~CVekAdvProgressType() override;

    // Configuration: 0 done, 1 refused (nothing changed).
    // 1..100 levels, spread evenly, in shades of red.
    int SetNumberLevels(int count);
    // A level's upper bound in per cent; it must lie above the level below.
    int SetLevelPercent(int index, int percent);
    int SetLevelColor(int index, COLORREF color);
    // One of the ADVPROGRESS_ directions.
    int SetDirection(int direction);

    const char* GetName() override;
    const UUID* GetUUID() override;
    // A press sets the value where it lands (snapping to 0 and 100 near the ends)
    // and claims the following moves; the release ends the drag.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    BOOL OnDClicked(int col, long row, RECT* rect, POINT* point) override;
    // While a claimed press is held, the value follows the pointer, kept inside the
    // pressed cell.
    BOOL OnMouseMove(int col, long row, POINT* point, UINT nFlags) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // The size of the text the bar shows; the caller's cell is left unchanged.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    BOOL m_dragging = FALSE;
    BOOL m_canAdjust = TRUE;
    long m_dragRow = 0;
    int m_dragCol = 0;
    RECT m_dragRect{};
    int m_numLevels = 0;
    std::vector<int> m_levelPercents;
    std::vector<COLORREF> m_levelColors;
    int m_tickStep = 5;  // per cent between tick marks; 0 or less: none
    int m_direction = ADVPROGRESS_LEFTTORIGHT;
    int m_margin = 4;    // pixels left free on both long sides of the bar

private:
    bool Vertical() const;
    // The edges of r the bar grows from and toward.
    LONG StartOf(const RECT& r) const;
    LONG EndOf(const RECT& r) const;
    // The point's place along r in per cent (not clamped; 0 for an empty r).
    double PercentAt(const RECT& r, POINT point) const;
    // Stores percent as the cell's number and repaints it.
    void StoreValue(int col, long row, double percent);

    // Drawing steps (VekAdvProgressTypeDraw.cpp).
    // The bar's rectangle: the inner rectangle less the margins on its long sides.
    RECT BarRect(const RECT& inner) const;
    // r with its extent along the bar set to [from, to).
    RECT Segment(const RECT& r, int fromPercent, int toPercent, const RECT& inner) const;
    void DrawLevels(CDC* dc, const RECT& bar, const RECT& inner, int value, const std::string& text, POINT at,
                    COLORREF ink, int* reached);
    void DrawMargins(CDC* dc, const RECT& inner, COLORREF back);
    void DrawTicks(CDC* dc, const RECT& bar, const RECT& inner, COLORREF ink);
};
