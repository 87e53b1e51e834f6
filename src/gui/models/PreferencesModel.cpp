/*
 * Keeps preferences by editing a copy, storing it and emitting changed only when the copy differs.
 */
#include "gui/models/PreferencesModel.h"

#include <utility>

namespace kestrava {

void PreferencesModel::update(const std::function<void(Preferences&)>& change)
{
    Preferences changedOne = m_preferences;
    change(changedOne);
    if (changedOne == m_preferences)
        return;
    m_preferences = std::move(changedOne);
    emit changed();
}

void PreferencesModel::set(Preferences preferences)
{
    update([&](Preferences& p) { p = std::move(preferences); });
}

} // namespace kestrava
