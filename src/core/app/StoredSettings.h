#pragma once

#include "core/ProgramFolder.h"
#include "core/app/Preferences.h"
#include "core/app/SettingsFile.h"

#include <string>
#include <vector>

namespace kestrava {

// A program folder's preferences as a start reads them: the defaults, then
// the settings files checked against the folder's lists, then the first deck
// when none is remembered.
struct StoredPreferences
{
    SettingsLists lists;
    Preferences preferences;
};

StoredPreferences readStoredPreferences(const ProgramFolder& folder);

// What the reference pages need of a program folder when no window holds it:
// its lists, its preferences as above and the card title list of the title
// set in force.
struct StoredSettings
{
    SettingsLists lists;
    Preferences preferences;
    std::vector<std::string> titles;
};

StoredSettings readStoredSettings(const ProgramFolder& folder);

} // namespace kestrava
