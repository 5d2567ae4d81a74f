/*
 * Turns scroll codes into view moves and passes focus, help and hint requests on to the control's
 * windows. The functions keep no state of their own; what they change lives in the control.
 */
#include "grid/windows/VekScrollSupport.h"

#include "grid/control/VekCtrl.h"

namespace vekscroll {

void BeginRequest(CVekCtrl* ctrl)
{
    if (CWnd::GetFocus() != ctrl->m_grid)
        ctrl->m_grid->SetFocus();
    ctrl->m_GI->m_moveType = 4;
}

bool ViewAction(UINT code, int* action)
{
    constexpr int kFirst = 4;
    constexpr int kLast = 5;
    // Codes 0 to 3 already equal their actions; SB_TOP (6) becomes 4 and SB_BOTTOM (7) becomes 5.
    if (code <= SB_PAGEDOWN)
        *action = static_cast<int>(code);
    else if (code == SB_TOP)
        *action = kFirst;
    else if (code == SB_BOTTOM)
        *action = kLast;
    else
        return false;
    return true;
}

LRESULT HelpId(CVekCtrl* ctrl, int section)
{
    const CVekGridInfo* gi = ctrl->m_GI;
    return ctrl->OnGetContextHelpID(gi->m_currentCol, gi->m_currentRow, section);
}

void ShowHint(CVekCtrl* ctrl, int align, const CString& text, int x, int y, int minWidth)
{
    CVekHint* hint = ctrl->m_hint;
    hint->SetWindowAlign(align);
    // Alignment and text must precede the move, which measures and repaints.
    hint->SetText(text, false);
    hint->MoveHintWindow(x, y, minWidth);
    hint->Show();
}

void HideHint(CVekCtrl* ctrl)
{
    ctrl->m_hint->Hide();
}

}  // namespace vekscroll
