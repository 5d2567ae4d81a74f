/*
 * Reads and writes single settings in a key file. Nothing is cached: each read parses the file
 * again, and each write loads it, changes one entry and saves the whole, so edits made outside are
 * seen by the next call. Open must have set the path first; until then reads return the fallback
 * and writes fail. All writes and removals go through Change.
 */
#include "platform/framework/SettingsStore.h"

#include <glib.h>

#include <cstdlib>
#include <memory>

#include "platform/framework/KeyFileText.h"

namespace {

struct KeyFileDeleter {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileDeleter>;

// Parses the file with repeated keys reduced to their first occurrence. Sets
// *missing when the file does not exist; false when it cannot be read or parsed.
bool LoadInto(GKeyFile* file, const std::string& path, bool* missing)
{
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (!g_file_get_contents(path.c_str(), &contents, &length, &error)) {
        *missing = g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT);
        g_error_free(error);
        return false;
    }
    *missing = false;
    // Built with the length, as the contents may hold null bytes, and copied before the buffer is
    // freed.
    const std::string text = platform::KeepFirstKeys(std::string(contents, length));
    g_free(contents);
    // Comments are kept so that the next save writes them back.
    return g_key_file_load_from_data(file, text.data(), text.size(), G_KEY_FILE_KEEP_COMMENTS, nullptr) != FALSE;
}

// Ignores failure: for a missing file the lookups simply find nothing and the callers use their
// fallback.
KeyFilePtr Load(const std::string& path)
{
    KeyFilePtr file(g_key_file_new());
    bool missing = false;
    LoadInto(file.get(), path, &missing);
    return file;
}

// Loads for a change; a file that exists but cannot be parsed is left alone.
KeyFilePtr LoadForChange(const std::string& path)
{
    KeyFilePtr file(g_key_file_new());
    bool missing = false;
    // A missing file is fine and starts empty. Any other failure returns null, which makes Change
    // give up before it could save over the user's file.
    if (!LoadInto(file.get(), path, &missing) && !missing)
        return nullptr;
    return file;
}

} // namespace

std::string SettingsStore::ConfigDirectory()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset.
    std::string base = xdg && *xdg ? xdg : std::string(g_get_home_dir()) + "/.config";
    return base + "/zorvel";
}

void SettingsStore::Open(const char* registryKey, const char* profile)
{
    // Cleared first, so reopening with an empty key or profile switches the store off.
    m_path.clear();
    m_prefix.clear();
    if (!registryKey || !*registryKey || !profile || !*profile)
        return;
    m_path = ConfigDirectory() + "/" + profile + ".ini";
    // Key "K", profile "P" and section "S" give the group K\P\S.
    m_prefix = std::string(registryKey) + "\\" + profile + "\\";
}

std::string SettingsStore::Group(const char* section) const { return m_prefix + (section ? section : ""); }

CString SettingsStore::GetString(const char* section, const char* entry, const char* fallback) const
{
    if (!IsOpen() || !entry)
        return CString(fallback);
    KeyFilePtr file = Load(m_path);
    gchar* value = g_key_file_get_string(file.get(), Group(section).c_str(), entry, nullptr);
    if (!value)
        return CString(fallback);
    CString result(value);
    g_free(value);
    return result;
}

int SettingsStore::GetInt(const char* section, const char* entry, int fallback) const
{
    // The null fallback makes a missing entry look like an empty one; both give the caller's
    // number.
    CString text = GetString(section, entry, nullptr);
    if (text.IsEmpty())
        return fallback;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // The text must be a number to its end: "12" gives 12, "12px" the fallback.
    return (end && *end == '\0') ? static_cast<int>(value) : fallback;
}

bool SettingsStore::WriteString(const char* section, const char* entry, const char* value)
{
    // Null becomes an empty string here, because Change takes null as a request to remove the
    // entry.
    return Change(section, entry, value ? value : "");
}

bool SettingsStore::WriteInt(const char* section, const char* entry, int value)
{
    CString text;
    text.Format("%d", value);
    return Change(section, entry, text);
}

bool SettingsStore::RemoveEntry(const char* section, const char* entry) { return Change(section, entry, nullptr); }

bool SettingsStore::Change(const char* section, const char* entry, const char* value)
{
    if (!IsOpen() || !entry || !*entry)
        return false;
    // The directory must exist before the save; new ones are open to the owner only.
    if (g_mkdir_with_parents(ConfigDirectory().c_str(), 0700) != 0)
        return false;
    KeyFilePtr file = LoadForChange(m_path);
    if (!file)
        return false;
    std::string group = Group(section);
    // Removing an entry that doesn't exist is no error; the file is saved all the same.
    if (value)
        g_key_file_set_string(file.get(), group.c_str(), entry, value);
    else
        g_key_file_remove_key(file.get(), group.c_str(), entry, nullptr);
    return g_key_file_save_to_file(file.get(), m_path.c_str(), nullptr) != FALSE;
}
