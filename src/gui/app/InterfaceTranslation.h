#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kestrava {

// Where the program keeps the texts of its languages.
inline const QString kTranslationsFolder = QStringLiteral(":/i18n");

// The languages the program carries texts for besides English, found as the
// files in `folder`: "ru" for kestrava_ru.qm.
QStringList carriedLanguages(const QString& folder = kTranslationsFolder);

// The interface language of the desktop program, chosen once at start: the
// build's own where it names one, otherwise the desktop's.
QString chosenInterfaceLanguage(const QString& buildLanguage,
                                const QString& folder = kTranslationsFolder);

// The one locale of the interface, for its numbers and words: the desktop's
// where it speaks the interface language, otherwise that language's own.
// Set once at start as the default locale.
QLocale interfaceLocale(const QString& language, const QLocale& desktop = QLocale::system());

// The program's texts and Qt's own (standard buttons, file dialogs) in the
// interface language, for as long as this lives. English, the language the
// texts are written in, loads nothing.
class InterfaceTranslation
{
public:
    explicit InterfaceTranslation(const QString& language,
                                  const QString& folder = kTranslationsFolder);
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
