// Tooltips of the headings and the corner button. The heading cell the tooltip
// machinery last asked about is shared by all three windows: a tip shows only once
// the mouse rests on the same cell twice in a row, so the previous cell's tip goes
// away first. The tool is the window itself, its text asked for on demand.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/window/WindowTypes.h"

class CWnd;
struct TOOLINFO;

// -1 when (col, row) is not the remembered cell: the cell is remembered and the
// showing tip cancelled. Otherwise the tool id, which is the window's handle,
// and info (when given) describes the tool.
INT_PTR VekToolHit(const CWnd* wnd, int col, long row, TOOLINFO* info);
// Answers a tooltip text request in lParam when it is one: the text when show is
// true, none otherwise. False for other notifications.
bool VekIsToolTextRequest(LPARAM lParam);
// The mouse position in wnd's client coordinates.
CPoint VekCursorIn(const CWnd* wnd);
void VekAnswerToolText(LPARAM lParam, const CString& text, bool show);
