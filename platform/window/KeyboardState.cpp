/*
 * Keeps two tables of 256 key bytes, one changed as input arrives and one as input messages are
 * retrieved, and answers the key-state calls from them. In both, 0x80 marks a key that is down and
 * 0x01 a lock key that is switched on; a further table remembers presses until the next
 * asynchronous query. Both setters go through one update routine, so lock keys and left/right keys
 * behave alike in either table. The double-click interval at the end is a separate global.
 */
#include "platform/window/KeyboardState.h"

#include "platform/base/Messages.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"

namespace platform::win {

namespace {

constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;

// The generic key a left/right key also sets.
UINT Generic(UINT vk)
{
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return 0;
    }
}

bool IsLockKey(UINT vk) { return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL; }

void Apply(std::array<BYTE, 256>& keys, UINT vk, bool down)
{
    if (vk > 255)
        return;
    BYTE& k = keys[vk];
    // Only the change from up to down flips the toggle, so auto-repeat leaves it alone: Caps Lock
    // goes from 0x00 to 0x81 when pressed and 0x01 when released, then to 0x80 and 0x00 on the
    // second press and release.
    if (down && !(k & kDown) && IsLockKey(vk))
        k ^= kToggled;
    k = static_cast<BYTE>(down ? (k | kDown) : (k & ~kDown));
    if (UINT g = Generic(vk))
        keys[g] = static_cast<BYTE>(down ? (keys[g] | kDown) : (keys[g] & ~kDown));
}

} // namespace

KeyboardState& KeyboardState::Get()
{
    static auto* state = new KeyboardState;   // lives until the process ends
    return *state;
}

void KeyboardState::Reset()
{
    m_sync.fill(0);
    m_async.fill(0);
    m_pressedSince.fill(false);
}

void KeyboardState::SetAsync(UINT vk, bool down)
{
    if (vk > 255)
        return;
    if (down)
        m_pressedSince[vk] = true;
    Apply(m_async, vk, down);
}

bool KeyboardState::AsyncDown(UINT vk) const { return vk <= 255 && (m_async[vk] & kDown); }

SHORT KeyboardState::TakeAsync(UINT vk)
{
    if (vk > 255)
        return 0;
    int v = (m_async[vk] & kDown) ? 0x8000 : 0;
    if (m_pressedSince[vk])
        v |= 1;
    // Reading uses up the mark, so a second query without a new press in between has its low bit
    // clear.
    m_pressedSince[vk] = false;
    return static_cast<SHORT>(v);
}

void KeyboardState::SetSync(UINT vk, bool down) { Apply(m_sync, vk, down); }

SHORT KeyboardState::Sync(UINT vk) const
{
    if (vk > 255)
        return 0;
    // 0xFF80 sets the sign bit of the SHORT: a lock key that is held and switched on reads 0xFF81,
    // which is -127.
    int v = (m_sync[vk] & kDown) ? 0xFF80 : 0;
    v |= m_sync[vk] & kToggled;
    return static_cast<SHORT>(v);
}

UINT KeyboardState::MouseKeyFlags() const
{
    UINT f = 0;
    if (AsyncDown(VK_LBUTTON))
        f |= MK_LBUTTON;
    if (AsyncDown(VK_RBUTTON))
        f |= MK_RBUTTON;
    if (AsyncDown(VK_MBUTTON))
        f |= MK_MBUTTON;
    if (AsyncDown(VK_SHIFT))
        f |= MK_SHIFT;
    if (AsyncDown(VK_CONTROL))
        f |= MK_CONTROL;
    return f;
}

} // namespace platform::win

SHORT GetKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    return platform::win::KeyboardState::Get().Sync(static_cast<UINT>(virtualKey));
}

SHORT GetAsyncKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    return platform::win::KeyboardState::Get().TakeAsync(static_cast<UINT>(virtualKey));
}

namespace {

UINT g_doubleClickTime = 500;

} // namespace

UINT GetDoubleClickTime() { return g_doubleClickTime; }

BOOL SetDoubleClickTime(UINT milliseconds)
{
    // Zero restores the default of 500 milliseconds.
    g_doubleClickTime = milliseconds ? milliseconds : 500;
    return TRUE;
}
