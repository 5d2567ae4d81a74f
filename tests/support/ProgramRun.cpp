/*
 * Launches a child process with redirected output, polls for its end under a time limit, and
 * decodes an image file into plain integers. The pid from a successful spawn goes to WaitForExit,
 * which also reaps the child; a failed spawn's -1 is accepted there and simply gives false.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

extern char** environ;

namespace testsupport {

pid_t SpawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& outputFile)
{
    // The caller's entries come first, so a lookup that stops at the first match finds them before
    // inherited ones of the same name.
    std::vector<std::string> allEnv = env;
    for (char** e = environ; *e; ++e)
        allEnv.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The pointers borrow the strings' storage, so allEnv must be complete by now; growing it
    // later could move them.
    for (const std::string& e : allEnv)
        envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const char* output = outputFile.empty() ? "/dev/null" : outputFile.c_str();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Runs after the open above, so standard error shares the file and its write position with
    // standard output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool WaitForExit(pid_t pid, int timeoutMs, int* exitCode)
{
    // For waitpid, zero or a negative pid means a group or any child, and for kill a whole set of
    // processes.
    if (pid <= 0)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    // With WNOHANG, zero means the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait ends soon; it collects the child so that no
            // zombie remains.
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!WIFEXITED(status))
        return false;
    if (exitCode)
        *exitCode = WEXITSTATUS(status);
    return true;
}

bool PngPixels::Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr UINT kId = 60001;
    CBitmap bitmap;
    BITMAP info{};
    // The file's bytes are registered as a resource because LoadBitmap takes an id; a failure at
    // any stage gives false before the members are touched.
    if (!platform::RegisterBitmapResource(kId, d.data(), d.size()) || !bitmap.LoadBitmap(kId) ||
        !bitmap.GetBitmap(&info))
        return false;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    width = info.bmWidth;
    height = info.bmHeight;
    pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            // COLORREF keeps red in the low byte, so the channels are reordered: red 0x12, green
            // 0x34, blue 0x56 become 0x123456.
            pixels[size_t(y) * size_t(width) + size_t(x)] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    }
    // The bitmap must not stay selected in the context when the two are destroyed.
    dc.SelectObject(old);
    return true;
}

} // namespace testsupport
