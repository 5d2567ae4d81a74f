// Whether a window's pixels can be scrolled: not when a sibling above it or a
// top-level window above its own (a pop-up, a hint, another frame) overlaps it.
#pragma once

class CWnd;

bool VekIsCovered(CWnd* wnd);
