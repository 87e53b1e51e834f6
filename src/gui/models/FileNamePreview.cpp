/*
 * Holds the last file name generated for a reading and emits changed only when a newly generated
 * name differs from it.
 */
#include "gui/models/FileNamePreview.h"

#include "core/reading/FileNameTemplate.h"
#include "gui/models/PreferencesModel.h"
#include "gui/models/SelectedSpread.h"

namespace kestrava {

FileNamePreview::FileNamePreview(const PreferencesModel& preferences, const SelectedSpread& spread,
                                 QObject* parent)
    : QObject(parent), m_preferences(preferences), m_spread(spread)
{
}

void FileNamePreview::regenerate(const DateTime& now)
{
    const Preferences& p = m_preferences.get();
    const auto name = generateFileName(p.fileNameTemplate, p.dateTimeFormatText(), m_spread.name(),
                                       p.querentName, now);
    // No generated name leaves the old text; an equal name emits nothing, so listeners hear only
    // real changes.
    if (!name || *name == m_text)
        return;
    m_text = *name;
    emit changed();
}

} // namespace kestrava
