#include "platform/base/ModuleServices.h"

#include "platform/base/PlatformSettings.h"
// The services modules get are the drawing layer's; the loader is the one place in
// this layer that hands them on.
#include "platform/gdi/CairoAccess.h"

namespace {

BOOL VisualStylesWanted() { return platform::VisualStylesEnabled() ? TRUE : FALSE; }

} // namespace

namespace platform {

const ModuleServices* GetModuleServices()
{
    static const ModuleServices services = {
        sizeof(ModuleServices), kModuleServicesVersion, CairoFromDC, FontDescriptionFromDC,
        SharedPangoContext, VisualStylesWanted,
    };
    return &services;
}

} // namespace platform
