// Modules loaded at run time: LoadLibrary / GetProcAddress / FreeLibrary.
// Only the platform module names the system uses are known; each maps to one of the
// project's own modules, either code linked into the program or a shared library
// loaded from one fixed place: the folder "zorvel" beside the platform library
// (lib/zorvel of the build tree or of the installed tree, wherever that tree was
// moved). Nothing is ever searched for in the current directory or along a search
// path. A file that is missing, not a module, or that others could replace is
// refused for the rest of the process, and stderr says once which and why.
// Loading a module that is already loaded only counts a reference, so callers may
// load and free per call.
#pragma once

#include <string>

#include "platform/base/Types.h"

struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef INT_PTR (*FARPROC)();

// Null when the name is unknown or its module cannot be loaded.
HMODULE LoadLibraryA(LPCSTR fileName);
inline HMODULE LoadLibrary(LPCSTR fileName) { return LoadLibraryA(fileName); }
// Null for a null or stale module handle or a missing entry point.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// FALSE for a null or stale handle. A module stays mapped after its last reference
// is freed, so loading it again is cheap; its handle is invalid in between.
BOOL FreeLibrary(HMODULE module);

namespace platform {

// Conversions between an entry point's own type and FARPROC (through the generic
// function type, which the compiler accepts as a deliberate cast).
template <typename Function>
FARPROC ToFarProc(Function* function)
{
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}
template <typename FunctionPointer>
FunctionPointer FromFarProc(FARPROC proc)
{
    return reinterpret_cast<FunctionPointer>(reinterpret_cast<void (*)()>(proc));
}

// Entry-point lookup of a module whose code is linked into the program.
using BuiltinModuleLookup = FARPROC (*)(const char* procName);

// Makes a platform module name resolve to linked-in code for later loads (a null
// lookup restores the name's own module). Refused while the name is loaded.
bool RegisterBuiltinModule(const char* name, BuiltinModuleLookup lookup);

// Makes a platform module name fail to load, as if its module were not installed
// (tests of callers' fallbacks). Refused while the name is loaded.
bool SetModuleMissing(const char* name, bool missing);

// Whether a module file may be loaded: a regular file that, like its directory,
// belongs to the user or root and that nobody else can write or replace.
bool IsTrustedModuleFile(const char* path);
// Why the file may not be loaded ("it is missing", "others can write to it", ...);
// empty when it may.
std::string ModuleFileProblem(const char* path);

// The absolute folder module files come from; empty when the platform library
// cannot tell where it was loaded from.
const char* ModuleDirectory();

} // namespace platform
