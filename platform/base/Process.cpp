/*
 * Starts a program from a command line without waiting for it to end. WinExec splits the line,
 * looks the program name up in the settings and turns the answer into candidate command lines.
 * These are spawned in turn, with the caller's remaining arguments appended, until one starts, and
 * a detached thread then collects its exit status. If none starts, the last failure decides the
 * error code.
 */
#include "platform/base/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <thread>

#include "platform/base/PlatformSettings.h"

extern char** environ;

namespace {

// Callers test for a result above 31, so this must stay higher than that.
constexpr UINT kStarted = 33;

// Makes the lookup key only: "C:\Tools\Calc" becomes "calc.exe", while an unmapped program is
// started as it was written. With no separator, npos + 1 wraps to 0 and the whole name is kept.
std::string LowerProgramName(const std::string& program)
{
    std::string name;
    for (char ch : program.substr(program.find_last_of("\\/") + 1))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name.find('.') == std::string::npos)
        name += ".exe";
    return name;
}

UINT ErrorCode(int error)
{
    switch (error) {
    case ENOMEM:
    case EAGAIN:
        return 0;
    case ENOEXEC:
        return ERROR_BAD_FORMAT;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    default:
        return ERROR_FILE_NOT_FOUND;
    }
}

// The child runs in its own session with default signal handling and, like a
// program started from a desktop, without the caller's terminal or output streams.
// A small waiting thread reaps it so it never lingers as a zombie.
int Spawn(const std::vector<std::string>& args, pid_t& pid)
{
    // The pointers borrow the strings in args, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    // The mask and default-signal sets take effect only through these flags.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    // The error number is the return value, not errno, and pid is meaningful only when it is 0. A
    // name without a slash is searched for along PATH.
    const int error = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    return error;
}

void Reap(pid_t pid)
{
    std::thread([pid] {
        // A signal can interrupt the wait before the child ends, so only EINTR repeats it.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

using CommandLines = std::vector<std::vector<std::string>>;

// The ';'-separated candidates of a program mapping, each a command line.
CommandLines SplitCandidates(const std::string& candidates)
{
    CommandLines lines;
    size_t begin = 0;
    // Each pass moves begin past a separator, and the last one past the end, which stops the loop.
    // Blank candidates are dropped: "a;;b" gives two command lines.
    while (begin <= candidates.size()) {
        size_t end = candidates.find(';', begin);
        if (end == std::string::npos)
            end = candidates.size();
        std::vector<std::string> args = platform::SplitCommandLine(candidates.substr(begin, end - begin).c_str());
        if (!args.empty())
            lines.push_back(std::move(args));
        begin = end + 1;
    }
    return lines;
}

// Tries each candidate in turn with the caller's arguments; the first that starts wins.
UINT StartFirst(const CommandLines& candidates, const std::vector<std::string>& extraArgs)
{
    UINT result = ERROR_FILE_NOT_FOUND;
    // Each candidate is copied, so the added arguments do not alter the list.
    for (std::vector<std::string> args : candidates) {
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        pid_t pid = 0;
        const int error = Spawn(args, pid);
        if (error == 0) {
            Reap(pid);
            return kStarted;
        }
        result = ErrorCode(error);
    }
    return result;
}

} // namespace

UINT WinExec(LPCSTR cmdLine, UINT cmdShow)
{
    std::vector<std::string> args = platform::SplitCommandLine(cmdLine);
    if (args.empty())
        return ERROR_FILE_NOT_FOUND;
    const std::string mapped = platform::ProgramForName(LowerProgramName(args[0]));
    // An unmapped name becomes a single argument without being split again, so a quoted path with
    // blanks stays whole.
    const CommandLines candidates = mapped.empty() ? CommandLines{{args[0]}} : SplitCandidates(mapped);
    return StartFirst(candidates, {args.begin() + 1, args.end()});
}

namespace platform {

std::vector<std::string> SplitCommandLine(const char* cmdLine)
{
    std::vector<std::string> args;
    if (!cmdLine)
        return args;
    std::string current;
    // Tells an empty quoted argument from a run of blanks: a "" b gives three arguments.
    bool inArg = false;
    bool quoted = false;
    for (const char* p = cmdLine; *p; ++p) {
        // A backslash is special only before a quote, so those in a path are kept.
        if (*p == '\\' && p[1] == '"') {
            current += '"';
            inArg = true;
            ++p;
        } else if (*p == '"') {
            quoted = !quoted;
            inArg = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (inArg)
                args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            current += *p;
            inArg = true;
        }
    }
    // The last argument has no blank after it; an unclosed quote also ends here.
    if (inArg)
        args.push_back(current);
    return args;
}

} // namespace platform
