// A private X server for tests that open real windows: Xvfb on a free display,
// started without a shell and stopped (and its files removed) on destruction.
#pragma once

#include <string>
#include <sys/types.h>

class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // False with error set when no server could be started.
    bool Start();
    bool Running() const { return m_pid > 0; }
    const std::string& Display() const { return m_display; }
    std::string error;

private:
    bool SpawnOn(int display);
    bool Ready(int display);
    void Stop();

    std::string m_dir;
    std::string m_display;
    pid_t m_pid = -1;
};
