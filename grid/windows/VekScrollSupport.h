// What both of the grid's scroll bars do alike: hand the focus to the cell area
// before a request, answer help requests and show the tracking hint.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CVekCtrl;

namespace vekscroll {
// The platform's help-context request (lParam: a point in client coordinates).
constexpr UINT kHelpHitTest = 0x0366;

// Gives the focus to the cell area when it does not have it; marks the pending
// move as caused by a scroll bar.
void BeginRequest(CVekCtrl* ctrl);
// The view move (0 line back, 1 line on, 2 page back, 3 page on, 4 first, 5 last)
// a line, page, top or bottom request asks for; false for the other codes.
bool ViewAction(UINT code, int* action);
// The help context id of the current cell for the given section.
LRESULT HelpId(CVekCtrl* ctrl, int section);
// Shows text in the control's hint window at (x, y) of the control's client area,
// placed by the alignment flags; HideHint takes it away.
void ShowHint(CVekCtrl* ctrl, int align, const CString& text, int x, int y, int minWidth);
void HideHint(CVekCtrl* ctrl);
}  // namespace vekscroll
