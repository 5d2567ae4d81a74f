// Starting programs: WinExec. A platform program name ("calc.exe") is mapped to
// Linux programs through the settings; other names are taken as they are. The
// program is started directly with an argument vector (never through a shell) and
// WinExec returns at once, without waiting for it. The show command is not passed
// on: Linux programs open their windows as they choose.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Types.h"

constexpr UINT ERROR_FILE_NOT_FOUND = 2;
constexpr UINT ERROR_PATH_NOT_FOUND = 3;
constexpr UINT ERROR_BAD_FORMAT = 11;

// Greater than 31 when the program was started; 0 when resources ran out, or one of
// the error codes above.
UINT WinExec(LPCSTR cmdLine, UINT cmdShow);

namespace platform {

// Splits a command line the way the platform's start-up code does: blanks separate
// arguments, double quotes group, a backslash escapes a quote.
std::vector<std::string> SplitCommandLine(const char* cmdLine);

} // namespace platform
