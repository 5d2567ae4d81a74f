// What the platform hands a module it loads: after the shared library is mapped, the
// loader calls the module's attach entry with this table, the way a loader runs a
// module's start-up routine. A module never links the platform library itself (its
// state would be duplicated); it reaches the platform only through these functions.
#pragma once

#include "platform/base/Types.h"

struct _cairo;
struct _PangoFontDescription;
struct _PangoContext;
struct HDC__;
typedef HDC__* HDC;

namespace platform {

struct ModuleServices {
    uint32_t size;    // sizeof(ModuleServices), for modules built against another layout
    uint32_t version; // kModuleServicesVersion
    // The cairo context of a device context, in its logical coordinates with its clip
    // applied; null for a bad handle. Callers bracket their drawing with save/restore.
    _cairo* (*cairoFromDC)(HDC dc);
    // The font selected into the device context; null for a bad handle.
    const _PangoFontDescription* (*fontFromDC)(HDC dc);
    // The Pango context the platform lays text out in, so themed text measures and
    // breaks exactly like the platform's own.
    _PangoContext* (*pangoContext)();
    // Whether the user wants visual styles (false = the classic look).
    BOOL (*visualStylesEnabled)();
};

constexpr uint32_t kModuleServicesVersion = 1;

// The table given to every module; filled once.
const ModuleServices* GetModuleServices();

} // namespace platform

// A module's attach entry; returning FALSE makes the load fail.
extern "C" typedef BOOL (*ZorvelModuleAttachProc)(const platform::ModuleServices* services);
constexpr const char* kModuleAttachEntry = "ZorvelModuleAttach";
