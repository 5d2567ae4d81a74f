#include "platform/base/ModuleServices.h"

#include "platform/base/PlatformSettings.h"

namespace {

BOOL VisualStylesWanted() { return platform::VisualStylesEnabled() ? TRUE : FALSE; }

} // namespace

namespace platform {

const ModuleServices* GetModuleServices()
{
    static const ModuleServices services = {
        sizeof(ModuleServices), kModuleServicesVersion, nullptr, nullptr, VisualStylesWanted,
    };
    return &services;
}

} // namespace platform
