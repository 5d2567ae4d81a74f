// Kinds of cell that draw a picture instead of their text keep that text out of
// their empty right neighbours, whatever its alignment.
#include <gtest/gtest.h>

#include "grid/celltype/VekPieChartType.h"
#include "grid/celltype/VekSliderType.h"
#include "grid/model/VekCell.h"
#include "support/SheetWindow.h"

namespace {

class PictureCtrl : public CVekCtrl {
public:
    PictureCtrl()
    {
        sliderIndex = AddCellType(&slider);
        pieIndex = AddCellType(&pie);
    }
    ~PictureCtrl() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    CVekSliderType slider;
    CVekPieChartType pie;
    int sliderIndex = -1;
    int pieIndex = -1;
};

class DrawingOnlyTypes : public HeadlessTest {};

TEST_F(DrawingOnlyTypes, TextDoesNotOverflowIntoNeighbours)
{
    CWnd* frame = nullptr;
    PictureCtrl ctrl;
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, 500, 200, 4, 4));
    const char* text = "0\n0\n0\n0\n and a long tail of text that would reach far to the right";
    struct Case {
        const char* name;
        int type;
    } const cases[] = {{"slider", ctrl.sliderIndex}, {"pie chart", ctrl.pieIndex}, {"standard", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.QuickSetText(0, 1, text);
        ctrl.QuickSetAlignment(0, 1, ALIGN_LEFT);
        ctrl.QuickSetCellType(0, 1, c.type);
        ctrl.RedrawAll();
        RunUntilIdle();
        RECT r{};
        ctrl.GetCellRect(1, 1, &r);
        int ink = 0;
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                ink += PixelIn(ctrl.m_grid, x, y) != RGB(255, 255, 255);
        // The standard type shows that the text does reach this far.
        EXPECT_EQ(ink > 0, c.type == 0);
    }
}

} // namespace
