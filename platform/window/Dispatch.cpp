/*
 * Runs a window's handler for one message while tracking it twice: on a stack of messages in
 * progress and in the window's busy count. Deliver sets both, calls the window's object or the
 * default procedure, then undoes both. A window marked dead inside a handler therefore keeps its
 * record until its outermost Deliver returns.
 */
#include "platform/window/Dispatch.h"

#include <vector>

#include "platform/window/CWnd.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

namespace {

std::vector<CurrentMessage>& Stack()
{
    // Never destroyed: windows may still be destroyed while statics go away at exit.
    static auto* stack = new std::vector<CurrentMessage>;
    return *stack;
}

struct StackEntry {
    explicit StackEntry(const CurrentMessage& m) { Stack().push_back(m); }
    ~StackEntry() { Stack().pop_back(); }
    StackEntry(const StackEntry&) = delete;
    StackEntry& operator=(const StackEntry&) = delete;
};

void Finish(Window* w)
{
    CWnd* object = w->wnd;
    const bool ownedByLayer = w->ownedWnd != nullptr;
    // Cleared before PostNcDestroy, so the record no longer points at the object while that call
    // runs.
    w->wnd = nullptr;
    if (object && !ownedByLayer)
        object->PostNcDestroy();
    WindowTree::Get().Release(w);
}

} // namespace

// Points into a vector that a nested Deliver may reallocate, so copy the message before sending
// another.
const CurrentMessage* Current() { return Stack().empty() ? nullptr : &Stack().back(); }

void FinishIfIdle(Window* w)
{
    if (w->dead && w->busy == 0)
        Finish(w);
}

LRESULT Deliver(Window* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!w || w->dead || w->isDesktop)
        return 0;
    ++w->busy;
    LRESULT result = 0;
    {
        StackEntry entry(CurrentMessage{w->hwnd, message, wParam, lParam});
        if (w->wnd)
            result = w->wnd->WindowProc(message, wParam, lParam);
        else
            result = ::DefWindowProc(w->hwnd, message, wParam, lParam);
    }
    --w->busy;
    // For a nested call busy goes 2, 1, 0, and a dead record is released at 0; w must not be used
    // after this line.
    FinishIfIdle(w);
    return result;
}

LRESULT DeliverTo(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Deliver(WindowTree::Get().Find(hwnd), message, wParam, lParam);
}

} // namespace platform::win
