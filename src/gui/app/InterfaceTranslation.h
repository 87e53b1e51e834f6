#pragma once

#include <QString>
#include <QTranslator>

namespace kestrava {

// The interface language of the desktop program, chosen once at start: the
// build's own where it names one, otherwise the desktop's.
QString chosenInterfaceLanguage(const QString& buildLanguage);

// The program's texts and Qt's own (standard buttons, file dialogs) in the
// interface language, for as long as this lives. English, the language the
// texts are written in, loads nothing.
class InterfaceTranslation
{
public:
    explicit InterfaceTranslation(const QString& language);
    ~InterfaceTranslation();
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

    // Whether the program's own texts were found for the language.
    bool loaded() const { return m_programLoaded; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};

} // namespace kestrava
