#include <gtest/gtest.h>

#include "grid/model/VekCell.h"
#include "platform/base/SysColors.h"
#include "support/LocaleTables.h"

namespace {

using testlocale::ScopedLocale;

TEST(VekCell, ClearedRecordCarriesTheDefaultMaskAndValues)
{
    CVekCell cell;
    EXPECT_EQ(cell.GetPropertyFlags(), 0x08008788);
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_EQ(cell.GetDataType(), CELLDATA_STRING);
    EXPECT_EQ(cell.GetAlignment(), 1) << "alignment is among the default bits";
    EXPECT_EQ(cell.GetThemePart(), 0x10);
    EXPECT_EQ(cell.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_TRUE(cell.GetUseThemes());

    cell.SetUseThemes(false);
    cell.SetText("x");
    cell.SetParam(7);
    cell.ClearAll();
    EXPECT_EQ(cell.GetPropertyFlags(), CELLPROP_DEFAULTMASK);
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_FALSE(cell.GetUseThemes()) << "ClearAll leaves the theme flag alone";
}

TEST(VekCell, GettersOfUnsetPropertiesReturnTheirFallbacks)
{
    CVekCell cell;
    cell.SetAlignment(4);
    cell.SetCellType(3);
    cell.SetCellTypeEx(0x200);
    cell.SetParam(9);
    cell.SetBorder(8192);
    cell.SetReadOnly(1);
    cell.SetLabelText("L");
    cell.SetMask("999");
    cell.SetJoinInfo(TRUE, 2, 3);
    cell.SetPropertyFlags(0);

    EXPECT_EQ(cell.GetAlignment(), 0);
    EXPECT_EQ(cell.GetCellType(), 0);
    EXPECT_EQ(cell.GetCellTypeEx(), 0);
    EXPECT_EQ(cell.GetParam(), 0);
    EXPECT_EQ(cell.GetBorder(), 0);
    EXPECT_EQ(cell.GetReadOnly(), 0);
    EXPECT_EQ(cell.GetLabelText(), nullptr);
    EXPECT_EQ(cell.GetMask(), nullptr);
    EXPECT_EQ(cell.GetFont(), nullptr);
    EXPECT_EQ(cell.GetBorderColor(), nullptr);
    EXPECT_EQ(cell.GetCellStyle(), nullptr);
    EXPECT_EQ(cell.GetFormatObject(), nullptr);
    CString label("unchanged");
    EXPECT_EQ(cell.GetLabelText(&label), 1);
    EXPECT_EQ(label, "unchanged");
    BOOL origin = FALSE;
    int col = 0;
    long row = 0;
    EXPECT_EQ(cell.GetJoinInfo(&origin, &col, &row), 1);

    // Colour fallbacks are read from the system when asked, not when cleared.
    const int element = COLOR_WINDOW;
    const COLORREF changed = RGB(1, 2, 3);
    SetSysColors(1, &element, &changed);
    EXPECT_EQ(cell.GetBackColor(), changed);
    platform::ResetSysColors();
    EXPECT_EQ(cell.GetBackColor(), GetSysColor(COLOR_WINDOW));
}

TEST(VekCell, EmptyTextClearsTheValue)
{
    CVekCell cell;
    cell.SetNumber(5);
    cell.SetText("");
    EXPECT_FALSE(cell.IsPropertySet(CELLPROP_TEXT));
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_EQ(cell.GetTextLength(), 0);
    EXPECT_EQ(cell.GetNumber(), 0.0);
    int n = 42;
    EXPECT_EQ(cell.GetNumber(&n), 1);
    EXPECT_EQ(n, 42);
}

TEST(VekCell, GetNumberIntoIntTruncatesAndClamps)
{
    const struct {
        double value;
        int expected;
    } cases[] = {{3.9, 3}, {-3.9, -3}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
    for (const auto& c : cases) {
        CVekCell cell;
        cell.SetNumber(c.value);
        int n = 0;
        EXPECT_EQ(cell.GetNumber(&n), 0);
        EXPECT_EQ(n, c.expected) << c.value;
    }
}

TEST(VekCell, BitmapNoneClearsItsBit)
{
    CVekCell cell;
    CBitmap* bitmap = reinterpret_cast<CBitmap*>(0x1000);
    cell.SetBitmap(bitmap);
    EXPECT_TRUE(cell.IsPropertySet(CELLPROP_BITMAP));
    EXPECT_EQ(cell.GetBitmap(), bitmap);
    cell.SetBitmap(nullptr);
    EXPECT_FALSE(cell.IsPropertySet(CELLPROP_BITMAP));
    EXPECT_EQ(cell.GetBitmap(), nullptr);
}

TEST(VekCell, ClearPropertySetFlagRemovesOnlyBitsThatAreSet)
{
    CVekCell cell;
    cell.SetPropertyFlags(CELLPROP_TEXT | CELLPROP_FONT);
    cell.ClearPropertySetFlag(CELLPROP_TEXTCOLOR);
    EXPECT_EQ(cell.GetPropertyFlags(), CELLPROP_TEXT | CELLPROP_FONT);
    // Several bits of which one is set: a plain subtraction would borrow into others.
    cell.ClearPropertySetFlag(CELLPROP_FONT | CELLPROP_TEXTCOLOR);
    EXPECT_EQ(cell.GetPropertyFlags(), CELLPROP_TEXT);
}

} // namespace
