/*
 * Turns item ids of a dialog into screen clicks, keys and state queries. Each input method runs
 * the queue before it returns, so a query made next sees the result.
 */
#include "support/DialogDriver.h"

#include "platform/controls/DialogTypes.h"
#include "platform/controls/PreTranslate.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace testsupport {

void PumpWithDialogs()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            break;
        // A message taken by the pre-translate walk is neither translated nor dispatched, so the
        // dialog does not get it twice.
        if (!platform::WalkPreTranslateTree(nullptr, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
}

HWND DialogDriver::Item(int id) const
{
    return ::IsWindow(m_dialog) ? ::GetDlgItem(m_dialog, id) : nullptr;
}

bool DialogDriver::Click(int id)
{
    HWND item = Item(id);
    if (!item)
        return false;
    RECT r{};
    ::GetWindowRect(item, &r);
    // An item spanning 100 to 180 across and 40 to 60 down is clicked at (106, 50).
    m_screen.Click(r.left + 6, (r.top + r.bottom) / 2);
    PumpWithDialogs();
    // True means that the item exists, not that it was enabled or reacted.
    return true;
}

bool DialogDriver::TypeInto(int id, const char* text)
{
    if (!Click(id))
        return false;
    m_screen.Type(text);
    PumpWithDialogs();
    return true;
}

void DialogDriver::PressKey(UINT vk)
{
    m_screen.PressKey(vk);
    PumpWithDialogs();
}

bool DialogDriver::IsChecked(int id) const
{
    HWND item = Item(id);
    return item && ::SendMessage(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool DialogDriver::IsEnabled(int id) const
{
    HWND item = Item(id);
    return item && ::IsWindowEnabled(item);
}

std::string DialogDriver::Text(int id) const
{
    char buffer[256] = {};
    HWND item = Item(id);
    if (item)
        ::GetWindowText(item, buffer, sizeof buffer);
    // Text is cut at 255 characters; a missing item gives an empty string.
    return buffer;
}

}  // namespace testsupport
