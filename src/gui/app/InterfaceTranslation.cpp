/*
 * Finds which interface languages the program carries, picks one from the build's choice and the
 * desktop's preferred languages through interfaceLanguage, and builds the matching locale.
 * InterfaceTranslation then installs the program's and Qt's translators for as long as it lives,
 * and removes only the ones it installed.
 */
#include "gui/app/InterfaceTranslation.h"

#include "core/app/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace kestrava {

namespace {

const QString kPrefix = QStringLiteral("kestrava_");

} // namespace

QStringList carriedLanguages(const QString& folder)
{
    // Each translations/kestrava_<language>.ts of the sources is built into
    // the program as kestrava_<language>.qm: the languages are the files.
    QStringList languages;
    // The glob below also matches files such as kestrava_pt_BR.qm, but this pattern accepts only
    // two or three lower-case letters, so those files are skipped.
    static const QRegularExpression name(QStringLiteral("^kestrava_([a-z]{2,3})\\.qm$"));
    const QStringList files =
        QDir(folder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const auto match = name.match(file);
        // English is left out because the texts are written in it; an "en" file, if present, is
        // never offered.
        if (match.hasMatch() && match.captured(1) != QLatin1String("en"))
            languages << match.captured(1);
    }
    return languages;
}

QString chosenInterfaceLanguage(const QString& buildLanguage, const QString& folder)
{
    std::vector<std::string> desktop;
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString& language : languages)
        desktop.push_back(language.toStdString());
    std::vector<std::string> carried;
    for (const QString& language : carriedLanguages(folder))
        carried.push_back(language.toStdString());
    return QString::fromStdString(interfaceLanguage(buildLanguage.toStdString(), desktop, carried));
}

QLocale interfaceLocale(const QString& language, const QLocale& desktop)
{
    // Lower-casing lets "RU" parse as Russian. With a ru_UA desktop and "ru", the desktop locale
    // is kept with its country's formats; with an en_US desktop, a plain Russian locale is
    // returned.
    const QLocale::Language spoken = QLocale(language.toLower()).language();
    if (desktop.language() == spoken)
        return desktop;
    return QLocale(spoken);
}

InterfaceTranslation::InterfaceTranslation(const QString& language, const QString& folder)
{
    const QString code = language.toLower();
    // An empty or English code installs nothing, and both flags stay false for the destructor.
    if (code.isEmpty() || code == QLatin1String("en"))
        return;
    // The program's texts are built into it; Qt's come with the Qt installed.
    m_programLoaded = m_program.load(kPrefix + code + QStringLiteral(".qm"), folder);
    if (m_programLoaded)
        QCoreApplication::installTranslator(&m_program);
    // Loaded on its own: a missing Qt file still leaves the program's texts installed.
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

InterfaceTranslation::~InterfaceTranslation()
{
    // The flags make sure only translators that were actually installed are removed.
    if (m_programLoaded)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
}

} // namespace kestrava
