/*
 * Keeps the registered window classes in one process-wide map and puts the platform's free class
 * functions on top of it. Names are lower-cased into keys, so lookups ignore case. The map owns
 * each record through its own pointer, so what Find returns keeps its address while other classes
 * come and go, until that class itself is unregistered.
 */
#include "platform/window/WindowClasses.h"

#include <cctype>
#include <cstdio>

#include "platform/window/WindowApi.h"

namespace platform::win {

namespace {

constexpr const char* kDefaultClass = "ZorvelWnd";

std::string Key(LPCTSTR name)
{
    std::string k(name ? name : "");
    for (char& c : k)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

} // namespace

WindowClasses& WindowClasses::Get()
{
    static auto* classes = new WindowClasses;   // lives until the process ends
    return *classes;
}

ATOM WindowClasses::Register(const WNDCLASS& wc)
{
    if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || !*wc.lpszClassName)
        return 0;
    std::string key = Key(wc.lpszClassName);
    auto it = m_classes.find(key);
    if (it != m_classes.end())
        return it->second->atom;
    auto cls = std::make_unique<WindowClass>();
    cls->name = wc.lpszClassName;
    cls->wc = wc;
    // Points at the record's own copy of the name, since the caller's buffer may be short-lived,
    // as it is in AfxRegisterWndClass.
    cls->wc.lpszClassName = cls->name;
    cls->wc.lpszMenuName = nullptr;
    cls->atom = m_nextAtom++;
    ATOM atom = cls->atom;
    m_classes[key] = std::move(cls);
    return atom;
}

BOOL WindowClasses::Unregister(LPCTSTR name)
{
    return m_classes.erase(Key(name)) ? TRUE : FALSE;
}

const WindowClass* WindowClasses::Find(LPCTSTR name)
{
    if (!name || IS_INTRESOURCE(name) || !*name) {
        // The default class is registered on first need, and again if it has been unregistered
        // since.
        if (!m_classes.count(Key(kDefaultClass))) {
            WNDCLASS wc{};
            wc.style = CS_DBLCLKS;
            wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
            wc.lpszClassName = kDefaultClass;
            Register(wc);
        }
        name = kDefaultClass;
    }
    auto it = m_classes.find(Key(name));
    return it == m_classes.end() ? nullptr : it->second.get();
}

} // namespace platform::win

using platform::win::WindowClasses;

ATOM RegisterClass(const WNDCLASS* wndClass) { return wndClass ? WindowClasses::Get().Register(*wndClass) : 0; }

BOOL AfxRegisterClass(WNDCLASS* wndClass) { return RegisterClass(wndClass) != 0; }

BOOL UnregisterClass(LPCTSTR className, HINSTANCE) { return WindowClasses::Get().Unregister(className); }

BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASS* wndClass)
{
    // Empty names stop here, because Find would answer them with the default class.
    if (!className || !*className || !wndClass)
        return FALSE;
    const platform::win::WindowClass* cls = WindowClasses::Get().Find(className);
    if (!cls)
        return FALSE;
    *wndClass = cls->wc;
    return TRUE;
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    char name[96];
    // The attributes go into the name in hex: style 8 with null handles gives "Zorvel:8:0:0:0", so
    // a repeated call lands on the class already there.
    std::snprintf(name, sizeof name, "Zorvel:%x:%jx:%jx:%jx", classStyle, reinterpret_cast<uintmax_t>(cursor),
                  reinterpret_cast<uintmax_t>(background), reinterpret_cast<uintmax_t>(icon));
    WNDCLASS wc{};
    wc.style = classStyle;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    if (!RegisterClass(&wc))
        return nullptr;
    // Returns the registry's copy of the name; the local buffer ends with this call.
    return WindowClasses::Get().Find(name)->name;
}

HINSTANCE AfxGetInstanceHandle()
{
    // Just the address matters: it is non-null and the same on each call.
    static char instance;
    return reinterpret_cast<HINSTANCE>(&instance);
}
