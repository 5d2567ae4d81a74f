#include "grid/windows/VekTab.h"

#include "platform/base/SysMetrics.h"

CVekTab::CVekTab()
{
    m_font.CreateFont(14, 0, 0, 0, FW_MEDIUM, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    m_scrollWidth = 2 * GetSystemMetrics(SM_CXHSCROLL);
}
