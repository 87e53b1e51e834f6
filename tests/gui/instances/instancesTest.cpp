/*
 * Tests the command-line restore against a desktop program that may be running on the same program
 * folder. The running program is represented by a SingleInstance listener claimed on the folder's
 * socket, runCli runs the built command line and waits for it to end, and backupFrom builds the
 * archive from a second program folder. The tests check when a restore is refused and what it
 * writes, and that a running program is asked once to reload and never to raise. They also check
 * that reloadRestoredJournal takes the settings and titles from disk only when those files were
 * written.
 */
#include "core/TextFile.h"
#include "core/app/RunningInstance.h"
#include "core/app/SettingsFile.h"
#include "core/backup/JournalBackup.h"
#include "gui/app/SingleInstance.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/diary/JournalReload.h"
#include "gui/models/AppState.h"
#include "gui/models/TitleSetModel.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

namespace {

// exitCode stays -1 when the process does not finish in time or does not exit normally, so any
// check for 0 fails.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The built command line, run to its end while this thread waits: a program
// listening here answers from its socket's queue, not from its event loop.
CliRun runCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(KESTRAVA_CLI), arguments);
    CliRun run;
    // Two minutes; if the wait runs out, the run comes back with -1 and no output.
    if (!process.waitForFinished(120000))
        return run;
    // A crash counts as -1, never as the exit code it left.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Gives "--home <home> restore <archive>" followed by the options, for example "--replace
// --force".
QStringList restoreArguments(const fs::path& home, const fs::path& archive,
                             const QStringList& options)
{
    return QStringList{QStringLiteral("--home"), pathText(home), QStringLiteral("restore"),
                       pathText(archive)} +
           options;
}

// TitleSet::kCount lines, each the word plus its index: "Restored 0", "Restored 1" and so on, so
// field 1 reads "Restored 1".
Lines titleDocument(const std::string& word)
{
    Lines titles;
    for (int i = 0; i < TitleSet::kCount; ++i)
        titles.push_back(word + " " + std::to_string(i));
    return titles;
}

// Settings of the program as another computer left them: another file name
// template and the custom titles in force.
Lines settingsWithTemplate(const std::string& nameTemplate)
{
    Preferences preferences;
    preferences.fileNameTemplate = nameTemplate;
    // With defaultTitles off, the custom titles are the ones in force.
    preferences.defaultTitles = false;
    preferences.selectedDeck = "Majors";
    return settingsLines(preferences);
}

// A backup made elsewhere: Anna as she was, Bob, the settings and the custom titles.
fs::path backupFrom(const TempProgramFolder& source, const std::string& nameTemplate)
{
    source.writeLines("database/Anna.srml", {"[SRML]", "Anna, as backed up"});
    source.writeLines("database/Bob.srml", {"[SRML]", "Bob"});
    source.writeLines("xfiles/" + std::string(kSettingsFileName),
                      settingsWithTemplate(nameTemplate));
    source.writeLines("titles/custom.srml", titleDocument("Restored"));
    const fs::path archive = source.root() / "journal.zip";
    // A fixed clock makes the backup's time the same on every run.
    writeBackup(source.folder(), archive, false, FixedClock(kReadingMoment, 1));
    return archive;
}

QStringList listed(QWidget* window)
{
    return listEntries(window, "FileListBox1");
}

} // namespace

class InstancesTest : public QObject
{
    Q_OBJECT

private slots:
    void restoreWhileTheProgramRuns_data();
    void restoreWhileTheProgramRuns();
    void theRunningProgramShowsWhatTheCommandLineRestored();
    void aReloadTakesTheSettingsAndTitlesOnlyWhenTheirFilesChanged_data();
    void aReloadTakesTheSettingsAndTitlesOnlyWhenTheirFilesChanged();
};

// Columns: whether a program holds the socket, the restore options, whether the command exits 0,
// whether it writes, and whether the program is asked to reload. With a program running, a restore
// without --force is refused and a dry run writes nothing; with no program running, a restore
// writes with or without --force but nobody is asked to reload.
void InstancesTest::restoreWhileTheProgramRuns_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("reloadAsked");
    const QString replace = QStringLiteral("--replace");
    const QString force = QStringLiteral("--force");
    const QString dryRun = QStringLiteral("--dry-run");
    QTest::newRow("replace, refused") << true << QStringList{replace} << false << false << false;
    QTest::newRow("add, refused") << true << QStringList{} << false << false << false;
    QTest::newRow("dry run") << true << QStringList{dryRun} << true << false << false;
    QTest::newRow("replace, forced") << true << QStringList{replace, force} << true << true << true;
    QTest::newRow("add, forced") << true << QStringList{force} << true << true << true;
    QTest::newRow("no program") << false << QStringList{replace} << true << true << false;
    QTest::newRow("no program, forced")
        << false << QStringList{replace, force} << true << true << false;
}

void InstancesTest::restoreWhileTheProgramRuns()
{
    QFETCH(bool, running);
    QFETCH(QStringList, options);
    QFETCH(bool, succeeds);
    QFETCH(bool, writes);
    QFETCH(bool, reloadAsked);
    const TempProgramFolder home;
    const TempProgramFolder source;
    home.writeLines("database/Anna.srml", {"[SRML]", "Anna, as she is"});
    const std::string annaBefore = home.readRaw("database/Anna.srml");
    const fs::path archive = backupFrom(source, "#N");

    // The desktop program's own listener, on the folder's socket.
    SingleInstance program(SingleInstance::socketName(home.root()));
    // Claimed only in the running rows, and desktopInstanceRunning must then agree with the row.
    if (running)
        QVERIFY(program.claim());
    QCOMPARE(desktopInstanceRunning(home.folder()), running);
    // Both spies are attached before the command runs so that signals caused by it are caught.
    QSignalSpy reload(&program, &SingleInstance::reloadRequested);
    QSignalSpy raise(&program, &SingleInstance::raiseRequested);

    const CliRun run = runCli(restoreArguments(home.root(), archive, options));
    // Compared as a flag, so only success or failure matters, not which nonzero code was returned.
    QCOMPARE(run.exitCode == 0, succeeds);
    if (!succeeds) {
        // The refusal must name the running program, the folder and --force, and say that nothing
        // was written.
        for (const QString& part :
             {QStringLiteral("The Kestrava program is running on this program folder"),
              pathText(home.root()), QStringLiteral("--force"),
              QStringLiteral("Nothing was written.")})
            QVERIFY2(run.err.contains(part), qPrintable(run.err));
    }
    // Bob exists only in the backup, so his file shows whether the restore wrote; the backups
    // folder must appear exactly in the same rows.
    QCOMPARE(fs::exists(home.folder().database() / "Bob.srml"), writes);
    QCOMPARE(fs::exists(backupsFolder(home.folder())), writes);
    // When nothing is written, Anna must be unchanged byte for byte.
    if (!writes)
        QCOMPARE(home.readRaw("database/Anna.srml"), annaBefore);
    if (options.contains(QStringLiteral("--dry-run")))
        QVERIFY2(run.out.contains(QStringLiteral("database")), qPrintable(run.out));

    if (reloadAsked) {
        // The signal may already have been delivered; otherwise the spy waits up to ten seconds,
        // which lets the event loop run again.
        QVERIFY(reload.count() == 1 || reload.wait(10000));
        QVERIFY2(run.out.contains(QStringLiteral("asked to reload")), qPrintable(run.out));
    } else {
        // A short wait gives a late signal time to arrive before checking that none came.
        QTest::qWait(100);
        QCOMPARE(reload.count(), 0);
    }
    QCOMPARE(raise.count(), 0);
}

void InstancesTest::theRunningProgramShowsWhatTheCommandLineRestored()
{
    ProgramFixture fixture;
    fixture.home().writeLines("database/Anna.srml", {"[SRML]", "Anna"});
    const TempProgramFolder source;
    // This template differs from the one the window starts with, "#N, #S, #D", so the reload's
    // effect can be seen.
    const fs::path archive = backupFrom(source, "#S for #N");

    auto window = fixture.start();
    AppState& state = window->state();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    QCOMPARE(listed(window.get()), QStringList{QStringLiteral("Anna")});
    auto* nameTemplate = widget<QLineEdit>(window.get(), "LabeledEdit3");
    QCOMPARE(nameTemplate->text(), QStringLiteral("#N, #S, #D"));
    QCOMPARE(state.titles().titles().fields[1], std::string("Title 1"));

    // Wired as the program wires it.
    SingleInstance program(SingleInstance::socketName(fixture.folder().root()));
    QVERIFY(program.claim());
    connect(&program, &SingleInstance::reloadRequested, window.get(),
            [&] { guarded(state.prompter(), [&] { reloadRestoredJournal(state); }); });

    QSignalSpy reloadHeard(&program, &SingleInstance::reloadRequested);
    const CliRun run =
        runCli(restoreArguments(fixture.folder().root(), archive,
                                {QStringLiteral("--replace"), QStringLiteral("--force")}));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(reloadHeard.count() == 1 || reloadHeard.wait(10000));
    // Retried because the list may refresh some time after the signal.
    QTRY_COMPARE(listed(window.get()),
                 (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
    QCOMPARE(nameTemplate->text(), QStringLiteral("#S for #N"));
    QCOMPARE(state.preferences().get().fileNameTemplate, std::string("#S for #N"));
    QVERIFY(!state.preferences().get().defaultTitles);
    QCOMPARE(state.titles().titles().fields[1], std::string("Restored 1"));
    QVERIFY(fixture.prompter.messages.empty());

    // Closing writes the restored settings, not the ones the program started with.
    window->close();
    Preferences saved;
    loadSettings(fixture.folder(), settingsListsOf(fixture.folder()), saved);
    QCOMPARE(saved.fileNameTemplate, std::string("#S for #N"));
}

// "left alone" writes no settings or titles files, so the values typed in the window must survive
// the reload; "restored" writes them, so the values from disk must win.
void InstancesTest::aReloadTakesTheSettingsAndTitlesOnlyWhenTheirFilesChanged_data()
{
    QTest::addColumn<bool>("filesWritten");
    QTest::addColumn<QString>("nameTemplate");
    QTest::addColumn<QString>("title");
    QTest::newRow("left alone") << false << QStringLiteral("#N typed here")
                                << QStringLiteral("Typed here");
    QTest::newRow("restored") << true << QStringLiteral("#D from disk")
                              << QStringLiteral("Restored 1");
}

void InstancesTest::aReloadTakesTheSettingsAndTitlesOnlyWhenTheirFilesChanged()
{
    QFETCH(bool, filesWritten);
    QFETCH(QString, nameTemplate);
    QFETCH(QString, title);
    ProgramFixture fixture;
    fixture.home().writeLines("database/Anna.srml", {"[SRML]", "Anna"});
    auto window = fixture.start();
    AppState& state = window->state();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);

    // Changed here, saved only at close or by the editor's Save.
    auto* edit = widget<QLineEdit>(window.get(), "LabeledEdit3");
    showPageOf(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("#N typed here"));
    QCOMPARE(state.preferences().get().fileNameTemplate, std::string("#N typed here"));
    // Changed in memory only, with no file written.
    state.titles().setField(1, "Typed here");

    // Both rows also add readings, and the list must then show only Anna and Bob.
    fixture.home().writeLines("diary/Carla.srml", {"[SRML]", "Carla"});
    fixture.home().writeLines("database/Bob.srml", {"[SRML]", "Bob"});
    if (filesWritten) {
        fixture.home().writeLines("xfiles/" + std::string(kSettingsFileName),
                                  settingsWithTemplate("#D from disk"));
        fixture.home().writeLines("titles/custom.srml", titleDocument("Restored"));
        // Daily backup is switched on only in the restored row, and the check box must follow it.
        setDailyBackupEnabled(fixture.folder(), true);
    }
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    reloadRestoredJournal(state);
    QTRY_COMPARE(listed(window.get()),
                 (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
    QCOMPARE(edit->text(), nameTemplate);
    QCOMPARE(QString::fromStdString(state.preferences().get().fileNameTemplate), nameTemplate);
    QCOMPARE(QString::fromStdString(state.titles().titles().fields[1]), title);
    // defaultTitles turns false only through the settings file that was written; otherwise it
    // keeps its starting value.
    QCOMPARE(state.preferences().get().defaultTitles, !filesWritten);
    QCOMPARE(widget<QCheckBox>(window.get(), "CheckBoxDailyBackup")->isChecked(), filesWritten);
}

QTEST_MAIN(InstancesTest)
#include "instancesTest.moc"
