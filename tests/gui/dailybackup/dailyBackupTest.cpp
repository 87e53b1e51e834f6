/*
 * Checks that the daily journal backup runs off the GUI thread. At start it must wait for the main
 * window's first paint, and ticking its option must start it at once. It must write one backup per
 * day whose file count matches the journal, and tell a write failure only once per start.
 * unshownWindow builds a window without showing it, so PaintSeen and the signal spies can attach
 * first. writtenWhileThisThreadWaits runs from the started handler and blocks there while polling
 * backups/, so a backup that appears meanwhile was written by another thread. Journal seeds the
 * database and diary files and checks the single backup.
 */
#include "gui/diary/DailyBackup.h"

#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/models/AppState.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <chrono>
#include <thread>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

namespace {

// One minute serves both as the QTRY timeout and as the polling limit: 60000 / 10 gives 6000
// looks, 10 ms apart.
constexpr int kBackupWaitMs = 60000;

// A main window over the fixture's folder, made as the program makes it but
// not shown yet, so a test can listen to it before its first paint.
std::unique_ptr<MainWindow> unshownWindow(ProgramFixture& fixture)
{
    Services services;
    services.folder = fixture.folder();
    services.prompter = &fixture.prompter;
    services.clock = &fixture.clock;
    services.site = QUrl(QStringLiteral("http://127.0.0.1:9"));
    services.language = fixture.language;
    auto window = std::make_unique<MainWindow>(services);
    window->buildEveryPage();
    return window;
}

// Whether a finished backup shows up in backups/ while this thread waits
// without running its event loop: only another thread can write it then.
bool writtenWhileThisThreadWaits(const fs::path& backups)
{
    // sleep_for blocks without running events, so nothing queued to this thread can write the
    // backup during the wait.
    for (int look = 0; look < kBackupWaitMs / 10; ++look) {
        if (!listFiles(backups).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Whether a main window has painted anything yet.
class PaintSeen : public QObject
{
public:
    // Installed on the whole application, the filter sees paint events of every widget; painted is
    // never reset.
    PaintSeen() { qApp->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        // Any widget whose top-level window is a MainWindow counts, so a child's paint is enough.
        if (event->type() == QEvent::Paint && target->isWidgetType() &&
            qobject_cast<MainWindow*>(static_cast<QWidget*>(target)->window()))
            painted = true;
        // Returning false lets every event go on to its target unchanged.
        return false;
    }
};

class Journal
{
public:
    Journal()
    {
        // Three database files and one diary file make up the journal the backup must hold.
        for (const char* name : {"Anna", "Bob", "Carla"})
            fixture.home().writeLines(std::string("database/") + name + ".srml", {"[SRML]", name});
        fixture.home().writeLines("diary/Dora.srml", {"[SRML]", "Dora"});
    }

    fs::path backups() const { return backupsFolder(fixture.folder()); }

    // The one backup in backups/, proven against its manifest.
    std::size_t filesInTheOneBackup() const
    {
        const auto names = listFiles(backups());
        // Gives 0 when backups/ holds no backup or more than one, so a later count comparison
        // fails in those cases.
        return names.size() == 1 ? verifyBackup(backups() / names.front()) : 0;
    }

    // Members are built before the constructor body runs, so writeLines finds the fixture ready.
    ProgramFixture fixture;
};

} // namespace

class DailyBackupTest : public QObject
{
    Q_OBJECT

private slots:
    void theStartBacksUpOnAWorkerOnceTheWindowHasPainted();
    void tickingTheOptionBacksUpAtOnceOnAWorker();
    void aBackupThatCannotBeWrittenIsToldOncePerStart_data();
    void aBackupThatCannotBeWrittenIsToldOncePerStart();
};

void DailyBackupTest::theStartBacksUpOnAWorkerOnceTheWindowHasPainted()
{
    Journal journal;
    // The option is written to disk before the window is built, so this start reads it as on.
    setDailyBackupEnabled(journal.fixture.folder(), true);
    auto window = unshownWindow(journal.fixture);
    QVERIFY(listFiles(journal.backups()).empty());

    DailyBackup& daily = DailyBackup::of(window->state());
    // The filter must exist before show, or the first paint would go unseen.
    const PaintSeen paint;
    bool paintedFirst = false;
    bool writtenAside = false;
    connect(&daily, &DailyBackup::started, this, [&] {
        // Records whether a paint came before the backup started, then blocks until the backup
        // appears or the wait runs out.
        paintedFirst = paint.painted;
        writtenAside = writtenWhileThisThreadWaits(journal.backups());
    });
    QSignalSpy finished(&daily, &DailyBackup::finished);
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kBackupWaitMs);
    QVERIFY(paintedFirst);
    QVERIFY(writtenAside);
    QVERIFY(!daily.running());
    // The backup must hold every journal file, checked against its manifest.
    QCOMPARE(journal.filesInTheOneBackup(), journalFiles(journal.fixture.folder(), false).size());
    QVERIFY(journal.fixture.prompter.messages.empty());

    // A second start the same day leaves today's backup alone.
    window.reset();
    window = unshownWindow(journal.fixture);
    QSignalSpy again(&DailyBackup::of(window->state()), &DailyBackup::finished);
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(again.count(), 1, kBackupWaitMs);
    // The second start still signals finished but writes no second backup.
    QCOMPARE(listFiles(journal.backups()).size(), std::size_t{1});
}

void DailyBackupTest::tickingTheOptionBacksUpAtOnceOnAWorker()
{
    Journal journal;
    auto window = journal.fixture.start();
    // fixture.start brings the window up with the option off, and no backups/ folder is made.
    QVERIFY(!fs::exists(journal.backups()));
    DailyBackup& daily = DailyBackup::of(window->state());
    bool writtenAside = false;
    connect(&daily, &DailyBackup::started, this,
            [&] { writtenAside = writtenWhileThisThreadWaits(journal.backups()); });
    QSignalSpy finished(&daily, &DailyBackup::finished);

    auto* option = widget<QCheckBox>(window.get(), "CheckBoxDailyBackup");
    // The option's page is brought forward so the click reaches a visible box.
    showPageOf(option);
    click(window.get(), "CheckBoxDailyBackup");
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kBackupWaitMs);
    QVERIFY(writtenAside);
    QVERIFY(option->isChecked());
    // The choice is saved at once, as "true" with a CRLF ending.
    QCOMPARE(journal.fixture.home().readRaw("xfiles/daily-backup.txt"), std::string("true\r\n"));
    QCOMPARE(journal.filesInTheOneBackup(), journalFiles(journal.fixture.folder(), false).size());

    // Unticked, nothing more is written.
    click(window.get(), "CheckBoxDailyBackup");
    QVERIFY(!option->isChecked());
    QVERIFY(!daily.running());
    // Unticking saves "false", and no backup is left running.
    QCOMPARE(journal.fixture.home().readRaw("xfiles/daily-backup.txt"), std::string("false\r\n"));
    QVERIFY(journal.fixture.prompter.messages.empty());
}

void DailyBackupTest::aBackupThatCannotBeWrittenIsToldOncePerStart_data()
{
    // Each row gives a language code and the phrases the failure message must contain in that
    // language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("English") << QStringLiteral("EN")
                             << QStringList{QStringLiteral("The daily backup of the journal"),
                                            QStringLiteral("untick \"Back up the journal once "
                                                           "a day\" in Preferences, Save Options"),
                                            QStringLiteral("backups")};
    QTest::newRow("Russian") << QStringLiteral("RU")
                             << QStringList{QStringLiteral("Ежедневную резервную копию журнала"),
                                            QStringLiteral("снимите флажок «Резервная копия "
                                                           "журнала раз в день»"),
                                            QStringLiteral("«Настройки», «Сохранение»"),
                                            QStringLiteral("backups")};
}

void DailyBackupTest::aBackupThatCannotBeWrittenIsToldOncePerStart()
{
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    Journal journal;
    journal.fixture.language = language;
    // The windows are made here, not by the fixture: the texts of the
    // language are loaded as the program loads them at start.
    const InterfaceTranslation translation(language);
    // A file where the folder belongs: backups/ cannot be made.
    journal.fixture.home().writeRaw("backups", "a file of the user's");
    // With daily backup on, the failure shows on the first start below.
    setDailyBackupEnabled(journal.fixture.folder(), true);
    const std::vector<std::string>& messages = journal.fixture.prompter.messages;

    auto window = unshownWindow(journal.fixture);
    DailyBackup* daily = &DailyBackup::of(window->state());
    // The spy lives in a unique_ptr so it can be destroyed before its window and made again for
    // the next one.
    auto finished = std::make_unique<QSignalSpy>(daily, &DailyBackup::finished);
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(finished->count(), 1, kBackupWaitMs);
    QCOMPARE(messages.size(), std::size_t{1});
    const QString message = QString::fromStdString(messages.front());
    for (const QString& part : said)
        QVERIFY2(message.contains(part), qPrintable(message));
    // The message must be the backup's own text, not the plain message for a file that cannot be
    // written.
    QVERIFY2(!message.startsWith(QStringLiteral("Cannot write file")), qPrintable(message));

    // Unticked and ticked again, it fails again without a word.
    auto* option = widget<QCheckBox>(window.get(), "CheckBoxDailyBackup");
    QVERIFY(option->isChecked());
    showPageOf(option);
    // Unticking and ticking again starts a second attempt; it fails and finishes without adding a
    // message.
    click(window.get(), "CheckBoxDailyBackup");
    click(window.get(), "CheckBoxDailyBackup");
    QTRY_COMPARE_WITH_TIMEOUT(finished->count(), 2, kBackupWaitMs);
    QCOMPARE(messages.size(), std::size_t{1});

    // The next start tries again, and says so again.
    finished.reset();
    window.reset();
    window = unshownWindow(journal.fixture);
    daily = &DailyBackup::of(window->state());
    finished = std::make_unique<QSignalSpy>(daily, &DailyBackup::finished);
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(finished->count(), 1, kBackupWaitMs);
    // A new start tells the failure again, making two messages in all.
    QCOMPARE(messages.size(), std::size_t{2});
    // The user's file named backups is left as it was.
    QCOMPARE(journal.fixture.home().readRaw("backups"), std::string("a file of the user's"));
}

QTEST_MAIN(DailyBackupTest)
#include "dailyBackupTest.moc"
