// The grid's vocabulary for themed drawing: a part code names what is drawn, a state
// code how; their bitwise OR is the key of the part table.
#pragma once

constexpr int ThemeCell = 0x10;
constexpr int ThemeTopHeading = 0x20;
constexpr int ThemeSideHeading = 0x40;
constexpr int ThemeCorner = 0x80;
constexpr int ThemeDropButton = 0x100;
constexpr int ThemeCheckUnchecked = 0x200;
constexpr int ThemeCheckChecked = 0x400;
constexpr int ThemeCheckMixed = 0x800;
constexpr int ThemeRadioUnchecked = 0x1000;
constexpr int ThemeRadioChecked = 0x2000;
constexpr int ThemeRadioMixed = 0x4000;
constexpr int ThemePushButton = 0x8000;
constexpr int ThemeSpinUp = 0x10000;
constexpr int ThemeSpinDown = 0x20000;
constexpr int ThemeProgressChunk = 0x40000;
constexpr int ThemeProgressBar = 0x80000;

constexpr int ThemeStateNormal = 1;
constexpr int ThemeStateCurrent = 2;
constexpr int ThemeStateSelected = 4;
constexpr int ThemeStateDisabled = 8;
constexpr int ThemeStatePressed = 16;
