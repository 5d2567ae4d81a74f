// CVekCtrl: the control's own paint — the box between the two scroll bars, which
// no child window covers — followed by the layout of the child windows.
#include "grid/control/VekCtrl.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/SysColors.h"
#include "platform/window/CPaintDC.h"

void CVekCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (!m_GI || !m_GI->m_paintEnabled)
        return;
    ValidateRect(nullptr);
    CRect client;
    GetClientRect(&client);
    const CRect box(client.right - m_GI->m_vScrollWidth, client.bottom - m_GI->m_hScrollHeight, client.right,
                    client.bottom);
    const bool themed = CVekThemes::ThemesActive() &&
                        CVekThemes::DrawThemePart(GetSafeHwnd(), dc.GetSafeHdc(), ThemeCorner, ThemeStateNormal, &box,
                                                  nullptr);
    if (!themed) {
        CBrush face;
        if (face.CreateSolidBrush(GetSysColor(COLOR_BTNFACE)))
            dc.FillRect(&box, &face);
    }
    AdjustComponentSizes();
}
