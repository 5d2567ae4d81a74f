// The user-default locale. It is read once from the environment the way a Linux
// program reads it (LC_ALL, then LC_NUMERIC / LC_MONETARY / LC_TIME, then LANG)
// through glibc locale objects; the process locale is never changed. Tests install
// a table of their own instead, or re-read the environment after changing it.
#pragma once

#include "platform/locale/LocaleSettings.h"

namespace platform {

// The current user-default settings (read from the environment on first use).
const LocaleSettings& UserLocale();

// Replaces the user-default settings with a table until the next call of either.
void InstallUserLocale(const LocaleSettings& settings);
// Forgets an installed table and reads the environment again.
void ReloadUserLocale();

// The settings of the named locale ("" = as the environment says, per category).
// Returns false, leaving out untouched, when glibc does not know the locale.
bool ReadLocaleSettings(const char* name, LocaleSettings* out);

// The fixed conventions of the C locale.
LocaleSettings CLocaleSettings();

} // namespace platform
