#pragma once

#include "core/Clock.h"

#include <QObject>
#include <string>

namespace kestrava {

class PreferencesModel;
class SelectedSpread;

// The name a reading is offered under, generated from the file-name template
// of the preferences, the selected spread, the querent and the time: what
// "Preview:" of the save options shows. A deal generates it with the deal's
// time; a change of the template or its date format, with the clock's.
class FileNamePreview : public QObject
{
    Q_OBJECT

public:
    FileNamePreview(const PreferencesModel& preferences, const SelectedSpread& spread,
                    QObject* parent);

    const std::string& text() const { return m_text; }

    // Generates the name anew; with no spread selected it keeps what it showed.
    void regenerate(const DateTime& now);

signals:
    void changed();

private:
    const PreferencesModel& m_preferences;
    const SelectedSpread& m_spread;
    std::string m_text;
};

} // namespace kestrava
