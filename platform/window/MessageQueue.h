// MessageQueue: the thread's posted messages, its input messages and the quit
// flag. Input entries keep what retrieval needs: the hit-test code of mouse input
// and the text a key-down produced.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/window/WindowTypes.h"

namespace platform::win {

struct QueuedMessage {
    MSG msg{};
    int hitTest = 1;           // HTCLIENT
    std::string text;          // characters of a key-down (UTF-8)
    UINT rawKey = 0;           // the key as pressed (left/right kinds kept)
};

class MessageQueue {
public:
    static MessageQueue& Get();

    void Post(const MSG& msg) { QueuedMessage e;
        e.msg = msg;
        m_posted.push_back(std::move(e)); }
    // Consecutive mouse moves to the same window collapse into the latest.
    void PostInput(QueuedMessage entry);
    void PostQuit(int code);

    // Takes (or, without remove, copies) the first message passing the filters.
    std::optional<QueuedMessage> TakePosted(HWND filter, UINT min, UINT max, bool remove);
    std::optional<QueuedMessage> TakeInput(HWND filter, UINT min, UINT max, bool remove);
    std::optional<MSG> TakeQuit(bool remove);
    bool HasPending() const { return !m_posted.empty() || !m_input.empty() || m_quit; }
    bool HasInput() const { return !m_input.empty(); }
    void Reset();

private:
    std::deque<QueuedMessage> m_posted;
    std::deque<QueuedMessage> m_input;
    bool m_quit = false;
    int m_quitCode = 0;
};

// Whether a message passes a PeekMessage filter pair.
bool InRange(UINT message, UINT min, UINT max);
bool MatchesWindow(HWND msgHwnd, HWND filter);

} // namespace platform::win
