#include "platform/base/Module.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/base/CommonControlsModule.h"
#include "platform/base/ModuleServices.h"

namespace {

struct KnownModule {
    const char* name;
    const char* file;                      // a shared library in the module directory
    platform::BuiltinModuleLookup builtin; // or code linked into the program
    const char* role;                      // for the message when its file is refused
    const char* fallback;
};

const KnownModule kKnown[] = {
    {"uxtheme.dll", "libzorvel_visualstyles.so", nullptr, "the visual-style module",
     "windows keep the classic look"},
    {"comctl32.dll", nullptr, platform::CommonControlsLookup, nullptr, nullptr},
};

struct LoadedModule {
    platform::BuiltinModuleLookup builtin = nullptr;
    void* library = nullptr; // stays mapped once loaded
    bool refused = false;    // its file was refused; it is not tried again
    int references = 0;
};

// The folder "zorvel" beside the file that holds this code (the platform
// library), found where that file really lies, so an installed tree can be moved.
// Empty when the platform cannot tell where it was loaded from.
std::string FindModuleDirectory()
{
    static const char marker = 0;
    Dl_info info{};
    if (!dladdr(&marker, &info) || !info.dli_fname || info.dli_fname[0] != '/')
        return std::string();
    char* resolved = realpath(info.dli_fname, nullptr);
    if (!resolved)
        return std::string();
    std::string library(resolved);
    std::free(resolved);
    return library.substr(0, library.rfind('/')) + "/zorvel";
}

const std::string& ModuleDirectoryPath()
{
    static const std::string directory = FindModuleDirectory();
    return directory;
}

std::map<std::string, std::unique_ptr<LoadedModule>>& Modules()
{
    static std::map<std::string, std::unique_ptr<LoadedModule>> modules;
    return modules;
}

std::map<std::string, platform::BuiltinModuleLookup>& Overrides()
{
    static std::map<std::string, platform::BuiltinModuleLookup> overrides;
    return overrides;
}

std::set<std::string>& MissingNames()
{
    static std::set<std::string> missing;
    return missing;
}

bool IsLoaded(const std::string& name)
{
    auto loaded = Modules().find(name);
    return loaded != Modules().end() && loaded->second->references > 0;
}

// Lower case with ".dll" added when the name has no extension, as the platform
// completes it. Names with a directory part are not module names we know.
bool NormalizeName(const char* fileName, std::string& name)
{
    if (!fileName || !*fileName)
        return false;
    name.clear();
    for (const char* p = fileName; *p; ++p) {
        if (*p == '/' || *p == '\\' || *p == ':')
            return false;
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    if (name.find('.') == std::string::npos)
        name += ".dll";
    return true;
}

const KnownModule* FindKnown(const std::string& name)
{
    for (const KnownModule& known : kKnown)
        if (name == known.name)
            return &known;
    return nullptr;
}

// Maps the file and runs its attach entry; a module that refuses is unmapped.
// Null with the reason when the file is not used.
void* MapModuleFile(const std::string& path, std::string& reason)
{
    reason = platform::ModuleFileProblem(path.c_str());
    if (!reason.empty())
        return nullptr;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror names the file first; the message names it already.
        const char* raw = dlerror();
        std::string error = raw ? raw : "";
        if (error.rfind(path + ": ", 0) == 0)
            error.erase(0, path.size() + 2);
        reason = "it is not a loadable module (" + (error.empty() ? std::string("unknown error") : error) + ")";
        return nullptr;
    }
    auto attach = reinterpret_cast<ZorvelModuleAttachProc>(dlsym(library, kModuleAttachEntry));
    if (attach && attach(platform::GetModuleServices()))
        return library;
    reason = attach ? "it refused to attach to this platform" : "it is not one of the project's modules";
    dlclose(library);
    return nullptr;
}

// A refused file is named once per process, with the reason; the program goes on
// without the module.
void ReportRefusal(const KnownModule& known, const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "zorvel: %s %s is not used: %s; %s\n", known.role, path.c_str(), reason.c_str(),
                 known.fallback);
}

bool MapKnownFile(const KnownModule& known, LoadedModule& module)
{
    if (module.refused)
        return false;
    const std::string& dir = ModuleDirectoryPath();
    std::string reason;
    const std::string path = dir.empty() ? std::string(known.file) : dir + "/" + known.file;
    if (dir.empty())
        reason = "the platform library cannot tell where it was loaded from";
    else
        module.library = MapModuleFile(path, reason);
    if (!module.library) {
        module.refused = true;
        ReportRefusal(known, path, reason);
    }
    return module.library != nullptr;
}

// Makes sure the record can serve a load: linked-in code, or the file mapped.
bool Resolve(const std::string& name, LoadedModule& module)
{
    auto over = Overrides().find(name);
    const KnownModule* known = FindKnown(name);
    if (over != Overrides().end()) {
        module.builtin = over->second;
        return true;
    }
    module.builtin = known ? known->builtin : nullptr;
    if (module.builtin)
        return true;
    if (!module.library && known && known->file)
        return MapKnownFile(*known, module);
    return module.library != nullptr;
}

LoadedModule* FromHandle(HMODULE handle)
{
    for (auto& [name, module] : Modules())
        if (reinterpret_cast<HMODULE>(module.get()) == handle && module->references > 0)
            return module.get();
    return nullptr;
}

} // namespace

HMODULE LoadLibraryA(LPCSTR fileName)
{
    std::string name;
    if (!NormalizeName(fileName, name) || MissingNames().count(name) ||
        (!FindKnown(name) && !Overrides().count(name)))
        return nullptr;
    auto& slot = Modules()[name];
    if (!slot)
        slot = std::make_unique<LoadedModule>();
    if (slot->references == 0 && !Resolve(name, *slot))
        return nullptr;
    ++slot->references;
    return reinterpret_cast<HMODULE>(slot.get());
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR procName)
{
    LoadedModule* module = handle && procName ? FromHandle(handle) : nullptr;
    if (!module || *procName == '\0')
        return nullptr;
    if (module->builtin)
        return module->builtin(procName);
    return reinterpret_cast<FARPROC>(dlsym(module->library, procName));
}

BOOL FreeLibrary(HMODULE handle)
{
    LoadedModule* module = handle ? FromHandle(handle) : nullptr;
    if (!module)
        return FALSE;
    --module->references;
    return TRUE;
}

namespace platform {

bool RegisterBuiltinModule(const char* fileName, BuiltinModuleLookup lookup)
{
    std::string name;
    if (!NormalizeName(fileName, name) || IsLoaded(name))
        return false;
    if (lookup)
        Overrides()[name] = lookup;
    else
        Overrides().erase(name);
    return true;
}

bool SetModuleMissing(const char* fileName, bool missing)
{
    std::string name;
    if (!NormalizeName(fileName, name) || IsLoaded(name))
        return false;
    if (missing)
        MissingNames().insert(name);
    else
        MissingNames().erase(name);
    return true;
}

// The file is checked where it really lies (links resolved): it and its directory
// must belong to us or to root and be writable by nobody else.
std::string ModuleFileProblem(const char* path)
{
    if (!path || !*path)
        return "it has no name";
    char* resolved = realpath(path, nullptr);
    if (!resolved)
        return errno == ENOENT ? "it is missing" : std::string("it cannot be reached (") + std::strerror(errno) + ")";
    const std::string file(resolved);
    std::free(resolved);
    const std::string folder = file.substr(0, std::max<size_t>(file.rfind('/'), 1));
    struct stat fileStat{};
    struct stat dirStat{};
    if (stat(file.c_str(), &fileStat) != 0 || !S_ISREG(fileStat.st_mode))
        return "it is not a regular file";
    if (stat(folder.c_str(), &dirStat) != 0)
        return "its folder cannot be read";
    auto owned = [](const struct stat& st) { return st.st_uid == 0 || st.st_uid == geteuid(); };
    auto shut = [](const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; };
    if (!owned(fileStat))
        return "it belongs to another user";
    if (!shut(fileStat))
        return "others can write to it";
    if (!owned(dirStat))
        return "its folder " + folder + " belongs to another user";
    if (!shut(dirStat))
        return "others can write to its folder " + folder;
    return std::string();
}

bool IsTrustedModuleFile(const char* path) { return path && ModuleFileProblem(path).empty(); }

const char* ModuleDirectory() { return ModuleDirectoryPath().c_str(); }

} // namespace platform
