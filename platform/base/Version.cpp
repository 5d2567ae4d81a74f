/*
 * Reports an operating-system version held in three globals, which start at 5.1 build 2600 and can
 * be replaced.
 */
#include "platform/base/Version.h"

#include <cstring>

namespace {

constexpr DWORD kDefaultMajor = 5;
constexpr DWORD kDefaultMinor = 1;
constexpr DWORD kDefaultBuild = 2600;

DWORD g_major = kDefaultMajor;
DWORD g_minor = kDefaultMinor;
DWORD g_build = kDefaultBuild;

} // namespace

BOOL GetVersionExA(LPOSVERSIONINFOA info)
{
    // The size is checked before any write, so a caller with a differently sized record gets FALSE
    // and an untouched buffer.
    if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA))
        return FALSE;
    info->dwMajorVersion = g_major;
    info->dwMinorVersion = g_minor;
    info->dwBuildNumber = g_build;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    // Clears all 128 characters, so the string reads as empty.
    std::memset(info->szCSDVersion, 0, sizeof(info->szCSDVersion));
    return TRUE;
}

namespace platform {

void SetReportedVersion(DWORD major, DWORD minor, DWORD build)
{
    g_major = major;
    g_minor = minor;
    g_build = build;
}

void ResetReportedVersion() { SetReportedVersion(kDefaultMajor, kDefaultMinor, kDefaultBuild); }

} // namespace platform
