/*
 * Checks loading modules by name, looking up entries and freeing handles, then the rules a module
 * file must meet, and last the reported system version. Reference counts, built-in modules and the
 * reported version belong to the whole process, so the tests give back what they take: they free
 * handles, withdraw replacements and reset the version. This matters between tests, because a name
 * can be replaced only while no reference to it is held. The file rules are tried on a scratch
 * folder named after the process id.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/CommonControlsModule.h"
#include "platform/base/Module.h"
#include "platform/base/Version.h"

namespace {

TEST(Module, UnknownOrMalformedNamesFailWithNull)
{
    // A path or drive in front makes even a known name fail: "..\\comctl32.dll" must not be cut
    // down to comctl32.dll and loaded.
    for (const char* name : {"", "kernel32.dll", "./uxtheme.dll", "/usr/lib/uxtheme.dll", "C:uxtheme.dll",
                             "..\\comctl32.dll"})
        EXPECT_EQ(LoadLibraryA(name), nullptr) << name;
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "DllGetVersion"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST(Module, CommonControlsAnswerTheirVersionAndCheckTheRecordSize)
{
    HMODULE comctl = LoadLibraryA("COMCTL32"); // case and the missing extension as the platform allows
    ASSERT_NE(comctl, nullptr);
    // The lookup returns one general function type, so the pointer must be turned back into the
    // entry's real signature before it is called.
    auto getVersion = platform::FromFarProc<DLLGETVERSIONPROC>(GetProcAddress(comctl, "DllGetVersion"));
    ASSERT_NE(getVersion, nullptr);
    EXPECT_EQ(GetProcAddress(comctl, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetProcAddress(comctl, ""), nullptr);
    EXPECT_EQ(GetProcAddress(comctl, nullptr), nullptr);

    DLLVERSIONINFO info{};
    info.cbSize = sizeof(info);
    EXPECT_EQ(getVersion(&info), S_OK);
    EXPECT_GE(info.dwMajorVersion, 5u);
    DLLVERSIONINFO wrong{};
    // The caller states the size of its record in cbSize. 12 is not that size, so the call must
    // refuse before it writes, and the major version stays 0.
    wrong.cbSize = 12;
    EXPECT_EQ(getVersion(&wrong), E_INVALIDARG);
    EXPECT_EQ(wrong.dwMajorVersion, 0u);
    EXPECT_EQ(getVersion(nullptr), E_INVALIDARG);
    EXPECT_TRUE(FreeLibrary(comctl));
}

TEST(Module, ReferencesAreCountedAndAFreedHandleIsStale)
{
    HMODULE first = LoadLibraryA("comctl32.dll");
    HMODULE second = LoadLibraryA("comctl32.dll");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "one module, one handle";
    // Two loads need two frees. After the first the shared handle still answers; after the second
    // the same value must find nothing.
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_NE(GetProcAddress(second, "DllGetVersion"), nullptr) << "one reference is left";
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(GetProcAddress(second, "DllGetVersion"), nullptr);
    EXPECT_FALSE(FreeLibrary(second)) << "a freed handle is not freed twice";
    // The address of a local variable was never a handle, so the value has to be checked against
    // the known modules and not followed as a pointer.
    EXPECT_FALSE(FreeLibrary(reinterpret_cast<HMODULE>(&first))) << "not a module handle";

    HMODULE again = LoadLibraryA("comctl32.dll");
    EXPECT_NE(GetProcAddress(again, "DllGetVersion"), nullptr) << "loading again revives the module";
    EXPECT_TRUE(FreeLibrary(again));
}

INT_PTR FakeEntry() { return 42; }

// It knows a single entry. Returning null for other names makes "DllGetVersion" disappear while
// this lookup is in place, which shows that a replacement is not mixed with the module it
// replaces.
FARPROC FakeLookup(const char* name)
{
    return std::strcmp(name, "Fake") == 0 ? platform::ToFarProc(&FakeEntry) : nullptr;
}

TEST(Module, BuiltinModulesReplaceANameOnlyWhileItIsNotLoaded)
{
    // This load exists only to hold a reference, which must be given back before the registration
    // below can succeed.
    HMODULE held = LoadLibraryA("comctl32.dll");
    EXPECT_FALSE(platform::RegisterBuiltinModule("comctl32.dll", FakeLookup)) << "refused while loaded";
    EXPECT_TRUE(FreeLibrary(held));

    ASSERT_TRUE(platform::RegisterBuiltinModule("comctl32.dll", FakeLookup));
    HMODULE fake = LoadLibraryA("comctl32.dll");
    FARPROC entry = GetProcAddress(fake, "Fake");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 42);
    EXPECT_EQ(GetProcAddress(fake, "DllGetVersion"), nullptr);
    EXPECT_TRUE(FreeLibrary(fake));

    // A null lookup withdraws the replacement. comctl32.dll then gets its own module back, while
    // test-only.dll has none behind it and can no longer be loaded. The fake handle had to be
    // freed first, since a loaded name cannot be changed.
    ASSERT_TRUE(platform::RegisterBuiltinModule("comctl32.dll", nullptr));
    HMODULE real = LoadLibraryA("comctl32.dll");
    EXPECT_NE(GetProcAddress(real, "DllGetVersion"), nullptr) << "the name's own module is back";
    EXPECT_TRUE(FreeLibrary(real));

    EXPECT_TRUE(platform::RegisterBuiltinModule("test-only.dll", FakeLookup)) << "new names can be provided";
    HMODULE extra = LoadLibraryA("TEST-ONLY.DLL");
    EXPECT_NE(GetProcAddress(extra, "Fake"), nullptr);
    EXPECT_TRUE(FreeLibrary(extra));
    EXPECT_TRUE(platform::RegisterBuiltinModule("test-only.dll", nullptr));
    EXPECT_EQ(LoadLibraryA("test-only.dll"), nullptr) << "and withdrawn again";
}

TEST(Module, ModuleFilesComeOnlyFromTheFolderBesideThePlatformLibrary)
{
    namespace fs = std::filesystem;
    // canonical fails on a path that does not exist, so it is applied to lib alone and the last
    // folder is appended as plain text.
    const fs::path expected = fs::canonical(fs::path(ZORVEL_BINARY_DIR) / "lib") / "zorvel";
    EXPECT_EQ(std::string(platform::ModuleDirectory()), expected.string());
}

TEST(Module, OnlyFilesNobodyElseCanReplaceAreLoaded)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zorvel-module-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "open");
    // The permissions of the folder count as well as those of the file, so both are closed before
    // the case that must pass.
    fs::permissions(dir, fs::perms::owner_all);
    const fs::path file = dir / "module.so";
    std::ofstream(file) << "x";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(platform::IsTrustedModuleFile(file.c_str()));

    EXPECT_EQ(platform::ModuleFileProblem(file.c_str()), "");

    // Write access for the group is already enough for a refusal. The bit is taken away again
    // afterwards.
    fs::permissions(file, fs::perms::group_write, fs::perm_options::add);
    EXPECT_FALSE(platform::IsTrustedModuleFile(file.c_str())) << "a file others may write";
    EXPECT_EQ(platform::ModuleFileProblem(file.c_str()), "others can write to it");
    fs::permissions(file, fs::perms::group_write, fs::perm_options::remove);

    fs::permissions(dir / "open", fs::perms::all); // set explicitly, whatever the umask
    fs::copy_file(file, dir / "open" / "module.so");
    // The copy itself is closed to others, which leaves the open folder as the only cause.
    fs::permissions(dir / "open" / "module.so", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(platform::IsTrustedModuleFile((dir / "open" / "module.so").c_str()))
        << "a file in a directory others may write";
    EXPECT_EQ(platform::ModuleFileProblem((dir / "open" / "module.so").c_str()),
              "others can write to its folder " + fs::canonical(dir / "open").string());
    // The link lies in the closed folder and its target in the open one. Checking only the place
    // of the link would wrongly accept it.
    fs::create_symlink(dir / "open" / "module.so", dir / "link.so");
    EXPECT_FALSE(platform::IsTrustedModuleFile((dir / "link.so").c_str())) << "checked where the link leads";

    EXPECT_FALSE(platform::IsTrustedModuleFile(dir.c_str())) << "not a regular file";
    EXPECT_FALSE(platform::IsTrustedModuleFile((dir / "absent.so").c_str()));
    EXPECT_EQ(platform::ModuleFileProblem((dir / "absent.so").c_str()), "it is missing");
    EXPECT_EQ(platform::ModuleFileProblem(dir.c_str()), "it is not a regular file");
    EXPECT_FALSE(platform::IsTrustedModuleFile(nullptr));
    fs::remove_all(dir);
}

TEST(Version, ReportsFiveOneUntilATestSetsAnother)
{
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    ASSERT_TRUE(GetVersionExA(&info));
    EXPECT_EQ(info.dwMajorVersion, 5u);
    EXPECT_EQ(info.dwMinorVersion, 1u);
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);

    // The version set here holds for later calls in the whole process until it is reset.
    platform::SetReportedVersion(6, 0, 6000);
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 0u);
    platform::ResetReportedVersion();

    OSVERSIONINFOA wrong{};
    // The stated size does not match the record, so the call must fail without touching it.
    wrong.dwOSVersionInfoSize = 100;
    EXPECT_FALSE(GetVersionExA(&wrong));
    EXPECT_EQ(wrong.dwMajorVersion, 0u) << "a refused call writes nothing";
    EXPECT_FALSE(GetVersionExA(nullptr));
}

} // namespace
