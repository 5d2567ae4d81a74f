#include "platform/base/CommonControlsModule.h"

#include <cstring>

namespace {

// The level of the common controls that work with visual styles.
HRESULT DllGetVersion(DLLVERSIONINFO* info)
{
    if (!info || info->cbSize != sizeof(DLLVERSIONINFO))
        return E_INVALIDARG;
    info->dwMajorVersion = 6;
    info->dwMinorVersion = 0;
    info->dwBuildNumber = 0;
    info->dwPlatformID = DLLVER_PLATFORM_NT;
    return S_OK;
}

} // namespace

namespace platform {

FARPROC CommonControlsLookup(const char* procName)
{
    if (procName && std::strcmp(procName, "DllGetVersion") == 0)
        return ToFarProc(&DllGetVersion);
    return nullptr;
}

} // namespace platform
