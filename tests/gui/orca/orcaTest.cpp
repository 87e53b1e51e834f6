// The real program heard through the desktop's screen reader. Orca runs with
// its speech going nowhere and writes each utterance to its log as
// "SPEECH OUTPUT: '...'"; the program is driven by keys alone (xdotool), as a
// reader who cannot see the screen drives it, and the test reads what Orca
// said at each step. run-under-x.sh starts the display, the buses and Orca.

#include "gui/app/InterfaceTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Orca's key echo speaks the key's name in a voice of its own: its lines have a
// space before the voice settings; what the program says has none.
const QRegularExpression kSpeech(QStringLiteral(R"(SPEECH OUTPUT: '(.*)'(\[?)\{)"));

// The role names Orca adds after a name; a stop that says only these says
// nothing of what is there.
const QStringList kRoles{QStringLiteral("push button"),   QStringLiteral("text"),
                         QStringLiteral("layered pane"),  QStringLiteral("panel"),
                         QStringLiteral("filler"),        QStringLiteral("label"),
                         QStringLiteral("check box"),     QStringLiteral("radio button"),
                         QStringLiteral("combo box"),     QStringLiteral("list"),
                         QStringLiteral("table"),         QStringLiteral("page tab"),
                         QStringLiteral("page tab list"), QStringLiteral("scroll pane"),
                         QStringLiteral("toggle button"), QStringLiteral("spin button"),
                         QStringLiteral("slider"),        QStringLiteral("link"),
                         QStringLiteral("document web"),  QStringLiteral("list item"),
                         QStringLiteral("image"),         QStringLiteral("read only"),
                         QStringLiteral("table cell"),    QStringLiteral("tree table"),
                         QStringLiteral("tree"),          QStringLiteral("menu"),
                         QStringLiteral("canvas"),        QStringLiteral("split pane"),
                         QStringLiteral("section"),       QStringLiteral("scroll bar")};
const QStringList kStates{
    QStringLiteral("not checked"), QStringLiteral("checked"),   QStringLiteral("not pressed"),
    QStringLiteral("pressed"),     QStringLiteral("selected"),  QStringLiteral("unselected"),
    QStringLiteral("grayed"),      QStringLiteral("collapsed"), QStringLiteral("expanded"),
    QStringLiteral("read only"),   QStringLiteral("blank")};

bool onlyRole(QString said)
{
    said = said.trimmed();
    while (said.endsWith(QLatin1Char('.')) || said.endsWith(QLatin1Char(',')))
        said.chop(1);
    for (const QString& state : kStates)
        said.replace(state, QString());
    said = said.simplified();
    if (said.isEmpty())
        return true;
    for (const QString& role : kRoles)
        said.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(role)), QString());
    said.remove(QRegularExpression(QStringLiteral("[\\s.,]")));
    return said.isEmpty();
}

// Orca says where the focus went (the panels around it) and then the control:
// its name and role at once ("Save push button."), or the name and then the
// role and state ("Saved readings." "list."). A stop names its control when
// the last words that are not a role alone are not a panel around it.
bool named(const QStringList& said)
{
    qsizetype last = said.size() - 1;
    while (last >= 0 && onlyRole(said.at(last)))
        --last;
    if (last < 0)
        return false;
    if (last == said.size() - 1)
        return true;
    static const QRegularExpression container(
        QStringLiteral(R"(\b(panel|filler|layered pane|scroll pane|section)\.?$)"));
    return !container.match(said.at(last)).hasMatch();
}

const QStringList kMainPages{QStringLiteral("New Reading"), QStringLiteral("Card Table"),
                             QStringLiteral("My Readings"), QStringLiteral("My Decks"),
                             QStringLiteral("Editors"),     QStringLiteral("Tools"),
                             QStringLiteral("Preferences"), QStringLiteral("About | Updates")};

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

} // namespace

class OrcaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theNewReadingPageSpeaksAtEveryStop();
    void aDealByKeysAndItsReport();
    void everyMainPageSpeaksAtEveryStop_data();
    void everyMainPageSpeaksAtEveryStop();
    void theRestoreDialog();
    void aDropDownAndASearchOnTools();
    void thePatternsOnStatisticsAndTheCalendarSpeak();
    void theSecondLanguageSpeaksAtEveryStop();

private:
    // Presses a key as the keyboard does and returns what Orca said then,
    // once it has gone quiet.
    QStringList press(const QString& key);
    QStringList saidSinceMark();
    // Tab until Orca says something that contains `what`; the stops passed.
    bool tabTo(const QString& what, int most, const QString& key = QStringLiteral("Tab"));
    // Tab around a page from the main tab bar back to it, checking each stop.
    void walkPage(const QString& page);

    QTemporaryDir m_work;
    QString m_program;
    QString m_log;
    qint64 m_read = 0;
    QProcess m_process;
    QStringList m_failures;
    QStringList m_heard;
    QStringList m_titles;
    QString m_backup;
};

void OrcaTest::initTestCase()
{
    m_log = qEnvironmentVariable("ORCA_LOG");
    if (m_log.isEmpty())
        QSKIP("not under Orca: run through run-under-x.sh");
    QVERIFY(m_work.isValid());
    const QString built = QFileInfo(QStringLiteral(KESTRAVA_PROGRAM)).absolutePath();
    m_program = m_work.filePath(QStringLiteral("program"));
    QVERIFY(copyFolder(built, m_program));
    QFile titles(m_program + QStringLiteral("/titles/default.srml"));
    QVERIFY(titles.open(QIODevice::ReadOnly));
    for (const QByteArray& line : titles.readAll().split('\n')) {
        const QString title = QString::fromUtf8(line).trimmed();
        if (title.size() > 3 && !title.startsWith(QLatin1Char('[')))
            m_titles << title;
    }
    QVERIFY(m_titles.size() >= 22);

    // A backup for the restore dialog, made as a user makes one.
    m_backup = m_work.filePath(QStringLiteral("journal.zip"));
    QProcess cli;
    cli.start(m_program + QStringLiteral("/kestrava-cli"),
              {QStringLiteral("--home"), m_program, QStringLiteral("backup"), m_backup});
    QVERIFY(cli.waitForFinished(120000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    m_read = log.size();
    m_process.start(m_program + QStringLiteral("/kestrava"), {});
    QVERIFY(m_process.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    QString said;
    while (waited.elapsed() < 90000 && !said.contains(QStringLiteral("KESTRAVA frame"))) {
        QTest::qWait(500);
        said += saidSinceMark().join(QLatin1Char(' '));
    }
    QVERIFY2(said.contains(QStringLiteral("KESTRAVA frame")), qPrintable(said));
    // The window settles: the first page and its tab.
    QTest::qWait(3000);
    saidSinceMark();
}

void OrcaTest::cleanupTestCase()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(20000))
            m_process.kill();
    }
    qInfo("What Orca said:\n%s", qPrintable(m_heard.join(QLatin1Char('\n'))));
}

QStringList OrcaTest::saidSinceMark()
{
    QFile log(m_log);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(m_read))
        return {};
    QStringList said;
    while (!log.atEnd()) {
        const QByteArray line = log.readLine();
        if (!line.endsWith('\n'))
            break;
        m_read += line.size();
        const QRegularExpressionMatch match = kSpeech.match(QString::fromUtf8(line));
        if (match.hasMatch() && !match.captured(1).endsWith(QLatin1Char(' ')))
            said << match.captured(1);
    }
    return said;
}

QStringList OrcaTest::press(const QString& key)
{
    saidSinceMark();
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
    QStringList said;
    QElapsedTimer waited;
    waited.start();
    qint64 quietSince = 0;
    // Orca speaks within a moment; the wait ends once it has said something and
    // then kept quiet for a while, or after a long silence.
    while (waited.elapsed() < 10000) {
        QTest::qWait(250);
        const QStringList more = saidSinceMark();
        if (!more.isEmpty()) {
            said << more;
            quietSince = waited.elapsed();
        } else if (!said.isEmpty() && waited.elapsed() - quietSince > 1200) {
            break;
        } else if (said.isEmpty() && waited.elapsed() > 6000) {
            break;
        }
    }
    m_heard << QStringLiteral("[%1] %2").arg(key, said.join(QStringLiteral(" | ")));
    return said;
}

bool OrcaTest::tabTo(const QString& what, int most, const QString& key)
{
    for (int i = 0; i < most; ++i)
        if (press(key).join(QLatin1Char(' ')).contains(what))
            return true;
    return false;
}

void OrcaTest::walkPage(const QString& page)
{
    const QString home = page + QStringLiteral(" page tab list.");
    for (int stop = 0; stop < 70; ++stop) {
        const QStringList said = press(QStringLiteral("Tab"));
        if (said.contains(home))
            return;
        if (said.isEmpty()) {
            m_failures << QStringLiteral("%1, stop %2: silent").arg(page).arg(stop + 1);
            continue;
        }
        if (!named(said))
            m_failures << QStringLiteral("%1, stop %2: only a role: %3")
                              .arg(page)
                              .arg(stop + 1)
                              .arg(said.join(QStringLiteral(" | ")));
    }
    m_failures << QStringLiteral("%1: Tab never came back to the page tabs").arg(page);
}

void OrcaTest::theNewReadingPageSpeaksAtEveryStop()
{
    m_failures.clear();
    walkPage(kMainPages.at(0));
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
}

void OrcaTest::aDealByKeysAndItsReport()
{
    // From the page tabs to the spreads, the first spread, back to the deal.
    QVERIFY(tabTo(QStringLiteral("Select a Spread"), 12));
    const QStringList chosen = press(QStringLiteral("Down"));
    QVERIFY(!chosen.isEmpty());
    QString spread = chosen.constLast();
    if (spread.endsWith(QLatin1Char('.')))
        spread.chop(1);
    QVERIFY(tabTo(QStringLiteral("Shuffle and Deal"), 6, QStringLiteral("shift+Tab")));
    press(QStringLiteral("space"));

    // The Card Table: its own tabs at the bottom, then the report.
    QVERIFY(tabTo(QStringLiteral("Card Table page tab list"), 20));
    const QStringList tab = press(QStringLiteral("Right"));
    QVERIFY2(tab.join(QLatin1Char(' ')).contains(QStringLiteral("The Report")),
             qPrintable(tab.join(QLatin1Char(' '))));
    const QStringList report = press(QStringLiteral("Tab"));
    const QString said = report.join(QLatin1Char(' '));
    QVERIFY2(said.contains(spread, Qt::CaseInsensitive) &&
                 said.contains(QStringLiteral("document")),
             qPrintable(QStringLiteral("spread %1, heard: %2").arg(spread, said)));

    // The cards of the report: the page's text is said as the focus comes in.
    QStringList more;
    for (int i = 0; i < 3; ++i)
        more << press(QStringLiteral("Tab"));
    more << report;
    bool cardTitle = false;
    for (const QString& title : std::as_const(m_titles))
        cardTitle = cardTitle || more.join(QLatin1Char(' ')).contains(title);
    QVERIFY2(cardTitle, qPrintable(more.join(QStringLiteral(" | "))));
}

void OrcaTest::everyMainPageSpeaksAtEveryStop_data()
{
    QTest::addColumn<int>("page");
    for (int page = 1; page < kMainPages.size(); ++page)
        QTest::newRow(qPrintable(kMainPages.at(page))) << page;
}

void OrcaTest::everyMainPageSpeaksAtEveryStop()
{
    QFETCH(int, page);
    m_failures.clear();
    if (page == 1) {
        // From the report back to the main tabs, with the Card Table page shown.
        QVERIFY(tabTo(QStringLiteral("Card Table page tab list"), 25));
    } else {
        const QStringList tab = press(QStringLiteral("Right"));
        QVERIFY2(tab.join(QLatin1Char(' ')).contains(kMainPages.at(page)),
                 qPrintable(tab.join(QLatin1Char(' '))));
    }
    walkPage(kMainPages.at(page));
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
}

void OrcaTest::theRestoreDialog()
{
    // My Readings: from the main tabs to Restore, then the backup's file name.
    QVERIFY(tabTo(QStringLiteral("About | Updates page tab list"), 70));
    for (int page = kMainPages.size() - 1; page > 2; --page)
        press(QStringLiteral("Left"));
    QVERIFY(tabTo(QStringLiteral("Restore"), 50));
    press(QStringLiteral("space"));
    QTest::qWait(2000);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                  QStringLiteral("30"), m_backup});
    QTest::qWait(1000);
    const QStringList dialog = press(QStringLiteral("Return"));
    QStringList heard = dialog;
    for (int i = 0; i < 8; ++i)
        heard << press(QStringLiteral("Tab"));
    const QString said = heard.join(QStringLiteral(" | "));
    qInfo("The restore dialog: %s", qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Restore")), qPrintable(said));
    press(QStringLiteral("Escape"));
}

void OrcaTest::aDropDownAndASearchOnTools()
{
    // From the restore dialog's page to Tools, then its Statistics page.
    QVERIFY(tabTo(QStringLiteral("My Readings page tab list"), 40));
    for (int page = 3; page <= 5; ++page)
        press(QStringLiteral("Right"));
    QVERIFY(tabTo(QStringLiteral("Compare Cards page tab list"), 3));
    press(QStringLiteral("Right"));
    press(QStringLiteral("Right"));

    // A drop-down says its caption and its value, and each new value.
    QVERIFY(tabTo(QStringLiteral("Period"), 8));
    const QString period = m_heard.constLast();
    QVERIFY2(period.contains(QStringLiteral("combo box")) &&
                 period.contains(QRegularExpression(QStringLiteral("combo box\\. \\| \\w"))),
             qPrintable(period));
    const QString next = press(QStringLiteral("Down")).join(QLatin1Char(' '));
    QVERIFY2(!next.isEmpty() && !next.contains(QStringLiteral("Period")), qPrintable(next));

    // Read Cards: a search says what it found.
    QVERIFY(tabTo(QStringLiteral("Statistics page tab list"), 40));
    press(QStringLiteral("Left"));
    QVERIFY(tabTo(QStringLiteral("Search in the descriptions"), 8));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                  QStringLiteral("30"), QStringLiteral("cups")});
    QTest::qWait(1000);
    const QString found = press(QStringLiteral("Return")).join(QLatin1Char(' '));
    QVERIFY2(found.contains(QStringLiteral("Check the description sources")) ||
                 found.contains(QStringLiteral("found")),
             qPrintable(found));
}

// Statistics' figures over time, tab by tab, and the calendar of My Readings:
// every stop names what it is.
void OrcaTest::thePatternsOnStatisticsAndTheCalendarSpeak()
{
    m_failures.clear();
    QVERIFY(tabTo(QStringLiteral("Read Cards page tab list"), 15));
    const QStringList statistics = press(QStringLiteral("Right"));
    QVERIFY2(statistics.join(QLatin1Char(' ')).contains(QStringLiteral("Statistics")),
             qPrintable(statistics.join(QLatin1Char(' '))));
    QString shown = QStringLiteral("Cards");
    QVERIFY(tabTo(shown + QStringLiteral(" page tab list"), 12));
    for (const QString& figures :
         {QStringLiteral("Coming back"), QStringLiteral("Together"), QStringLiteral("Months")}) {
        const QStringList tab = press(QStringLiteral("Right"));
        QVERIFY2(tab.join(QLatin1Char(' ')).contains(figures),
                 qPrintable(tab.join(QLatin1Char(' '))));
        for (int stop = 0; stop < 25; ++stop) {
            const QStringList said = press(QStringLiteral("Tab"));
            if (said.join(QLatin1Char(' ')).contains(QStringLiteral("page tab list")))
                break;
            if (said.isEmpty() || !named(said))
                m_failures << QStringLiteral("%1, stop %2: %3")
                                  .arg(figures)
                                  .arg(stop + 1)
                                  .arg(said.join(QStringLiteral(" | ")));
        }
        shown = figures;
        QVERIFY(tabTo(shown + QStringLiteral(" page tab list"), 12));
    }

    // My Readings, three pages to the left of Tools, with its calendar open.
    QVERIFY(tabTo(QStringLiteral("Tools page tab list"), 20));
    for (int page = 0; page < 3; ++page)
        press(QStringLiteral("Left"));
    QVERIFY(tabTo(QStringLiteral("Calendar"), 20));
    press(QStringLiteral("space"));
    for (int stop = 0; stop < 30; ++stop) {
        const QStringList said = press(QStringLiteral("Tab"));
        if (said.join(QLatin1Char(' ')).contains(QStringLiteral("page tab list")))
            break;
        if (said.isEmpty() || !named(said))
            m_failures << QStringLiteral("calendar, stop %1: %2")
                              .arg(stop + 1)
                              .arg(said.join(QStringLiteral(" | ")));
    }
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
}

// The program under a Russian desktop: every page walked again, each stop
// named in the second language. The page names come from the program's own
// translations.
void OrcaTest::theSecondLanguageSpeaksAtEveryStop()
{
    m_process.terminate();
    QVERIFY(m_process.waitForFinished(20000));
    const kestrava::InterfaceTranslation translation(QStringLiteral("RU"));
    QVERIFY(translation.loaded());
    QProcessEnvironment env = m_process.processEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
    m_process.setProcessEnvironment(env);
    saidSinceMark();
    m_process.start(m_program + QStringLiteral("/kestrava"), {});
    QVERIFY(m_process.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    QString said;
    const QString first = QCoreApplication::translate("kestrava::MainWindow", "New Reading");
    while (waited.elapsed() < 90000 && !said.contains(first)) {
        QTest::qWait(500);
        said += saidSinceMark().join(QLatin1Char(' '));
    }
    QVERIFY2(said.contains(first), qPrintable(said));
    QTest::qWait(3000);
    saidSinceMark();

    m_failures.clear();
    for (int page = 0; page < kMainPages.size(); ++page) {
        // The Card Table shows once a reading is dealt.
        if (page == 1)
            continue;
        const QString name =
            QCoreApplication::translate("kestrava::MainWindow", kMainPages.at(page).toUtf8());
        if (page > 0) {
            const QStringList tab = press(QStringLiteral("Right"));
            QVERIFY2(tab.join(QLatin1Char(' ')).contains(name),
                     qPrintable(tab.join(QLatin1Char(' '))));
        }
        walkPage(name);
    }
    QVERIFY2(m_failures.isEmpty(), qPrintable(m_failures.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(OrcaTest)
#include "orcaTest.moc"
