// Whether a window's pixels can be scrolled: not when a sibling above it or the
// active window overlaps part of it.
#pragma once

class CWnd;

bool VekIsCovered(CWnd* wnd);
