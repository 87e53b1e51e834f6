/*
 * Tests the calendar on the My Readings page the way a user and a screen reader meet it. Each test
 * builds a ProgramFixture and writes dated readings into one of its stores. It starts a window,
 * most often opened on the calendar by withCalendar, then clicks days, types filters or presses
 * keys. It then compares three things: the list, what a cell says through the accessibility
 * interface, and the text and visibility of the labels. The helpers in the anonymous namespace
 * find a day by the number shown in its cell, so a test may only name days the shown grid holds.
 * Data-driven tests pair a _data slot that fills a QTest table with a test slot that reads each
 * row through QFETCH.
 */
#include "gui/diary/JournalReload.h"
#include "gui/models/AppState.h"
#include "gui/models/StoreIndexModel.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

using namespace kestrava;
using namespace kestrava::test;

using Narrowing = std::function<void(kestrava::MainWindow*)>;
// Registers Narrowing as a metatype so that addColumn<Narrowing> and QFETCH(Narrowing, ...) can
// store and fetch a callable in a QTest data table.
Q_DECLARE_METATYPE(Narrowing)

namespace {

// The fixture's clock says 5 March 2024, 14:07.
void writeDated(const ProgramFixture& fixture, const std::string& name, const std::string& dateTime,
                Store store = Store::Database)
{
    // Every reading written here gets the same laid({{1}, {2}}) facts, so tests using this helper
    // tell readings apart only by name, store and date text. The date text is passed on as given,
    // including forms that cannot be read as a date, such as "spring".
    writeReading(fixture.home(), store, name, laid({{1}, {2}}).on(dateTime));
}

bool enabled(QWidget* window, const char* name)
{
    // The widget is found by its object name, so a renamed widget breaks every lookup made through
    // this helper.
    return widget<QWidget>(window, name)->isEnabled();
}

QTableView* days(QWidget* window)
{
    // Every calendar helper below goes through this lookup of the day grid by its object name.
    return widget<QTableView>(window, "TableCalendarDays");
}

// The cell of a day of the month shown.
QModelIndex cellOf(QWidget* window, int day)
{
    // Scans the grid in row-major order and returns the first cell whose display data equals the
    // day number. If a number appears twice in the grid, the earlier cell wins.
    const QAbstractItemModel* model = days(window)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data() == QVariant(day))
                return cell;
        }
    }
    // qFatal aborts the whole test run, not just the current test, when no cell shows the day. No
    // value is returned after it.
    qFatal("no day %d", day);
}

void clickDay(QWidget* window, int day)
{
    QTableView* view = days(window);
    // The click goes to the viewport, which receives a QTableView's mouse events, at the centre of
    // the cell's visual rectangle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(cellOf(window, day)).center());
}

// What a screen reader says of a day's cell.
QString spokenDay(QWidget* window, int day)
{
    const QModelIndex cell = cellOf(window, day);
    // Reads the accessible Name of the table cell at the same row and column as the day's model
    // cell. If no cell interface comes back, the result is an empty string.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days(window));
    QAccessibleInterface* spoken = table->tableInterface()->cellAt(cell.row(), cell.column());
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

QString spokenCurrent(QWidget* window)
{
    // Uses the view's current index rather than a day number, so the result follows keyboard moves
    // that change the highlighted cell.
    const QModelIndex current = days(window)->currentIndex();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days(window));
    QAccessibleInterface* spoken = table->tableInterface()->cellAt(current.row(), current.column());
    return spoken ? spoken->text(QAccessible::Name) : QString();
}

std::unique_ptr<MainWindow> withCalendar(ProgramFixture& fixture)
{
    // Switches to My Readings before clicking ButtonCalendar. The caller owns the returned window
    // and uses it to drive the calendar.
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    click(window.get(), "ButtonCalendar");
    return window;
}

} // namespace

// QtTest runs each private slot as a test, in declaration order. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class CalendarTest : public QObject
{
    Q_OBJECT

private slots:
    void aDayNarrowsTheListAndTheRulesFollow();
    void theFilterAndTheDayTogether();
    void theCountsFollowTheFilter_data();
    void theCountsFollowTheFilter();
    void onThisDayNewestFirst();
    void changesShowAtOnce();
    void theStoreIsReadWhileTheWindowStarts();
    void keysMoveBetweenDays();
    void homeAndEndChooseTheDayTheyHighlight_data();
    void homeAndEndChooseTheDayTheyHighlight();
    void theDetailsBelongToTheSelection();
    void whatNarrowsTheListIsSaid_data();
    void whatNarrowsTheListIsSaid();
    void theQuestionStaysBesideTheCalendar();
    void theOnThisDayNoteFollows_data();
    void theOnThisDayNoteFollows();
    void secondLanguage();
    void daysInARowAcrossAMonthEnd();
};

// Five readings: two on 5 March, one written with a time and one day-first, so both forms must
// count as readable. One on the 7th, one in April, and one with the unreadable date "spring".
void CalendarTest::aDayNarrowsTheListAndTheRulesFollow()
{
    ProgramFixture fixture;
    writeDated(fixture, "first", "2024-03-05, 09-00");
    writeDated(fixture, "second", "05-03-2024");
    writeDated(fixture, "seventh", "2024-03-07");
    writeDated(fixture, "april", "2024-04-01");
    writeDated(fixture, "undated", "spring");
    auto window = withCalendar(fixture);
    QVERIFY(days(window.get())->isVisible());
    // The question stays in view beside the calendar.
    QVERIFY(widget<QPlainTextEdit>(window.get(), "Memo1")->isVisible());
    // The calendar opens on the clock's month; marked days are bold.
    QVERIFY(cellOf(window.get(), 5).data(Qt::FontRole).value<QFont>().bold());
    // Only days holding a reading are bold. The 6th has none, and its spoken text has no count
    // appended.
    QVERIFY(!cellOf(window.get(), 6).data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(spokenDay(window.get(), 5), QStringLiteral("5 March 2024, 2 readings"));
    QCOMPARE(spokenDay(window.get(), 7), QStringLiteral("7 March 2024, 1 reading"));
    QCOMPARE(spokenDay(window.get(), 6), QStringLiteral("6 March 2024"));
    auto* undated = widget<QLabel>(window.get(), "LabelUndatedReadings");
    // The undated count covers only "spring". The April reading is dated, just outside the shown
    // month.
    QCOMPARE(undated->text(), QStringLiteral("1 reading without a readable date"));
    QVERIFY(undated->isVisible());

    // Choosing the 5th must list exactly its two readings: the one with a time and the one written
    // day-first.
    clickDay(window.get(), 5);
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QVERIFY(enabled(window.get(), "CheckBoxRemoveAllUnlocked"));
    // Button8 stays disabled until a list entry is selected, and both Button8 and Button9 turn on
    // once "second" is chosen.
    QVERIFY(!enabled(window.get(), "Button8"));
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("second"));
    QVERIFY(enabled(window.get(), "Button8"));
    QVERIFY(enabled(window.get(), "Button9"));

    // A day without readings: nothing to remove, so nothing to unlock.
    clickDay(window.get(), 6);
    // An empty day leaves the list empty and keeps the remove-all checkbox and Button8 disabled.
    QVERIFY(readingsListed(window.get()).isEmpty());
    QVERIFY(!enabled(window.get(), "CheckBoxRemoveAllUnlocked"));
    QVERIFY(!enabled(window.get(), "Button8"));

    // The chosen day chosen again shows every entry, the undated one too.
    clickDay(window.get(), 7);
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("seventh")});
    clickDay(window.get(), 7);
    // Clicking the 7th a second time drops the day choice: all five readings are listed, the
    // undated one included. The third click chooses the day again so that ButtonAllDays can be
    // seen clearing it.
    QCOMPARE(readingsListed(window.get()).size(), 5);
    clickDay(window.get(), 7);
    click(window.get(), "ButtonAllDays");
    QCOMPARE(readingsListed(window.get()).size(), 5);
    // ButtonAllDays both lists all five readings and clears the calendar's selection.
    QVERIFY(days(window.get())->selectionModel()->selectedIndexes().isEmpty());

    // Remove All removes what is shown: the entries of the day.
    clickDay(window.get(), 5);
    click(window.get(), "CheckBoxRemoveAllUnlocked");
    click(window.get(), "Button11");
    // With the 5th chosen, unlocking and pressing Button11 empties the list. Only the day's two
    // readings are gone, as the three left after ButtonAllDays show.
    QVERIFY(readingsListed(window.get()).isEmpty());
    click(window.get(), "ButtonAllDays");
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("april"), QStringLiteral("seventh"),
                          QStringLiteral("undated")}));
    // No message reached the fixture's prompter during any of the steps above.
    QVERIFY(fixture.prompter.messages.empty());
}

// The filter matches regardless of letter case ("boris" finds "Boris") and combines with a chosen
// day. Clearing the filter keeps the day, so the 5th's two readings return.
void CalendarTest::theFilterAndTheDayTogether()
{
    ProgramFixture fixture;
    writeDated(fixture, "Boris on the fifth", "2024-03-05");
    writeDated(fixture, "Anna on the fifth", "2024-03-05");
    writeDated(fixture, "Boris later", "2024-03-20");
    auto window = withCalendar(fixture);
    auto* filter = widget<QLineEdit>(window.get(), "EditFilter");
    QTest::keyClicks(filter, QStringLiteral("boris"));
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("Boris later"), QStringLiteral("Boris on the fifth")}));
    clickDay(window.get(), 5);
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("Boris on the fifth")});
    filter->clear();
    QCOMPARE(readingsListed(window.get()), (QStringList{QStringLiteral("Anna on the fifth"),
                                                        QStringLiteral("Boris on the fifth")}));
}

// Each row: the filter as typed, then what the calendar says of 5 and 20
// March (the clock's month), the readings the list shows for the 5th, the
// note of this day in earlier years and the undated count ("" when hidden).
void CalendarTest::theCountsFollowTheFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fifth");
    QTest::addColumn<QString>("twentieth");
    QTest::addColumn<int>("listedOnTheFifth");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("undated");
    // none is the QString used in rows where the note or the undated label must be hidden.
    const QString none;
    // With no filter, the 5th counts Boris one, Boris two and Clara: three, not four, because the
    // conflict copy is a version of Boris one. The 20th counts Clara later. Earlier years give
    // Boris 2023 and Clara 2022, and "Boris undated" is the undated one.
    QTest::newRow("no filter") << none << QStringLiteral("5 March 2024, 3 readings")
                               << QStringLiteral("20 March 2024, 1 reading") << 3
                               << QStringLiteral("2 readings on this day in earlier years")
                               << QStringLiteral("1 reading without a readable date");
    // "boris" keeps Boris one and Boris two on the 5th, Boris 2023 in earlier years and Boris
    // undated, and leaves the 20th bare.
    QTest::newRow("a name") << QStringLiteral("boris") << QStringLiteral("5 March 2024, 2 readings")
                            << QStringLiteral("20 March 2024") << 2
                            << QStringLiteral("1 reading on this day in earlier years")
                            << QStringLiteral("1 reading without a readable date");
    QTest::newRow("another name, other letter case")
        << QStringLiteral("CLARA") << QStringLiteral("5 March 2024, 1 reading")
        << QStringLiteral("20 March 2024, 1 reading") << 1
        << QStringLiteral("1 reading on this day in earlier years") << none;
    // Every word must match: "boris two" keeps Boris two on the 5th but drops Boris 2023 and Boris
    // undated, which contain only "boris".
    QTest::newRow("two words") << QStringLiteral("boris two")
                               << QStringLiteral("5 March 2024, 1 reading")
                               << QStringLiteral("20 March 2024") << 1 << none << none;
    // "card: 16" counts Boris two, Clara later and Clara 2022, so the second value in Clara
    // later's {16, true} does not stop a plain card match.
    QTest::newRow("a card by its number")
        << QStringLiteral("card: 16") << QStringLiteral("5 March 2024, 1 reading")
        << QStringLiteral("20 March 2024, 1 reading") << 1
        << QStringLiteral("1 reading on this day in earlier years") << none;
    // Adding "reversed" keeps only Clara later on the 20th, the one reading laid as {16, true}.
    QTest::newRow("a card reversed")
        << QStringLiteral("card: 16, reversed") << QStringLiteral("5 March 2024")
        << QStringLiteral("20 March 2024, 1 reading") << 0 << none << none;
    // A conflict copy is no reading of its own: its name alone finds nothing.
    QTest::newRow("the name of a conflict copy")
        << QStringLiteral("sync-conflict") << QStringLiteral("5 March 2024")
        << QStringLiteral("20 March 2024") << 0 << none << none;
    // A filter matching nothing leaves every count, the note and the undated label empty.
    QTest::newRow("nothing matches") << QStringLiteral("zzz") << QStringLiteral("5 March 2024")
                                     << QStringLiteral("20 March 2024") << 0 << none << none;
}

void CalendarTest::theCountsFollowTheFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, fifth);
    QFETCH(QString, twentieth);
    QFETCH(int, listedOnTheFifth);
    QFETCH(QString, note);
    QFETCH(QString, undated);
    ProgramFixture fixture;
    // Writes straight into the database store so each reading can get its own facts, unlike
    // writeDated.
    const auto write = [&](const std::string& name, const ReadingFacts& facts) {
        writeReading(fixture.home(), Store::Database, name, facts);
    };
    write("Boris one", laid({{1}, {2}}).on("2024-03-05, 09-00"));
    // A sync tool's copy of it: a version of that reading, not one more.
    write("Boris one.sync-conflict-20240305-101010-ABCDEFG", laid({{1}, {2}}).on("2024-03-05"));
    write("Boris two", laid({{16}}).on("2024-03-05, 10-00"));
    write("Clara", laid({{1}}).on("2024-03-05"));
    write("Clara later", laid({{16, true}}).on("2024-03-20"));
    write("Boris 2023", laid({{1}}).on("2023-03-05"));
    write("Clara 2022", laid({{16}}).on("2022-03-05"));
    write("Boris undated", laid({{1}}).on("spring"));
    auto window = withCalendar(fixture);
    // The filter is typed key by key, so the list and the counts update from typing alone, with no
    // extra call.
    QTest::keyClicks(widget<QLineEdit>(window.get(), "EditFilter"), filter);

    QCOMPARE(spokenDay(window.get(), 5), fifth);
    QCOMPARE(spokenDay(window.get(), 20), twentieth);
    // The tooltip of a day cell carries the same text a screen reader speaks for it.
    QCOMPARE(cellOf(window.get(), 5).data(Qt::ToolTipRole).toString(), fifth);
    QCOMPARE(cellOf(window.get(), 20).data(Qt::ToolTipRole).toString(), twentieth);
    // Marked (bold) exactly when a reading is counted.
    QCOMPARE(cellOf(window.get(), 5).data(Qt::FontRole).value<QFont>().bold(),
             listedOnTheFifth > 0);
    auto* onThisDay = widget<QLabel>(window.get(), "LabelOnThisDay");
    QCOMPARE(onThisDay->isVisible(), !note.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(onThisDay->text(), note);
    auto* undatedLabel = widget<QLabel>(window.get(), "LabelUndatedReadings");
    QCOMPARE(undatedLabel->isVisible(), !undated.isEmpty());
    if (!undated.isEmpty())
        QCOMPARE(undatedLabel->text(), undated);

    // The day's count is what its list shows.
    clickDay(window.get(), 5);
    QCOMPARE(readingsListed(window.get()).size(), listedOnTheFifth);
    // On This Day lists what the note counts.
    click(window.get(), "ButtonOnThisDay");
    // Takes the note's leading digit as its count: "2 readings on this day..." gives 2, and an
    // empty note gives 0. This holds only while every expected count is a single digit.
    QCOMPARE(readingsListed(window.get()).size(), note.isEmpty() ? 0 : note.front().digitValue());

    // The filter cleared: the counts of every reading again.
    click(window.get(), "ButtonShowAll");
    QCOMPARE(spokenDay(window.get(), 5), QStringLiteral("5 March 2024, 3 readings"));
    QCOMPARE(spokenDay(window.get(), 20), QStringLiteral("20 March 2024, 1 reading"));
    QCOMPARE(onThisDay->text(), QStringLiteral("2 readings on this day in earlier years"));
    QVERIFY(onThisDay->isVisible());
}

// Four readings fall on 5 March of earlier years. "e this year" is on the current year's date and
// "f other day" is on the 6th, so neither is counted.
void CalendarTest::onThisDayNewestFirst()
{
    ProgramFixture fixture;
    writeDated(fixture, "a 2021", "2021-03-05, 10-00");
    writeDated(fixture, "b 2023", "05-03-2023");
    writeDated(fixture, "c 2022 morning", "2022-03-05, 08-00");
    writeDated(fixture, "d 2022 evening", "2022-03-05, 20-00");
    writeDated(fixture, "e this year", "2024-03-05");
    writeDated(fixture, "f other day", "2023-03-06");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    // Said when the page is shown, calendar or not.
    auto* note = widget<QLabel>(window.get(), "LabelOnThisDay");
    // The note is already shown on the page before the calendar is opened.
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("4 readings on this day in earlier years"));

    click(window.get(), "ButtonCalendar");
    click(window.get(), "ButtonOnThisDay");
    // On This Day lists newest first. Within one day the time decides, so the 20-00 evening
    // reading comes before the 08-00 morning one. The day-first "05-03-2023" also takes part.
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("b 2023"), QStringLiteral("d 2022 evening"),
                          QStringLiteral("c 2022 morning"), QStringLiteral("a 2021")}));
    QVERIFY(!enabled(window.get(), "Button8"));
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("a 2021"));
    QVERIFY(enabled(window.get(), "Button8"));
    click(window.get(), "ButtonAllDays");
    // ButtonAllDays brings back all six readings, and "a 2021" is then first in the list.
    QCOMPARE(readingsListed(window.get()).size(), 6);
    QCOMPARE(readingsListed(window.get()).front(), QStringLiteral("a 2021"));
}

void CalendarTest::changesShowAtOnce()
{
    ProgramFixture fixture;
    writeDated(fixture, "one", "2024-03-12");
    writeDated(fixture, "two", "2024-03-12, 10-00");
    auto window = withCalendar(fixture);
    QCOMPARE(spokenDay(window.get(), 12), QStringLiteral("12 March 2024, 2 readings"));

    // Removed on the page.
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("one"));
    // With "one" selected, Button9 must drop the 12th's count from 2 to 1 at once, with no reload.
    click(window.get(), "Button9");
    QCOMPARE(spokenDay(window.get(), 12), QStringLiteral("12 March 2024, 1 reading"));

    // Written by another part of the program (a save, a restore), which says so.
    writeDated(fixture, "three", "2024-03-14");
    writeDated(fixture, "four", "2024-03-14");
    // Files written behind the window show up only after storesWritten is called. After the call,
    // the 14th counts both new readings and the list holds three ("two", "three", "four").
    window->state().storesWritten();
    QCOMPARE(spokenDay(window.get(), 14), QStringLiteral("14 March 2024, 2 readings"));
    QCOMPARE(readingsListed(window.get()).size(), 3);

    // Changed on disk behind the program's back: seen when the page is shown again.
    std::filesystem::remove(fixture.folder().database() / "two.srml");
    // Leaving the page and showing it again makes it read the disk again. QTRY_COMPARE polls
    // because the reread result may arrive after setCurrentIndex returns.
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    QTRY_COMPARE(spokenDay(window.get(), 12), QStringLiteral("12 March 2024"));
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("four"), QStringLiteral("three")}));
    QVERIFY(fixture.prompter.messages.empty());
}

// My Readings reads its store on a worker thread when it first shows: a save
// made while it reads is not lost to the read, and what it reads fills the
// list and the calendar when the read ends.
void CalendarTest::theStoreIsReadWhileTheWindowStarts()
{
    ProgramFixture fixture;
    fixture.everyPage = false;
    // Three hundred readings on the 12th. With the one saved during the read, the list must reach
    // 301.
    for (int k = 0; k < 300; ++k)
        writeDated(fixture, "entry " + std::to_string(k), "2024-03-12");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    QAbstractItemModel* model = widget<QListView>(window.get(), "FileListBox1")->model();
    writeDated(fixture, "saved while reading", "2024-03-14");
    window->state().storesWritten();
    // A plain QCOMPARE, not QTRY: the row count must already be 301 when storesWritten returns, so
    // the running read must not drop the later save.
    QCOMPARE(model->rowCount(), 301);
    QVERIFY(readingsListed(window.get()).contains(QStringLiteral("saved while reading")));

    // A second window: its read ends by itself, and the list fills.
    auto second = fixture.start();
    second->pages()->setCurrentIndex(MainWindow::MyReadings);
    QAbstractItemModel* secondModel = widget<QListView>(second.get(), "FileListBox1")->model();
    // The second window gets no storesWritten call, so QTRY_COMPARE waits for its own read to fill
    // the list.
    QTRY_COMPARE(secondModel->rowCount(), 301);
    click(second.get(), "ButtonCalendar");
    QCOMPARE(spokenDay(second.get(), 12), QStringLiteral("12 March 2024, 300 readings"));
    QCOMPARE(spokenDay(second.get(), 14), QStringLiteral("14 March 2024, 1 reading"));
    QVERIFY(fixture.prompter.messages.empty());
}

void CalendarTest::keysMoveBetweenDays()
{
    ProgramFixture fixture;
    writeDated(fixture, "fifth", "2024-03-05");
    writeDated(fixture, "sixth", "2024-03-06");
    writeDated(fixture, "april first", "2024-04-01");
    writeDated(fixture, "february", "2024-02-29");
    auto window = withCalendar(fixture);
    QTableView* view = days(window.get());
    // Clicking the 5th both selects it and makes it current, so the key steps start from 5 March.
    clickDay(window.get(), 5);
    view->setFocus();
    QCOMPARE(spokenCurrent(window.get()), QStringLiteral("5 March 2024, 1 reading"));

    // Each step presses a key, then checks that the highlighted cell and the list agree: moving
    // the highlight also chooses that day.
    const struct
    {
        Qt::Key key;
        QString spoken;
        QStringList shown;
    } steps[] = {
        {Qt::Key_Right, QStringLiteral("6 March 2024, 1 reading"), {QStringLiteral("sixth")}},
        {Qt::Key_Up, QStringLiteral("28 February 2024"), {}},
        {Qt::Key_Right,
         QStringLiteral("29 February 2024, 1 reading"),
         {QStringLiteral("february")}},
        {Qt::Key_Right, QStringLiteral("1 March 2024"), {}},
        {Qt::Key_PageDown,
         QStringLiteral("1 April 2024, 1 reading"),
         {QStringLiteral("april first")}},
        {Qt::Key_Left, QStringLiteral("31 March 2024"), {}},
        {Qt::Key_Down, QStringLiteral("7 April 2024"), {}},
    };
    for (const auto& step : steps) {
        QTest::keyClick(view, step.key);
        QCOMPARE(spokenCurrent(window.get()), step.spoken);
        QCOMPARE(readingsListed(window.get()), step.shown);
    }
    // Space on the chosen day chooses every day again.
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(readingsListed(window.get()).size(), 4);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(readingsListed(window.get()).isEmpty());
}

void CalendarTest::homeAndEndChooseTheDayTheyHighlight_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("afterLeft");
    // 14 March 2024 is a Thursday.
    QTest::newRow("End: Sunday") << int(Qt::Key_End) << int(Qt::NoModifier)
                                 << QStringLiteral("17 March 2024, 1 reading")
                                 << QStringList{QStringLiteral("sunday")}
                                 << QStringLiteral("16 March 2024");
    QTest::newRow("Home: Monday") << int(Qt::Key_Home) << int(Qt::NoModifier)
                                  << QStringLiteral("11 March 2024, 1 reading")
                                  << QStringList{QStringLiteral("monday")}
                                  << QStringLiteral("10 March 2024");
    QTest::newRow("Ctrl+End: the month's last")
        << int(Qt::Key_End) << int(Qt::ControlModifier)
        << QStringLiteral("31 March 2024, 1 reading") << QStringList{QStringLiteral("last")}
        << QStringLiteral("30 March 2024");
    QTest::newRow("Ctrl+Home: the month's first")
        << int(Qt::Key_Home) << int(Qt::ControlModifier)
        << QStringLiteral("1 March 2024, 1 reading") << QStringList{QStringLiteral("first")}
        << QStringLiteral("29 February 2024");
}

void CalendarTest::homeAndEndChooseTheDayTheyHighlight()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, spoken);
    QFETCH(QStringList, shown);
    QFETCH(QString, afterLeft);
    ProgramFixture fixture;
    writeDated(fixture, "first", "2024-03-01");
    writeDated(fixture, "monday", "2024-03-11");
    writeDated(fixture, "thursday", "2024-03-14");
    writeDated(fixture, "sunday", "2024-03-17");
    writeDated(fixture, "last", "2024-03-31");
    auto window = withCalendar(fixture);
    QTableView* view = days(window.get());
    clickDay(window.get(), 14);
    view->setFocus();
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("thursday")});

    // Key and modifiers are kept as int in the table and cast back here before the key is sent.
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Highlighted, selected and listed: one day.
    QCOMPARE(spokenCurrent(window.get()), spoken);
    // Exactly one cell is selected, and it is the current one, so the key moved the selection and
    // not only the highlight.
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front(), view->currentIndex());
    QCOMPARE(readingsListed(window.get()), shown);
    // The next arrow moves on from there.
    QTest::keyClick(view, Qt::Key_Left);
    // startsWith lets a count suffix such as ", 1 reading" follow the date. QVERIFY2 prints the
    // actual spoken text on failure.
    QVERIFY2(spokenCurrent(window.get()).startsWith(afterLeft),
             qPrintable(spokenCurrent(window.get())));
}

void CalendarTest::whatNarrowsTheListIsSaid_data()
{
    // Builds a Narrowing that types the given text into EditFilter. The captured pointer refers to
    // a string literal, so it stays valid when the row runs.
    const auto typed = [](const char* text) {
        return [text](MainWindow* window) {
            QTest::keyClicks(widget<QLineEdit>(window, "EditFilter"), QString::fromLatin1(text));
        };
    };
    QTest::addColumn<QString>("language");
    QTest::addColumn<Narrowing>("narrowing");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("why");
    // Rows use three readings: "one" on 12 March 2024, "two" on 14 March 2024 and "three" on 5
    // March 2023. So the 14th, On This Day and "tw" each leave one reading, and the 13th and "zzz"
    // leave none.
    QTest::newRow("a day") << QStringLiteral("EN")
                           << Narrowing([](MainWindow* window) { clickDay(window, 14); })
                           << QStringLiteral("Showing 1 of 3: 14 March 2024") << 1 << QString();
    QTest::newRow("On This Day") << QStringLiteral("EN") << Narrowing([](MainWindow* window) {
        click(window, "ButtonOnThisDay");
    }) << QStringLiteral("Showing 1 of 3: On This Day")
                                 << 1 << QString();
    QTest::newRow("the filter") << QStringLiteral("EN") << Narrowing(typed("tw"))
                                << QStringLiteral("Showing 1 of 3: the filter \"tw\"") << 1
                                << QString();
    QTest::newRow("a day with nothing")
        << QStringLiteral("EN") << Narrowing([](MainWindow* window) { clickDay(window, 13); })
        << QStringLiteral("Showing 0 of 3: 13 March 2024") << 0
        << QStringLiteral("No readings on 13 March 2024.");
    QTest::newRow("a filter with nothing")
        << QStringLiteral("EN") << Narrowing(typed("zzz"))
        << QStringLiteral("Showing 0 of 3: the filter \"zzz\"") << 0
        << QStringLiteral("No reading matches the filter \"zzz\".");
    // "one" lies on the 12th, so choosing the 14th and then filtering on it leaves nothing, and
    // the note names both the day and the filter.
    QTest::newRow("a day and a filter with nothing")
        << QStringLiteral("EN") << Narrowing([typed](MainWindow* window) {
               clickDay(window, 14);
               typed("one")(window);
           })
        << QStringLiteral("Showing 0 of 3: 14 March 2024, the filter \"one\"") << 0
        << QStringLiteral("No reading of 14 March 2024 matches the filter \"one\".");
    QTest::newRow("a day, Russian")
        << QStringLiteral("RU") << Narrowing([](MainWindow* window) { clickDay(window, 13); })
        << QStringLiteral("Показано 0 из 3: 13 марта 2024") << 0
        << QStringLiteral("Нет раскладов за 13 марта 2024.");
}

void CalendarTest::whatNarrowsTheListIsSaid()
{
    QFETCH(QString, language);
    QFETCH(Narrowing, narrowing);
    QFETCH(QString, said);
    QFETCH(int, shown);
    QFETCH(QString, why);
    ProgramFixture fixture;
    // The language is set before withCalendar starts the window.
    fixture.language = language;
    writeDated(fixture, "one", "2024-03-12");
    writeDated(fixture, "two", "2024-03-14");
    writeDated(fixture, "three", "2023-03-05");
    auto window = withCalendar(fixture);
    auto* narrowed = widget<QLabel>(window.get(), "LabelNarrowed");
    auto* showAll = widget<QPushButton>(window.get(), "ButtonShowAll");
    // Before anything narrows the list, the label and Show All are hidden.
    QVERIFY(!narrowed->isVisible());
    QVERIFY(!showAll->isVisible());

    narrowing(window.get());
    // Said while the calendar is open, and still after it is closed.
    for (int closed = 0; closed < 2; ++closed) {
        if (closed)
            click(window.get(), "ButtonCalendar");
        QVERIFY(narrowed->isVisible());
        QCOMPARE(narrowed->text(), said);
        QCOMPARE(QAccessible::queryAccessibleInterface(narrowed)->text(QAccessible::Name), said);
        QCOMPARE(readingsListed(window.get()).size(), shown);
        auto* note = widget<QLabel>(window.get(), "LabelListNote");
        QCOMPARE(note->isVisible(), !why.isEmpty());
        if (!why.isEmpty())
            QCOMPARE(note->text(), why);
        QVERIFY(showAll->isVisible());
        QVERIFY(!showAll->accessibleName().isEmpty());
    }
    QVERIFY(!widget<QWidget>(window.get(), "ReadingsCalendar")->isVisible());

    // By the keyboard: Show All lists every reading again.
    QVERIFY(tabTo(showAll));
    press(Qt::Key_Space);
    QCOMPARE(readingsListed(window.get()).size(), 3);
    QVERIFY(!narrowed->isVisible());
    QVERIFY(!showAll->isVisible());
    QVERIFY(widget<QLineEdit>(window.get(), "EditFilter")->text().isEmpty());
    QVERIFY(!widget<QLabel>(window.get(), "LabelListNote")->isVisible());
    click(window.get(), "ButtonCalendar");
    QVERIFY(days(window.get())->selectionModel()->selectedIndexes().isEmpty());
}

void CalendarTest::theQuestionStaysBesideTheCalendar()
{
    ProgramFixture fixture;
    writeDated(fixture, "one", "2024-03-12");
    auto window = withCalendar(fixture);
    QVERIFY(widget<QWidget>(window.get(), "ReadingsCalendar")->isVisible());
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("one"));
    auto* question = widget<QPlainTextEdit>(window.get(), "Memo1");
    QVERIFY(question->isVisible());
    QVERIFY(widget<QLabel>(window.get(), "Memo1Label")->isVisible());
    // Visible alone would pass for a question box laid out at zero height, so the height is
    // checked as well.
    QVERIFY(question->height() > 0);
    QVERIFY(widget<QLineEdit>(window.get(), "LabeledEdit9")->isVisible());
}

void CalendarTest::theOnThisDayNoteFollows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("listedOnThisDay");
    // Before: two readings of 5 March in earlier years in the database.
    QTest::newRow("the diary shown")
        << QStringLiteral("store") << QStringLiteral("1 reading on this day in earlier years") << 1;
    // The restore writes a 2020 reading, bringing the database's earlier 5 March readings to
    // three: 2023, 2022 and 2020.
    QTest::newRow("a restore") << QStringLiteral("restore")
                               << QStringLiteral("3 readings on this day in earlier years") << 3;
    // After midnight the date is 6 March, and the one earlier reading on that day is "sixth 2021".
    QTest::newRow("midnight") << QStringLiteral("midnight")
                              << QStringLiteral("1 reading on this day in earlier years") << 1;
}

void CalendarTest::theOnThisDayNoteFollows()
{
    QFETCH(QString, change);
    QFETCH(QString, said);
    QFETCH(int, listedOnThisDay);
    ProgramFixture fixture;
    // A second before midnight.
    fixture.clock = FixedClock({2024, 3, 5, 23, 59, 59}, 12345);
    writeDated(fixture, "fifth 2023", "2023-03-05");
    writeDated(fixture, "fifth 2022", "2022-03-05");
    writeDated(fixture, "sixth 2021", "2021-03-06");
    writeDated(fixture, "diary fifth", "2021-03-05", Store::Diary);
    auto window = withCalendar(fixture);
    auto* note = widget<QLabel>(window.get(), "LabelOnThisDay");
    QCOMPARE(note->text(), QStringLiteral("2 readings on this day in earlier years"));
    QVERIFY(note->isVisible());
    // On This Day is chosen before the change, so the list must follow each change as well as the
    // note.
    click(window.get(), "ButtonOnThisDay");

    if (change == QLatin1String("store")) {
        click(window.get(), "RadioButton5");
    } else if (change == QLatin1String("restore")) {
        // What a restore does once it wrote the files.
        writeDated(fixture, "restored", "2020-03-05");
        // reloadRestoredJournal is what tells the window about the restored files. Writing them
        // alone would not update the note.
        reloadRestoredJournal(window->state());
    } else {
        // The clock passes midnight while the program is open.
        fixture.clock = FixedClock({2024, 3, 6, 0, 0, 1}, 12345);
        QTRY_COMPARE_WITH_TIMEOUT(note->text(), said, 10000);
        // On This Day moves to the new date with it.
        QTRY_COMPARE_WITH_TIMEOUT(readingsListed(window.get()),
                                  QStringList{QStringLiteral("sixth 2021")}, 10000);
    }
    QCOMPARE(note->text(), said);
    QVERIFY(note->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name), said);
    QCOMPARE(readingsListed(window.get()).size(), listedOnThisDay);
}

void CalendarTest::theDetailsBelongToTheSelection()
{
    ProgramFixture fixture;
    writeDated(fixture, "Monday", "2024-03-04");
    writeDated(fixture, "Tuesday", "2024-03-05");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("Tuesday"));
    // Selecting "Tuesday" fills LabeledEdit9 with its date.
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit9")->text(), QStringLiteral("2024-03-05"));

    // A key in "Filter:" drops the selection: Load goes grey and the fields empty.
    QTest::keyClick(widget<QLineEdit>(window.get(), "EditFilter"), Qt::Key_U);
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("Tuesday")});
    QVERIFY(!enabled(window.get(), "Button8"));
    for (const char* field : {"LabeledEdit12", "LabeledEdit8", "LabeledEdit9"})
        QVERIFY2(widget<QLineEdit>(window.get(), field)->text().isEmpty(), field);
    QVERIFY(widget<QPlainTextEdit>(window.get(), "Memo1")->toPlainText().isEmpty());
}

void CalendarTest::secondLanguage()
{
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    writeDated(fixture, "one", "2024-03-05");
    writeDated(fixture, "two", "2024-03-05");
    writeDated(fixture, "three", "2023-03-05");
    writeDated(fixture, "undated", "весна");
    auto window = withCalendar(fixture);
    const struct
    {
        const char* name;
        QString caption;
    } buttons[] = {{"ButtonCalendar", QStringLiteral("Календарь")},
                   {"ButtonAllDays", QStringLiteral("Все дни")},
                   {"ButtonOnThisDay", QStringLiteral("В этот день")}};
    for (const auto& button : buttons) {
        auto* found = widget<QPushButton>(window.get(), button.name);
        // Each caption and its accessible name must both be the translated text.
        QCOMPARE(found->text(), button.caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(found)->text(QAccessible::Name),
                 button.caption);
    }
    // Russian plural forms follow the count: 2 gives "расклада", while 1 gives "расклад" in the
    // undated and note labels.
    QCOMPARE(spokenDay(window.get(), 5), QStringLiteral("5 марта 2024, 2 расклада"));
    QCOMPARE(widget<QLabel>(window.get(), "LabelUndatedReadings")->text(),
             QStringLiteral("1 расклад без читаемой даты"));
    QCOMPARE(widget<QLabel>(window.get(), "LabelOnThisDay")->text(),
             QStringLiteral("1 расклад в этот день в прошлые годы"));
    for (const char* name : {"ButtonCalendarPrevious", "ButtonCalendarNext",
                             "ComboBoxCalendarMonth", "SpinBoxCalendarYear", "TableCalendarDays"}) {
        const QString spoken =
            QAccessible::queryAccessibleInterface(widget<QWidget>(window.get(), name))
                ->text(QAccessible::Name);
        // Every calendar control needs a non-empty accessible name starting with a letter past
        // U+0400. That rules out Latin letters, so an untranslated English name fails.
        QVERIFY2(!spoken.isEmpty() && spoken.front().isLetter() && spoken.front() > QChar(0x400),
                 name);
    }
}

void CalendarTest::daysInARowAcrossAMonthEnd()
{
    struct Case
    {
        std::vector<const char*> dates;
        const char* runs; // what the label says, "" for hidden
    };
    // Case 1: 30 January (day-first 31-01 too) through 2 February is a four-day run across the
    // month end. The 3rd to the 5th of March make the current run of 3, with the duplicate 5th
    // counted once.
    const Case cases[] = {
        // Four days over the end of January; today and the two days before it.
        {{"2024-01-30", "31-01-2024", "2024-02-01, 08-00", "2024-02-02", "2024-03-03", "2024-03-04",
          "2024-03-05", "2024-03-05"},
         "Days in a row with a reading: 3 now\n"
         "The longest run: 4 days, 2024-01-30 to 2024-02-02"},
        // Nothing today yet: the run up to yesterday still goes on; tomorrow's does not count.
        {{"2024-02-28", "2024-02-29", "2024-03-01", "2024-03-02", "2024-03-04", "2024-03-06"},
         "Days in a row with a reading: 1 now\n"
         "The longest run: 4 days, 2024-02-28 to 2024-03-02"},
        {{"2024-02-10", "2024-03-01"},
         "Days in a row with a reading: 0 now\nThe longest run: 1 day, 2024-03-01"},
        {{"spring"}, ""},
    };
    for (const Case& test : cases) {
        ProgramFixture fixture;
        int n = 0;
        for (const char* date : test.dates)
            writeDated(fixture, "r" + std::to_string(++n), date);
        auto window = withCalendar(fixture);
        auto* runs = widget<QLabel>(window.get(), "LabelCalendarStreaks");
        // The label is visible exactly when the case gives non-empty text, and a hidden case skips
        // the text checks.
        QCOMPARE(runs->isVisible(), *test.runs != 0);
        if (*test.runs == 0)
            continue;
        QCOMPARE(runs->text(), QString::fromUtf8(test.runs));
        // The accessible name is the label text with each line break turned into ". ".
        QCOMPARE(QAccessible::queryAccessibleInterface(runs)->text(QAccessible::Name),
                 QString::fromUtf8(test.runs).replace(QLatin1Char('\n'), QStringLiteral(". ")));
    }

    // A reading saved today starts a run that shows at once.
    ProgramFixture fixture;
    writeDated(fixture, "yesterday", "2024-03-04");
    fixture.language = QStringLiteral("RU");
    auto window = withCalendar(fixture);
    auto* runs = widget<QLabel>(window.get(), "LabelCalendarStreaks");
    // Only yesterday has a reading: 1 now, with a one-day longest run.
    QCOMPARE(runs->text(), QStringLiteral("Дней подряд с раскладом: сейчас 1\n"
                                          "Самая длинная серия: 1 день, 2024-03-04"));
    writeDated(fixture, "today", "2024-03-05");
    // Refreshing the database store's index directly, without storesWritten, must also update the
    // label. With today added the run is 2 days, written with "с … по" and the plural "дня".
    window->state().storeIndex(Store::Database).refresh();
    QCOMPARE(runs->text(),
             QStringLiteral("Дней подряд с раскладом: сейчас 2\n"
                            "Самая длинная серия: 2 дня, с 2024-03-04 по 2024-03-05"));
}

// QTEST_MAIN supplies main, creating the Qt application object and running CalendarTest's private
// slots.
QTEST_MAIN(CalendarTest)
#include "calendarTest.moc"
