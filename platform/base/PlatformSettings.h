// The user's platform settings, read once from $XDG_CONFIG_HOME/zorvel/platform.ini
// (~/.config when unset):
//
//   [Programs]          platform program name = Linux programs to try, ';'-separated,
//   calc.exe=galculator         each a command line (program and fixed arguments)
//   [Appearance]
//   VisualStyles=false  the classic look: the visual-style module reports themes off
//
// Setters override the file for this process (tests use them).
#pragma once

#include <string>

namespace platform {

// The candidates for a program name (lower case, with ".exe"); empty when unmapped.
std::string ProgramForName(const std::string& programName);
// A null or empty value drops the override (the file or the default applies again).
void SetProgramMapping(const char* programName, const char* programs);

bool VisualStylesEnabled();
void SetVisualStylesEnabled(bool enabled);

// Forgets overrides and reads the file again at the next query.
void ReloadPlatformSettings();
std::string PlatformSettingsPath();

} // namespace platform
