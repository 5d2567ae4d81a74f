// A control on the headless screen with the progress, advanced progress and sort
// arrow types registered (the arrow type is built in, index 3), cells of known
// sizes, the classic look by default, and probes of the cell area's pixels.
#pragma once

#include <string>

#include "grid/celltype/VekAdvProgressType.h"
#include "grid/celltype/VekProgressType.h"
#include "grid/celltype/VekSortArrowType.h"
#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"

constexpr int kArrowTypeIndex = 3;

class BarArrowCtrl : public CVekCtrl {
public:
    BarArrowCtrl();
    // The window goes while the types its last paint reaches still exist.
    ~BarArrowCtrl() override;
    CVekProgressType progress;
    CVekAdvProgressType adv;
    CVekSortArrowType sortArrow;
    int progressIndex = -1;
    int advIndex = -1;
    int sortArrowIndex = -1;
};

class BarArrowTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A cell of the given type and text, stored and repainted.
    void SetTypedCell(int col, long row, int typeIndex, const char* text, long style = -1);
    // Paints every window and runs the loop until idle.
    void Repaint();
    // 0 classic, 1 Style1, 2 Style2; repaints.
    void UseLook(int look);
    // The cell's rectangle, and the part its type draws into with grid lines on
    // (without the right and bottom line), in cell area coordinates.
    CRect CellRect(int col, long row);
    CRect Inner(int col, long row);
    COLORREF Pixel(int x, int y) const;
    // Pixels in r equal to color / within tolerance of it in each channel.
    int CountOf(const CRect& r, COLORREF color) const;
    int CountNear(const CRect& r, COLORREF color, int tolerance) const;
    // The first x in row y of r, from the left, whose pixel is not color; r.right
    // when every pixel is color.
    int FirstNot(const CRect& r, int y, COLORREF color) const;
    // Input at client point p of the cell area.
    void PressAt(CPoint p);
    void MoveTo(CPoint p);
    void ReleaseAt(CPoint p);
    double NumberAt(int col, long row);
    std::string Zoom(const CRect& r, const std::string& name);

    CWnd* frame = nullptr;
    BarArrowCtrl ctrl;
};
