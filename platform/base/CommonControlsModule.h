// The common-controls module ("comctl32.dll"): the platform's controls are linked
// into the program, so this module is built in; it answers DllGetVersion.
#pragma once

#include "platform/base/Module.h"

struct DLLVERSIONINFO {
    DWORD cbSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformID;
};
static_assert(sizeof(DLLVERSIONINFO) == 20);

constexpr DWORD DLLVER_PLATFORM_NT = 2;

typedef HRESULT (*DLLGETVERSIONPROC)(DLLVERSIONINFO* info);

namespace platform {

// Entry points of the built-in common-controls module, by name.
FARPROC CommonControlsLookup(const char* procName);

} // namespace platform
