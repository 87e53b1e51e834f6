#include "gui/app/InterfaceTranslation.h"

#include "core/app/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kestrava {

QString chosenInterfaceLanguage(const QString& buildLanguage)
{
    std::vector<std::string> desktop;
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString& language : languages)
        desktop.push_back(language.toStdString());
    return QString::fromStdString(interfaceLanguage(buildLanguage.toStdString(), desktop));
}

InterfaceTranslation::InterfaceTranslation(const QString& language)
{
    if (language != QLatin1String("RU"))
        return;
    // The program's texts are built into it; Qt's come with the Qt installed.
    m_programLoaded = m_program.load(QStringLiteral(":/i18n/kestrava_ru.qm"));
    if (m_programLoaded)
        QCoreApplication::installTranslator(&m_program);
    m_qtLoaded =
        m_qt.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

InterfaceTranslation::~InterfaceTranslation()
{
    if (m_programLoaded)
        QCoreApplication::removeTranslator(&m_program);
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
}

} // namespace kestrava
