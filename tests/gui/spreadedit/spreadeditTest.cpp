/*
 * Drives the Card Spreads Editor page of a started program through simulated keys, clicks and
 * drags, and checks what it shows, saves, loads, deals and undoes. Each test starts a fresh
 * ProgramFixture and opens the editor with openEditor. It then acts through the helpers below and
 * through widget, click and clickListEntry, which reach controls by object name. The fixture's
 * prompter receives the questions and messages the page raises, and tests queue its answers before
 * an action that asks. Undo and redo are checked as steps on the page's undo stack, reached by
 * shortcuts pressed from the focused control.
 */
#include "core/spreadedit/SpreadDesign.h"
#include "core/srml/SectionReader.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/spreadedit/SpreadEditorPage.h"
#include "support/GuiFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QUndoStack>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Opens "Editors" > "Card Spreads Editor" and returns the page.
SpreadEditorPage* openEditor(MainWindow* window)
{
    // TabSheet10 sits two parents below its QTabWidget, because a tab widget keeps its pages in an
    // internal stack. The outer tab is therefore made current through that grandparent before the
    // inner PageControl2 is switched.
    auto* editors = widget<QWidget>(window, "TabSheet10");
    qobject_cast<QTabWidget*>(editors->parentWidget()->parentWidget())->setCurrentWidget(editors);
    // The third tab of PageControl2 is expected to hold the editor, and the page is then looked up
    // by its type rather than by name.
    widget<QTabWidget>(window, "PageControl2")->setCurrentIndex(2);
    auto* page = window->findChild<SpreadEditorPage*>();
    // qFatal ends the whole run rather than one test, because callers use the returned page
    // without checking it. The window must also be exposed before any key or mouse event is sent
    // to it.
    if (!page || !QTest::qWaitForWindowExposed(page->window()))
        qFatal("no spread editor");
    return page;
}

void typeInto(QWidget* edit, const QString& text)
{
    // Focus goes to the field first, so typed keys land where a user's would. A change of focus
    // also ends a typing visit, which typedTextIsOneStepPerVisit counts as a separate undo step.
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// A drag is one press, one move and one release, so the editor sees a single gesture, which it
// records as one undo step.
void dragMarker(QWidget* marker, QPoint to)
{
    // The grip is a point inside the marker; the pointer carries it to the target.
    const QPoint grip(10, 10);
    // For example, a drag to (123, 57) puts the pointer at (133, 67) in the parent, and the marker
    // snaps to (125, 55).
    QTest::mousePress(marker, Qt::LeftButton, {}, grip);
    // The target is given in the marker's parent coordinates and is mapped at each call. After the
    // move the marker has moved with the pointer, so the release maps the same parent point again
    // and lands where the move ended.
    QTest::mouseMove(marker, marker->mapFromParent(to + grip));
    QTest::mouseRelease(marker, Qt::LeftButton, {}, marker->mapFromParent(to + grip));
}

// Presses keys where the user's focus is, as the shortcut map sees them.
void press(QWidget* target, const QKeySequence& keys)
{
    // Focus is set first so the shortcut fires from the same control a user would be in. The tests
    // press undo from a marker, the grid or the slider.
    target->setFocus();
    QTest::keySequence(target, keys);
}

// Ctrl+Z is used as the undo key. Qt maps Ctrl to Command on macOS.
const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);

// Every key the redo step answers to: the platform's own and the two common ones.
QList<QKeySequence> redoKeys()
{
    // keyBindings may return more than one sequence for the platform, and one of them can repeat
    // one of the two added here. A repeated key is simply checked twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::Key_Y);
    return keys;
}

// What a control holds, as a listener hears it after the name: the text of a
// field, the position of a slider, the current entry of a list.
QString shownValue(QWidget* control, QAccessibleInterface* spoken)
{
    // Item views are read from their current index, so a list's value is the entry that is
    // selected.
    if (auto* view = qobject_cast<QAbstractItemView*>(control))
        return view->currentIndex().data().toString().trimmed();
    // The order gives each kind its own value: a text interface (fields) yields the whole text,
    // then a value interface (sliders) yields its number, and only otherwise is the accessible
    // Value text used.
    if (QAccessibleTextInterface* text = spoken->textInterface())
        return text->text(0, text->characterCount()).trimmed();
    if (QAccessibleValueInterface* value = spoken->valueInterface())
        return value->currentValue().toString();
    return spoken->text(QAccessible::Value).trimmed();
}

QWidget* shownToolTip()
{
    // QTipLabel is Qt's internal class for tool tips. Matching by class name avoids private
    // headers, and only a visible tip counts, so a tip that has been hidden reads as none.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data first fills the rows, and the
// slot of the same name then runs once per row.
class SpreadEditTest : public QObject
{
    Q_OBJECT

private slots:
    void draggedMarkerSnaps();
    void invalidCountRestoresThePrevious_data();
    void invalidCountRestoresThePrevious();
    void restrictedSymbolsVanishAsTyped();
    void savedLoadedAndDealtRoundTrips();
    void overwriteAnsweredNoLeavesTheFile();
    void deleteSelectsTheFollowingEntry();
    void everyRedoKeyRedoes();
    void oneDragIsOneStep();
    void oneArrowKeyRunIsOneStep();
    void typedTextIsOneStepPerVisit_data();
    void typedTextIsOneStepPerVisit();
    void oneTypedMeaningIsOneStep();
    void newAndLoadAreSteps();
    void tabLeavesTheMultiLineFields_data();
    void tabLeavesTheMultiLineFields();
    void trackBarShowsItsPositionBelowTheThumb();
    void everyControlSpeaksAndShowsWhole_data();
    void everyControlSpeaksAndShowsWhole();
    void longSpreadLoadsThirtyAndSaysSo();
};

void SpreadEditTest::draggedMarkerSnaps()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    // On a fresh start only the first marker shows: PCard1 stands at 5,5 and PCard2 is hidden.
    auto* marker = widget<QWidget>(window.get(), "PCard1");
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->pos(), QPoint(5, 5));
    QVERIFY(!widget<QWidget>(window.get(), "PCard2")->isVisible());
    dragMarker(marker, QPoint(123, 57));
    // With these numbers the snap moves each coordinate to the nearest multiple of 5: 123 becomes
    // 125 and 57 becomes 55. The spoken name follows the new position.
    QCOMPARE(marker->pos(), QPoint(125, 55));
    QCOMPARE(marker->accessibleName(), QStringLiteral("Marker 1 at 125, 55"));
}

void SpreadEditTest::invalidCountRestoresThePrevious_data()
{
    // 31 is above the slider's top of 30, which trackBarShowsItsPositionBelowTheThumb reaches with
    // End, and 0 is below one. "05" by Enter checks that a leading zero is refused too and is not
    // read as 5.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("31 by button") << QStringLiteral("31") << false;
    QTest::newRow("05 by Enter") << QStringLiteral("05") << true;
    QTest::newRow("0 by button") << QStringLiteral("0") << false;
}

void SpreadEditTest::invalidCountRestoresThePrevious()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* count = widget<QLineEdit>(window.get(), "LEAddCards");
    count->selectAll();
    // A valid count of 7 is applied first, so a restore can be told apart from a reset to the
    // default of one.
    typeInto(count, QStringLiteral("7"));
    click(window.get(), "BAddCards");
    QCOMPARE(widget<QSlider>(window.get(), "TrackBar1")->value(), 7);
    QVERIFY(widget<QWidget>(window.get(), "PCard7")->isVisible());
    QVERIFY(!widget<QWidget>(window.get(), "PCard8")->isVisible());

    count->selectAll();
    typeInto(count, typed);
    if (byEnter)
        QTest::keyClick(count, Qt::Key_Return);
    else
        click(window.get(), "BAddCards");
    // After each refused entry, the field, the total, the slider and the visible markers all still
    // show 7.
    QCOMPARE(count->text(), QStringLiteral("7"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LETotalCards")->text(), QStringLiteral("7"));
    QCOMPARE(widget<QSlider>(window.get(), "TrackBar1")->value(), 7);
    QVERIFY(!widget<QWidget>(window.get(), "PCard8")->isVisible());
}

void SpreadEditTest::restrictedSymbolsVanishAsTyped()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* title = widget<QLineEdit>(window.get(), "LESpreadTitle");
    QVERIFY(!widget<QPushButton>(window.get(), "BSaveCSpread")->isEnabled());
    // The symbol is dropped as it is typed, not on save. Save stays disabled because the title is
    // still empty after "?" vanishes.
    typeInto(title, QStringLiteral("?"));
    QCOMPARE(title->text(), QString());
    QVERIFY(!widget<QPushButton>(window.get(), "BSaveCSpread")->isEnabled());
    typeInto(title, QStringLiteral("Why?Not"));
    QCOMPARE(title->text(), QStringLiteral("WhyNot"));
    QVERIFY(widget<QPushButton>(window.get(), "BSaveCSpread")->isEnabled());
    // The cursor stays where the user typed.
    QTest::keyClick(title, Qt::Key_Left);
    // Left moves the cursor from the end of WhyNot to before t. The ? vanishes and the x goes in
    // at the cursor, giving WhyNoxt.
    QTest::keyClicks(title, QStringLiteral("?x"));
    QCOMPARE(title->text(), QStringLiteral("WhyNoxt"));
}

// Builds a design through the controls, saves it and checks the raw bytes. It then reloads the
// design, saves it again unchanged and deals it.
void SpreadEditTest::savedLoadedAndDealtRoundTrips()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    SpreadEditorPage* page = openEditor(window.get());
    typeInto(widget<QLineEdit>(window.get(), "LESpreadTitle"), QStringLiteral("My Cross"));
    auto* description = widget<QPlainTextEdit>(window.get(), "MemoSpreadDescription");
    typeInto(description, QStringLiteral("First line"));
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, QStringLiteral("Second line"));
    typeInto(widget<QPlainTextEdit>(window.get(), "MemoSpreadComments"), QStringLiteral("Note"));
    auto* slider = widget<QSlider>(window.get(), "TrackBar1");
    slider->setFocus();
    // Two Right presses take the slider from 1 to 3, and the count field mirrors it.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(widget<QLineEdit>(window.get(), "LEAddCards")->text(), QStringLiteral("3"));
    auto* grid = widget<QTableWidget>(window.get(), "sg");
    // Meanings are set for rows 0 and 2 only, which leaves row 1 blank. The blank row shows in the
    // file as the empty line between The root and The crown.
    grid->item(0, 1)->setText(QStringLiteral("The root"));
    grid->item(2, 1)->setText(QStringLiteral("The crown"));
    // A drag to y 301 snaps to 300, which is what the saved 200,300 and the reloaded position
    // check.
    dragMarker(widget<QWidget>(window.get(), "PCard3"), QPoint(200, 301));

    // The expected lines come from the page's own design before saving, so the file is compared
    // with what the page holds.
    const Lines expected = designDocument(page->design());
    click(window.get(), "BSaveCSpread");
    QVERIFY(fixture.prompter.messages.empty());
    const std::filesystem::path file = fixture.folder().spreadFile("My Cross");
    QCOMPARE(readLines(file), expected);
    const std::string bytes = fixture.home().readRaw("spreads/My Cross.srml");
    // readLines compares the document, while readRaw checks the exact bytes. The bytes show each
    // description line ending in <br /> and CRLF.
    QVERIFY(bytes.find("First line<br />\r\nSecond line<br />") != std::string::npos);
    QVERIFY(bytes.find("The root\r\n\r\nThe crown") != std::string::npos);
    QVERIFY(bytes.find("200,300") != std::string::npos);
    // The New Reading list has it at once.
    QVERIFY(!widget<QListWidget>(window.get(), "ListBox3")
                 ->findItems(QStringLiteral("My Cross"), Qt::MatchExactly)
                 .isEmpty());

    click(window.get(), "BNewCSpread");
    QCOMPARE(widget<QLineEdit>(window.get(), "LESpreadTitle")->text(), QString());
    QVERIFY(!widget<QWidget>(window.get(), "PCard2")->isVisible());
    // New has already cleared the title and hidden marker 2, so the values checked after Load can
    // only come from the file.
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("My Cross.srml"));
    QVERIFY(widget<QPushButton>(window.get(), "BLoadCSpread")->isEnabled());
    click(window.get(), "BLoadCSpread");
    QCOMPARE(widget<QWidget>(window.get(), "PCard3")->pos(), QPoint(200, 300));
    QCOMPARE(description->toPlainText(), QStringLiteral("First line\nSecond line"));
    QCOMPARE(page->design().count, 3);
    // Saving under the same name asks to overwrite, and the queued Yes lets it write. The bytes
    // must equal the first save, so a load followed by a save changes nothing.
    fixture.prompter.answers = {Answer::Yes};
    click(window.get(), "BSaveCSpread");
    QCOMPARE(fixture.home().readRaw("spreads/My Cross.srml"), bytes);

    // A deal of it carries the same sections into the reading.
    clickListEntry(window.get(), "ListBox3", QStringLiteral("My Cross"));
    // Button2 deals the spread selected in ListBox3. If a message was shown, QVERIFY2 prints the
    // first one as the failure text.
    click(window.get(), "Button2");
    QVERIFY2(fixture.prompter.messages.empty(),
             fixture.prompter.messages.empty() ? "" : fixture.prompter.messages.front().c_str());
    auto* state = window->findChild<AppState*>();
    QVERIFY(state);
    const Lines saved = readLines(file);
    // Each named section of the dealt reading must match the same section of the saved file, found
    // with findSection on both sides.
    for (const char* section : {"DESCRIPTION", "MEANINGS", "POSITIONS", "COMMENTS"})
        QCOMPARE(findSection(state->session().reading(), section), findSection(saved, section));
}

void SpreadEditTest::overwriteAnsweredNoLeavesTheFile()
{
    ProgramFixture fixture;
    const std::string before = fixture.home().readRaw("spreads/Three Cards.srml");
    auto window = fixture.start();
    openEditor(window.get());
    auto* title = widget<QLineEdit>(window.get(), "LESpreadTitle");
    typeInto(title, QStringLiteral("Three Cards"));
    // Focus is moved away from the title before saving. The later hasFocus check therefore shows
    // that the page puts focus back on the title after the No.
    widget<QLineEdit>(window.get(), "LEAddCards")->setFocus();
    fixture.prompter.answers = {Answer::No};
    click(window.get(), "BSaveCSpread");
    // Exactly one question is asked, the overwrite one. After the No, the file keeps its original
    // bytes.
    QCOMPARE(fixture.prompter.questions.size(), std::size_t(1));
    QCOMPARE(fixture.prompter.questions.front(), std::string(kOverwriteSpreadQuestion));
    QCOMPARE(fixture.home().readRaw("spreads/Three Cards.srml"), before);
    QVERIFY(title->hasFocus());

    title->clear();
    click(window.get(), "BSaveCSpread");
    QVERIFY(fixture.prompter.messages.empty()); // Save is disabled without a title
    QVERIFY(!widget<QPushButton>(window.get(), "BSaveCSpread")->isEnabled());
}

void SpreadEditTest::deleteSelectsTheFollowingEntry()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* list = widget<QListWidget>(window.get(), "FLBSpreads");
    // After the first No, the list still holds three entries. After the Yes, the file is gone, the
    // following entry Thirty becomes current with Delete still enabled, and the New Reading list
    // drops the name.
    QCOMPARE(list->count(), 3); // Path of Trumps, Thirty, Three Cards
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Path of Trumps.srml"));
    fixture.prompter.answers = {Answer::No};
    click(window.get(), "BDeleteCSpread");
    QCOMPARE(list->count(), 3);
    fixture.prompter.answers = {Answer::Yes};
    click(window.get(), "BDeleteCSpread");
    QCOMPARE(fixture.prompter.questions.back(), std::string(kDeleteSpreadQuestion));
    QVERIFY(!std::filesystem::exists(fixture.folder().spreadFile("Path of Trumps")));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Thirty.srml"));
    QVERIFY(widget<QPushButton>(window.get(), "BDeleteCSpread")->isEnabled());
    QVERIFY(widget<QListWidget>(window.get(), "ListBox3")
                ->findItems(QStringLiteral("Path of Trumps"), Qt::MatchExactly)
                .isEmpty());

    // Three Cards is last in the list, so no entry follows it: afterwards nothing is selected and
    // Load is disabled.
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Three Cards.srml"));
    fixture.prompter.answers = {Answer::Yes};
    click(window.get(), "BDeleteCSpread");
    QCOMPARE(list->count(), 1);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!widget<QPushButton>(window.get(), "BLoadCSpread")->isEnabled());
}

void SpreadEditTest::everyRedoKeyRedoes()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* marker = widget<QWidget>(window.get(), "PCard1");
    dragMarker(marker, QPoint(123, 57));
    // failOnWarning turns Qt's ambiguous-shortcut warning into a failure, so two actions claiming
    // one redo key are caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
    // Each round undoes the drag back to 5,5 and redoes it with one of the redo keys. The key is
    // printed if the redo fails.
    for (const QKeySequence& keys : redoKeys()) {
        press(marker, kUndo);
        QCOMPARE(marker->pos(), QPoint(5, 5));
        press(marker, keys);
        QVERIFY2(marker->pos() == QPoint(125, 55), qPrintable(keys.toString()));
    }
}

void SpreadEditTest::oneDragIsOneStep()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    SpreadEditorPage* page = openEditor(window.get());
    auto* marker = widget<QWidget>(window.get(), "PCard1");
    const QPoint grip(10, 10);
    QTest::mousePress(marker, Qt::LeftButton, {}, grip);
    // The marker follows the pointer at every movement, snapped.
    for (const QPoint to : {QPoint(31, 12), QPoint(78, 33), QPoint(102, 48), QPoint(123, 57)}) {
        QTest::mouseMove(marker, marker->mapFromParent(to + grip));
        // The expected position comes from snapCoordinate itself, so this checks that the marker
        // follows the snap at every move. Only the final 125, 55 is fixed by number.
        QCOMPARE(marker->pos(), QPoint(snapCoordinate(to.x()), snapCoordinate(to.y())));
    }
    QTest::mouseRelease(marker, Qt::LeftButton, {}, marker->mapFromParent(QPoint(123, 57) + grip));
    QCOMPARE(marker->pos(), QPoint(125, 55));
    QCOMPARE(marker->accessibleName(), QStringLiteral("Marker 1 at 125, 55"));
    QCOMPARE(page->undoStack()->count(), 1);

    press(marker, kUndo);
    QCOMPARE(marker->pos(), QPoint(5, 5));
    QCOMPARE(marker->accessibleName(), QStringLiteral("Marker 1 at 5, 5"));
    QVERIFY(!page->undoStack()->canUndo());
}

void SpreadEditTest::oneArrowKeyRunIsOneStep()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* marker = widget<QWidget>(window.get(), "PCard1");
    marker->setFocus();
    // Each arrow press moves the marker by 5: Right, Right, Down, Right from 5,5 gives 20,10.
    // Presses made while the marker keeps focus join into one step.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(marker, key);
    QCOMPARE(marker->pos(), QPoint(20, 10));
    QCOMPARE(marker->accessibleName(), QStringLiteral("Marker 1 at 20, 10"));
    // Leaving the marker ends the run; the next run is a step of its own.
    widget<QWidget>(window.get(), "LESpreadTitle")->setFocus();
    marker->setFocus();
    QTest::keyClick(marker, Qt::Key_Down);
    QTest::keyClick(marker, Qt::Key_Down);
    QCOMPARE(marker->pos(), QPoint(20, 20));

    // The two undos walk back the two runs, first from 20,20 to 20,10, then from 20,10 to 5,5.
    press(marker, kUndo);
    QCOMPARE(marker->pos(), QPoint(20, 10));
    press(marker, kUndo);
    QCOMPARE(marker->pos(), QPoint(5, 5));
    // A run after an undo does not join the step before it.
    QTest::keyClick(marker, Qt::Key_Left);
    press(marker, kUndo);
    QCOMPARE(marker->pos(), QPoint(5, 5));
}

void SpreadEditTest::typedTextIsOneStepPerVisit_data()
{
    QTest::addColumn<QString>("field");
    // The property column names how each field's text is read back: text for the line edit,
    // plainText for the memos.
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("title") << QStringLiteral("LESpreadTitle") << QByteArray("text");
    QTest::newRow("description") << QStringLiteral("MemoSpreadDescription")
                                 << QByteArray("plainText");
    QTest::newRow("comments") << QStringLiteral("MemoSpreadComments") << QByteArray("plainText");
}

void SpreadEditTest::typedTextIsOneStepPerVisit()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, property);
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* edit = widget<QWidget>(window.get(), qPrintable(field));
    auto* marker = widget<QWidget>(window.get(), "PCard1");
    // Typing, leaving for the marker and typing again makes two visits. The two undos therefore
    // remove Def first, then Abc.
    typeInto(edit, QStringLiteral("Abc"));
    marker->setFocus();
    typeInto(edit, QStringLiteral("Def"));
    QCOMPARE(edit->property(property).toString(), QStringLiteral("AbcDef"));
    press(marker, kUndo);
    QCOMPARE(edit->property(property).toString(), QStringLiteral("Abc"));
    press(marker, kUndo);
    QCOMPARE(edit->property(property).toString(), QString());
}

void SpreadEditTest::oneTypedMeaningIsOneStep()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* grid = widget<QTableWidget>(window.get(), "sg");
    const auto typeMeaning = [grid](const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        // F2 opens the cell editor, which then holds focus, and Return commits its text to the
        // cell.
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);

        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(grid->item(0, 1)->text(), text); // the cell takes the text after the key
    };
    typeMeaning(QStringLiteral("The root"));
    typeMeaning(QStringLiteral("The crown"));
    // The two edits of the same cell undo one at a time, and the first undo of the two takes the
    // cell back to The root.
    press(grid, kUndo);
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("The root"));
    press(grid, kUndo);
    QCOMPARE(grid->item(0, 1)->text(), QString());
}

void SpreadEditTest::newAndLoadAreSteps()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* marker = widget<QWidget>(window.get(), "PCard1");
    auto* title = widget<QLineEdit>(window.get(), "LESpreadTitle");
    auto* save = widget<QPushButton>(window.get(), "BSaveCSpread");
    dragMarker(marker, QPoint(123, 57));
    typeInto(title, QStringLiteral("Mine"));

    // New becomes an undoable step: undoing it brings back the dragged marker, the title and an
    // enabled Save.
    click(window.get(), "BNewCSpread");
    QCOMPARE(title->text(), QString());
    QCOMPARE(marker->pos(), QPoint(5, 5));
    QVERIFY(!save->isEnabled());
    press(marker, kUndo);
    QCOMPARE(title->text(), QStringLiteral("Mine"));
    QCOMPARE(marker->pos(), QPoint(125, 55));
    QVERIFY(save->isEnabled());

    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Three Cards.srml"));
    click(window.get(), "BLoadCSpread");
    QCOMPARE(title->text(), QStringLiteral("Three Cards"));
    QVERIFY(widget<QWidget>(window.get(), "PCard3")->isVisible());
    // Undoing Load returns the previous design with one card and the title Mine. Ctrl+Y then
    // reapplies the loaded Three Cards.
    press(marker, kUndo);
    QCOMPARE(title->text(), QStringLiteral("Mine"));
    QCOMPARE(marker->pos(), QPoint(125, 55));
    QVERIFY(!widget<QWidget>(window.get(), "PCard2")->isVisible());
    QCOMPARE(widget<QLineEdit>(window.get(), "LEAddCards")->text(), QStringLiteral("1"));
    press(marker, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(title->text(), QStringLiteral("Three Cards"));
    QVERIFY(widget<QWidget>(window.get(), "PCard3")->isVisible());
}

void SpreadEditTest::tabLeavesTheMultiLineFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("next");
    // In each memo, Tab moves focus to the next control in the tab order rather than typing a tab
    // character.
    QTest::newRow("description") << QStringLiteral("MemoSpreadDescription")
                                 << QStringLiteral("MemoSpreadComments");
    QTest::newRow("comments") << QStringLiteral("MemoSpreadComments")
                              << QStringLiteral("LEAddCards");
}

void SpreadEditTest::tabLeavesTheMultiLineFields()
{
    QFETCH(QString, field);
    QFETCH(QString, next);
    ProgramFixture fixture;
    auto window = fixture.start();
    SpreadEditorPage* page = openEditor(window.get());
    auto* edit = widget<QPlainTextEdit>(window.get(), qPrintable(field));
    typeInto(edit, QStringLiteral("Abc"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->toPlainText(), QStringLiteral("Abc"));
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
    typeInto(widget<QLineEdit>(window.get(), "LESpreadTitle"), QStringLiteral("Tabs"));
    click(window.get(), "BSaveCSpread");
    QCOMPARE(readLines(fixture.folder().spreadFile("Tabs")), designDocument(page->design()));
    // No tab character reaches the saved file, and the saved lines still match the page's design.
    QVERIFY(fixture.home().readRaw("spreads/Tabs.srml").find('\t') == std::string::npos);
}

void SpreadEditTest::trackBarShowsItsPositionBelowTheThumb()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    openEditor(window.get());
    auto* slider = widget<QSlider>(window.get(), "TrackBar1");
    slider->setFocus();
    // The slider starts at 1, so one Right gives 2 and End gives the top value of 30.
    QTest::keyClick(slider, Qt::Key_Right);
    QWidget* tip = shownToolTip();
    QVERIFY(tip);
    QCOMPARE(QToolTip::text(), QStringLiteral("2"));
    // bar is measured in global coordinates, like the position of the top-level tip.
    const QRect bar(slider->mapToGlobal(QPoint(0, 0)), slider->size());
    // The tip sits below the slider's centre line. It is left of centre at 2 and right of centre
    // at 30, so it moves with the thumb.
    QVERIFY(tip->y() >= bar.center().y());
    QVERIFY(tip->x() < bar.center().x());
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(QToolTip::text(), QStringLiteral("30"));
    QVERIFY(shownToolTip()->x() > bar.center().x());
    QCOMPARE(widget<QLineEdit>(window.get(), "LEAddCards")->text(), QStringLiteral("30"));
    // Undo takes the count back, and the tip with it.
    press(slider, kUndo);
    QCOMPARE(slider->value(), 1);
    // QTRY waits for the tip to go, which need not happen before press returns.
    QTRY_VERIFY(!shownToolTip());
}

void SpreadEditTest::everyControlSpeaksAndShowsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("first language") << QStringLiteral("EN");
    QTest::newRow("second language") << QStringLiteral("RU");
}

void SpreadEditTest::everyControlSpeaksAndShowsWhole()
{
    // The check runs in both languages. Every fault found is collected and reported together,
    // rather than the test stopping at the first.
    QFETCH(QString, language);
    ProgramFixture fixture;
    fixture.language = language;
    auto window = fixture.start();
    SpreadEditorPage* page = openEditor(window.get());
    // Long enough texts and a full count, so every scroll bar shows.
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Thirty.srml"));
    click(window.get(), "BLoadCSpread");
    for (const char* memo : {"MemoSpreadDescription", "MemoSpreadComments"}) {
        auto* edit = widget<QPlainTextEdit>(window.get(), memo);
        edit->setFocus();
        for (int line = 0; line < 20; ++line)
            QTest::keyClick(edit, Qt::Key_Return);
    }
    QStringList faults;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        // Controls without an object name are reported by their class name.
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : control->objectName();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        // A control counts as interactive if it takes focus, is a slider or scroll bar, or its
        // accessible interface offers actions. Labels that take no focus are left out of the
        // naming check.
        const bool interactive = control->focusPolicy() != Qt::NoFocus ||
                                 qobject_cast<QAbstractSlider*>(control) ||
                                 (spoken && spoken->actionInterface() &&
                                  !spoken->actionInterface()->actionNames().isEmpty());
        if (spoken && interactive) {
            const QString said = spoken->text(QAccessible::Name).trimmed();
            // A spoken name that only repeats the value tells a listener nothing about what the
            // control is, so it counts as a fault, like an empty name.
            if (said.isEmpty() || said == shownValue(control, spoken))
                faults << name + QStringLiteral(" is named \"") + said + QLatin1Char('"');
        }
        QString caption;
        // Word-wrapped labels are skipped because their width hint does not mean the text is cut.
        // For the other controls, a size hint wider than the given width counts as a cut caption.
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        if (!caption.isEmpty() && control->sizeHint().width() > control->width())
            faults << name + QStringLiteral(" cuts \"") + caption + QLatin1Char('"');
    }
    auto* grid = widget<QTableWidget>(window.get(), "sg");
    const QString heading = grid->horizontalHeaderItem(1)->text();
    // The heading text's width plus 8 must fit within column 1, measured with the header's own
    // font.
    if (grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 8 >
        grid->columnWidth(1))
        faults << QStringLiteral("the grid heading cuts \"") + heading + QLatin1Char('"');
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void SpreadEditTest::longSpreadLoadsThirtyAndSaysSo()
{
    ProgramFixture fixture;
    // Long.srml has a CARDS section of 2 but 31 positions, from 0,5 to 150,5. The load keeps the
    // first 30 and reports this in the status bar, not in a message box.
    Lines doc{"[SPREAD]", "Long", "[/SPREAD]", "[CARDS]", "2", "[/CARDS]", "[POSITIONS]"};
    for (int i = 0; i < 31; ++i)
        doc.push_back(std::to_string(5 * i) + ",5");
    doc.emplace_back("[/POSITIONS]");
    fixture.home().writeLines("spreads/Long.srml", doc);
    // The second position of Bad.srml, x,9, is not a number.
    fixture.home().writeLines("spreads/Bad.srml", {"[SPREAD]", "Bad", "[/SPREAD]", "[POSITIONS]",
                                                   "5,5", "x,9", "[/POSITIONS]"});
    auto window = fixture.start();
    SpreadEditorPage* page = openEditor(window.get());
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Long.srml"));
    click(window.get(), "BLoadCSpread");
    QCOMPARE(page->design().count, 30);
    QVERIFY(widget<QWidget>(window.get(), "PCard30")->isVisible());
    QCOMPARE(widget<QLineEdit>(window.get(), "LEAddCards")->text(), QStringLiteral("30"));
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("The spread has 31 positions; the first 30 were loaded."));
    QVERIFY(fixture.prompter.messages.empty());

    // A position that does not convert stops the load with a message; the count stays.
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Bad.srml"));
    click(window.get(), "BLoadCSpread");
    // The failed load shows one message. The count of 30 left by Long.srml stays, while the title
    // Bad and the second marker at 5, 9 are what the page shows afterwards.
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    QCOMPARE(page->design().count, 30);
    QCOMPARE(widget<QLineEdit>(window.get(), "LESpreadTitle")->text(), QStringLiteral("Bad"));
    QCOMPARE(widget<QWidget>(window.get(), "PCard2")->pos(), QPoint(5, 9));
}

// QTEST_MAIN creates the QApplication the widgets need and runs every slot. The .moc include
// supplies the meta-object code for a Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(SpreadEditTest)
#include "spreadeditTest.moc"
