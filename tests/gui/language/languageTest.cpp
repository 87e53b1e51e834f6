#include "gui/app/InterfaceTranslation.h"
#include "support/GuiFixture.h"

#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>

using namespace kestrava;
using namespace kestrava::test;

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void secondLanguageLoadsTheProgramsTextsAndQts();
    void englishLoadsNothing();
    void theDesktopsLanguageDecidesAtStart_data();
    void theDesktopsLanguageDecidesAtStart();
};

void LanguageTest::secondLanguageLoadsTheProgramsTextsAndQts()
{
    const InterfaceTranslation translation(QStringLiteral("RU"));
    QVERIFY(translation.loaded());
    QCOMPARE(QCoreApplication::translate("kestrava::MainWindow", "New Reading"),
             QStringLiteral(u"Новый расклад"));
    // Qt's own buttons speak it too.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral(u"Отмена"));
}

void LanguageTest::englishLoadsNothing()
{
    const InterfaceTranslation translation(QStringLiteral("EN"));
    QVERIFY(!translation.loaded());
    QCOMPARE(QCoreApplication::translate("kestrava::MainWindow", "New Reading"),
             QStringLiteral("New Reading"));
}

void LanguageTest::theDesktopsLanguageDecidesAtStart_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("version");
    const QString english = QStringLiteral("Assembly Version " KESTRAVA_VERSION);
    const QString russian = QStringLiteral(u"Версия сборки " KESTRAVA_VERSION);
    QTest::newRow("Russian") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << russian;
    QTest::newRow("British") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")} << english;
    QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << english;
    QTest::newRow("messages in Russian") << QStringList{QStringLiteral("LANG=en_GB.UTF-8"),
                                                        QStringLiteral("LC_MESSAGES=ru_RU.UTF-8")}
                                         << russian;
    QTest::newRow("German, then Russian")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de:ru")}
        << russian;
}

void LanguageTest::theDesktopsLanguageDecidesAtStart()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, version);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTRAVA_PROGRAM), {QStringLiteral("--version")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), version);
}

QTEST_MAIN(LanguageTest)
#include "languageTest.moc"
