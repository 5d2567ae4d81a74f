#include "platform/base/Module.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/base/CommonControlsModule.h"
#include "platform/base/ModuleServices.h"

namespace {

// Where the module files are. The build tree's own output comes first so a build
// runs exactly the modules it built; an installed program finds them beside its
// libraries. Both are absolute and fixed when the platform is compiled.
const char* const kDirectories[] = {
#ifdef ZORVEL_BUILD_MODULE_DIR
    ZORVEL_BUILD_MODULE_DIR,
#endif
    ZORVEL_MODULE_DIR,
};

struct KnownModule {
    const char* name;
    const char* file;                      // a shared library in one of the directories
    platform::BuiltinModuleLookup builtin; // or code linked into the program
};

const KnownModule kKnown[] = {
    {"uxtheme.dll", "libzorvel_visualstyles.so", nullptr},
    {"comctl32.dll", nullptr, platform::CommonControlsLookup},
};

struct LoadedModule {
    platform::BuiltinModuleLookup builtin = nullptr;
    void* library = nullptr; // stays mapped once loaded
    int references = 0;
};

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
void* MapModuleFile(const char* file)
{
    for (const char* dir : kDirectories) {
        const std::string path = std::string(dir) + "/" + file;
        if (path[0] != '/' || !platform::IsTrustedModuleFile(path.c_str()))
            continue;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            continue;
        auto attach = reinterpret_cast<ZorvelModuleAttachProc>(dlsym(library, kModuleAttachEntry));
        if (attach && attach(platform::GetModuleServices()))
            return library;
        dlclose(library);
        return nullptr;
    }
    return nullptr;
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
        module.library = MapModuleFile(known->file);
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
bool IsTrustedModuleFile(const char* path)
{
    char* resolved = path ? realpath(path, nullptr) : nullptr;
    if (!resolved)
        return false;
    const std::string file(resolved);
    std::free(resolved);
    auto trusted = [](const struct stat& st) {
        return (st.st_uid == 0 || st.st_uid == geteuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    };
    struct stat fileStat{};
    struct stat dirStat{};
    const std::string folder = file.substr(0, std::max<size_t>(file.rfind('/'), 1));
    return stat(file.c_str(), &fileStat) == 0 && S_ISREG(fileStat.st_mode) && trusted(fileStat) &&
           stat(folder.c_str(), &dirStat) == 0 && trusted(dirStat);
}

int ModuleDirectoryCount() { return static_cast<int>(std::size(kDirectories)); }

const char* ModuleDirectory(int index)
{
    return index >= 0 && index < ModuleDirectoryCount() ? kDirectories[index] : nullptr;
}

} // namespace platform
