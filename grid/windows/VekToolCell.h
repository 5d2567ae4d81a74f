// The heading cell the tooltip machinery last asked about, shared by the headings
// and the corner button: a tip shows only once the mouse rests on the same cell
// twice in a row, so the previous cell's tip goes away first.
#pragma once

#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

// -1 (and the cell is remembered) when (col, row) is not the remembered cell;
// otherwise the tool id, which is the window's handle.
INT_PTR VekToolHit(HWND wnd, int col, long row);
