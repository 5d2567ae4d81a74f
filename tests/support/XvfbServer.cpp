/*
 * Runs an Xvfb child process on a display number that looks free. Start tries one number after
 * another: it spawns the server, waits for its socket, and stops it before moving on if that
 * fails. m_pid is positive just while there is a child to stop and reap, and each path that loses
 * the child sets it back to -1.
 */
#include "support/XvfbServer.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

bool DisplayTaken(int n)
{
    return fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock");
}
}  // namespace

XvfbServer::~XvfbServer()
{
    // The server goes first, as it keeps its framebuffer files in m_dir.
    Stop();
    std::error_code ec;
    if (!m_dir.empty())
        fs::remove_all(m_dir, ec);
}

bool XvfbServer::Start()
{
    m_dir = (fs::temp_directory_path() / ("zorvel-xvfb-edit-" + std::to_string(getpid()))).string();
    fs::create_directories(m_dir);
    // The process id spreads out test processes running side by side: 1234 starts at 450 + 34 =
    // 484.
    for (int n = 450 + getpid() % 50; n < 700; ++n) {
        if (DisplayTaken(n))
            continue;
        if (SpawnOn(n) && Ready(n)) {
            error.clear();
            return true;
        }
        Stop();
    }
    m_display.clear();
    if (error.empty())
        error = "no free display";
    return false;
}

bool XvfbServer::SpawnOn(int display)
{
    m_display = ":" + std::to_string(display);
    std::vector<std::string> args = {"Xvfb", m_display, "-screen", "0", "1024x768x24", "-fbdir", m_dir, "-nolisten",
                                     "tcp"};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0)
        return true;
    // posix_spawnp returns the error number itself, so rc is used and not errno.
    error = "posix_spawnp(Xvfb) failed: " + std::string(std::strerror(rc));
    m_pid = -1;
    return false;
}

// Waits up to five seconds for the server's socket.
bool XvfbServer::Ready(int display)
{
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            error = "Xvfb exited at start";
            // waitpid has already reaped the child, so Stop must not signal a pid that may be
            // reused.
            m_pid = -1;
            return false;
        }
        if (fs::exists("/tmp/.X11-unix/X" + std::to_string(display)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    error = "Xvfb did not open its socket";
    return false;
}

void XvfbServer::Stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}
