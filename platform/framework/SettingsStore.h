// SettingsStore: the application's settings ("registry") kept as a small INI file,
// $XDG_CONFIG_HOME/zorvel/<profile>.ini (~/.config when the variable is unset).
// Sections are groups named "<registry key>\<profile>\<section>". Each write is
// saved at once, atomically; an unreadable or malformed file reads as empty and is
// never overwritten by a read.
#pragma once

#include <string>

#include "platform/base/CString.h"

class SettingsStore {
public:
    // An empty key keeps settings off (reads give the defaults, writes fail).
    void Open(const char* registryKey, const char* profile);
    bool IsOpen() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }

    CString GetString(const char* section, const char* entry, const char* fallback) const;
    int GetInt(const char* section, const char* entry, int fallback) const;
    bool WriteString(const char* section, const char* entry, const char* value);
    bool WriteInt(const char* section, const char* entry, int value);
    // Removes the entry (value null) as the platform's profile calls do.
    bool RemoveEntry(const char* section, const char* entry);

    // The directory settings live in, made on demand.
    static std::string ConfigDirectory();

private:
    std::string Group(const char* section) const;
    bool Change(const char* section, const char* entry, const char* value);

    std::string m_path;
    std::string m_prefix;
};
