#include "grid/windows/VekScrollSupport.h"

#include "grid/control/VekCtrl.h"

namespace vekscroll {

void BeginRequest(CVekCtrl* ctrl)
{
    if (CWnd::GetFocus() != ctrl->m_grid)
        ctrl->m_grid->SetFocus();
    ctrl->m_GI->m_moveType = 4;
}

LRESULT HelpId(CVekCtrl* ctrl, int section)
{
    const CVekGridInfo* gi = ctrl->m_GI;
    return ctrl->OnGetContextHelpID(gi->m_currentCol, gi->m_currentRow, section);
}

// The hint window has no placement operations yet: the text and alignment are
// stored and the window is shown where it is.
void ShowHint(CVekCtrl* ctrl, int align, const CString& text, int, int, int)
{
    CVekHint* hint = ctrl->m_hint;
    hint->m_windowAlign = align;
    hint->m_text = text;
    if (hint->GetSafeHwnd())
        hint->ShowWindow(SW_SHOWNA);
}

void HideHint(CVekCtrl* ctrl)
{
    if (ctrl->m_hint->GetSafeHwnd())
        ctrl->m_hint->ShowWindow(SW_HIDE);
}

}  // namespace vekscroll
