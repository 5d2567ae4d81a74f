// MessageLog: records the messages windows receive, for tests of message order.
// LoggingWnd logs every message it gets (with the window's name) before handling
// it as usual; tests pick the messages they care about.
#pragma once

#include <string>
#include <vector>

#include "platform/window/CWnd.h"

struct LoggedMessage {
    std::string window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MessageLog {
public:
    void Add(const std::string& window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_entries.push_back(LoggedMessage{window, message, wParam, lParam});
    }
    void Clear() { m_entries.clear(); }
    const std::vector<LoggedMessage>& Entries() const { return m_entries; }
    // "name:MESSAGE" for each logged message among the given ones, in order.
    std::vector<std::string> Names(const std::vector<UINT>& only) const;
    int Count(const std::string& window, UINT message) const;
    // The last logged message of this kind to this window, or null.
    const LoggedMessage* Last(const std::string& window, UINT message) const;

private:
    std::vector<LoggedMessage> m_entries;
};

// The symbolic name of a message ("WM_PAINT"), or its number in hex.
std::string MessageName(UINT message);

class LoggingWnd : public CWnd {
public:
    LoggingWnd(MessageLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_log.Add(m_name, message, wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    const std::string& Name() const { return m_name; }

protected:
    MessageLog& m_log;
    std::string m_name;
};
