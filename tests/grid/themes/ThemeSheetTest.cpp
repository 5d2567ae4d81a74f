// The binding through the real visual-style module: every key of both styles is
// drawn as a labelled swatch into one sheet, saved as a PNG for people to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "grid/themes/VekThemeTables.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/PlatformSettings.h"
#include "platform/base/Version.h"
#include "support/ThemeCanvas.h"

namespace {

// The checks count pixels that differ from this colour, so it is also the measure of whether a
// swatch was drawn at all.
constexpr COLORREF kPaper = RGB(250, 250, 250);
constexpr int kLabelWidth = 170;
constexpr int kSwatchWidth = 84;
constexpr int kSwatchHeight = 24;
constexpr int kColumnGap = 24;
constexpr int kRowHeight = 32;
constexpr int kHeader = 30;

// The real modules, with the binding at program start and styles on.
class RealThemes : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ReloadPlatformSettings();
        platform::SetVisualStylesEnabled(true);
        platform::ResetReportedVersion();
        // Drops handles and table entries left by earlier tests, which could belong to another
        // module or style.
        CVekThemes::ReleaseThemes();
        CVekThemes::SetUseThemes(true);
        CVekThemes::SetThemeStyle(0);
    }
    void TearDown() override
    {
        CVekThemes::SetThemeStyle(0);
        CVekThemes::SetUseThemes(false);
        CVekThemes::ReleaseThemes();
        platform::ReloadPlatformSettings();
    }
};

// Centres the swatch in its row, with 4 pixels above and below. Row 0 of style 1 starts at 170 +
// 108 = 278 across and 30 + 4 = 34 down, and ends at (362, 58).
RECT SwatchRect(int row, int style)
{
    const int left = kLabelWidth + style * (kSwatchWidth + kColumnGap);
    const int top = kHeader + row * kRowHeight + (kRowHeight - kSwatchHeight) / 2;
    return {left, top, left + kSwatchWidth, top + kSwatchHeight};
}

// Compares the class names by text, since the two tables may hold the same name at different
// addresses. The key is left out: callers pass rows that share it.
bool SameRow(const VekThemeRow& a, const VekThemeRow& b)
{
    return std::u16string(a.className) == b.className && a.partId == b.partId && a.stateId == b.stateId;
}

// Narrows the name one character at a time, which suits the ASCII class names in the tables.
// Output beyond 63 characters is cut off.
std::string Describe(const VekThemeRow& row)
{
    char text[64];
    std::snprintf(text, sizeof(text), "0x%X  %s %d,%d", static_cast<unsigned>(row.key),
                  std::string(row.className, row.className + std::char_traits<char16_t>::length(row.className)).c_str(),
                  row.partId, row.stateId);
    return text;
}

TEST_F(RealThemes, ActiveWithTheModulesAndOffWithTheClassicLook)
{
    EXPECT_TRUE(CVekThemes::ThemesActive());
    platform::SetVisualStylesEnabled(false);
    EXPECT_FALSE(CVekThemes::ThemesActive()) << "the user's classic look";
    const RECT rect{0, 0, 20, 20};
    ThemeCanvas canvas(20, 20, kPaper);
    // A handle cached before styles went off could still be used for drawing; releasing makes the
    // next call open one anew, which now fails.
    CVekThemes::ReleaseThemes();
    EXPECT_FALSE(CVekThemes::DrawThemePart(nullptr, canvas.hdc(), ThemeCell, 1, &rect, nullptr))
        << "no theme handle opens, so the caller draws classically";
    // The failed call must leave the canvas untouched, so that a classic drawing starts from a
    // clean background.
    EXPECT_EQ(canvas.CountNot(rect, kPaper), 0);
}

TEST_F(RealThemes, SheetOfEveryKeyInBothStyles)
{
    size_t count1 = 0;
    size_t count2 = 0;
    const VekThemeRow* style1 = GetThemeRows(0, count1);
    const VekThemeRow* style2 = GetThemeRows(1, count2);
    ASSERT_EQ(count1, count2);
    // With 55 keys this comes to 30 + 55 × 32 = 1790 pixels.
    const int height = kHeader + static_cast<int>(count1) * kRowHeight;
    ThemeCanvas sheet(kLabelWidth + 2 * (kSwatchWidth + kColumnGap), height, kPaper);
    ASSERT_TRUE(sheet.ok());
    sheet.Label(8, 8, "key   Style1 row", RGB(60, 60, 60));
    sheet.Label(kLabelWidth, 8, "Style1", RGB(60, 60, 60));
    sheet.Label(kLabelWidth + kSwatchWidth + kColumnGap, 8, "Style2", RGB(60, 60, 60));

    for (int style : {0, 1}) {
        // Set once per outer pass, because a change of style rebuilds the part table.
        CVekThemes::SetThemeStyle(style);
        for (size_t i = 0; i < count1; ++i) {
            const int key = style1[i].key;
            // One index serves both tables and places the swatches, so a difference in order would
            // set unlike keys side by side.
            ASSERT_EQ(style2[i].key, key) << "both tables list the keys in one order";
            // A key is a part code ORed with a state code; the pressed state (0x10)
            // shares its bit with the cell part, which only pairs with states below it.
            const int part = (key & ~0x1F) ? key & ~0x1F : ThemeCell;
            // Key 0x24 splits into part 0x20 and state 4. Key 0x12 has no bits above the low five,
            // so it is the cell part with state 2. For other parts bit 0x10 stays in the state, as
            // the pressed state.
            const int state = (key & ~0x1F) ? key & 0x1F : key & 0x0F;
            const RECT rect = SwatchRect(static_cast<int>(i), style);
            EXPECT_TRUE(CVekThemes::DrawThemePart(nullptr, sheet.hdc(), part, state, &rect, nullptr))
                << std::hex << key << " style " << style;
            // A reported success is not enough; at least one pixel must have changed as well.
            EXPECT_GT(sheet.CountNot(rect, kPaper), 0) << std::hex << key << " style " << style << " drew nothing";
        }
    }
    int differing = 0;
    for (size_t i = 0; i < count1; ++i) {
        const int row = static_cast<int>(i);
        sheet.Label(8, kHeader + row * kRowHeight + 8, Describe(style1[i]).c_str(), RGB(60, 60, 60));
        // Equal rows draw the same swatch in both styles, so a difference is asked for just where
        // the rows differ.
        if (SameRow(style1[i], style2[i]))
            continue;
        ++differing;
        EXPECT_GT(sheet.CountDifferent(SwatchRect(row, 0), SwatchRect(row, 1)), 0)
            << std::hex << style1[i].key << ": the styles' rows differ but their swatches do not";
    }
    // Guards the comparison above: if the tables were the same throughout, the loop would pass
    // without having compared a single swatch.
    EXPECT_GT(differing, 0);

    const std::filesystem::path dir = std::filesystem::path(ZORVEL_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "theme-sheet.png").string();
    EXPECT_TRUE(sheet.SavePng(path.c_str()));
    std::printf("theme sheet: %s\n", path.c_str());
}

} // namespace
