// CVekEdit: the default in-place editor and its growth with the text.
#include "grid/editors/VekEdit.h"

#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/DCSelect.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/CClientDC.h"
#include "platform/window/WindowApi.h"

namespace {
// Slack measured after the text, so the box grows a little ahead of the typing.
constexpr const char* kGrowSlack = " X X";
constexpr int kTextInset = 2;
constexpr int kFocusHeightSlack = 4;
}  // namespace

BOOL CVekEdit::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        CancelEdit();
        return TRUE;
    }
    return CVekEditBase::PreTranslateMessage(msg);
}

BOOL CVekEdit::SetAutoSize(BOOL enable)
{
    const BOOL previous = m_autoSize;
    m_autoSize = enable ? 1 : 0;
    return previous;
}

void CVekEdit::OnSetFocus(CWnd* oldWnd)
{
    CVekCtrl* ctrl = Ctrl();
    m_autoSizeActive = m_autoSize;
    if (ctrl && ctrl->m_editInProgress) {
        CVekCellType* type = ctrl->GetCellTypeAt(ctrl->m_editCol, ctrl->m_editRow);
        if (type && !type->CanOverlap(&ctrl->m_editCell))
            m_autoSizeActive = 0;
    }
    CRect client;
    GetClientRect(&client);
    m_origHeight = m_lastHeight = client.Height() + kFocusHeightSlack;
    CalcEditRect();
    CVekEditBase::OnSetFocus(oldWnd);
}

BOOL CVekEdit::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
    return TRUE;
}

// The edit's own update notification, reflected back to it.
BOOL CVekEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_UPDATE) {
        CalcEditRect();
        RepaintUnder();
        *result = 0;
        return TRUE;
    }
    return CVekEditBase::OnChildNotify(message, wParam, lParam, result);
}

void CVekEdit::CalcEditRect()
{
    CVekCtrl* ctrl = Ctrl();
    CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr;
    if (!m_autoSizeActive || !ctrl || !ctrl->m_GI->m_enableCellOverlap || !parent)
        return;
    CRect current;
    GetWindowRect(&current);
    parent->ScreenToClient(&current);
    CRect parentArea;
    parent->GetClientRect(&parentArea);
    const CRect grown = GrownRect(current, parentArea);
    if (grown == current)
        return;
    MoveWindow(&grown, TRUE);
    parent->ValidateRect(&grown);  // the cells under the edit need no repaint
    m_lastHeight = grown.Height();
}

// The rectangle that fits the text: wider up to the next cell edge while it fits
// one line, the parent's width and the covered rows' height once it wraps.
CRect CVekEdit::GrownRect(const CRect& current, const CRect& parentArea)
{
    CString text;
    GetWindowText(text);
    text += kGrowSlack;
    CRect r(current.left + kTextInset, current.top, parentArea.right, parentArea.bottom);
    {
        CClientDC dc(this);
        CFont* editFont = GetFont();
        const platform::ctl::DCSelect font(dc.GetSafeHdc(), editFont ? editFont->GetSafeHandle() : nullptr);
        dc.DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    r.left = current.left;
    r.bottom = std::min(r.bottom, parentArea.bottom - 1);
    if (r.right > current.right)
        r.right = std::min(CellEdge(r.right + 1, r.top + 1, true, parentArea.right), parentArea.right) - 1;
    if (r.bottom > current.bottom) {
        r.right = parentArea.right;
        r.bottom = CellEdge(r.left + 1, r.bottom + 1, false, parentArea.bottom) - 1;
    }
    r.bottom = std::min(r.bottom, parentArea.bottom - 1);
    r.bottom = std::max(r.bottom, current.bottom);
    r.right = std::max(r.right, current.right);
    return r;
}

// The right or bottom edge of the cell under (x, y) in the cell area; fallback
// (the parent's edge) where no cell is, or when the edit sits in a heading.
LONG CVekEdit::CellEdge(int x, int y, bool right, LONG fallback)
{
    CVekCtrl* ctrl = m_ctrl;
    if (GetParent() != ctrl->m_grid)
        return fallback;
    int col = -1;
    long row = -1;
    RECT cell{};
    if (ctrl->GetCellFromPoint(x, y, &col, &row, &cell) != 0)
        return fallback;
    return right ? cell.right : cell.bottom;
}
