#include "grid/windows/VekHint.h"

#include "platform/base/SysColors.h"
#include "platform/gdi/CDC.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr const char* kClassName = "HintWnd";
}

bool CVekHint::Create(CWnd*, HBRUSH background)
{
    WNDCLASS wc{};
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = nullptr;
    wc.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_INFOBK + 1));
    wc.lpszClassName = kClassName;
    // Registering the class again (a second grid) keeps the first registration.
    if (!AfxRegisterClass(&wc))
        return false;
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0),
                  nullptr, 0))
        return false;
    m_text.Empty();
    m_textColor = RGB(0, 0, 0);
    m_backColor = RGB(255, 255, 224);
    m_windowAlign = 1;
    m_font = nullptr;
    if (CDC* dc = GetDC()) {
        m_lineHeight = dc->GetTextExtent("X", 1).cy;
        ReleaseDC(dc);
    }
    return true;
}
