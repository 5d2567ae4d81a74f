// The operating-system version the platform reports. It is the level whose
// visual-style interface this platform provides (5.1); tests may report another.
#pragma once

#include "platform/base/Types.h"

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);
typedef OSVERSIONINFOA OSVERSIONINFO;
typedef OSVERSIONINFOA* LPOSVERSIONINFOA;
typedef OSVERSIONINFOA* LPOSVERSIONINFO;

constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// FALSE (and nothing written) unless the size field is the record's size.
BOOL GetVersionExA(LPOSVERSIONINFOA info);
inline BOOL GetVersionEx(LPOSVERSIONINFO info) { return GetVersionExA(info); }

namespace platform {

void SetReportedVersion(DWORD major, DWORD minor, DWORD build);
// Back to the default, 5.1.
void ResetReportedVersion();

} // namespace platform
