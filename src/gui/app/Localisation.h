#pragma once

#include <QString>

class QWidget;

namespace kestrava {

struct ReportWords;
struct SpokenWords;

// Applies the interface language of the build to the main window's captions,
// to the report's words and to what the pictures say. "EN" keeps the design
// texts; "RU" applies the second language.
void applyLanguage(const QString& code, QWidget* mainWindow, ReportWords& words,
                   SpokenWords& spoken);

} // namespace kestrava
