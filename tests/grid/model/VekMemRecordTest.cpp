// The memory data source stores records in compact pieces: every kind of record
// must read back exactly as merging the record itself would give it, into a cleared
// record and into one that already holds properties, alone or beside others, and
// after the cell was overwritten many times. What a stored record owns (backup,
// extra memory) is freed with it — the sanitizer run checks that nothing leaks or
// is freed twice.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"

namespace {

CPen g_pen;
CFont g_font;
CBitmap g_bitmap;
CVekCell g_style;

struct Kind {
    const char* name;
    std::function<void(CVekCell&)> make;
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"cleared", [](CVekCell& c) { c.ClearAll(); }},
        {"empty mask", [](CVekCell& c) { c.SetPropertyFlags(0); }},
        {"short text", [](CVekCell& c) { c.SetText("abc"); }},
        {"twelve bytes", [](CVekCell& c) { c.SetText("123456789012"); }},
        {"thirteen bytes", [](CVekCell& c) { c.SetText("1234567890123"); }},
        {"long text", [](CVekCell& c) { c.SetText(Repeat('x', 300).c_str()); }},
        {"text beyond an arena chunk", [](CVekCell& c) { c.SetText(Repeat('y', 70000).c_str()); }},
        {"number", [](CVekCell& c) { c.SetNumber(12.5); }},
        {"negative zero", [](CVekCell& c) { c.SetNumber(-0.0); }},
        {"NaN", [](CVekCell& c) { c.SetNumber(std::nan("")); }},
        {"number with its text made", [](CVekCell& c) {
             c.SetNumber(1234.5);
             c.GetText();
         }},
        {"text over an earlier number", [](CVekCell& c) {
             c.SetNumber(5);
             c.SetText("five");
         }},
        {"text without its type over a number", [](CVekCell& c) {
             c.SetNumber(5);
             c.SetText("five");
             c.ClearPropertySetFlag(CELLPROP_DATATYPE);
         }},
        {"long text over a number", [](CVekCell& c) {
             c.SetNumber(7);
             c.SetText(Repeat('z', 40).c_str());
         }},
        {"date", [](CVekCell& c) {
             c.SetText("2024-01-02");
             c.SetDataType(CELLDATA_DATETIME);
         }},
        {"amount", [](CVekCell& c) {
             c.SetText("7.25");
             c.SetDataType(CELLDATA_CURRENCY);
         }},
        {"numeric text", [](CVekCell& c) {
             c.SetText("42");
             c.SetDataType(CELLDATA_NUMERICTEXT);
         }},
        {"type without text", [](CVekCell& c) { c.SetDataType(CELLDATA_NUMBER); }},
        {"decimals, no locale", [](CVekCell& c) {
             c.SetNumber(3.14159);
             c.SetNumberDecimals(2);
             c.UseLocaleFormat(FALSE);
         }},
        {"label and mask", [](CVekCell& c) {
             c.SetText("pick");
             c.SetLabelText("one\ntwo");
             c.SetMask("000");
         }},
        {"empty label", [](CVekCell& c) { c.SetLabelText(""); }},
        {"parameter", [](CVekCell& c) {
             c.SetText("p");
             c.SetParam(77);
         }},
        {"join", [](CVekCell& c) { c.SetJoinInfo(TRUE, 2, 3); }},
        {"appearance", [](CVekCell& c) {
             c.SetText("styled");
             c.SetTextColor(RGB(1, 2, 3));
             c.SetBackColor(RGB(4, 5, 6));
             c.SetHTextColor(RGB(7, 8, 9));
             c.SetHBackColor(RGB(10, 11, 12));
             c.SetBorder(8192);
             c.SetBorderColor(&g_pen);
             c.SetFont(&g_font);
             c.SetBitmap(&g_bitmap);
             c.SetAlignment(4 | 32);
             c.SetThemePart(0x8000);
         }},
        {"behaviour", [](CVekCell& c) {
             c.SetCellType(4);
             c.SetCellTypeEx(0x40);
             c.SetReadOnly(1);
             c.SetCellStyle(&g_style);
         }},
        {"no themes", [](CVekCell& c) {
             c.SetText("plain");
             c.SetUseThemes(false);
         }},
        {"unused mask bits", [](CVekCell& c) {
             c.SetText("odd");
             c.SetPropertyFlags(c.GetPropertyFlags() | 0x00040000 | 0x10000000);
         }},
        {"extra memory", [](CVekCell& c) {
             c.SetText("mem");
             c.SetExtraMem(new BYTE[16](), 16);
         }},
        {"extra memory bit without a block", [](CVekCell& c) { c.SetExtraMem(nullptr, 5); }},
        {"backup", [](CVekCell& c) {
             c.SetText("saved");
             c.SaveBackup();
             c.SetText("changed");
         }},
    };
    return kinds;
}

const Kind& KindNamed(const std::string& name)
{
    for (const Kind& kind : Kinds()) {
        if (name == kind.name)
            return kind;
    }
    ADD_FAILURE() << "no kind " << name;
    return Kinds().front();
}

// A destination that already holds properties (as a caller's record may).
void MakeDirty(CVekCell& c, BYTE* block)
{
    c.SetNumber(99);  // a number type the stored record may not override
    c.SetLabelText("old label");
    c.SetParam(9);
    c.SetJoinInfo(FALSE, -1, -1);
    c.SetExtraMem(block, 4);
    c.SetUseThemes(false);
}

// Every property a reader can observe, as text.
std::string Describe(CVekCell& c)
{
    std::string out = "flags " + std::to_string(c.GetPropertyFlags());
    out += " themes " + std::to_string(c.GetUseThemes());
    out += " backup " + std::to_string(c.GetBackup() != nullptr);
    if (CVekCell* backup = c.GetBackup()) {
        const char* text = backup->GetText();
        out += " backup text " + std::string(text ? text : "-");
    }
    out += " length " + std::to_string(c.GetTextLength());
    const char* text = c.GetText();
    out += " text " + (text ? std::string(text) : std::string("-"));
    const double number = c.GetNumber();
    out += " number " + (std::isnan(number) ? std::string("nan") : std::to_string(number)) +
           (std::signbit(number) ? "(-)" : "");
    out += " type " + std::to_string(c.GetDataType()) + " decimals " + std::to_string(c.GetNumberDecimals());
    const char* label = c.GetLabelText();
    const char* mask = c.GetMask();
    out += " label " + (label ? std::string(label) : "-") + " mask " + (mask ? std::string(mask) : "-");
    out += " param " + std::to_string(c.GetParam()) + " type " + std::to_string(c.GetCellType()) + "/" +
           std::to_string(c.GetCellTypeEx()) + " readonly " + std::to_string(c.GetReadOnly());
    out += " colours " + std::to_string(c.GetTextColor()) + "," + std::to_string(c.GetBackColor()) + "," +
           std::to_string(c.GetHTextColor()) + "," + std::to_string(c.GetHBackColor());
    out += " border " + std::to_string(c.GetBorder()) + " pen " + std::to_string(c.GetBorderColor() == &g_pen);
    out += " font " + std::to_string(c.GetFont() == &g_font) + " bitmap " + std::to_string(c.GetBitmap() == &g_bitmap);
    out += " align " + std::to_string(c.GetAlignment()) + " part " + std::to_string(c.GetThemePart());
    out += " style " + std::to_string(c.GetCellStyle() == &g_style) + " format " +
           std::to_string(c.GetFormatObject() != nullptr);
    BOOL origin = FALSE;
    int col = 0;
    long row = 0;
    if (c.GetJoinInfo(&origin, &col, &row) == 0)
        out += " join " + std::to_string(origin) + "," + std::to_string(col) + "," + std::to_string(row);
    out += " extra " + std::to_string(c.GetExtraMem() != nullptr) + "/" + std::to_string(c.GetExtraMemLength());
    return out;
}

// What merging the record itself gives, into a cleared or a dirty destination.
std::string Expected(const Kind& kind, bool dirty)
{
    CVekCell source;
    kind.make(source);
    CVekCell dest;
    BYTE block[4] = {};
    if (dirty)
        MakeDirty(dest, block);
    else
        dest.SetPropertyFlags(0);
    dest.AddInfoFrom(&source);
    std::string text = Describe(dest);
    source.ClearMemory();
    return text;
}

std::string Stored(CVekMem& mem, int col, long row, bool dirty)
{
    CVekCell dest;
    BYTE block[4] = {};
    if (dirty)
        MakeDirty(dest, block);
    else
        dest.SetPropertyFlags(0);
    if (mem.GetCell(col, row, &dest) != 0)
        return "nothing stored";
    return Describe(dest);
}

void Store(CVekMem& mem, int col, long row, const Kind& kind)
{
    CVekCell cell;
    kind.make(cell);
    mem.SetCell(col, row, &cell);  // the stored record now owns the backup and the block
}

TEST(VekMemRecords, EveryKindReadsBackAsTheRecordItself)
{
    CVekMem mem;
    // One cell overwritten by every kind in turn, deleted (and so freed) each time.
    for (const Kind& kind : Kinds()) {
        Store(mem, 1, 0, kind);
        EXPECT_EQ(Stored(mem, 1, 0, false), Expected(kind, false)) << kind.name;
        EXPECT_EQ(Stored(mem, 1, 0, true), Expected(kind, true)) << kind.name << ", read into a used record";
        EXPECT_EQ(mem.DeleteCell(1, 0), 0);
    }
    // All kinds side by side, in a column and down a row, read back after the
    // rows were sorted and a column inserted before them.
    const auto& kinds = Kinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        Store(mem, 2, static_cast<long>(i), kinds[i]);
        Store(mem, static_cast<int>(i) + 3, 0, kinds[i]);
        CVekCell order;
        order.SetNumber(-static_cast<double>(i));
        mem.SetCell(0, static_cast<long>(i), &order);
    }
    ASSERT_EQ(mem.SortBy(0, 0), 0);
    ASSERT_EQ(mem.InsertCol(1), 0);
    const long last = static_cast<long>(kinds.size()) - 1;
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(Stored(mem, 3, last - static_cast<long>(i), false), Expected(kinds[i], false)) << kinds[i].name;
        EXPECT_EQ(Stored(mem, static_cast<int>(i) + 4, last, false), Expected(kinds[i], false)) << kinds[i].name;
    }
}

// Overwriting long texts again and again leaves garbage in the column's text
// storage, which is compacted now and then; profiles of colours no cell uses any
// more are reused.
TEST(VekMemRecords, OverwrittenCellsKeepTheirLatestRecord)
{
    CVekMem mem;
    constexpr long kRows = 2000;
    for (int round = 0; round < 30; ++round) {
        for (long row = 0; row < kRows; ++row) {
            CVekCell cell;
            cell.SetText(("round " + std::to_string(round) + " row " + std::to_string(row) + Repeat('.', 30)).c_str());
            if (row % 3 == 0)
                cell.SetBackColor(RGB(round, row % 256, 1));
            mem.SetCell(0, row, &cell);
        }
        if (round % 10 == 5)
            mem.DeleteRow(0);  // every row moves up by one
    }
    for (long row = 0; row < kRows; ++row) {
        CVekCell cell;
        cell.SetPropertyFlags(0);
        ASSERT_EQ(mem.GetCell(0, row, &cell), 0);
        const std::string text = "round 29 row " + std::to_string(row) + Repeat('.', 30);
        ASSERT_STREQ(cell.GetText(), text.c_str()) << row;
        if (row % 3 == 0) {
            ASSERT_EQ(cell.GetBackColor(), RGB(29, row % 256, 1)) << row;
        } else {
            ASSERT_EQ(cell.GetBackColor(), GetSysColor(COLOR_WINDOW)) << row;
        }
    }
}

// Deleting rows and columns and emptying free what the deleted records own.
TEST(VekMemRecords, DeletingFreesWhatRecordsOwn)
{
    const Kind& backup = KindNamed("backup");
    const Kind& block = KindNamed("extra memory");
    CVekMem mem;
    for (long row = 0; row < 6; ++row) {
        for (int col = 0; col < 4; ++col)
            Store(mem, col, row, (row + col) % 2 ? backup : block);
    }
    EXPECT_EQ(mem.DeleteRow(2), 0);
    EXPECT_EQ(mem.DeleteCol(1), 0);
    EXPECT_EQ(mem.DeleteCol(2), 0);  // the rows' last column: the places stay
    EXPECT_EQ(mem.DeleteCell(0, 0), 0);
    EXPECT_EQ(Stored(mem, 1, 1, false), Expected((1 + 2) % 2 ? backup : block, false));
    {
        CVekMem other;
        Store(other, 0, 0, backup);
        Store(other, 1, 0, block);
    }  // destroyed with its records
    EXPECT_EQ(mem.Empty(), 0);
}

}  // namespace
