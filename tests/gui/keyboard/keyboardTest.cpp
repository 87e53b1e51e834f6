/*
 * Drives the main window with the keyboard alone through a reading's whole course, and checks the
 * deck import dialog at two openings. The first test chooses and deals a spread, names and saves
 * the reading, and reloads it from My Readings. It then switches to the diary store, edits a diary
 * reading and saves it as a new diary file. The second test opens the import dialog twice, checks
 * that the same dialog comes back each time, and checks that its folder field takes typing and
 * that Escape closes it.
 */
#include "core/TextFile.h"
#include "core/srml/ReadingDocument.h"
#include "core/srml/SectionReader.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/reference/ImportDeckDialog.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace kestrava;
using namespace kestrava::test;

namespace {

namespace fs = std::filesystem;

QString currentEntry(QWidget* list)
{
    // Returns the display text of the view's current index, so callers compare entries by their
    // shown captions.
    return qobject_cast<QAbstractItemView*>(list)->currentIndex().data().toString();
}

// Moves through a list with the arrow keys until the entry is current.
bool arrowTo(QWidget* list, const QString& entry)
{
    // Starts from the top so the walk does not depend on where the current index was. Keys are
    // pressed without naming a widget, so callers first give the list the focus with tabTo.
    press(Qt::Key_Home);
    // Gives up after 100 presses, so a missing entry or one beyond the hundredth returns false
    // rather than looping.
    for (int presses = 0; presses < 100; ++presses) {
        if (currentEntry(list) == entry)
            return true;
        press(Qt::Key_Down);
    }
    return false;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void aReadingFromDealToDiaryByKeyboardAlone();
    void theImportDialogTakesTheKeysAtEveryOpening();
};

void KeyboardTest::aReadingFromDealToDiaryByKeyboardAlone()
{
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Diary one.srml");
    const fs::path diaryFile = fixture.folder().diary() / "Keyboard reading.srml";
    // Queues the diary path with the prompter, so the later Save as New writes this file, which
    // the test then checks for.
    fixture.prompter.files.push_back(diaryFile);
    const auto window = fixture.start();
    window->activateWindow();
    // The key presses below only count once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // New Reading: the spread list, the arrow keys, Enter deals.
    auto* spreads = widget<QWidget>(window.get(), "ListBox3");
    QVERIFY(tabTo(spreads));
    QVERIFY(arrowTo(spreads, QStringLiteral("Three Cards")));
    press(Qt::Key_Return);
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
    // Dealing Three Cards leaves exactly three cards in the rendered fortune.
    QCOMPARE(window->state().session().rendered().fortune.size(), 3u);

    // Card Table: the name, and Enter saves the reading.
    auto* name = widget<QLineEdit>(window.get(), "Edit2");
    QVERIFY(tabTo(name));
    // Ctrl+A selects any text already in the name, so the typed name replaces it instead of adding
    // to it.
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("By keys"));
    press(Qt::Key_Return);
    // Enter saves into the database folder under the typed name with the .srml extension.
    const fs::path saved = fixture.folder().database() / "By keys.srml";
    QVERIFY(fs::exists(saved));
    // Keeps the saved lines so the reload below can be compared against them.
    const Lines reading = window->state().session().reading();

    // My Readings by Ctrl+Tab; the arrow keys select, Enter loads.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::MyReadings));
    auto* readings = widget<QWidget>(window.get(), "FileListBox1");
    QVERIFY(tabTo(readings));
    QVERIFY(arrowTo(readings, QStringLiteral("By keys")));
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    press(Qt::Key_Return);
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
    // Loading the saved entry gives back exactly the lines that were saved.
    QCOMPARE(window->state().session().reading(), reading);

    // The diary by the arrow keys on the store choice, then the readings
    // editor: Edit, a position, a card, Set, Save as New.
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::MyReadings));
    auto* database = widget<QWidget>(window.get(), "RadioButton4");
    QVERIFY(tabTo(database));
    // Down on the first store button moves the check to RadioButton5, and the list then shows the
    // diary entry added by the fixture.
    press(Qt::Key_Down);
    QVERIFY(widget<QAbstractButton>(window.get(), "RadioButton5")->isChecked());
    QVERIFY(tabTo(readings));
    QVERIFY(arrowTo(readings, QStringLiteral("Diary one")));
    QVERIFY(tabTo(widget<QWidget>(window.get(), "Button19")));
    press(Qt::Key_Space);
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::Editors));
    auto* position = widget<QWidget>(window.get(), "ImageC2");
    QVERIFY(tabTo(position));
    press(Qt::Key_Return);
    auto* chooser = widget<QWidget>(window.get(), "ListBox8");
    QVERIFY(tabTo(chooser));
    // Home then Down picks the chooser's second entry, the card the FORTUNE check below expects.
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    const QString card = currentEntry(chooser);
    QVERIFY(!card.isEmpty());
    QVERIFY(tabTo(widget<QWidget>(window.get(), "Button15")));
    press(Qt::Key_Space);
    QVERIFY(tabTo(widget<QWidget>(window.get(), "ButtonSaveToDiary")));
    press(Qt::Key_Space);
    QVERIFY(fs::exists(diaryFile));
    // Card 1 (the chooser's second entry, after the blank card) now lies on position 2.
    QCOMPARE(findSection(readLines(diaryFile), "FORTUNE"), (Lines{"1", "1", "3"}));
}

void KeyboardTest::theImportDialogTakesTheKeysAtEveryOpening()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* open = widget<QPushButton>(window.get(), "ButtonImportDeck");
    showPageOf(open);
    ImportDeckDialog* dialog = nullptr;
    QLineEdit* folder = nullptr;
    for (int opening = 0; opening < 2; ++opening) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        open->setFocus();
        // Space presses the focused open button, the way a keyboard user opens the dialog.
        press(Qt::Key_Space);
        // Made at the first opening; the second opens the same dialog.
        auto* opened = window->findChild<ImportDeckDialog*>();
        QVERIFY(opened);
        // On the second pass the dialog found must be the very object made at the first.
        QVERIFY(!dialog || opened == dialog);
        dialog = opened;
        folder = widget<QLineEdit>(dialog, "EditImportFolder");
        QVERIFY(dialog->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // QTRY_COMPARE waits because the focus can reach the field only after further events are
        // processed.
        QTRY_COMPARE(focused(), folder);
        QTest::keyClicks(focused(), QStringLiteral("pictures"));
        QCOMPARE(folder->text(), QStringLiteral("pictures"));
        // The user moves on and leaves with Escape.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        // Two Tabs must move the focus out of the folder field before Escape is tried.
        QVERIFY(focused() != folder);
        press(Qt::Key_Escape);
        // The dialog must hide before the next pass opens it again.
        QTRY_VERIFY(!dialog->isVisible());
    }
}

QTEST_MAIN(KeyboardTest)
#include "keyboardTest.moc"
