// The visual-style module comes only from lib/zorvel beside the platform library:
// a tree copied somewhere else (an install tree that was moved) loads its own copy,
// and a file the loader refuses stays refused, named once on stderr with the reason.
// Each case copies the platform library and a probe program into a tree of its own
// and runs the probe, which loads the module twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/ProgramRun.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Mode 0755: others may read and enter but not write. It is set explicitly so that the outcome
// does not depend on the umask.
constexpr fs::perms kShut = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;

// Matches do not overlap, as each search resumes behind the last one. `part` must not be empty, or
// the position would never advance and the loop would not end.
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// SetUp builds bin and lib once per test; the module folder under lib is rebuilt for each case by
// FreshFolder and then filled by the case itself.
class ModuleLocation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(scratch.Path().empty());
        // Links in the scratch path are resolved first, because the paths expected below are
        // compared as text with what the probe prints.
        root = fs::canonical(scratch.Path()) / "moved";
        // The empty name is the root itself, so that it gets the closed permissions too.
        for (const char* dir : {"", "bin", "lib"}) {
            fs::create_directories(root / dir);
            fs::permissions(root / dir, kShut);
        }
        fs::copy_file(ZORVEL_MODULE_PROBE, Probe());
        fs::copy_file(ZORVEL_PLATFORM_LIBRARY, root / "lib" / fs::path(ZORVEL_PLATFORM_LIBRARY).filename());
    }

    fs::path Probe() const { return root / "bin" / "probe"; }
    fs::path Folder() const { return root / "lib" / "zorvel"; }
    fs::path ModuleFile() const { return Folder() / "libzorvel_visualstyles.so"; }

    // An empty module folder, closed to others.
    void FreshFolder()
    {
        // The whole folder goes, since a case may leave it open to others or leave a bad file in
        // it.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        fs::permissions(Folder(), kShut);
    }
    void CopyModule(const fs::path& to)
    {
        // The mode is set after copying, because a copy can take over the mode of its source.
        fs::copy_file(ZORVEL_THEME_MODULE, to, fs::copy_options::overwrite_existing);
        fs::permissions(to, kShut);
    }

    // What the probe printed on stdout and stderr.
    std::string RunProbe()
    {
        const std::string out = scratch.File("probe.txt");
        int code = -1;
        const pid_t pid = testsupport::SpawnProgram({Probe().string()}, {}, out);
        EXPECT_TRUE(testsupport::WaitForExit(pid, 60000, &code)) << "the probe did not end";
        // A refused module is no failure of the probe: it must end with 0 either way, and the
        // tests read the answer from its output.
        EXPECT_EQ(code, 0);
        return ScratchDir::ReadFile(out);
    }

    ScratchDir scratch;
    fs::path root;
};

TEST_F(ModuleLocation, AMovedTreeLoadsItsOwnModuleAndARefusedFileStaysRefusedWithOneMessage)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* reason; // null: the module loads
    };
    const Case cases[] = {
        {"a copy nobody else can write", [&] { CopyModule(ModuleFile()); }, nullptr},
        {"a file others can write",
         [&] {
             CopyModule(ModuleFile());
             fs::permissions(ModuleFile(), fs::perms::others_write, fs::perm_options::add);
         },
         "others can write to it"},
        {"a folder others can write",
         [&] {
             CopyModule(ModuleFile());
             // The file keeps its closed mode, so only the folder can be the cause of the refusal.
             fs::permissions(Folder(), fs::perms::all);
         },
         "others can write to its folder"},
        {"not a module",
         [&] {
             ScratchDir::WriteFile(ModuleFile().string(), "not a shared library\n");
             // With access for the owner alone the permission checks have nothing to object to, so
             // the refusal must come from trying to load the text.
             fs::permissions(ModuleFile(), fs::perms::owner_read | fs::perms::owner_write);
         },
         "it is not a loadable module"},
        {"missing, though copies lie beside the library and the program",
         [&] {
             // The module folder stays empty. These copies lie where a wider search might look,
             // and the loader must not fall back on them.
             CopyModule(root / "lib" / ModuleFile().filename());
             CopyModule(root / "bin" / ModuleFile().filename());
         },
         "it is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshFolder();
        c.arrange();
        const std::string output = RunProbe();
        // The line break ends the match, so a longer path that merely begins with this folder does
        // not pass.
        EXPECT_NE(output.find("folder " + Folder().string() + "\n"), std::string::npos) << output;
        const std::string answer = c.reason ? "refused" : "loaded";
        EXPECT_NE(output.find("attempt 1: " + answer), std::string::npos) << output;
        EXPECT_NE(output.find("attempt 2: " + answer), std::string::npos) << output;
        // A module that loads must cause no message at all. The checks further down also cannot
        // run here, as they would append a null reason to a string.
        if (!c.reason) {
            EXPECT_EQ(Count(output, "is not used"), 0) << output;
            continue;
        }
        EXPECT_EQ(Count(output, "is not used"), 1) << "said once, however often it is asked for\n" << output;
        const std::string message =
            "zorvel: the visual-style module " + ModuleFile().string() + " is not used: " + c.reason;
        // This looks for the beginning of the message only, so a reason may go on, for instance
        // with the path of the folder.
        EXPECT_NE(output.find(message), std::string::npos) << output;
        EXPECT_NE(output.find("classic look"), std::string::npos) << output;
    }
}

} // namespace
