#pragma once

#include <QString>

class QWidget;

namespace kestrava {

// Says a result or a change of state to a screen reader, where the eye sees
// it in a label, the status bar or a list: the window of `where` keeps a
// one-pixel live region of the notification role, which takes the text as its
// name and is shown anew, and the desktop's screen reader speaks a
// notification that is shown. Nothing is said while the window is hidden.
void announce(QWidget* where, const QString& text);

// The text the window of `where` last announced (empty when none).
QString lastAnnouncement(const QWidget* where);

} // namespace kestrava
