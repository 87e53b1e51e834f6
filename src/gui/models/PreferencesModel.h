#pragma once

#include "core/app/Preferences.h"

#include <QObject>
#include <functional>

namespace kestrava {

// The preferences of the running program, with their change signal. Every
// change goes through update(), which announces it when something differs,
// so no writer can forget to tell the pages that show a preference.
class PreferencesModel : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesModel(QObject* parent = nullptr) : QObject(parent) {}

    const Preferences& get() const { return m_preferences; }

    // Applies the change; `changed` is heard when the preferences differ after it.
    void update(const std::function<void(Preferences&)>& change);
    // Takes the preferences whole, as read from the settings files.
    void set(Preferences preferences);

signals:
    void changed();

private:
    Preferences m_preferences;
};

} // namespace kestrava
