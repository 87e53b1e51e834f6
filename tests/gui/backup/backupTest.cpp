/*
 * Tests the readings page's backup and restore against a small journal of three reading files,
 * driving the main window through a test prompter whose queued files, answers and actions supply
 * the user's choices and which records every dialog folder, name, filter, question and message.
 * Restore opens a real modal RestoreDialog inside the click, so those tests first arm whenShown,
 * whose polling timer finds the dialog from within its event loop, reads or clicks it, and lets
 * the click return. Journal writes the files and puts archives in a separate temporary folder,
 * outside the journal. Two tests use GuiPrompter directly to see that its file dialog and message
 * box are real Qt widgets.
 */
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "gui/app/GuiPrompter.h"
#include "gui/common/Texts.h"
#include "gui/diary/RestoreDialog.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <functional>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

namespace {

QStringList listed(QWidget* window)
{
    // The readings list's entries, used to see that a restore refreshes it.
    return listEntries(window, "FileListBox1");
}

// Runs `act` on the modal window with that name (any, for an empty name) once it shows (the caller
// then opens it, and its event loop runs the check).
QTimer* whenShown(const QString& name, std::function<void(QWidget*)> act)
{
    // The timer has no parent and deletes itself only once it has acted; the caller owns the
    // returned pointer until then.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling every 10 ms until the active modal is visible and, for a non-empty name,
        // has that object name.
        if (!modal || (!name.isEmpty() && modal->objectName() != name) || !modal->isVisible())
            return;
        // Stopped before act runs, so the check fires once even if act spins the event loop while
        // closing the dialog.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
    return timer;
}

// One row of the counts as the dialog shows it.
QStringList row(QTableWidget* table, const QString& folder)
{
    // Finds the row whose first column is the folder and returns the other columns left to right;
    // a "database" row showing 1, 1, 0 gives {"1", "1", "0"}, and an unknown folder gives an empty
    // list.
    for (int r = 0; r < table->rowCount(); ++r) {
        // Every row is taken to have an item in the first column.
        if (table->item(r, 0)->text() != folder)
            continue;
        QStringList cells;
        for (int c = 1; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        return cells;
    }
    return {};
}

class Journal
{
public:
    Journal()
    {
        // Two readings in the database folder and one in the diary, each a header line and a name
        // line.
        fixture.home().writeLines("database/Anna.srml", {"[SRML]", "Anna"});
        fixture.home().writeLines("database/Bob.srml", {"[SRML]", "Bob"});
        fixture.home().writeLines("diary/Carla.srml", {"[SRML]", "Carla"});
    }

    // A backup, then Bob's reading deleted and Carla's edited since.
    fs::path backUpThenChange()
    {
        // The archive then holds one database reading that is now missing and one diary reading
        // that now differs, which the restore counts and outcomes reflect.
        const fs::path archive = backUpNow();
        fs::remove(fixture.folder().database() / "Bob.srml");
        fixture.home().writeLines("diary/Carla.srml", {"[SRML]", "Carla, edited"});
        return archive;
    }

    fs::path backUpNow()
    {
        // The archive lies in the separate folder, since a backup written inside the journal is
        // refused.
        const fs::path archive = elsewhere.root() / "journal.zip";
        writeBackup(fixture.folder(), archive, false, fixture.clock);
        return archive;
    }

    // Owns the program folder, the clock and the test prompter.
    ProgramFixture fixture;
    // A separate temporary folder for archives and stray files.
    TempProgramFolder elsewhere;
};

std::unique_ptr<MainWindow> onMyReadings(ProgramFixture& fixture)
{
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    return window;
}

} // namespace

class BackupTest : public QObject
{
    Q_OBJECT

private slots:
    void backUpProposesTheDaysNameAndSaysSuccessOnceVerified();
    void backUpCancelledOrNotReplacedWritesNothing();
    void restoreShowsTheCountsAndCancelWritesNothing();
    void restoreAddsWhatIsMissingAndRefreshesTheList();
    void replaceIsChosenInTheDialog();
    void aRefusedArchiveIsReportedAndNothingWritten();
    void theOpenDialogIsARealFileDialog();
    void dailyBackupIsAnOptionOfItsOwn();
    void secondLanguageCaptions();
    void backUpIntoTheJournalIsRefusedWithTheReason();
    void undoFromTheSuccessMessageTakesTheRestoreBack();
    void theDialogSaysWhatEachWayWritesAndTabLeavesTheTable();
    void theSuccessMessageIsARealBoxWithDetailsAndUndo();
};

void BackupTest::backUpProposesTheDaysNameAndSaysSuccessOnceVerified()
{
    Journal journal;
    auto window = onMyReadings(journal.fixture);
    const fs::path target = journal.elsewhere.root() / "mine.zip";
    // Queued as the save dialog's answer; the prompter records where and how the dialog was
    // offered.
    journal.fixture.prompter.files.push_back(target);
    click(window.get(), "ButtonBackUp");
    // The save dialog starts in the journal's backups folder.
    QCOMPARE(journal.fixture.prompter.dialogFolders.back(),
             backupsFolder(journal.fixture.folder()));
    QCOMPARE(journal.fixture.prompter.dialogNames.back(),
             std::string("Kestrava backup 2024-03-05.zip"));
    QCOMPARE(journal.fixture.prompter.dialogFilters.back(), std::string("ZIP archives (*.zip)"));
    // Exactly one message, the success one, shown only after the archive was verified.
    QCOMPARE(journal.fixture.prompter.messages.size(), std::size_t{1});
    QVERIFY(journal.fixture.prompter.messages.back().starts_with("Success!"));
    // The three readings and the fixture's spreads, proven against the manifest.
    QCOMPARE(verifyBackup(target), journalFiles(journal.fixture.folder(), false).size());

    // Decks only when asked.
    click(window.get(), "CheckBoxBackupDecks");
    journal.fixture.prompter.files.push_back(journal.elsewhere.root() / "decks.zip");
    click(window.get(), "ButtonBackUp");
    QVERIFY(verifyBackup(journal.elsewhere.root() / "decks.zip") >
            journalFiles(journal.fixture.folder(), false).size() + 100);
}

void BackupTest::backUpCancelledOrNotReplacedWritesNothing()
{
    Journal journal;
    auto window = onMyReadings(journal.fixture);
    // Nothing is queued, so the save dialog returns no file.
    click(window.get(), "ButtonBackUp"); // the save dialog cancelled
    const fs::path target = journal.elsewhere.writeRaw("old.zip", "an older file");
    journal.fixture.prompter.files.push_back(target);
    // Declines the question of replacing the existing file.
    journal.fixture.prompter.answers.push_back(Answer::No);
    click(window.get(), "ButtonBackUp");
    QCOMPARE(journal.fixture.prompter.questions.size(), std::size_t{1});
    // The declined file keeps its old contents and no success message is shown.
    QCOMPARE(journal.elsewhere.readRaw("old.zip"), std::string("an older file"));
    QVERIFY(journal.fixture.prompter.messages.empty());
}

void BackupTest::restoreShowsTheCountsAndCancelWritesNothing()
{
    Journal journal;
    const fs::path archive = journal.backUpThenChange();
    const auto before = journal.fixture.home().readRaw("diary/Carla.srml");
    auto window = onMyReadings(journal.fixture);
    journal.fixture.prompter.files.push_back(archive);

    QStringList database, diary;
    bool replaceOffered = false;
    // Armed before the click, because the click does not return until the dialog closes.
    whenShown(QStringLiteral("RestoreDialog"), [&](QWidget* dialog) {
        auto* table = widget<QTableWidget>(dialog, "TableRestoreCounts");
        database = row(table, QStringLiteral("database"));
        diary = row(table, QStringLiteral("diary"));
        replaceOffered = widget<QRadioButton>(dialog, "RadioRestoreReplace")->isEnabled();
        QVERIFY(widget<QRadioButton>(dialog, "RadioRestoreAdd")->isChecked());
        click(dialog, "ButtonRestoreCancel");
    });
    click(window.get(), "ButtonRestore");
    // The columns after the folder read missing, identical, changed: the removed reading is
    // missing and the other identical, while the edited diary reading counts as changed.
    QCOMPARE(database,
             (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    QCOMPARE(diary, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
    QVERIFY(replaceOffered);
    // The open dialog starts in the journal's root.
    QCOMPARE(journal.fixture.prompter.openFolders.back(), journal.fixture.folder().root());
    QVERIFY(!fs::exists(journal.fixture.folder().database() / "Bob.srml"));
    QCOMPARE(journal.fixture.home().readRaw("diary/Carla.srml"), before);
    // A completed restore leaves one archive in the backups folder, as the next test shows;
    // cancelling must not even create that folder.
    QVERIFY(!fs::exists(backupsFolder(journal.fixture.folder())));
    QVERIFY(journal.fixture.prompter.messages.empty());
}

void BackupTest::restoreAddsWhatIsMissingAndRefreshesTheList()
{
    Journal journal;
    const fs::path archive = journal.backUpNow();
    fs::remove(journal.fixture.folder().database() / "Bob.srml");
    auto window = onMyReadings(journal.fixture);
    // Before the restore the list shows only the reading that was kept.
    QCOMPARE(listed(window.get()), QStringList{QStringLiteral("Anna")});
    journal.fixture.prompter.files.push_back(archive);
    whenShown(QStringLiteral("RestoreDialog"),
              [](QWidget* dialog) { click(dialog, "ButtonRestoreRun"); });
    click(window.get(), "ButtonRestore");
    QCOMPARE(listed(window.get()), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
    QCOMPARE(journal.fixture.prompter.messages.size(), std::size_t{1});
    const std::string& message = journal.fixture.prompter.messages.back();
    QVERIFY2(message.starts_with("Success!") &&
                 message.find("1 file restored") != std::string::npos,
             message.c_str());
    // The details list each restored file by its path within the journal.
    QCOMPARE(journal.fixture.prompter.details.back(), std::string("Added: database/Bob.srml\n"));
    QCOMPARE(journal.fixture.prompter.actionCaptions.back(), std::string("Undo the last restore"));
    auto zips = listFiles(backupsFolder(journal.fixture.folder()));
    // Only the archives count; other files in the backups folder are dropped.
    std::erase_if(zips, [](const std::string& name) { return !name.ends_with(".zip"); });
    // Exactly one archive, made by the restore itself before writing.
    QCOMPARE(zips.size(), std::size_t{1});
}

void BackupTest::replaceIsChosenInTheDialog()
{
    Journal journal;
    const fs::path archive = journal.backUpNow();
    const std::string original = journal.fixture.home().readRaw("diary/Carla.srml");
    journal.fixture.home().writeLines("diary/Carla.srml", {"[SRML]", "Carla, edited"});
    auto window = onMyReadings(journal.fixture);
    journal.fixture.prompter.files.push_back(archive);
    whenShown(QStringLiteral("RestoreDialog"), [](QWidget* dialog) {
        click(dialog, "RadioRestoreReplace");
        click(dialog, "ButtonRestoreRun");
    });
    click(window.get(), "ButtonRestore");
    // Replace puts the archived text back over the edit.
    QCOMPARE(journal.fixture.home().readRaw("diary/Carla.srml"), original);
    // Replace writes no restored copy beside the file, as adding does.
    QVERIFY(!fs::exists(journal.fixture.folder().diary() / "Carla (restored).srml"));
}

void BackupTest::aRefusedArchiveIsReportedAndNothingWritten()
{
    Journal journal;
    auto window = onMyReadings(journal.fixture);
    // A file with a zip name that is not an archive.
    journal.fixture.prompter.files.push_back(journal.elsewhere.writeRaw("x.zip", "not a zip"));
    bool dialogShown = false;
    // Never shown, so it must not wait on for the next test's dialog.
    std::unique_ptr<QTimer> pending(
        whenShown(QStringLiteral("RestoreDialog"), [&](QWidget* dialog) {
            dialogShown = true;
            click(dialog, "ButtonRestoreCancel");
        }));
    click(window.get(), "ButtonRestore");
    // The archive is refused before the dialog ever shows.
    QVERIFY(!dialogShown);
    QCOMPARE(journal.fixture.prompter.messages.size(), std::size_t{1});
    // The refusal names the file.
    QVERIFY2(journal.fixture.prompter.messages.back().find("x.zip") != std::string::npos,
             journal.fixture.prompter.messages.back().c_str());
    QVERIFY(!fs::exists(backupsFolder(journal.fixture.folder())));
}

void BackupTest::theOpenDialogIsARealFileDialog()
{
    Journal journal;
    const fs::path archive = journal.backUpNow();
    // The real prompter, with no queued answers, so a Qt dialog must show.
    GuiPrompter prompter;
    QString shownFolder;
    whenShown(QString(), [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        shownFolder = dialog->directory().absolutePath();
        // The file-name field of Qt's widget-based file dialog; typing a name and Return accepts
        // it, which returns from chooseOpenFile.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTest::keyClicks(name, QStringLiteral("journal.zip"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen =
        prompter.chooseOpenFile("Restore", "ZIP archives (*.zip)", journal.elsewhere.root());
    // The dialog opened in the folder passed in.
    QCOMPARE(shownFolder, pathText(journal.elsewhere.root()));
    QVERIFY(chosen);
    QCOMPARE(*chosen, archive);
}

void BackupTest::dailyBackupIsAnOptionOfItsOwn()
{
    Journal journal;
    {
        // The window is scoped so it is closed and destroyed before the program is started again.
        auto window = journal.fixture.start();
        auto* daily = widget<QCheckBox>(window.get(), "CheckBoxDailyBackup");
        QVERIFY(!daily->isChecked());
        showPageOf(daily);
        click(window.get(), "CheckBoxDailyBackup");
        // The option is kept in a file of its own, written with a CRLF line ending.
        QCOMPARE(journal.fixture.home().readRaw("xfiles/daily-backup.txt"),
                 std::string("true\r\n"));
        // Ticked, today's backup is made at once.
        QTRY_COMPARE(listFiles(backupsFolder(journal.fixture.folder())).size(), std::size_t{1});
        window->close();
    }
    // The settings files keep their fixed lines; the option is not among them.
    QCOMPARE(readLines(journal.fixture.folder().xfiles() / "ka-9.1.21.dll").size(),
             std::size_t{52});
    // A fresh start reads the option back and keeps the day's backup in place.
    auto window = journal.fixture.start();
    QTRY_VERIFY(fs::exists(backupsFolder(journal.fixture.folder()) /
                           "Kestrava daily backup 2024-03-05.zip"));
    QVERIFY(widget<QCheckBox>(window.get(), "CheckBoxDailyBackup")->isChecked());
    // The daily backup is made without any message.
    QVERIFY(journal.fixture.prompter.messages.empty());
}

void BackupTest::secondLanguageCaptions()
{
    Journal journal;
    // The language is set before start, so every caption is made in it.
    journal.fixture.language = QStringLiteral("RU");
    const fs::path archive = journal.backUpNow();
    auto window = onMyReadings(journal.fixture);
    struct Caption
    {
        const char* name;
        const char16_t* text;
    };
    // Both the shown caption and the accessible name must be the translated text.
    const auto check = [](QWidget* parent, const Caption& caption) {
        auto* button = widget<QAbstractButton>(parent, caption.name);
        QCOMPARE(button->text(), QString::fromUtf16(caption.text));
        QCOMPARE(button->accessibleName(), QString::fromUtf16(caption.text));
    };
    const Caption page[] = {{"ButtonBackUp", u"Копия…"},
                            {"ButtonRestore", u"Восстановить…"},
                            {"CheckBoxBackupDecks", u"С колодами"},
                            {"CheckBoxDailyBackup", u"Резервная копия журнала раз в день"}};
    for (const Caption& caption : page)
        check(window.get(), caption);
    // The dialog is made when a restore first needs it.
    QVERIFY(!window->findChild<RestoreDialog*>(QStringLiteral("RestoreDialog")));
    const Caption inDialog[] = {{"RadioRestoreAdd", u"Добавить недостающее"},
                                {"RadioRestoreReplace", u"Заменить копией"},
                                {"ButtonRestoreRun", u"Восстановить"},
                                {"ButtonRestoreCancel", u"Отмена"}};
    QString title, identical;
    journal.fixture.prompter.files.push_back(archive);
    whenShown(QStringLiteral("RestoreDialog"), [&](QWidget* dialog) {
        for (const Caption& caption : inDialog)
            check(dialog, caption);
        title = dialog->windowTitle();
        // The header of column 2, the identical-files count.
        identical =
            widget<QTableWidget>(dialog, "TableRestoreCounts")->horizontalHeaderItem(2)->text();
        click(dialog, "ButtonRestoreCancel");
    });
    click(window.get(), "ButtonRestore");
    QCOMPARE(title, QStringLiteral("Восстановление"));
    QCOMPARE(identical, QStringLiteral("Те же"));
}

QTEST_MAIN(BackupTest)
#include "backupTest.moc"

void BackupTest::backUpIntoTheJournalIsRefusedWithTheReason()
{
    Journal journal;
    auto window = onMyReadings(journal.fixture);
    const std::string reading = journal.fixture.home().readRaw("database/Bob.srml");
    // The chosen target is an existing reading inside the journal.
    journal.fixture.prompter.files.push_back(journal.fixture.folder().database() / "Bob.srml");
    click(window.get(), "ButtonBackUp");
    // Refused before the question of replacing the reading is ever asked.
    QVERIFY(journal.fixture.prompter.questions.empty());
    QCOMPARE(journal.fixture.prompter.messages.size(), std::size_t{1});
    QVERIFY2(journal.fixture.prompter.messages.back().find("inside the journal") !=
                 std::string::npos,
             journal.fixture.prompter.messages.back().c_str());
    // The reading is left untouched.
    QCOMPARE(journal.fixture.home().readRaw("database/Bob.srml"), reading);
}

void BackupTest::undoFromTheSuccessMessageTakesTheRestoreBack()
{
    Journal journal;
    const fs::path archive = journal.backUpThenChange();
    auto window = onMyReadings(journal.fixture);
    journal.fixture.prompter.files.push_back(archive);
    // Takes the success message's action, which undoes the restore.
    journal.fixture.prompter.actions.push_back(true);
    whenShown(QStringLiteral("RestoreDialog"), [](QWidget* dialog) {
        click(dialog, "RadioRestoreReplace");
        click(dialog, "ButtonRestoreRun");
    });
    click(window.get(), "ButtonRestore");
    // Bob was added and Carla replaced; the undo removes the one and puts the
    // other back, and the list follows.
    QVERIFY(!fs::exists(journal.fixture.folder().database() / "Bob.srml"));
    // Both changes are undone: the added reading is gone and the edited diary text is back, in the
    // CRLF lines writeLines produced.
    QCOMPARE(journal.fixture.home().readRaw("diary/Carla.srml"),
             std::string("[SRML]\r\nCarla, edited\r\n"));
    QCOMPARE(listed(window.get()), QStringList{QStringLiteral("Anna")});
    // The success message and the undo message.
    QCOMPARE(journal.fixture.prompter.messages.size(), std::size_t{2});
    QVERIFY2(journal.fixture.prompter.messages.back().find("The last restore is undone") !=
                 std::string::npos,
             journal.fixture.prompter.messages.back().c_str());
}

void BackupTest::theDialogSaysWhatEachWayWritesAndTabLeavesTheTable()
{
    Journal journal;
    const fs::path archive = journal.backUpThenChange();
    auto window = onMyReadings(journal.fixture);
    journal.fixture.prompter.files.push_back(archive);
    QString added, replaced;
    QWidget* afterTable = nullptr;
    whenShown(QStringLiteral("RestoreDialog"), [&](QWidget* dialog) {
        auto* outcome = widget<QPlainTextEdit>(dialog, "TextRestoreOutcome");
        added = outcome->toPlainText();
        click(dialog, "RadioRestoreReplace");
        // Switching to Replace updates the outcome text at once, before the restore is run.
        replaced = outcome->toPlainText();
        auto* table = widget<QTableWidget>(dialog, "TableRestoreCounts");
        table->setFocus();
        table->setCurrentCell(0, 0);
        // After Tab, focus must have left the table rather than moving to another cell.
        QTest::keyClick(table, Qt::Key_Tab);
        afterTable = QApplication::focusWidget();
        click(dialog, "ButtonRestoreCancel");
    });
    click(window.get(), "ButtonRestore");
    QCOMPARE(added,
             QStringLiteral("added: database/Bob.srml\n"
                            "restored beside: diary/Carla.srml -> diary/Carla (restored).srml"));
    QCOMPARE(replaced, QStringLiteral("added: database/Bob.srml\nreplaced: diary/Carla.srml"));
    QVERIFY(afterTable);
    QVERIFY(afterTable->objectName() != QLatin1String("TableRestoreCounts"));
}

void BackupTest::theSuccessMessageIsARealBoxWithDetailsAndUndo()
{
    GuiPrompter prompter;
    QString details;
    bool fits = false;
    // With an empty name the first modal is taken, here the box tellWithDetails shows.
    whenShown(QString(), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        details = box->detailedText();
        // The thousand lines stay in the box's detailed text, so the box stays under 600 pixels
        // high.
        fits = box->sizeHint().height() < 600;
        // The action button's object name; clicking it makes tellWithDetails return true.
        click(box, "ButtonMessageAction");
    });
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += "Replaced: diary/Reading " + std::to_string(i) + ".srml\n";
    QVERIFY(prompter.tellWithDetails("Success!\n\n1000 files restored.", many,
                                     "Undo the last restore"));
    // The details reach the box unchanged, all thousand lines.
    QCOMPARE(details, toQt(many));
    QVERIFY(fits);
}
