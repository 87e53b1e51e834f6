/*
 * Inline helpers that give the translated version texts. All three share the kestrava::Version
 * translation context. Both lines put KESTRAVA_VERSION into %1; QStringLiteral needs that macro to
 * expand to a string literal given by the build. componentLines marks each part name with
 * QT_TRANSLATE_NOOP so it is extracted for translation, and looks the translation up at call time.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace kestrava {

// The program's version and parts, in the interface language.
inline QString versionLine()
{
    return QCoreApplication::translate("kestrava::Version", "Assembly Version %1")
        .arg(QStringLiteral(KESTRAVA_VERSION));
}

inline QString aboutLine()
{
    return QCoreApplication::translate("kestrava::Version",
                                       "Kestrava, tarot readings on the desktop. Assembly "
                                       "Version %1")
        .arg(QStringLiteral(KESTRAVA_VERSION));
}

inline QStringList componentLines()
{
    const auto part = [](const char* name, const char* version) {
        // The name arrives untranslated; it is looked up here under the same context the marker
        // used, so changing one context without the other leaves the name in English.
        return QCoreApplication::translate("kestrava::Version", name) + QLatin1Char(' ') +
               QLatin1String(version);
    };
    // Each line is the translated name, one space, then the version: the program line uses
    // KESTRAVA_VERSION, the other parts fixed strings.
    return {part(QT_TRANSLATE_NOOP("kestrava::Version", "Program"), KESTRAVA_VERSION),
            part(QT_TRANSLATE_NOOP("kestrava::Version", "Library"), "9.1.2"),
            part(QT_TRANSLATE_NOOP("kestrava::Version", "Card Descriptions Editor"), "8.8.17"),
            part(QT_TRANSLATE_NOOP("kestrava::Version", "Card Titles Editor"), "8.7.20"),
            part(QT_TRANSLATE_NOOP("kestrava::Version", "Card Spreads Editor"), "9.1.5"),
            part(QT_TRANSLATE_NOOP("kestrava::Version", "Readings Editor"), "9.1.20"),
            part(QT_TRANSLATE_NOOP("kestrava::Version", "Diary/Database"), "9.1.20")};
}

} // namespace kestrava
