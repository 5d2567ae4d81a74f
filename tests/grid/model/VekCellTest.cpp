/*
 * Pins down how a cell record keeps its values together with a mask of property bits. A setter
 * stores a value and marks its bit, and the getters consult the bit, so clearing the mask hides
 * values without erasing them. The merge tests build on this: the copy calls take over the
 * source's mask, while the add calls join it to the target's. Backups and extra memory are reached
 * through raw pointers, so those tests also fix who frees what. The theme flag stands apart, as it
 * follows neither ClearAll nor the mask.
 */
#include <gtest/gtest.h>

#include "grid/model/VekCell.h"
#include "platform/base/SysColors.h"
#include "support/LocaleTables.h"

namespace {

using testlocale::ScopedLocale;

TEST(VekCell, ClearedRecordCarriesTheDefaultMaskAndValues)
{
    CVekCell cell;
    // The literal fixes the mask's actual value; the check after ClearAll uses the constant, so
    // together they also hold the constant to this number.
    EXPECT_EQ(cell.GetPropertyFlags(), 0x08008788);
    // The text is null even on a record with default bits, so callers must be ready for a null
    // pointer.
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
    // Gives every property a value different from its fallback, so a getter that ignored the mask
    // would be caught.
    cell.SetAlignment(4);
    cell.SetCellType(3);
    cell.SetCellTypeEx(0x200);
    cell.SetParam(9);
    cell.SetBorder(8192);
    cell.SetReadOnly(1);
    cell.SetLabelText("L");
    cell.SetMask("999");
    cell.SetJoinInfo(TRUE, 2, 3);
    // Switches all bits off at once; the values set above are no longer visible through the
    // getters.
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
    // The forms with an output argument report a missing value by returning 1 and must leave the
    // caller's variable as it was.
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
    // System colours are shared by the whole process, so the change has to be undone before other
    // tests read them.
    platform::ResetSysColors();
    EXPECT_EQ(cell.GetBackColor(), GetSysColor(COLOR_WINDOW));
}

TEST(VekCell, EmptyTextClearsTheValue)
{
    CVekCell cell;
    cell.SetNumber(5);
    // An empty text counts as no value, so the number 5 goes away too instead of staying behind
    // it.
    cell.SetText("");
    EXPECT_FALSE(cell.IsPropertySet(CELLPROP_TEXT));
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_EQ(cell.GetTextLength(), 0);
    EXPECT_EQ(cell.GetNumber(), 0.0);
    // The 42 is a marker: it must survive a call that has no number to deliver.
    int n = 42;
    EXPECT_EQ(cell.GetNumber(&n), 1);
    EXPECT_EQ(n, 42);
}

TEST(VekCell, GetNumberIntoIntTruncatesAndClamps)
{
    // Fractions are cut towards zero, so -3.9 gives -3 and not -4. Values outside the int range go
    // to the nearest limit, because a plain cast of 1e12 to int is undefined in C++. The lowest
    // int is written as a subtraction since 2147483648 does not fit an int literal.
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
    // A made-up address is enough, as the test only stores the pointer and compares it.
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
    // The colour bit is not in this mask, so clearing it must change nothing.
    cell.SetPropertyFlags(CELLPROP_TEXT | CELLPROP_FONT);
    cell.ClearPropertySetFlag(CELLPROP_TEXTCOLOR);
    EXPECT_EQ(cell.GetPropertyFlags(), CELLPROP_TEXT | CELLPROP_FONT);
    // Several bits of which one is set: a plain subtraction would borrow into others.
    cell.ClearPropertySetFlag(CELLPROP_FONT | CELLPROP_TEXTCOLOR);
    EXPECT_EQ(cell.GetPropertyFlags(), CELLPROP_TEXT);
}

} // namespace

namespace {

// A target whose every property is set to a recognisable value.
void FillTarget(CVekCell& t)
{
    t.SetText("target");
    t.SetLabelText("target label");
    t.SetTextColor(RGB(1, 1, 1));
    t.SetBackColor(RGB(2, 2, 2));
    t.SetAlignment(2);
    t.SetParam(11);
    // The negative offsets also check that the signs survive a merge.
    t.SetJoinInfo(FALSE, -1, -2);
}

TEST(VekCellMerge, OnlySetPropertiesTravel)
{
    CVekCell source;
    // A new record starts with the default bits, which would travel as well; from an empty mask
    // only what is set below can.
    source.SetPropertyFlags(0);
    source.SetBackColor(RGB(9, 9, 9));
    source.SetUseThemes(false);
    source.SetTextColor(RGB(7, 7, 7));
    source.ClearPropertySetFlag(CELLPROP_TEXTCOLOR);  // value present, bit clear: must not travel

    CVekCell target;
    FillTarget(target);
    const long before = target.GetPropertyFlags();
    target.AddInfoFrom(&source);

    EXPECT_EQ(target.GetBackColor(), RGB(9, 9, 9));
    EXPECT_FALSE(target.GetUseThemes()) << "the theme flag always travels";
    EXPECT_EQ(target.GetPropertyFlags(), before | CELLPROP_BACKCOLOR);
    EXPECT_STREQ(target.GetText(), "target");
    EXPECT_STREQ(target.GetLabelText(), "target label");
    EXPECT_EQ(target.GetTextColor(), RGB(1, 1, 1));
    EXPECT_EQ(target.GetAlignment(), 2);
    EXPECT_EQ(target.GetParam(), 11);
    // The three variables start with values other than the expected ones, so a call that wrote
    // nothing would fail the checks.
    BOOL origin = TRUE;
    int col = 0;
    long row = 0;
    ASSERT_EQ(target.GetJoinInfo(&origin, &col, &row), 0);
    EXPECT_EQ(origin, FALSE);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -2);
}

TEST(VekCellMerge, CopyReplacesTheMaskAddKeepsIt)
{
    CVekCell source;
    // With the font as its only property, the source makes the expected masks exact: the font bit
    // alone after a copy, the old bits plus the font bit after an add.
    source.SetPropertyFlags(0);
    source.SetFont(reinterpret_cast<CFont*>(0x2000));

    // Each direction, with the resulting mask and what the target's own text does.
    const struct {
        const char* name;
        // Both arguments are passed in the same order for all entries, so the From and To calls
        // can share one loop although they are made on opposite records.
        int (*apply)(CVekCell& source, CVekCell& target);
        bool keepsTargetBits;
    } directions[] = {
        {"CopyInfoFrom", [](CVekCell& s, CVekCell& t) { return t.CopyInfoFrom(&s); }, false},
        {"CopyInfoTo", [](CVekCell& s, CVekCell& t) { return s.CopyInfoTo(&t); }, false},
        {"AddInfoFrom", [](CVekCell& s, CVekCell& t) { return t.AddInfoFrom(&s); }, true},
        {"AddInfoTo", [](CVekCell& s, CVekCell& t) { return s.AddInfoTo(&t); }, true},
    };
    for (const auto& d : directions) {
        CVekCell target;
        FillTarget(target);
        const long before = target.GetPropertyFlags();
        EXPECT_EQ(d.apply(source, target), 0) << d.name;
        EXPECT_EQ(target.GetFont(), reinterpret_cast<CFont*>(0x2000)) << d.name;
        if (d.keepsTargetBits) {
            EXPECT_EQ(target.GetPropertyFlags(), before | CELLPROP_FONT) << d.name;
            EXPECT_STREQ(target.GetText(), "target") << d.name;
        } else {
            EXPECT_EQ(target.GetPropertyFlags(), CELLPROP_FONT) << d.name;
            // The target's text bit went with its old mask, so its text is gone even though the
            // source had none to replace it.
            EXPECT_EQ(target.GetText(), nullptr) << d.name;
        }
    }
    CVekCell target;
    EXPECT_EQ(target.CopyInfoFrom(nullptr), 1);
    EXPECT_EQ(target.AddInfoTo(nullptr), 1);
}

TEST(VekCellMerge, ValueTravelsAsTextAndNumberTogether)
{
    CVekCell source;
    source.SetNumber(2.5);
    CVekCell target;
    target.SetText("old");
    target.AddInfoFrom(&source);
    EXPECT_EQ(target.GetDataType(), CELLDATA_NUMBER);
    EXPECT_EQ(target.GetNumber(), 2.5);
    EXPECT_EQ(target.GetTextLength(), 0) << "the number's empty text replaced the old one";
}

TEST(VekCellMerge, ExtraMemoryPointerIsSharedOrDropped)
{
    CVekCell owner;
    // The block stays with owner. The copy below holds the same pointer, so freeing it from both
    // records would free it twice.
    BYTE* block = new BYTE[8];
    owner.SetExtraMem(block, 8);

    CVekCell copy;
    copy.CopyInfoFrom(&owner);
    EXPECT_EQ(copy.GetExtraMem(), block);
    EXPECT_EQ(copy.GetExtraMemLength(), 8);

    CVekCell plain;
    // An empty mask lacks the extra memory bit, which is the case that drops the pointer in the
    // merge below.
    plain.SetPropertyFlags(0);
    copy.AddInfoFrom(&plain);
    EXPECT_EQ(copy.GetExtraMem(), nullptr) << "a source without the block drops the pointer";

    owner.ClearMemory();  // frees the block once; the sanitizer build checks for leaks
    EXPECT_FALSE(owner.IsPropertySet(CELLPROP_EXTRAMEM));
    EXPECT_EQ(owner.GetExtraMem(), nullptr);
}

TEST(VekCellBackup, RestoreBringsBackTheSavedRecord)
{
    CVekCell cell;
    cell.SetText("original");
    cell.SetBackColor(RGB(5, 5, 5));
    cell.SaveBackup();
    CVekCell* backup = cell.GetBackup();
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->GetBackup(), backup) << "the copy points to itself";

    cell.SetText("changed");
    // The font is added after the backup, so its bit must disappear on restore; merging the backup
    // in would leave it set.
    cell.SetFont(reinterpret_cast<CFont*>(0x3000));
    cell.RestoreBackup();
    EXPECT_STREQ(cell.GetText(), "original");
    EXPECT_EQ(cell.GetBackColor(), RGB(5, 5, 5));
    EXPECT_FALSE(cell.IsPropertySet(CELLPROP_FONT));
    EXPECT_EQ(cell.GetBackup(), backup) << "restoring keeps the link";

    cell.SaveBackup();  // replaces (and frees) the first copy
    EXPECT_NE(cell.GetBackup(), nullptr);
    // Fetched again because the earlier pointer referred to the copy that was just freed.
    backup = cell.GetBackup();
    backup->ClearMemory();  // a copy must not delete itself
    cell.ClearMemory();
    EXPECT_EQ(cell.GetBackup(), nullptr);
}

TEST(VekCellBackup, ClearAllForgetsWithoutFreeing)
{
    CVekCell cell;
    cell.SaveBackup();
    // The pointer is taken before ClearAll drops the link, as the test has to delete the copy
    // itself.
    CVekCell* backup = cell.GetBackup();
    cell.ClearAll();
    EXPECT_EQ(cell.GetBackup(), nullptr);
    EXPECT_EQ(backup->GetPropertyFlags(), CELLPROP_DEFAULTMASK) << "the copy is still alive";
    delete backup;
}

} // namespace
