/*
 * Stores posted messages and input in two separate queues and quitting as a flag with a code. Both
 * queues are searched by one routine that applies the window and range filters and drops entries
 * whose window no longer exists. The quit flag takes no filter, and the order among the three
 * sources is left to the caller.
 */
#include "platform/window/MessageQueue.h"

#include "platform/base/Messages.h"
#include "platform/window/WindowTree.h"

namespace platform::win {

bool InRange(UINT message, UINT min, UINT max)
{
    if (min == 0 && max == 0)
        return true;
    // A minimum without a maximum is open-ended: (0x200, 0) passes 0x200 and everything above it.
    if (max == 0)
        max = 0xFFFFFFFF;
    return message >= min && message <= max;
}

bool MatchesWindow(HWND msgHwnd, HWND filter)
{
    if (!filter)
        return true;
    if (filter == reinterpret_cast<HWND>(-1))
        return msgHwnd == nullptr;
    return msgHwnd == filter;
}

MessageQueue& MessageQueue::Get()
{
    static auto* queue = new MessageQueue;   // lives until the process ends
    return *queue;
}

void MessageQueue::Reset()
{
    m_posted.clear();
    m_input.clear();
    m_quit = false;
    m_quitCode = 0;
}

void MessageQueue::PostInput(QueuedMessage entry)
{
    if (entry.msg.message == WM_MOUSEMOVE && !m_input.empty()) {
        QueuedMessage& last = m_input.back();
        // Only the newest entry is replaced, and only with equal key flags, so moves on either
        // side of a click, or with a button newly held, stay separate and in order.
        if (last.msg.message == WM_MOUSEMOVE && last.msg.hwnd == entry.msg.hwnd && last.msg.wParam == entry.msg.wParam) {
            last = std::move(entry);
            return;
        }
    }
    m_input.push_back(std::move(entry));
}

void MessageQueue::PostQuit(int code)
{
    m_quit = true;
    m_quitCode = code;
}

namespace {

std::optional<QueuedMessage> Take(std::deque<QueuedMessage>& queue, HWND filter, UINT min, UINT max, bool remove)
{
    WindowTree& tree = WindowTree::Get();
    for (auto it = queue.begin(); it != queue.end();) {
        // Messages for windows that are gone are dropped.
        if (it->msg.hwnd && !tree.Find(it->msg.hwnd)) {
            // This happens even when the caller is only looking.
            it = queue.erase(it);
            continue;
        }
        if (MatchesWindow(it->msg.hwnd, filter) && InRange(it->msg.message, min, max)) {
            QueuedMessage out = *it;
            if (remove)
                queue.erase(it);
            return out;
        }
        ++it;
    }
    return std::nullopt;
}

} // namespace

std::optional<QueuedMessage> MessageQueue::TakePosted(HWND filter, UINT min, UINT max, bool remove)
{
    return Take(m_posted, filter, min, max, remove);
}

std::optional<QueuedMessage> MessageQueue::TakeInput(HWND filter, UINT min, UINT max, bool remove)
{
    return Take(m_input, filter, min, max, remove);
}

std::optional<MSG> MessageQueue::TakeQuit(bool remove)
{
    if (!m_quit)
        return std::nullopt;
    // The exit code travels in wParam; repeated quit requests before this point yield one WM_QUIT
    // with the latest code.
    MSG msg{nullptr, WM_QUIT, static_cast<WPARAM>(m_quitCode), 0, 0, {0, 0}};
    if (remove)
        m_quit = false;
    return msg;
}

} // namespace platform::win
