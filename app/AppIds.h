// Resource and command ids of the Zorvel application.
#pragma once

#include "platform/base/Types.h"

constexpr UINT IDR_MAINFRAME = 128;   // title string, menu, accelerators, toolbar
constexpr UINT IDR_ZORVELTYPE = 129;  // document template string and menu
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDB_LIST_BITMAP = 154; // 15 x 18
constexpr UINT IDB_CELL_BITMAP = 155; // 17 x 15

constexpr UINT ID_VIEW_STYLE1 = 32772;
constexpr UINT ID_VIEW_STYLE2 = 32773;
constexpr UINT ID_VIEW_NOTHEMES = 32774;
constexpr UINT ID_VIEW_RESET = 32775;

// The control id of the grid inside each view.
constexpr UINT IDC_DEMO_GRID = 234322;
