// A parent window for control tests: records the notification codes its
// children send through WM_COMMAND, the scroll requests through WM_HSCROLL and
// WM_VSCROLL, and can answer the colour requests with a brush of its choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/HeadlessFixture.h"
#include "platform/controls/CScrollBar.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/window/CWnd.h"

// One scroll message as the parent received it. It keeps the bar's handle instead of the wrapper
// pointer, and memberwise equality lets a test compare a whole recorded list with the expected
// one.
struct ScrollRequest {
    UINT message;
    UINT code;
    UINT pos;
    HWND bar;
    bool operator==(const ScrollRequest& o) const
    {
        return message == o.message && code == o.code && pos == o.pos && bar == o.bar;
    }
};

class ControlParent : public CWnd {
public:
    BOOL Make(const CRect& rect = CRect(0, 0, 400, 300))
    {
        return CreateEx(0, WhiteWindowClass(), "parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rect, nullptr, 0);
    }

    // The base class goes first, so a code that the child handles itself is neither recorded nor
    // passed on. The code is pushed before the callback runs, so a callback already finds it at
    // the end of codes.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (CWnd::OnCommand(wParam, lParam))
            return TRUE;   // the child took its own notification
        codes.push_back(HIWORD(wParam));
        if (onCommand)
            onCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return TRUE;
    }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override { Scrolled(WM_HSCROLL, code, pos, bar); }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override { Scrolled(WM_VSCROLL, code, pos, bar); }

    // Answers only when colorMessage matches and a brush is set; with a null colorAnswer the base
    // class gives its default colours. wParam carries the child's DC, which takes textColor. The
    // brush is not owned here and must stay alive while children paint with it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == colorMessage && colorAnswer) {
            CDC::FromHandle(reinterpret_cast<HDC>(wParam))->SetTextColor(textColor);
            return reinterpret_cast<LRESULT>(colorAnswer);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<UINT> codes;
    std::vector<ScrollRequest> scrolls;
    std::function<void(UINT, HWND)> onCommand;
    std::function<void(UINT, UINT)> onScroll;
    UINT colorMessage = 0;
    HBRUSH colorAnswer = nullptr;
    COLORREF textColor = RGB(0, 0, 0);

private:
    void Scrolled(UINT message, UINT code, UINT pos, CScrollBar* bar)
    {
        // A null bar is recorded as a null handle.
        scrolls.push_back(ScrollRequest{message, code, pos, bar ? bar->m_hWnd : nullptr});
        if (onScroll)
            onScroll(code, pos);
    }
};
