// Fuzz target: the settings file and the recent-file list read from it. The input
// is a damaged or hand-written settings file. Reading never changes the file;
// repairing repeated keys is stable; the list read has no empty or repeated names
// and its menu texts stay valid UTF-8; and once a file can be written, the list
// written back reads back the same.
#include <glib.h>

#include <string>
#include <unistd.h>

#include "fuzz/FuzzInput.h"
#include "platform/framework/CRecentFileList.h"
#include "platform/framework/KeyFileText.h"
#include "platform/framework/SettingsStore.h"

namespace {

using fuzz::Check;

constexpr const char* kSection = "Recent File List";
constexpr int kListSize = 4;

// A private configuration folder for the whole run.
const std::string& ConfigHome()
{
    static const std::string home = [] {
        char pattern[] = "/tmp/zorvel-fuzz-settings-XXXXXX";
        const char* made = mkdtemp(pattern);
        Check(made != nullptr);
        setenv("XDG_CONFIG_HOME", made, 1);
        return std::string(made);
    }();
    return home;
}

std::string ReadFile(const std::string& path)
{
    gchar* contents = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr))
        return std::string();
    std::string text(contents, length);
    g_free(contents);
    return text;
}

void CheckList(const CRecentFileList& list)
{
    Check(list.GetCount() <= list.GetSize());
    for (int i = 0; i < list.GetCount(); ++i) {
        const CString name = list[i];
        Check(!name.IsEmpty());
        for (int j = 0; j < i; ++j)
            Check(list[j].Compare(name) != 0);
        if (fuzz::IsUtf8(name.str()))
            Check(fuzz::IsUtf8(list.GetMenuText(i).str()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    ConfigHome();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string repaired = platform::KeepFirstKeys(text);
    Check(platform::KeepFirstKeys(repaired) == repaired);

    SettingsStore settings;
    settings.Open("Zorvel Fuzz", "Zorvel");
    Check(g_mkdir_with_parents(SettingsStore::ConfigDirectory().c_str(), 0700) == 0);
    Check(g_file_set_contents(settings.Path().c_str(), text.data(), static_cast<gssize>(text.size()), nullptr));

    CRecentFileList list(0xE110, kSection, "File%d", kListSize, 20);
    list.ReadList(settings);
    (void)settings.GetInt("Settings", "PreviewPages", 0);
    Check(ReadFile(settings.Path()) == text);
    CheckList(list);

    // Written back after a new entry, the list reads back as it is.
    list.Add("/home/user/documents/a rather long name \xC3\xA4\xC3\xB6\xC3\xBC.zrv");
    CheckList(list);
    if (!settings.WriteString("Settings", "Probe", "1"))
        return 0;
    list.WriteList(settings);
    CRecentFileList again(0xE110, kSection, "File%d", kListSize, 20);
    again.ReadList(settings);
    Check(again.GetCount() == list.GetCount());
    for (int i = 0; i < list.GetCount(); ++i)
        Check(again[i].Compare(list[i]) == 0);
    return 0;
}
