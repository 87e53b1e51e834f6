/*
 * Reads a program folder's stored preferences when no window holds it: the folder's lists first,
 * since loadSettings checks selections against them, then the settings files over the defaults,
 * then the first deck if none is set. readStoredSettings also loads the title set those
 * preferences choose and composes its card title list.
 */
#include "core/app/StoredSettings.h"

#include "core/srml/TitleSet.h"

namespace kestrava {

StoredPreferences readStoredPreferences(const ProgramFolder& folder)
{
    StoredPreferences stored;
    stored.lists = settingsListsOf(folder);
    loadSettings(folder, stored.lists, stored.preferences);
    selectFirstDeckIfNone(stored.preferences, stored.lists.decks);
    return stored;
}

StoredSettings readStoredSettings(const ProgramFolder& folder)
{
    StoredPreferences stored = readStoredPreferences(folder);
    StoredSettings settings{std::move(stored.lists), std::move(stored.preferences), {}};
    TitleSet titleSet;
    loadTitleSet(folder, settings.preferences.defaultTitles, titleSet);
    settings.titles = composeTitleList(titleSet);
    return settings;
}

} // namespace kestrava
