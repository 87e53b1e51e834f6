/*
 * Tests where the journal lives: in the program folder, or in another folder whose path is kept in
 * a file under xfiles. Most tests queue folders and answers in the fixture's scripted prompter,
 * click the journal panel's buttons and then check the copies made, the saved choice, the
 * fixture's reopened count and the messages shown. Two tests give the program real dialogs and
 * answer them with whenModalShows. JournalAtStart is tested directly: settle with a scripted
 * callback for each start choice, and askInBox through its real message box.
 */
#include "core/app/JournalFolder.h"

#include "core/TextFile.h"
#include "gui/app/GuiPrompter.h"
#include "gui/app/JournalAtStart.h"
#include "gui/common/Texts.h"
#include "support/GuiFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>

using namespace kestrava;
using namespace kestrava::test;

namespace fs = std::filesystem;

namespace {

// Runs `act` on each modal window that shows until it says it has done.
void whenModalShows(std::function<bool(QWidget*)> act)
{
    // No parent: the timer deletes itself once `act` returns true. A false return keeps it polling
    // every 10 ms, so two can wait at once, each for a different modal, such as a file dialog and
    // then a question.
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
    void choosingAnEmptyFolderCopiesTheJournalAndOpensItAgain();
    void joiningAFolderThatHoldsAJournalKeepsBothComputersReadings();
    void aFailedOrCancelledChoiceChangesNothing();
    void theFolderDialogIsARealOneOpenInTheJournal();
    void thePanelIsReachedAndNamedByKeyboard();
    void aJournalFolderThatCannotBeUsedAtStartOffersTheWaysOn();
    void theStartChoicesAreARealBoxNamedAndReachedByKeyboard();
};

void JournalFolderTest::choosingAnEmptyFolderCopiesTheJournalAndOpensItAgain()
{
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Anna.srml");
    // Boris is a database copy of Anna's diary reading.
    fixture.home().writeRaw("database/Boris.srml",
                            readFile(fixture.folder().diary() / "Anna.srml"));
    // A non-Latin folder name also checks that such paths are carried through.
    const fs::path synced = fixture.home().root() / "Синхр" / "Journal";
    fs::create_directories(synced);
    {
        auto window = fixture.start();
        QCOMPARE(journalShown(window.get()), pathText(fixture.folder().root()));
        // The way back is disabled while the journal is already in the program folder.
        QVERIFY(!isEnabled(window.get(), "ButtonJournalInProgramFolder"));
        fixture.prompter.files = {synced};
        fixture.prompter.answers = {Answer::Yes};
        auto* choose = widget<QPushButton>(window.get(), "ButtonChooseJournalFolder");
        showPageOf(choose);
        QTest::mouseClick(choose, Qt::LeftButton);
        // The folder dialog opens at the current journal, the program folder's root.
        QCOMPARE(fixture.prompter.openFolders.back(), fixture.folder().root());
        QCOMPARE(fixture.reopened, 1);
        QCOMPARE(journalShown(window.get()), pathText(synced));
        QVERIFY(fixture.prompter.messages.empty());
    }
    QVERIFY(fs::exists(synced / "diary" / "Anna.srml"));
    // The folder left keeps its readings.
    QVERIFY(fs::exists(fixture.folder().diary() / "Anna.srml"));
    // The choice file holds the new path followed by a newline.
    QCOMPARE(readFile(fixture.folder().xfiles() / kJournalFolderFileName), synced.string() + "\n");

    // The window opened again reads the journal where it lives now.
    auto window = fixture.start();
    QCOMPARE(journalShown(window.get()), pathText(synced));
    QVERIFY(isEnabled(window.get(), "ButtonJournalInProgramFolder"));
    auto* store = widget<QWidget>(window.get(), "FileListBox1");
    showPageOf(store);
    QTRY_COMPARE(readingsListed(window.get()), QStringList{QStringLiteral("Boris")});

    // And "Use the Program Folder" goes back, copying what it lacks and
    // leaving the synced folder as it was, for the other computers.
    writeFileAtomically(synced / "database" / "Later.srml",
                        readFile(fixture.folder().diary() / "Anna.srml"));
    fixture.prompter.answers = {Answer::Yes};
    auto* back = widget<QPushButton>(window.get(), "ButtonJournalInProgramFolder");
    showPageOf(back);
    back->setFocus();
    // Space on the focused button presses it from the keyboard.
    QTest::keyClick(back, Qt::Key_Space);
    QCOMPARE(fixture.reopened, 2);
    // One question for each move: the move out and the move back.
    QCOMPARE(fixture.prompter.questions.size(), std::size_t{2});
    QVERIFY(fs::exists(fixture.folder().database() / "Later.srml"));
    QVERIFY(fs::exists(synced / "database" / "Later.srml"));
    QVERIFY(fs::exists(synced / "database" / "Boris.srml"));
    QVERIFY(fs::exists(synced / "diary" / "Anna.srml"));
    // With the choice file removed, the journal is the program folder again.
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
    // Joined, and this computer's reading copied into it.
    fixture.prompter.answers = {Answer::Yes};
    showPageOf(widget<QPushButton>(window.get(), "ButtonChooseJournalFolder"));
    click(window.get(), "ButtonChooseJournalFolder");
    QCOMPARE(fixture.prompter.questions.size(), std::size_t{1});
    // The question counts the files the chosen folder already holds, here only There.srml.
    QVERIFY2(fixture.prompter.questions[0].find("already holds a journal (1 file)") !=
                 std::string::npos,
             fixture.prompter.questions[0].c_str());
    QCOMPARE(fixture.reopened, 1);
    QVERIFY(fs::exists(fixture.folder().diary() / "Here.srml"));
    QVERIFY(fs::exists(synced / "diary" / "Here.srml"));
    QVERIFY(fs::exists(synced / "diary" / "There.srml"));
    // The saved choice now puts the diary under the synced folder.
    QCOMPARE(withJournal(fixture.folder(), std::nullopt).diary(), synced / "diary");
}

void JournalFolderTest::aFailedOrCancelledChoiceChangesNothing()
{
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Anna.srml");
    const fs::path synced = fixture.home().root() / "Sync";
    fs::create_directories(synced);
    // A file where the diary's folder would go: the copy cannot finish.
    writeFileAtomically(synced / "diary", "in the way");
    auto window = fixture.start();
    showPageOf(widget<QPushButton>(window.get(), "ButtonChooseJournalFolder"));
    // Three clicks use up the queue: synced twice, then no folder for the cancelled dialog; Yes
    // goes to the failing copy and No to the second question.
    fixture.prompter.files = {synced, synced, std::nullopt};
    fixture.prompter.answers = {Answer::Yes, Answer::No};
    click(window.get(), "ButtonChooseJournalFolder"); // fails
    click(window.get(), "ButtonChooseJournalFolder"); // "No" to the change
    click(window.get(), "ButtonChooseJournalFolder"); // the dialog cancelled
    QCOMPARE(fixture.reopened, 0);
    // Only the failed copy shows a message; the No and the cancel are silent.
    QCOMPARE(fixture.prompter.messages.size(), std::size_t{1});
    QVERIFY2(fixture.prompter.messages[0].find("nothing was changed") != std::string::npos,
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
    // The prompter lives on the stack; removing it from the window keeps the window from deleting
    // it as a child.
    prompter.setParent(nullptr);
}

void JournalFolderTest::thePanelIsReachedAndNamedByKeyboard()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    auto* choose = widget<QPushButton>(window.get(), "ButtonChooseJournalFolder");
    showPageOf(choose);
    // Each control must be reachable with Tab and have an accessible name.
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

void JournalFolderTest::aJournalFolderThatCannotBeUsedAtStartOffersTheWaysOn()
{
    ProgramFixture fixture;
    const ProgramFolder program(fixture.folder().root());
    const fs::path unmounted = fixture.home().root() / "media" / "usb";
    fs::create_directories(unmounted);
    const fs::path other = fixture.home().root() / "Другая";
    fs::create_directories(other);

    // The choices are handed out in order, one per question; journal is the folder settle should
    // end on.
    struct Case
    {
        const char* name;
        std::vector<JournalChoice> choices;
        std::optional<fs::path> journal; // none: the user quit
    };
    const Case cases[] = {
        {"quit", {JournalChoice::Quit}, std::nullopt},
        {"program folder for this run", {JournalChoice::UseProgramFolder}, program.root()},
        // The drive is mounted meanwhile: Try Again finds it.
        {"try again", {JournalChoice::TryAgain, JournalChoice::TryAgain}, unmounted},
        {"another folder", {JournalChoice::ChooseAnother}, other},
    };
    for (const Case& c : cases) {
        // Every case starts with the saved choice pointing at a folder with no journal mark, so it
        // cannot be used at start.
        saveJournalFolder(program, unmounted);
        fs::remove(unmounted / kJournalMarkName);
        std::deque<JournalChoice> choices(c.choices.begin(), c.choices.end());
        QStringList said;
        ScriptedPrompter prompter;
        prompter.files = {other};
        JournalAtStart start(prompter, [&](const QString& message) {
            said << message;
            // In "try again" the mark appears while the second question is asked: the first Try
            // Again still fails, and the second finds the journal.
            if (std::string(c.name) == "try again" && said.size() == 2)
                markJournal(unmounted);
            // Each case's list must hold an answer for every question asked, as front() on an
            // empty deque is undefined.
            const JournalChoice next = choices.front();
            choices.pop_front();
            return next;
        });
        const std::optional<ProgramFolder> settled = start.settle(program, std::nullopt);
        QVERIFY2(settled.has_value() == c.journal.has_value(), c.name);
        if (settled)
            QCOMPARE(settled->journal(), *c.journal);
        // "For this run" leaves the choice as it was.
        if (std::string(c.name) == "program folder for this run")
            QCOMPARE(savedJournalFolder(program), std::optional<fs::path>(unmounted));
        // The first message must name both the unusable folder and the file that holds the choice.
        QVERIFY2(said.front().contains(pathText(unmounted)), c.name);
        QVERIFY2(said.front().contains(pathText(journalChoiceFile(program))), c.name);
        // Nothing written into the folder that could not be used.
        if (std::string(c.name) != "try again")
            QVERIFY2(fs::is_empty(unmounted), c.name);
    }
    // The choice of another folder is saved (the last case).
    QCOMPARE(savedJournalFolder(program), std::optional<fs::path>(other));
    // The folder chosen instead is marked as a journal too.
    QVERIFY(isMarkedJournal(other));
}

void JournalFolderTest::theStartChoicesAreARealBoxNamedAndReachedByKeyboard()
{
    QStringList names;
    bool reached = true;
    whenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        for (const char* name : {"ButtonJournalTryAgain", "ButtonJournalChooseFolder",
                                 "ButtonJournalProgramFolder", "ButtonJournalQuit"}) {
            auto* button = box->findChild<QPushButton*>(QString::fromLatin1(name));
            if (!button)
                return false;
            names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            // Every button must take focus by Tab.
            reached = reached && button->focusPolicy() & Qt::TabFocus;
        }
        // The default is Try Again; Tab and Space reach the others.
        auto* program = box->findChild<QPushButton*>(QStringLiteral("ButtonJournalProgramFolder"));
        // Pressed from the keyboard, this button must make askInBox return UseProgramFolder.
        program->setFocus();
        QTest::keyClick(program, Qt::Key_Space);
        return true;
    });
    // askInBox does not return until the timer's key press closes the box.
    QCOMPARE(JournalAtStart::askInBox(nullptr, QStringLiteral("The journal folder is not there.")),
             JournalChoice::UseProgramFolder);
    QCOMPARE(names,
             (QStringList{QStringLiteral("Try Again"), QStringLiteral("Choose Another Folder…"),
                          QStringLiteral("Use the Program Folder for This Run"),
                          QStringLiteral("Quit")}));
    QVERIFY(reached);
    // Escape closes the box, and askInBox must then return Quit.
    whenModalShows([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    });
    QCOMPARE(JournalAtStart::askInBox(nullptr, QStringLiteral("x")), JournalChoice::Quit);
}

QTEST_MAIN(JournalFolderTest)
#include "journalfolderTest.moc"
