#include "core/app/JournalFolder.h"

#include "core/TextFile.h"
#include "gui/app/GuiPrompter.h"
#include "gui/common/Texts.h"
#include "support/GuiFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace kestrava;
using namespace kestrava::test;

namespace fs = std::filesystem;

namespace {

// Runs `act` on each modal window that shows until it says it has done.
void whenModalShows(std::function<bool(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !act(modal))
            return;
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

QString journalShown(QWidget* window)
{
    return widget<QLineEdit>(window, "EditJournalFolder")->text();
}

} // namespace

class JournalFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void choosingAnEmptyFolderMovesTheJournalAndOpensItAgain();
    void joiningAFolderThatHoldsAJournalKeepsBothComputersReadings();
    void aFailedOrCancelledChoiceChangesNothing();
    void theFolderDialogIsARealOneOpenInTheJournal();
    void thePanelIsReachedAndNamedByKeyboard();
};

void JournalFolderTest::choosingAnEmptyFolderMovesTheJournalAndOpensItAgain()
{
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Anna.srml");
    fixture.home().writeRaw("database/Boris.srml",
                            readFile(fixture.folder().diary() / "Anna.srml"));
    const fs::path synced = fixture.home().root() / "Синхр" / "Journal";
    fs::create_directories(synced);
    {
        auto window = fixture.start();
        QCOMPARE(journalShown(window.get()), pathText(fixture.folder().root()));
        QVERIFY(!isEnabled(window.get(), "ButtonJournalInProgramFolder"));
        fixture.prompter.files = {synced};
        fixture.prompter.answers = {Answer::Yes};
        auto* choose = widget<QPushButton>(window.get(), "ButtonChooseJournalFolder");
        showPageOf(choose);
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(fixture.prompter.openFolders.back(), fixture.folder().root());
        QCOMPARE(fixture.reopened, 1);
        QCOMPARE(journalShown(window.get()), pathText(synced));
        QVERIFY(fixture.prompter.messages.empty());
    }
    QVERIFY(fs::exists(synced / "diary" / "Anna.srml"));
    QVERIFY(!fs::exists(fixture.folder().diary() / "Anna.srml"));
    QCOMPARE(readFile(fixture.folder().xfiles() / kJournalFolderFileName), synced.string() + "\n");

    // The window opened again reads the journal where it lives now.
    auto window = fixture.start();
    QCOMPARE(journalShown(window.get()), pathText(synced));
    QVERIFY(isEnabled(window.get(), "ButtonJournalInProgramFolder"));
    auto* store = widget<QWidget>(window.get(), "FileListBox1");
    showPageOf(store);
    QTRY_COMPARE(readingsListed(window.get()), QStringList{QStringLiteral("Boris")});

    // And "Use the Program Folder" takes it back, the files with it.
    fixture.prompter.answers = {Answer::Yes, Answer::Yes};
    auto* back = widget<QPushButton>(window.get(), "ButtonJournalInProgramFolder");
    showPageOf(back);
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Space);
    QCOMPARE(fixture.reopened, 2);
    QVERIFY(fs::exists(fixture.folder().diary() / "Anna.srml"));
    QVERIFY(!fs::exists(fixture.folder().xfiles() / kJournalFolderFileName));
}

void JournalFolderTest::joiningAFolderThatHoldsAJournalKeepsBothComputersReadings()
{
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Here.srml");
    const fs::path synced = fixture.home().root() / "Sync";
    fs::create_directories(synced / "diary");
    writeFileAtomically(synced / "diary" / "There.srml",
                        readFile(fixture.folder().diary() / "Here.srml"));
    auto window = fixture.start();
    fixture.prompter.files = {synced};
    // Joined, and this computer's reading left where it is.
    fixture.prompter.answers = {Answer::No};
    showPageOf(widget<QPushButton>(window.get(), "ButtonChooseJournalFolder"));
    click(window.get(), "ButtonChooseJournalFolder");
    QCOMPARE(fixture.prompter.questions.size(), std::size_t{1});
    QVERIFY2(fixture.prompter.questions[0].find("already holds a journal (1 file)") !=
                 std::string::npos,
             fixture.prompter.questions[0].c_str());
    QCOMPARE(fixture.reopened, 1);
    QVERIFY(fs::exists(fixture.folder().diary() / "Here.srml"));
    QVERIFY(!fs::exists(synced / "diary" / "Here.srml"));
    QCOMPARE(withJournal(fixture.folder(), std::nullopt).diary(), synced / "diary");
}

void JournalFolderTest::aFailedOrCancelledChoiceChangesNothing()
{
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Anna.srml");
    const fs::path synced = fixture.home().root() / "Sync";
    fs::create_directories(synced);
    // A file where the diary's folder would go: the move cannot finish.
    writeFileAtomically(synced / "diary", "in the way");
    auto window = fixture.start();
    showPageOf(widget<QPushButton>(window.get(), "ButtonChooseJournalFolder"));
    fixture.prompter.files = {synced, synced, std::nullopt};
    fixture.prompter.answers = {Answer::Yes, Answer::No};
    click(window.get(), "ButtonChooseJournalFolder"); // fails
    click(window.get(), "ButtonChooseJournalFolder"); // "No" to the move
    click(window.get(), "ButtonChooseJournalFolder"); // the dialog cancelled
    QCOMPARE(fixture.reopened, 0);
    QCOMPARE(fixture.prompter.messages.size(), std::size_t{1});
    QVERIFY2(fixture.prompter.messages[0].find("The journal was not moved") != std::string::npos,
             fixture.prompter.messages[0].c_str());
    QVERIFY(fs::exists(fixture.folder().diary() / "Anna.srml"));
    QVERIFY(!fs::exists(fixture.folder().xfiles() / kJournalFolderFileName));
    QCOMPARE(journalShown(window.get()), pathText(fixture.folder().root()));
}

void JournalFolderTest::theFolderDialogIsARealOneOpenInTheJournal()
{
    ProgramFixture fixture;
    const fs::path synced = fixture.home().root() / "Sync";
    fs::create_directories(synced);
    GuiPrompter prompter;
    fixture.realPrompter = &prompter;
    auto window = fixture.start();
    prompter.setParent(window.get());
    QString shownFolder;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        shownFolder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        // Typed and entered, the folder opens; its "Choose" takes it.
        QTest::keyClicks(name, pathText(synced));
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible())
            QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->accept();
        return true;
    });
    // The question that follows is a real box too: Escape, nothing moves.
    std::string asked;
    whenModalShows([&](QWidget* modal) {
        if (qobject_cast<QFileDialog*>(modal))
            return false;
        QTest::keyClick(modal, Qt::Key_Escape);
        asked = "yes";
        return true;
    });
    showPageOf(widget<QPushButton>(window.get(), "ButtonChooseJournalFolder"));
    click(window.get(), "ButtonChooseJournalFolder");
    QCOMPARE(shownFolder, pathText(fixture.folder().root()));
    QCOMPARE(asked, std::string("yes"));
    QCOMPARE(fixture.reopened, 0);
    prompter.setParent(nullptr);
}

void JournalFolderTest::thePanelIsReachedAndNamedByKeyboard()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    auto* choose = widget<QPushButton>(window.get(), "ButtonChooseJournalFolder");
    showPageOf(choose);
    for (const char* name : {"EditJournalFolder", "ButtonChooseJournalFolder"}) {
        QWidget* control = widget<QWidget>(window.get(), name);
        QVERIFY2(tabTo(control), name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(
                 widget<QWidget>(window.get(), "ButtonJournalInProgramFolder"))
                 ->text(QAccessible::Name),
             QStringLiteral("Use the Program Folder"));
}

QTEST_MAIN(JournalFolderTest)
#include "journalfolderTest.moc"
