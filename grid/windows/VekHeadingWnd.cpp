/*
 * Answers tooltip and help requests by turning a point into a cell with HitCell and asking the
 * control about that cell and Section(). A tooltip text request enters through OnNotify, which
 * lets PrepareTip adjust the tooltip, fetches the text for the cursor position through GetToolText
 * and writes the answer back. Other notifications go on to the base class.
 */
#include "grid/windows/VekHeadingWnd.h"

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekToolCell.h"
#include "platform/controls/CToolTipCtrl.h"

CWnd* CVekHeadingWnd::CellArea() const
{
    return m_ctrl ? m_ctrl->m_grid : nullptr;
}

INT_PTR CVekHeadingWnd::ToolHitTest(CPoint point, TOOLINFO* info) const
{
    if (!m_GI || !m_ctrl)
        return -1;
    int col = -1;
    long row = -1;
    if (const_cast<CVekHeadingWnd*>(this)->HitCell(point, &col, &row, nullptr) != 0)
        return -1;
    return VekToolHit(this, col, row, info);
}

bool CVekHeadingWnd::GetToolText(CPoint point, CString* text) const
{
    if (!m_GI || !m_ctrl || !text)
        return false;
    int col = -1;
    long row = -1;
    if (const_cast<CVekHeadingWnd*>(this)->HitCell(point, &col, &row, nullptr) != 0)
        return false;
    // Only an answer of exactly 1 counts as text to show.
    return m_ctrl->OnHint(col, row, Section(), text) == 1;
}

int CVekHeadingWnd::HelpHitTest(CPoint point)
{
    if (!m_GI || !m_ctrl)
        return 0;
    int col = -1;
    long row = -1;
    // The result is ignored on purpose of this path: after a miss the control is still asked, with
    // -1, -1 and the section.
    HitCell(point, &col, &row, nullptr);
    return m_ctrl->OnGetContextHelpID(col, row, Section());
}

INT_PTR CVekHeadingWnd::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    return ToolHitTest(point, info);
}

BOOL CVekHeadingWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!VekIsToolTextRequest(lParam))
        return CVekChildWnd::OnNotify(wParam, lParam, result);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (auto* tip = dynamic_cast<CToolTipCtrl*>(CWnd::FromHandle(header->hwndFrom)))
        PrepareTip(tip);
    CString text;
    const bool show = GetToolText(VekCursorIn(this), &text);
    VekAnswerToolText(lParam, text, show);
    *result = 0;
    return TRUE;
}
