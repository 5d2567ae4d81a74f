// Standard cursors: one fixed handle per standard cursor number; the host shows the
// shape of the cursor last set.
#include <array>

#include "platform/host/Host.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr std::array<UINT, 14> kStandard = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                            32644, 32645, 32646, 32648, 32649, 32650, 32651};

// Handles are the addresses of a static table, so they are valid and distinct.
std::array<char, kStandard.size()> g_cursorCells;
HCURSOR g_current = nullptr;

} // namespace

namespace platform {

UINT CursorId(HCURSOR cursor)
{
    for (size_t i = 0; i < kStandard.size(); ++i) {
        if (reinterpret_cast<HCURSOR>(&g_cursorCells[i]) == cursor)
            return kStandard[i];
    }
    return 0;
}

} // namespace platform

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name)
{
    if (instance || !IS_INTRESOURCE(name))
        return nullptr;
    const UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(name));
    for (size_t i = 0; i < kStandard.size(); ++i) {
        if (kStandard[i] == id)
            return reinterpret_cast<HCURSOR>(&g_cursorCells[i]);
    }
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR old = g_current;
    if (cursor && !platform::CursorId(cursor))
        return old;
    g_current = cursor;
    platform::GetHost().SetCursorShape(platform::CursorId(cursor));
    return old;
}

HCURSOR GetCursor() { return g_current; }
