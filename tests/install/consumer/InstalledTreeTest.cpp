// The installed package itself: a grid made through the umbrella headers on the
// kit's headless screen, edited by injected typing and painted as expected; and the
// visual-style module taken from the installed tree, wherever that tree was moved.
#include <cstdlib>
#include <string>

#include "grid/control/VekCtrl.h"
#include "platform/Platform.h"
#include "testkit/TestKit.h"

namespace {

class TypingGrid : public CVekCtrl {
public:
    void OnCharDown(UINT* vcKey, int processed) override
    {
        if (!processed && vcKey && *vcKey)
            StartEdit(static_cast<int>(*vcKey));
    }
};

class InstalledTree : public zorvel::testkit::HeadlessTest {
protected:
    InstalledTree() : HeadlessTest(640, 480) {}
};

bool Dark(COLORREF c) { return GetRValue(c) < 110 && GetGValue(c) < 110 && GetBValue(c) < 110; }

TEST_F(InstalledTree, TypedTextIsStoredAndPaintedOverTheCellsColour)
{
    CWnd* frame = CreateFrame(CRect(20, 20, 340, 260));
    ASSERT_NE(frame, nullptr);
    TypingGrid grid;
    CRect rect(0, 0, 320, 240);
    ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
    grid.SetNumberCols(3);
    grid.SetNumberRows(8);
    grid.SetColWidth(2, 120);
    grid.QuickSetBackColor(2, 3, RGB(255, 255, 0));
    RunUntilIdle();

    zorvel::testkit::GridCells cells(*this, grid);
    EXPECT_EQ(cells.Pixel(2, 3, -8, -5), RGB(255, 255, 0));
    ASSERT_TRUE(cells.Click(2, 3));
    TypeAndRun("MMMM");
    EXPECT_TRUE(cells.Editing());
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_EQ(cells.Text(2, 3), "MMMM");

    const CRect r = cells.Rect(2, 3);
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.left + 60; ++x)
            ink += Dark(PixelIn(cells.CellArea(), x, y));
    EXPECT_GT(ink, 20) << "the stored text is painted in the cell";
    EXPECT_EQ(cells.Pixel(2, 3, -8, -5), RGB(255, 255, 0)) << "beside the text the cell keeps its colour";
}

// The run script sets where the module must come from, and whether the loader must
// refuse it (the script made its folder writable by others).
TEST(InstalledModule, ComesOnlyFromTheInstalledTree)
{
    const char* expected = std::getenv("ZORVEL_EXPECTED_MODULE_DIR");
    if (!expected)
        GTEST_SKIP() << "ZORVEL_EXPECTED_MODULE_DIR is not set";
    EXPECT_EQ(std::string(platform::ModuleDirectory()), expected);
    const bool refused = std::getenv("ZORVEL_EXPECT_MODULE_REFUSED") != nullptr;
    HMODULE module = LoadLibraryA("uxtheme.dll");
    EXPECT_EQ(module == nullptr, refused);
    if (module) {
        EXPECT_NE(GetProcAddress(module, "OpenThemeData"), nullptr);
        FreeLibrary(module);
    }
}

} // namespace
