/*
 * Answers which Linux programs stand for a platform program name and whether visual styles are
 * wanted. Built-in defaults, the user's key file and overrides set by this process are layered in
 * one global record. The first query or setter fills it through Current(), and it is then reused
 * until ReloadPlatformSettings clears it. Overrides are kept apart from the file's values, so
 * dropping a program override uncovers what lay beneath.
 */
#include "platform/base/PlatformSettings.h"

#include <glib.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// Programs a Linux desktop usually has for the platform's accessories.
const std::map<std::string, std::string> kDefaultPrograms = {
    {"calc.exe", "gnome-calculator;kcalc;galculator;mate-calc;qalculate-gtk;xcalc"},
    {"notepad.exe", "gnome-text-editor;gedit;kate;mousepad;pluma;xed;leafpad;xedit"},
};

struct Settings {
    bool loaded = false;
    std::map<std::string, std::string> programs;
    bool visualStyles = true;
    std::map<std::string, std::string> programOverrides;
    // Without a value there is no override, which a plain bool could not tell from an override of
    // false.
    std::optional<bool> visualStylesOverride;
};

Settings g_settings;

struct KeyFileDeleter {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};

// File entries replace defaults of the same name as a whole. Key names are lowered to match the
// lookup in ProgramForName, and an entry with an empty value keeps the default.
void ReadPrograms(GKeyFile* file, std::map<std::string, std::string>& programs)
{
    gsize count = 0;
    // Null when the group is absent; the loop is then skipped, and g_strfreev accepts null.
    gchar** keys = g_key_file_get_keys(file, "Programs", &count, nullptr);
    for (gsize i = 0; keys && i < count; ++i) {
        gchar* value = g_key_file_get_string(file, "Programs", keys[i], nullptr);
        gchar* name = g_ascii_strdown(keys[i], -1);
        if (value && *value)
            programs[name] = value;
        g_free(name);
        g_free(value);
    }
    g_strfreev(keys);
}

// A missing or unreadable file leaves the defaults; so does a malformed value.
void Load(Settings& settings)
{
    settings.programs = kDefaultPrograms;
    settings.visualStyles = true;
    // Set before the file is read, so a missing file is not tried again at each query.
    settings.loaded = true;
    std::unique_ptr<GKeyFile, KeyFileDeleter> file(g_key_file_new());
    if (!g_key_file_load_from_file(file.get(), platform::PlatformSettingsPath().c_str(), G_KEY_FILE_NONE, nullptr))
        return;
    ReadPrograms(file.get(), settings.programs);
    GError* error = nullptr;
    const gboolean styles = g_key_file_get_boolean(file.get(), "Appearance", "VisualStyles", &error);
    // An absent key also sets the error, so the default of true stays.
    if (!error)
        settings.visualStyles = styles;
    g_clear_error(&error);
}

Settings& Current()
{
    if (!g_settings.loaded)
        Load(g_settings);
    return g_settings;
}

std::string Lower(const std::string& text)
{
    gchar* lower = g_ascii_strdown(text.c_str(), -1);
    std::string result(lower);
    g_free(lower);
    return result;
}

} // namespace

namespace platform {

std::string ProgramForName(const std::string& programName)
{
    Settings& settings = Current();
    const std::string name = Lower(programName);
    // The order matters: an override must be found before the file's or default entry.
    for (const auto* table : {&settings.programOverrides, &settings.programs}) {
        auto found = table->find(name);
        if (found != table->end())
            return found->second;
    }
    return {};
}

void SetProgramMapping(const char* programName, const char* programs)
{
    if (!programName)
        return;
    Settings& settings = Current();
    if (programs && *programs)
        settings.programOverrides[Lower(programName)] = programs;
    else
        settings.programOverrides.erase(Lower(programName));
}

bool VisualStylesEnabled()
{
    Settings& settings = Current();
    return settings.visualStylesOverride.value_or(settings.visualStyles);
}

void SetVisualStylesEnabled(bool enabled) { Current().visualStylesOverride = enabled; }

// Clears the loaded flag along with the overrides, so the next Current() reads the file again.
void ReloadPlatformSettings() { g_settings = Settings{}; }

// Read from the environment each time (GLib's own lookup is cached for the process).
std::string PlatformSettingsPath()
{
    // A relative value is ignored and the home directory is used instead.
    const char* config = g_getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/')
        return std::string(config) + "/zorvel/platform.ini";
    const char* home = g_getenv("HOME");
    return std::string(home && *home ? home : g_get_home_dir()) + "/.config/zorvel/platform.ini";
}

} // namespace platform
