/*
 * Checks that the main window can be worked from the keyboard and that its controls speak useful
 * texts to a screen reader. The helpers above the test class do the shared setup: they seed
 * readings, open pages, record Tab stops, and read accessible names through Qt's accessibility
 * interfaces. Choice starts a window with the manual card choice panel already open. Each test
 * makes its own ProgramFixture and window, so no state passes from one test to the next. Most
 * checks press keys where the focus is and then compare where the focus went, what the table or
 * list holds, and what its accessible interface reports.
 */
#include "core/jpeg/JpegFile.h"
#include "gui/cards/ManualChoicePanel.h"
#include "gui/common/Announce.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/spreadedit/SpreadEditorPage.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Presses a key where the keyboard's focus is, as the user does.
QAccessibleInterface* spoken(QObject* control)
{
    // Returns the accessibility interface Qt builds for the control, whose role, state and texts
    // are what a screen reader receives.
    return QAccessible::queryAccessibleInterface(control);
}

// Reads the accessible name of one table cell, the text a screen reader says when that cell gets
// the focus; it gives an empty string when the table offers no table interface or no cell there.
QString cellSays(QTableWidget* table, int row, int column)
{
    QAccessibleTableInterface* cells = spoken(table)->tableInterface();
    QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// Shows the spread editor: it brings the page TabSheet10 to the front, selects the third tab of
// PageControl2, then waits until the SpreadEditorPage is visible, because it shows only after
// events are processed.
void openSpreadEditor(MainWindow* window)
{
    auto* editors = widget<QWidget>(window, "TabSheet10");
    window->pages()->setCurrentWidget(editors);
    widget<QTabWidget>(window, "PageControl2")->setCurrentIndex(2);
    QTRY_VERIFY(window->findChild<SpreadEditorPage*>()->isVisible());
}

// Card 5 falls in three readings, once reversed; the last reading is old.
void writeReadings(const TempProgramFolder& home)
{
    // Card 5 lies reversed here and upright in the other two readings, so the statistics count it
    // as 3 falls, 1 reversed; card 6 falls once and card 60 never, which the statistics test
    // checks.
    writeReading(home, Store::Database, "Recent",
                 laid({{5, true}, {23}, {0}}).on("2024-03-01, 10-00"));
    writeReading(home, Store::Database, "Last year", laid({{5}, {6}, {7}}).on("2023-06-10"));
    writeReading(home, Store::Diary, "Yesterday", laid({{7, true}, {5}, {8}}).on("04-03-2024"));
}

// Finds the back of the k-th card in the fan by its object name, for example "im2" for k = 2; the
// Latin-1 copy lives until the end of the full expression, long enough for the lookup.
CardBack* back(QWidget* window, int k)
{
    return widget<CardBack>(window, QStringLiteral("im%1").arg(k).toLatin1().constData());
}

// The focus stops Tab makes, from where the focus is until it comes back there.
QList<QWidget*> tabCycle()
{
    // The widget focused at the start is the first entry and the point the loop stops at, so it
    // appears only once in the result.
    QWidget* start = QApplication::focusWidget();
    QList<QWidget*> stops{start};
    // The 200 presses are a bound, so the loop ends even when Tab never comes back to the start;
    // the list then holds up to 201 widgets.
    for (int i = 0; i < 200; ++i) {
        press(Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        stops << QApplication::focusWidget();
    }
    return stops;
}

// Test setup for the manual choice tests: a window with a dark card back, the Three Cards spread
// and the choice panel open, with the focus on the first back.
struct Choice
{
    // Declared before window, so the fixture is built first and destroyed after the window it
    // started.
    ProgramFixture fixture;
    std::unique_ptr<MainWindow> window;
    ManualChoicePanel* panel = nullptr;

    explicit Choice(const QString& language = QStringLiteral("EN"))
    {
        fixture.language = language;
        // Adds a card back to the fixture before start, so the deck is shown as backs when the
        // choice opens.
        addDarkBack(fixture);
        window = fixture.start();
        // Selects the Three Cards spread, which the choice tests need: three picks fill it and the
        // third pick ends the choice.
        clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
        auto* start = widget<QPushButton>(window.get(), "ButtonShowDeck");
        // Space clicks the focused push button, as a keyboard user opens the deck; clicking with
        // the mouse would skip the keyboard path under test.
        start->setFocus();
        press(Qt::Key_Space);
        // Null if the panel was not created, in which case every use of panel in the tests fails.
        panel = window->findChild<ManualChoicePanel*>();
    }
    // Back k of this window's fan, numbered from 1 to 78 as the Home and End moves show.
    CardBack* at(int k) const { return back(window.get(), k); }
};

} // namespace

// Each slot below checks one keyboard path or spoken text, and each builds its own program window.
class KeyflowsTest : public QObject
{
    Q_OBJECT

private slots:
    void tabLeavesEveryTable_data();
    void tabLeavesEveryTable();
    void theSpreadEditorsCellsSayWhatTheyAre_data();
    void theSpreadEditorsCellsSayWhatTheyAre();
    void everyCardsCountsAreATableAndEnterListsItsReadings();
    void theStatisticsFiguresAreSpoken();
    void myReadingsClearButtonCalendarAndFirstDown();
    void theCardTablePictureShowsItsFocusAndSaysItAll();
    void theManualChoiceByKeyboardToTheCardTable();
    void escapeLeavesTheManualChoice();
    void aPickIsSaidInRussianToo();
};

void KeyflowsTest::tabLeavesEveryTable_data()
{
    // The object names of the tables checked: sg is the spread editor's meaning grid, and the
    // other two are on the statistics page.
    QTest::addColumn<QString>("table");
    QTest::newRow("spread editor meanings") << QStringLiteral("sg");
    QTest::newRow("statistics positions") << QStringLiteral("GridStatsPositions");
    QTest::newRow("statistics cards") << QStringLiteral("GridStatsCards");
}

void KeyflowsTest::tabLeavesEveryTable()
{
    QFETCH(QString, table);
    ProgramFixture fixture;
    // Statistics tables fill from the stored readings, so without readings they could have too few
    // rows for the moves below.
    writeReadings(fixture.home());
    auto window = fixture.start();
    if (table == QLatin1String("sg"))
        openSpreadEditor(window.get());
    else
        openStatistics(window.get());
    auto* grid = widget<QTableWidget>(window.get(), table.toLatin1().constData());
    // Row 1 must exist for Down to move the current cell from row 0 to row 1.
    QTRY_VERIFY(grid->rowCount() >= 2);

    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // Runs again for Shift+Tab, so the focus and the current cell are reset because the Tab of
        // the first pass moved the focus away.
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(0, 0);
        // The arrow keys move within the table ...
        press(Qt::Key_Down);
        // Right after Down puts the current cell at row 1, column 1, which shows both arrow keys
        // stayed inside the table.
        press(Qt::Key_Right);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(QApplication::focusWidget(), grid);
        // ... and Tab and Shift+Tab leave it, to a control that is shown.
        press(key);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        // The focus must land outside the table and outside any editor inside it; the failure
        // message names where the focus went.
        QVERIFY2(now != grid && !grid->isAncestorOf(now), qPrintable(now->objectName()));
        QVERIFY(now->isVisible());
    }
}

void KeyflowsTest::theSpreadEditorsCellsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("empty");
    // Row 2 of the grid is position 3, so its number cell says "Position 3" and its meaning cell
    // says the typed text; row 3, position 4, is left empty.
    QTest::newRow("EN") << QStringLiteral("EN") << QStringLiteral("Position 3")
                        << QStringLiteral("Position 3 meaning: The obstacle")
                        << QStringLiteral("Position 4 meaning: empty");
    QTest::newRow("RU") << QStringLiteral("RU") << QStringLiteral("Позиция 3")
                        << QStringLiteral("Позиция 3, значение: The obstacle")
                        << QStringLiteral("Позиция 4, значение: пусто");
}

void KeyflowsTest::theSpreadEditorsCellsSayWhatTheyAre()
{
    QFETCH(QString, language);
    QFETCH(QString, number);
    QFETCH(QString, meaning);
    QFETCH(QString, empty);
    ProgramFixture fixture;
    fixture.language = language;
    auto window = fixture.start();
    openSpreadEditor(window.get());
    auto* grid = widget<QTableWidget>(window.get(), "sg");
    grid->setFocus();
    // Row 2, column 1 is the meaning cell of position 3.
    grid->setCurrentCell(2, 1);
    // Typed as a user types a meaning: F2 opens the cell's editor.
    press(Qt::Key_F2);
    // F2 leaves the cell's editor focused, so the keys go to the editor rather than to the grid.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("The obstacle"));
    press(Qt::Key_Return);
    // Waits for the edit to be committed by Return before the spoken names are read.
    QTRY_COMPARE(grid->item(2, 1)->text(), QStringLiteral("The obstacle"));
    QCOMPARE(cellSays(grid, 2, 0), number);
    QCOMPARE(cellSays(grid, 2, 1), meaning);
    // A cell with no meaning speaks a word for empty rather than only its position.
    QCOMPARE(cellSays(grid, 3, 1), empty);
}

void KeyflowsTest::everyCardsCountsAreATableAndEnterListsItsReadings()
{
    ProgramFixture fixture;
    writeReadings(fixture.home());
    auto window = fixture.start();
    openStatistics(window.get());
    auto* cards = widget<QTableWidget>(window.get(), "GridStatsCards");
    // Every card the chart has a bar for, the blank one first.
    QCOMPARE(cards->rowCount(), 79);
    // Row 5 is card 5 because the blank card takes row 0; column 1 counts its falls and column 2
    // its reversed falls, 3 and 1 from writeReadings.
    QCOMPARE(cards->item(5, 1)->text(), QStringLiteral("3"));
    QCOMPARE(cards->item(5, 2)->text(), QStringLiteral("1"));
    // Card 6 falls once, only in Last year.
    QCOMPARE(cards->item(6, 1)->text(), QStringLiteral("1"));
    // Card 60 is in no reading, so its count shows "0" and not an empty cell.
    QCOMPARE(cards->item(60, 1)->text(), QStringLiteral("0"));
    const QString title = cards->item(5, 0)->text();
    // The card's title is read from the table, so the expected texts hold whatever the titles are.
    QCOMPARE(cellSays(cards, 5, 0), QStringLiteral("%1: fell 3 time(s), 1 reversed").arg(title));
    QCOMPARE(cellSays(cards, 5, 1), QStringLiteral("%1, fell: 3").arg(title));
    QCOMPARE(cellSays(cards, 5, 2), QStringLiteral("%1, reversed: 1").arg(title));

    // Reached by Tab from the chart's neighbours, moved in by the arrows.
    widget<QWidget>(window.get(), "ButtonStatsRefresh")->setFocus(Qt::TabFocusReason);
    // At most ten Tabs; the loop stops as soon as the table has the focus, and the comparison
    // after it fails if it never did.
    for (int i = 0; i < 10 && QApplication::focusWidget() != cards; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cards);
    cards->setCurrentCell(0, 0);
    // Five Downs from row 0 reach row 5, card 5.
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Down);
    QCOMPARE(cards->currentRow(), 5);
    auto* readings = widget<QTreeWidget>(window.get(), "TreeStatsReadings");
    // The readings tree stays empty until a card is chosen.
    QCOMPARE(readings->topLevelItemCount(), 0);
    press(Qt::Key_Return);
    // Return lists the three readings card 5 fell in, and the label and the tree's spoken name
    // both take that card's summary.
    QCOMPARE(readings->topLevelItemCount(), 3);
    QCOMPARE(widget<QLabel>(window.get(), "LabelStatsCard")->text(),
             QStringLiteral("%1: fell 3 time(s), 1 reversed").arg(title));
    QCOMPARE(spoken(readings)->text(QAccessible::Name),
             QStringLiteral("%1: fell 3 time(s), 1 reversed").arg(title));
}

void KeyflowsTest::theStatisticsFiguresAreSpoken()
{
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        ProgramFixture fixture;
        fixture.language = language;
        writeReadings(fixture.home());
        // An extra reading with a date that cannot be read, added to the three from writeReadings;
        // the summary below must include ": 4.", matching these four readings.
        writeReading(fixture.home(), Store::Diary, "Undated", laid({{1}, {2}, {3}}).on("someday"));
        auto window = fixture.start();
        openStatistics(window.get());
        for (const char* name : {"LabelStatsSummary", "LabelStatsNote"}) {
            auto* label = widget<QLabel>(window.get(), name);
            QVERIFY(label->isVisible());
            QVERIFY(!label->text().isEmpty());
            // The figures shown, not a bare "Summary".
            QCOMPARE(spoken(label)->text(QAccessible::Name), label->text());
            // The description must exist as well as the name, and for the summary label it is the
            // plain heading, as checked at the end of the loop.
            QVERIFY(!spoken(label)->text(QAccessible::Description).isEmpty());
        }
        const QString summary =
            spoken(widget<QLabel>(window.get(), "LabelStatsSummary"))->text(QAccessible::Name);
        QVERIFY2(summary.contains(QLatin1String(": 4.")), qPrintable(summary));
        QCOMPARE(spoken(widget<QLabel>(window.get(), "LabelStatsSummary"))
                     ->text(QAccessible::Description),
                 language == QLatin1String("RU") ? QStringLiteral("Сводка")
                                                 : QStringLiteral("Summary"));
    }
}

void KeyflowsTest::myReadingsClearButtonCalendarAndFirstDown()
{
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        ProgramFixture fixture;
        fixture.language = language;
        writeReadings(fixture.home());
        auto window = fixture.start();
        window->pages()->setCurrentIndex(MainWindow::MyReadings);
        QTRY_VERIFY(widget<QListView>(window.get(), "FileListBox1")->isVisible());

        auto* filter = widget<QLineEdit>(window.get(), "EditFilter");
        // Typing "Re" gives the filter a text, so the clear button has something to clear.
        QTest::keyClicks(filter, QStringLiteral("Re"));
        auto* clear = widget<QToolButton>(filter, "ButtonClearFilter");
        // The clear button sits inside the filter field and speaks its purpose in the interface
        // language.
        QCOMPARE(spoken(clear)->text(QAccessible::Name), language == QLatin1String("RU")
                                                             ? QStringLiteral("Очистить фильтр")
                                                             : QStringLiteral("Clear the filter"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(filter->text().isEmpty());

        // A button that stays down, said as one: not a check box.
        auto* calendar = widget<QPushButton>(window.get(), "ButtonCalendar");
        QAccessibleInterface* toggle = spoken(calendar);
        // The calendar button must be reported as a button that is checkable, not as a check box.
        QCOMPARE(toggle->role(), QAccessible::Button);
        QVERIFY(toggle->state().checkable);
        QVERIFY(!toggle->state().checked);
        // The spoken name is the caption without the '&' that marks the mnemonic letter.
        QCOMPARE(toggle->text(QAccessible::Name), calendar->text().remove(QLatin1Char('&')));
        calendar->setFocus();
        press(Qt::Key_Space);
        // Space toggles the button, so the calendar shows while it is down and hides again on the
        // second Space.
        QVERIFY(calendar->isChecked());
        QVERIFY(toggle->state().checked);
        QVERIFY(widget<QWidget>(window.get(), "ReadingsCalendar")->isVisible());
        press(Qt::Key_Space);
        QVERIFY(!toggle->state().checked);
    }

    // The first Down selects the first entry, the current one once the list has
    // the focus (that it is said is checked where a screen reader's bus runs).
    ProgramFixture fixture;
    writeReadings(fixture.home());
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    auto* list = widget<QListView>(window.get(), "FileListBox1");
    QTRY_VERIFY(list->isVisible());
    // The focus is given as Tab would give it, which leaves the first row current but selects
    // nothing.
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    // Down selects the current first row instead of moving to the second, so row 0 ends up as the
    // one selected row.
    press(Qt::Key_Down);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(list->selectionModel()->selectedRows().constFirst().row(), 0);
    // Button8 becomes enabled only once an entry is selected, which the selection made by Down
    // provides.
    QVERIFY(widget<QPushButton>(window.get(), "Button8")->isEnabled());
}

void KeyflowsTest::theCardTablePictureShowsItsFocusAndSaysItAll()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    // Button2 opens the Card Table page for the chosen spread.
    click(window.get(), "Button2");
    auto* box = widget<QScrollArea>(window.get(), "ScrollBoxCardTable");
    auto* picture = widget<QLabel>(window.get(), "ImageCardTable");
    QTRY_VERIFY(box->isVisible());
    // The picture's name begins with the page and spread names, and the scroll area speaks the
    // same name, so the focusable box says what the picture shows.
    QVERIFY(picture->accessibleName().startsWith(QLatin1String("Card Table: Three Cards")));
    QCOMPARE(spoken(box)->text(QAccessible::Name), picture->accessibleName());

    // Tab reaches the picture from the name field, and a frame shows it there.
    auto* name = widget<QLineEdit>(window.get(), "Edit2");
    name->setFocus(Qt::TabFocusReason);
    // The box is grabbed before it has the focus, so the frame can be found by comparing the two
    // images.
    const QImage without = box->grab().toImage();
    for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    const QImage with = box->grab().toImage();
    // Equal sizes keep the pixel coordinates of the two grabs comparable.
    QCOMPARE(with.size(), without.size());
    // The pixels checked are the middle of the left edge and the middle of the top row, where a
    // focus frame is drawn; both must change.
    QVERIFY(with.pixel(0, box->height() / 2) != without.pixel(0, box->height() / 2));
    QVERIFY(with.pixel(box->width() / 2, 1) != without.pixel(box->width() / 2, 1));
}

void KeyflowsTest::theManualChoiceByKeyboardToTheCardTable()
{
    Choice c;
    QVERIFY(c.panel->isVisible());
    // The panel opens with the focus on the first back.
    QCOMPARE(QApplication::focusWidget(), c.at(1));

    // The fan is one Tab stop: Tab goes round the panel through one back.
    const QList<QWidget*> stops = tabCycle();
    QCOMPARE(QApplication::focusWidget(), c.at(1));
    int backs = 0;
    for (QWidget* stop : stops)
        backs += qobject_cast<CardBack*>(stop) ? 1 : 0;
    QCOMPARE(backs, 1);
    QVERIFY(stops.size() < 10);
    // Each of these buttons must be a Tab stop unless it is disabled at this point.
    for (const char* name : {"ButtonNext", "ButtonFSV2", "ButtonCancelChoice"})
        QVERIFY2(stops.contains(widget<QWidget>(c.window.get(), name)) ||
                     !widget<QWidget>(c.window.get(), name)->isEnabled(),
                 name);

    // The arrows, Home and End move in the fan.
    struct Move
    {
        Qt::Key key;
        int to;
    };
    // Traced: Right from 1 goes to 2, End to 78, Right at 78 stays at 78, Left to 77, Home to 1,
    // Left at 1 stays at 1, and Right ends on 2; the ends do not wrap round.
    for (const Move& move : {Move{Qt::Key_Right, 2}, Move{Qt::Key_End, 78}, Move{Qt::Key_Right, 78},
                             Move{Qt::Key_Left, 77}, Move{Qt::Key_Home, 1}, Move{Qt::Key_Left, 1},
                             Move{Qt::Key_Right, 2}}) {
        press(move.key);
        QCOMPARE(QApplication::focusWidget(), c.at(move.to));
    }

    // Space picks; the keys stay in the fan, on the next back; each pick is said.
    press(Qt::Key_Space);
    // Back 2 is the first pick, so registerEntry(2) gives 0; back 78, picked second, gives 1
    // below.
    QCOMPARE(c.panel->choice().registerEntry(2), 0);
    // After a pick the focus moves to the next back, here 3, so a run of Spaces picks neighbouring
    // cards.
    QCOMPARE(QApplication::focusWidget(), c.at(3));
    // 78 backs less one pick leaves 77; the same text goes to the status bar and to the
    // announcement a screen reader hears.
    QCOMPARE(c.window->statusBar()->currentMessage(),
             QStringLiteral("Position 1: card chosen, 77 left"));
    QCOMPARE(lastAnnouncement(c.window.get()), QStringLiteral("Position 1: card chosen, 77 left"));
    press(Qt::Key_End);
    press(Qt::Key_Return);
    QCOMPARE(c.panel->choice().registerEntry(78), 1);
    // Back 78 has no next back, so after that pick the focus moves back to 77.
    QCOMPARE(QApplication::focusWidget(), c.at(77));
    QCOMPARE(c.window->statusBar()->currentMessage(),
             QStringLiteral("Position 2: card chosen, 76 left"));
    QCOMPARE(lastAnnouncement(c.window.get()), QStringLiteral("Position 2: card chosen, 76 left"));
    // The backs laid on the table are one more Tab stop.
    const QList<QWidget*> later = tabCycle();
    // Exactly one of the two picked backs is in the Tab cycle, so the backs laid on the table form
    // a single stop.
    QVERIFY(later.contains(c.at(2)) != later.contains(c.at(78)));
    QCOMPARE(QApplication::focusWidget(), c.at(77));
    // The third pick fills the three-card spread, which leaves 75 backs and moves the focus to
    // ButtonNext.
    press(Qt::Key_Space);
    QCOMPARE(c.window->statusBar()->currentMessage(),
             QStringLiteral("Position 3: card chosen, 75 left"));

    // The last pick gives the focus to "Continue", and "Continue" to the cards laid.
    auto* next = widget<QPushButton>(c.window.get(), "ButtonNext");
    QCOMPARE(QApplication::focusWidget(), next);
    press(Qt::Key_Space);
    // Pressing Continue closes the panel and hands the focus to the card table box.
    QVERIFY(!c.panel->isVisible());
    auto* table = widget<QWidget>(c.window.get(), "ScrollBoxCardTable");
    QVERIFY(table->isVisible());
    QCOMPARE(QApplication::focusWidget(), table);
}

void KeyflowsTest::escapeLeavesTheManualChoice()
{
    Choice c;
    auto* start = widget<QPushButton>(c.window.get(), "ButtonShowDeck");
    // Nothing chosen yet: Escape leaves at once, back where the choice began.
    press(Qt::Key_Escape);
    QVERIFY(!c.panel->isVisible());
    QVERIFY(c.fixture.prompter.questions.empty());
    QVERIFY(c.window->pages()->isVisible());
    // The session no longer holds a manual choice, so the choice has been dropped and not just
    // hidden.
    QVERIFY(!c.window->state().session().manualChoice());
    // The focus goes back to the button that opened the choice.
    QCOMPARE(QApplication::focusWidget(), start);

    // With a card chosen it asks first; No stays, Yes leaves.
    press(Qt::Key_Space);
    QVERIFY(c.panel->isVisible());
    press(Qt::Key_Space);
    QCOMPARE(c.panel->choice().picked(), 1);
    // The fixture's prompter answers the next question with No.
    c.fixture.prompter.answers = {Answer::No};
    press(Qt::Key_Escape);
    QCOMPARE(c.fixture.prompter.questions.size(), std::size_t{1});
    QVERIFY(c.panel->isVisible());
    // After No the panel stays and the focus stays on a control that is shown.
    QVERIFY(QApplication::focusWidget()->isVisible());
    // "Cancel" asks the same.
    c.fixture.prompter.answers = {Answer::Yes};
    widget<QPushButton>(c.window.get(), "ButtonCancelChoice")->setFocus();
    press(Qt::Key_Space);
    QCOMPARE(c.fixture.prompter.questions.size(), std::size_t{2});
    // Cancel asks the same question as Escape, so the first and last questions recorded are equal.
    QCOMPARE(c.fixture.prompter.questions.back(), c.fixture.prompter.questions.front());
    QVERIFY(!c.panel->isVisible());
    QVERIFY(c.window->pages()->isVisible());
    QCOMPARE(QApplication::focusWidget(), start);
}

void KeyflowsTest::aPickIsSaidInRussianToo()
{
    Choice c(QStringLiteral("RU"));
    press(Qt::Key_Space);
    // The pick message is translated with the same figures: 77 backs left after the first pick.
    QCOMPARE(c.window->statusBar()->currentMessage(),
             QStringLiteral("Позиция 1: карта выбрана, осталось 77"));
    QCOMPARE(lastAnnouncement(c.window.get()),
             QStringLiteral("Позиция 1: карта выбрана, осталось 77"));
    QCOMPARE(widget<QPushButton>(c.window.get(), "ButtonCancelChoice")->text(),
             QStringLiteral("Отмена"));
    c.fixture.prompter.answers = {Answer::Yes};
    // With one card picked, Escape asks first; the queued Yes lets the panel close.
    press(Qt::Key_Escape);
    QCOMPARE(c.fixture.prompter.questions.size(), std::size_t{1});
    // The question is stored as a std::string and read back as UTF-8 to compare its Russian
    // opening.
    QVERIFY(QString::fromStdString(c.fixture.prompter.questions.front())
                .startsWith(QStringLiteral("Прекратить выбор карт?")));
    QVERIFY(!c.panel->isVisible());
}

QTEST_MAIN(KeyflowsTest)
#include "keyflowsTest.moc"
