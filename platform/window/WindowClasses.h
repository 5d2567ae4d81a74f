// WindowClasses: the registered window classes, found by name without regard to
// case, and the library's default class used when a window names none.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/window/WindowRecord.h"

namespace platform::win {

class WindowClasses {
public:
    static WindowClasses& Get();

    ATOM Register(const WNDCLASS& wc);
    BOOL Unregister(LPCTSTR name);
    // Null or empty names give the default class; unknown names give null.
    const WindowClass* Find(LPCTSTR name);

private:
    WindowClasses() = default;
    std::map<std::string, std::unique_ptr<WindowClass>> m_classes;
    ATOM m_nextAtom = 0xC000;
};

} // namespace platform::win
