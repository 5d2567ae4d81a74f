/*
 * Hosts one demonstration grid that fills the view and handles the commands that act on it. The
 * grid is created with the view, follows its size and receives its keyboard focus. OnCmdMsg sees
 * commands first: it answers the theme, reset and find commands and passes the rest to the base
 * class. The theme settings are shared by the whole process, so a change made in one view redraws
 * the views of all documents.
 */
#include "app/CZorvelView.h"

#include "app/AppIds.h"
#include "grid/themes/VekThemes.h"
#include "platform/framework/AppGlobals.h"
#include "platform/framework/CCmdUI.h"
#include "platform/framework/CDocTemplate.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/window/WindowApi.h"

namespace {

// The look and style are process-wide, so every open grid changes with them. A
// view clips its children, so the grid and its parts are invalidated with it.
void InvalidateEveryView()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (const auto& docTemplate : app->Templates()) {
        for (CDocument* doc : docTemplate->Documents()) {
            for (CView* view : doc->Views())
                view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
    }
}

} // namespace

// The base class requires this method, but the grid covers the whole area and paints itself.
void CZorvelView::OnDraw(CDC*) {}

void CZorvelView::OnSetFocus(CWnd*)
{
    if (m_grid.GetSafeHwnd())
        m_grid.SetFocus();
}

int CZorvelView::OnCreate(LPCREATESTRUCT cs)
{
    if (CView::OnCreate(cs) == -1)
        return -1;
    // The empty rectangle is only a start; OnSize gives the grid its real size.
    RECT none{0, 0, 0, 0};
    m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, &none, this, IDC_DEMO_GRID);
    return 0;
}

void CZorvelView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    // A size message can arrive before the grid has a window, and then there is nothing to move.
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    m_grid.MoveWindow(0, 0, cx, cy, TRUE);
}

// A non-zero answer tells Windows that the background is done, which avoids a flash of background
// behind the grid.
BOOL CZorvelView::OnEraseBkgnd(CDC*) { return 1; }

// The style number counts only while themes are wanted. With themes on and style 1, Style2 is
// checked; with themes off, None is checked whatever the style number.
bool CZorvelView::IsThemeChoice(UINT id)
{
    const bool wanted = CVekThemes::GetUseThemes();
    const int style = CVekThemes::GetThemeStyle();
    switch (id) {
    case ID_VIEW_STYLE1:
        return wanted && style == 0;
    case ID_VIEW_STYLE2:
        return wanted && style == 1;
    default:
        return !wanted;
    }
}

void CZorvelView::OnThemeCommand(UINT id)
{
    if (id == ID_VIEW_NOTHEMES) {
        // The style number is left alone here, as None only turns the themes off.
        CVekThemes::SetUseThemes(false);
    } else {
        CVekThemes::SetUseThemes(true);
        CVekThemes::SetThemeStyle(id == ID_VIEW_STYLE1 ? 0 : 1);
    }
    InvalidateEveryView();
}

BOOL CZorvelView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info)
{
    if (id == ID_VIEW_STYLE1 || id == ID_VIEW_STYLE2 || id == ID_VIEW_NOTHEMES) {
        if (code == CN_UPDATE_COMMAND_UI) {
            // For this notification code the extra argument points to a CCmdUI, so the cast is
            // valid only inside this branch.
            static_cast<CCmdUI*>(extra)->SetCheck(IsThemeChoice(id));
            return TRUE;
        }
        return RunCommand(info, [this, id] { OnThemeCommand(id); });
    }
    if (id == ID_VIEW_RESET && code == CN_COMMAND)
        return RunCommand(info, [this] { m_grid.Reset(); });
    if ((id == ID_EDIT_FIND || id == ID_EDIT_REPLACE) && code == CN_COMMAND)
        return RunCommand(info, [this, id] { m_grid.OpenFindDialog(id == ID_EDIT_REPLACE); });
    return CView::OnCmdMsg(id, code, extra, info);
}
