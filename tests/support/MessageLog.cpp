/*
 * Turns recorded window messages into forms a test can compare: readable names in order of
 * arrival, counts, or the latest matching entry. The queries scan the one list of entries that Add
 * appends to and Clear empties, and they match windows by the name stored with each entry.
 */
#include "MessageLog.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/Messages.h"
#include "platform/window/WindowStyles.h"

std::string MessageName(UINT message)
{
    struct Name {
        UINT id;
        const char* text;
    };
    // Built once and searched from the front; a message missing here still gets a usable name from
    // the hex fallback below.
    static const Name names[] = {
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_PAINT, "WM_PAINT"}, {WM_CLOSE, "WM_CLOSE"}, {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"}, {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"}, {WM_NCHITTEST, "WM_NCHITTEST"}, {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"}, {WM_GETDLGCODE, "WM_GETDLGCODE"}, {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"}, {WM_CHAR, "WM_CHAR"}, {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"}, {WM_TIMER, "WM_TIMER"}, {WM_HSCROLL, "WM_HSCROLL"}, {WM_VSCROLL, "WM_VSCROLL"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},
        {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"}, {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_THEMECHANGED, "WM_THEMECHANGED"}, {WM_COMMAND, "WM_COMMAND"}, {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
    };
    for (const Name& n : names) {
        if (n.id == message)
            return n.text;
    }
    // Room for "0x", up to eight digits of a 32-bit value and the terminator. Four digits are the
    // minimum, so 0x401 becomes "0x0401".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%04X", message);
    return buffer;
}

std::vector<std::string> MessageLog::Names(const std::vector<UINT>& only) const
{
    std::vector<std::string> out;
    for (const LoggedMessage& e : m_entries) {
        // An empty filter lets every message through. Each result joins window and message, such
        // as "child:WM_PAINT".
        if (only.empty() || std::find(only.begin(), only.end(), e.message) != only.end())
            out.push_back(e.window + ":" + MessageName(e.message));
    }
    return out;
}

int MessageLog::Count(const std::string& window, UINT message) const
{
    // Both the window name and the message must match; windows logged under the same name are
    // counted together.
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const LoggedMessage& e) {
        return e.window == window && e.message == message;
    }));
}

// The result points into the log's own vector, so a later Add or Clear can leave it dangling; copy
// the entry if it must outlive them.
const LoggedMessage* MessageLog::Last(const std::string& window, UINT message) const
{
    // Walks from the newest entry back, so the first match is the latest one.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->window == window && it->message == message)
            return &*it;
    }
    return nullptr;
}
