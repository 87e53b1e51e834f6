/*
 * Checks that the calendar's first weekday and date text follow the desktop locale, while words
 * and decimal separators follow the interface language, for four locales. Each data row reruns
 * this same test function in a child copy of the test binary with LC_ALL and LANGUAGE set, so the
 * locale is in place from startup. The child then loads the translation and sets the default
 * QLocale. It inspects a ReadingsCalendar, then starts the whole program through ProgramFixture
 * and reads the Statistics summary.
 */
#include "gui/app/InterfaceTranslation.h"
#include "gui/diary/ReadingsCalendar.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace kestrava;
using namespace kestrava::test;

// The desktop's locale decides where a week starts and how a date is
// written; the interface language decides the words and the numbers. Each
// row runs in a process of its own with the desktop's locale set, as a
// program started there would.
class LocalesTest : public QObject
{
    Q_OBJECT

private slots:
    void calendarAndNumbersFollowTheDesktopAndTheInterface_data();
    void calendarAndNumbersFollowTheDesktopAndTheInterface();
};

void LocalesTest::calendarAndNumbersFollowTheDesktopAndTheInterface_data()
{
    // Columns: the LC_ALL value, the language chosenInterfaceLanguage must pick, the first
    // weekday's header text, the expected day text, and 18.9 with its percent sign.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("number");
    QTest::newRow("ru_RU") << QStringLiteral("ru_RU.UTF-8") << QStringLiteral("RU")
                           << QStringLiteral(u"понедельник") << QStringLiteral(u"1 декабря 2026 г.")
                           << QStringLiteral("18,9%");
    QTest::newRow("en_GB") << QStringLiteral("en_GB.UTF-8") << QStringLiteral("EN")
                           << QStringLiteral("Monday") << QStringLiteral("1 December 2026")
                           << QStringLiteral("18.9%");
    QTest::newRow("en_US") << QStringLiteral("en_US.UTF-8") << QStringLiteral("EN")
                           << QStringLiteral("Sunday") << QStringLiteral("December 1, 2026")
                           << QStringLiteral("18.9%");
    // English on a German desktop: German weeks and date form, English
    // words and numbers.
    QTest::newRow("de_DE") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("EN")
                           << QStringLiteral("Monday") << QStringLiteral("1. December 2026")
                           << QStringLiteral("18.9%");
}

void LocalesTest::calendarAndNumbersFollowTheDesktopAndTheInterface()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, firstDay);
    QFETCH(QString, date);
    QFETCH(QString, number);
    // Only the parent process takes this branch. The child is started with LC_ALL equal to the
    // row's locale, so it skips the branch and runs the checks below. The "function:tag" argument
    // makes the child run just this row.
    if (qEnvironmentVariable("LC_ALL") != locale) {
        QProcess self;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        // left(5) keeps the language and country, e.g. "ru_RU.UTF-8" gives "ru_RU".
        environment.insert(QStringLiteral("LANGUAGE"), locale.left(5));
        self.setProcessEnvironment(environment);
        // Output is merged so that a failing child's messages reach the parent's QVERIFY2 text.
        self.setProcessChannelMode(QProcess::MergedChannels);
        self.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("calendarAndNumbersFollowTheDesktopAndTheInterface:") +
                    QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(self.waitForFinished(60000));
        QVERIFY2(self.exitCode() == 0, self.readAll().constData());
        return;
    }
    const InterfaceTranslation translation(chosenInterfaceLanguage(QString()));
    // An empty argument lets the environment decide; the de_DE row expects EN, not German.
    QCOMPARE(chosenInterfaceLanguage(QString()), language);
    QLocale::setDefault(interfaceLocale(language));
    ReadingsCalendar calendar(nullptr);
    auto* days = calendar.findChild<QTableView*>(QStringLiteral("TableCalendarDays"));
    QVERIFY(days);
    QCOMPARE(days->model()->headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
             firstDay);
    QCOMPARE(ReadingsCalendar::dayText(20788), date); // 1 December 2026
    // One decimal plus the locale's percent sign, e.g. "18,9%" under RU.
    QCOMPARE(QLocale().toString(18.9, 'f', 1) + QLocale().percent(), number);

    // The Statistics page writes every number of a line with the same
    // decimal separator: the averages, the shares and the p-values.
    ProgramFixture fixture;
    fixture.language = language;
    writeReading(fixture.home(), Store::Database, "First", laid({{13}, {14}, {15}}));
    writeReading(fixture.home(), Store::Diary, "Second",
                 laid({{13, true}, {40}, {41}}).on("2024-03-06"));
    const auto window = fixture.start();
    openStatistics(window.get());
    auto* summary = widget<QLabel>(window.get(), "LabelStatsSummary");
    // The summary is filled in after the window opens, so this polls for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!summary->text().isEmpty(), 10000);
    // Index 2 of the expected number is its decimal separator: ',' in "18,9%", '.' in "18.9%".
    const QChar point = number.at(2);
    const QChar other = point == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const auto decimals = [](QChar separator) {
        // A digit, the separator, a digit; inside brackets '.' and ',' match only themselves.
        return QRegularExpression(QStringLiteral("\\d[%1]\\d").arg(separator));
    };
    const QString text = summary->text();
    QVERIFY2(text.contains(decimals(point)), qPrintable(text));
    QVERIFY2(!text.contains(decimals(other)), qPrintable(text));
    // At least one value must be written as zero, the separator, then "08".
    QVERIFY2(text.contains(QStringLiteral("0") + point + QStringLiteral("08")), qPrintable(text));
}

QTEST_MAIN(LocalesTest)
#include "localesTest.moc"
