/*
 * Drives the statistics page of the main window end to end. Each test writes readings into the
 * database and diary stores, starts the program, opens the page and waits for the count to finish.
 * Only then does it read the chart, tables, trees and labels. The helpers in the anonymous
 * namespace find widgets by object name, read bar heights out of the stacked chart, and change the
 * page's choices by keys or clicks as a user would. Any action that starts a count must be
 * followed by counted() before figures are read. Periods are measured from 5 March 2024, so every
 * case expects fixed counts.
 */
#include "core/TextFile.h"
#include "core/app/SettingsFile.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/stats/StatisticsCount.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Waits until the figures of the page's latest choices are shown.
void counted(MainWindow* window)
{
    // The page's StatisticsCount is looked up anew on each call. The wait passes once it reports
    // no count running and allows up to ten seconds, so it belongs after each action that starts a
    // count.
    auto* count = window->findChild<StatisticsCount*>();
    QVERIFY(count);
    QTRY_VERIFY_WITH_TIMEOUT(!count->isCounting(), 10000);
}

QChart* chartOf(MainWindow* window)
{
    // The cards chart, reached through the view named ChartViewStats. The other chart helpers read
    // their series from here.
    return widget<QChartView>(window, "ChartViewStats")->chart();
}

// Returns the first stacked bar series of the cards chart, or nullptr when the chart has none, as
// on an empty store.
QStackedBarSeries* barsOf(MainWindow* window)
{
    for (QAbstractSeries* series : chartOf(window)->series()) {
        if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
            return bars;
    }
    return nullptr;
}

// The heights of a card's bar: its normal part and its reversed part (a
// blank card's bar stands in a set of its own, the third).
std::pair<int, int> barOf(MainWindow* window, int card)
{
    // Answers {-1, -1} unless a stacked series of exactly three sets is there, so a comparison
    // with real heights fails rather than indexing a missing set. Sets 0 and 1 are indexed by card
    // number, so with 79 entries index 5 is card 5. Card 0 reads the first value of set 2 and
    // reports 0 reversed, e.g. one blank drawn gives {1, 0}.
    QStackedBarSeries* bars = barsOf(window);
    if (!bars || bars->count() != 3)
        return {-1, -1};
    if (card == 0)
        return {static_cast<int>(bars->barSets().at(2)->at(0)), 0};
    return {static_cast<int>(bars->barSets().at(0)->at(card)),
            static_cast<int>(bars->barSets().at(1)->at(card))};
}

// The height of the first point of the first line series, or -1 when the chart has no line. With
// four readings laying 11 non-blank cards it is 11 / 78.
double fairLineOf(MainWindow* window)
{
    for (QAbstractSeries* series : chartOf(window)->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            return line->at(0).y();
    }
    return -1;
}

// Clicks the middle of a card's bar, where the chart draws it on screen.
void clickBar(MainWindow* window, int card)
{
    // The target is the card's x at half its stacked height in chart values, e.g. card 5 with {2,
    // 1} maps (5, 1.5). It goes through the stacked series' axes to the scene, then to view
    // coordinates. The click is sent to the viewport because that widget takes a graphics view's
    // mouse events.
    auto* view = widget<QChartView>(window, "ChartViewStats");
    const auto [normal, reversed] = barOf(window, card);
    QChart* chart = view->chart();
    const QPointF inChart =
        chart->mapToPosition(QPointF(card, (normal + reversed) / 2.0), barsOf(window));
    const QPoint at = view->mapFromScene(chart->mapToScene(inChart));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// What tells a series apart from the others of its chart: its colour, and
// what shows in grey (a bar's fill pattern, a line's dash and marker).
struct SeriesLook
{
    // Label of the bar set or name of the line, used only in failure messages.
    QString name;
    // Brush colour for a bar set, pen colour for a line.
    QColor colour;
    // Text built from the brush style and texture key, or from the pen style, dash lengths and
    // marker image key. Two looks differ when any of these parts differ.
    QString pattern;
};

// Collects one look per bar set of each bar series and one per line series, in the chart's series
// order; other series kinds add nothing. Callers pick looks by index, as the blank set being
// third.
QList<SeriesLook> looksOf(QChart* chart)
{
    QList<SeriesLook> looks;
    for (QAbstractSeries* series : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets())
                looks.push_back({set->label(), set->brush().color(),
                                 QStringLiteral("%1 %2")
                                     .arg(set->brush().style())
                                     .arg(set->brush().texture().cacheKey())});
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            // Dash lengths joined by commas, so lines of the same pen style but different dashes
            // still compare unequal.
            QStringList dashes;
            for (const qreal dash : line->pen().dashPattern())
                dashes << QString::number(dash);
            looks.push_back({line->name(), line->pen().color(),
                             QStringLiteral("%1 %2 %3")
                                 .arg(line->pen().style())
                                 .arg(dashes.join(QLatin1Char(',')))
                                 .arg(line->lightMarker().cacheKey())});
        }
    }
    return looks;
}

// Checks the count first, then each unordered pair once (b starts after a). Four looks thus take
// six colour and six pattern comparisons, and a failure names both series as "first / second".
void verifyEachLookOfItsOwn(const QList<SeriesLook>& looks, qsizetype count)
{
    QCOMPARE(looks.size(), count);
    for (qsizetype a = 0; a < looks.size(); ++a) {
        for (qsizetype b = a + 1; b < looks.size(); ++b) {
            const QString pair = looks[a].name + QStringLiteral(" / ") + looks[b].name;
            QVERIFY2(looks[a].colour != looks[b].colour, qPrintable(pair));
            QVERIFY2(looks[a].pattern != looks[b].pattern, qPrintable(pair));
        }
    }
}

// Each top-level row becomes its cells across every column joined by " | ", so a whole row
// compares as one string; child rows are not read.
QStringList rowsOf(QTreeWidget* tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int column = 0; column < tree->columnCount(); ++column)
            cells << tree->topLevelItem(i)->text(column);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// A double click as the mouse makes it: a click, then the second press.
void doubleClick(QTreeWidget* tree, const QPoint& at)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// The entries of the period's list.
enum PeriodEntry { kAll, kLast7Days, kLast30Days, kLast90Days, kThisYear, kLast12Months, kFromTo };

// Moves the focused box one entry at a time with the arrow keys, so each step changes the index as
// a user's key would, then waits for the count of the entry reached. Choosing the entry already
// current presses nothing but still waits. The PeriodEntry values serve as the list's indices and
// must keep its order.
void choosePeriod(MainWindow* window, int index)
{
    auto* period = widget<QComboBox>(window, "ComboBoxStatsPeriod");
    period->setFocus();
    while (period->currentIndex() < index)
        QTest::keyClick(period, Qt::Key_Down);
    while (period->currentIndex() > index)
        QTest::keyClick(period, Qt::Key_Up);
    counted(window);
}

// Four readings around "now" (5 March 2024): card 5 falls in each but the
// diary's old one; the dates use all three patterns.
void writeFourReadings(const TempProgramFolder& home)
{
    // Card 5 falls normal in "Last year" and "Yesterday" and reversed in "Recent", giving {2, 1}.
    // Card 7 falls once each way, and "Recent" also lays the blank card 0. "Long ago" shares no
    // card with the others, so its cards 9 to 11 show only under All with the diary in scope.
    writeReading(home, Store::Database, "Recent",
                 laid({{5, true}, {23}, {0}}).on("2024-03-01, 10-00"));
    writeReading(home, Store::Database, "Last year", laid({{5}, {6}, {7}}).on("2023-06-10"));
    writeReading(home, Store::Diary, "Yesterday", laid({{7, true}, {5}, {8}}).on("04-03-2024"));
    writeReading(home, Store::Diary, "Long ago", laid({{9}, {10}, {11}}).on("2020-01-01"));
}

// A reading for a person: the store's document with another name in PERSON.
void writeFor(const ProgramFixture& fixture, Store store, const std::string& name,
              const std::string& person, const ReadingFacts& facts)
{
    // Writes the reading as usual, reads its lines back and replaces the line after each
    // "[PERSON]" marker. The bound i + 1 < size keeps a marker on the last line from indexing past
    // the end. The lines are then written to the store's folder under the reading's name.
    Lines lines = readLines(writeReading(fixture.home(), store, name, facts));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "[PERSON]")
            lines[i + 1] = person;
    }
    fixture.home().writeLines((store == Store::Diary ? "diary/" : "database/") + name + ".srml",
                              lines);
}

// The text of every entry in list order, for comparing a whole list at once.
QStringList entriesOf(QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// The same key-by-key choice as choosePeriod, for any combo box. The wait goes to the main window
// that holds the box, found through the box's own window.
void chooseEntry(QComboBox* box, int index)
{
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
    counted(qobject_cast<MainWindow*>(box->window()));
}

// Clicks the centre of the tab's rect on the figures' tab bar. It then retries until the tab
// widget itself reports that index as current.
void showTab(MainWindow* window, int index)
{
    QTabBar* tabs = widget<QTabWidget>(window, "TabWidgetStats")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QTRY_COMPARE(widget<QTabWidget>(window, "TabWidgetStats")->currentIndex(), index);
}

// Indices of the figures' tabs in TabWidgetStats, in the widget's order. Loops run from kCardsTab
// to kMonthsTab, so kMonthsTab must stay the last.
enum StatsTab { kCardsTab, kComingBackTab, kTogetherTab, kMonthsTab };

// A row with no item gives an empty string, so joined cells still line up with row numbers.
QStringList column(QTableWidget* table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// Only the text before the first newline. Callers often cut it again at the first "." to keep
// "Readings: N".
QString summaryOf(MainWindow* window)
{
    return widget<QLabel>(window, "LabelStatsSummary")->text().section(QLatin1Char('\n'), 0, 0);
}

// Two persons, one of them written two ways, over four months.
void writeTwoPersons(const ProgramFixture& fixture)
{
    // Card 13 falls in three of the four readings: normal in both of Anna's and reversed in "Boris
    // 1", so everyone's bar is {2, 1}. The diary's " anna ", spaced and in lower case, must merge
    // with "Anna" in the person list. The months run from 2023-11 to 2024-03, with no reading in
    // 2024-02.
    writeFor(fixture, Store::Database, "Anna 1", "Anna", laid({{13}, {14}, {15}}).on("2024-03-04"));
    writeFor(fixture, Store::Diary, "Anna 2", " anna ", laid({{13}, {16}, {17}}).on("2024-01-10"));
    writeFor(fixture, Store::Database, "Boris 1", "Boris",
             laid({{13, true}, {18}, {19}}).on("2023-12-20"));
    writeFor(fixture, Store::Diary, "Boris 2", "Boris", laid({{20}, {21}, {22}}).on("2023-11-01"));
}

// Thirty readings of three cards on the days from 1 February 2024: card 13 in
// the first ten, cards 5 and 6 together in the next six, every other card
// at most twice.
void writePlantedJournal(const ProgramFixture& fixture)
{
    // The 75 cards other than 13, 5 and 6 are handed out in turn. 10 × 2 + 6 × 1 + 14 × 3 = 68
    // draws, fewer than 75, so no other card repeats and only the planted cards stand out.
    std::vector<int> others;
    for (int card = 1; card <= 78; ++card) {
        if (card != 13 && card != 5 && card != 6)
            others.push_back(card);
    }
    std::size_t next = 0;
    const auto other = [&] {
        return others[next++ % others.size()];
    };
    for (int i = 0; i < 30; ++i) {
        std::vector<Laid> cards;
        if (i < 10)
            cards = {{13}, {other()}, {other()}};
        else if (i < 16)
            cards = {{5}, {6}, {other()}};
        else
            cards = {{other()}, {other()}, {other()}};
        // Reading i is dated 1 February plus i days; 2024 being a leap year, the thirtieth falls
        // on 1 March.
        const QString day = QDate(2024, 2, 1).addDays(i).toString(QStringLiteral("yyyy-MM-dd"));
        writeReading(fixture.home(), Store::Diary, "Day " + std::to_string(i + 1),
                     laid(cards).on(day.toStdString()));
    }
}

} // namespace

// Each slot builds its own ProgramFixture and window, so every case starts from the readings it
// writes itself.
class StatsTest : public QObject
{
    Q_OBJECT

private slots:
    void scopeAndPeriodChangeTheSeries();
    void clickingABarListsItsReadings();
    void anEmptyStoreShowsAnEmptyChartAndANote();
    void doubleClickLoadsTheReading();
    void malformedAndUndatedReadingsAreNamedUnderTheChart();
    void eachPositionOfTheChosenSpread();
    void theSubPageIsRememberedAndEveryControlIsNamed();
    void russianCaptions();
    void periodAndPersonChangeEveryFigure();
    void aPlantedCardComesBackAndAPlantedPairComesFirst();
    void theMonthsTableByKeyboard();
    void russianFigures();
    void tabGoesThroughTheChoicesIntoTheFiguresAndOn();
    void readingsChangedFromOutsideAreCountedWhileShown();
    void quickChangesEndWithTheFiguresOfTheLast();
    void everySeriesHasAColourAndAPatternOfItsOwn();
    void emptyAndInvertedPeriodsSayWhy();
};

void StatsTest::everySeriesHasAColourAndAPatternOfItsOwn()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());

    // Cards: normal, reversed, blank and the fair shuffle.
    const QList<SeriesLook> cards = looksOf(chartOf(window.get()));
    // Each pair among the four must differ in colour and also in pattern, so the series stay apart
    // in grey too.
    verifyEachLookOfItsOwn(cards, 4);
    // The blank card has a bar of its own, under a name of its own, left of
    // the fair-shuffle line.
    QCOMPARE(cards[2].name, QStringLiteral("Blank"));
    // "Recent" lays the only blank card, so the blank set holds 1 at card 0 while the normal set's
    // card 0 stays 0. The blank is counted in its own set only.
    QCOMPARE(barOf(window.get(), 0), std::make_pair(1, 0));
    QCOMPARE(barsOf(window.get())->barSets().at(0)->at(0), 0.0);
    // Each line starts at x 0.5, where the Blank group ends on the axis, so the fair line begins
    // right of the blank bar.
    for (QAbstractSeries* series : chartOf(window.get())->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            QCOMPARE(line->at(0).x(), 0.5);
    }

    // Months: the readings, majors, the four suits and reversed.
    showTab(window.get(), kMonthsTab);
    // Seven looks on the months chart, one for each of its seven series.
    verifyEachLookOfItsOwn(
        looksOf(widget<QChartView>(window.get(), "ChartViewStatsMonths")->chart()), 7);
}

void StatsTest::emptyAndInvertedPeriodsSayWhy()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    // Dated after today (5 March 2024).
    writeReading(fixture.home(), Store::Diary, "Next week", laid({{3}}).on("2024-03-12"));
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    auto* note = widget<QLabel>(window.get(), "LabelStatsNote");
    // Only "Next week" lies after 5 March 2024, so the note counts one; under All that reading is
    // still counted.
    QCOMPARE(note->text(), QStringLiteral("1 reading(s) dated after today, counted."));

    const auto chartSays = [&](const char* chart) {
        return widget<QChartView>(window.get(), chart)->chart()->title();
    };
    // While there are figures, the chart's title stays empty; only a count with nothing to show
    // puts a reason there.
    QCOMPARE(chartSays("ChartViewStats"), QString());
    // From-to is chosen first, so the dates set below act as the period.
    choosePeriod(window.get(), kFromTo);
    auto* from = widget<QDateEdit>(window.get(), "DateEditStatsFrom");
    auto* to = widget<QDateEdit>(window.get(), "DateEditStatsTo");
    struct Case
    {
        QDate from;
        QDate to;
        const char* says;
    };
    // A whole year without readings, then a range whose end lies a year before its start. Both
    // leave nothing to count, and the note adds its own reason after the shared first line.
    const Case cases[] = {
        {QDate(2022, 1, 1), QDate(2022, 12, 31),
         "No saved readings to count.\nNo saved reading is dated within the period."},
        {QDate(2024, 3, 1), QDate(2023, 3, 1),
         "No saved readings to count.\nThe period ends before it starts: choose a \"To:\" day "
         "on or after the \"From:\" day."},
    };
    for (const Case& c : cases) {
        // The days as the calendar pop-up sets them.
        from->setDate(c.from);
        to->setDate(c.to);
        counted(window.get());
        QCOMPARE(note->text(), QString::fromUtf8(c.says));
        // Both charts take only the note's first line as their title; each is checked with its tab
        // shown.
        showTab(window.get(), kCardsTab);
        QCOMPARE(chartSays("ChartViewStats"), QStringLiteral("No saved readings to count."));
        showTab(window.get(), kMonthsTab);
        QCOMPARE(chartSays("ChartViewStatsMonths"), QStringLiteral("No saved readings to count."));
    }
    // Counted again, the charts say nothing over their figures.
    from->setDate(QDate(2024, 1, 1));
    to->setDate(QDate(2024, 3, 31));
    counted(window.get());
    // The loop ended on the Months tab, so that chart is checked before switching back to Cards.
    QCOMPARE(chartSays("ChartViewStatsMonths"), QString());
    showTab(window.get(), kCardsTab);
    QCOMPARE(chartSays("ChartViewStats"), QString());
    QCOMPARE(note->text(), QStringLiteral("1 reading(s) dated after today, counted."));
    // Empty and inverted periods are told on the page; nothing reaches the prompter.
    QVERIFY(fixture.prompter.messages.empty());
}

void StatsTest::scopeAndPeriodChangeTheSeries()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());

    // 79 entries per set: the blank card 0, then cards 1 to 78.
    QCOMPARE(barsOf(window.get())->barSets().at(0)->count(), 79);
    QCOMPARE(barOf(window.get(), 5), std::make_pair(2, 1));
    QCOMPARE(barOf(window.get(), 7), std::make_pair(1, 1));
    // The four readings lay twelve cards, one of them the blank, so eleven spread over 78 cards.
    QCOMPARE(fairLineOf(window.get()), 11.0 / 78);
    const auto axes = chartOf(window.get())->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    // The groups of the catalogue under the bars, the suits by the title set's names.
    auto* groups = qobject_cast<QCategoryAxis*>(axes.front());
    QVERIFY(groups);
    QCOMPARE(groups->categoriesLabels(),
             QString::fromLatin1("Blank,Majors,Title 23,Title 24,Title 25,Title 26")
                 .split(QLatin1Char(',')));
    // Each group ends half a card past its last card: Blank covers card 0, Majors cards 1 to 22,
    // and the last suit ends at 78.5.
    QCOMPARE(groups->endValue(QStringLiteral("Blank")), 0.5);
    QCOMPARE(groups->endValue(QStringLiteral("Majors")), 22.5);
    QCOMPARE(groups->endValue(QStringLiteral("Title 26")), 78.5);

    // A guarded pointer to the old axis becomes null once the chart deletes that axis on
    // refilling.
    const QPointer<QAbstractAxis> replaced = groups;
    click(window.get(), "CheckBoxStatsDiary");
    counted(window.get());
    // Without the diary only "Recent" (card 5 reversed) and "Last year" (card 5 normal) count.
    // Card 9, from the diary's "Long ago", drops to nothing.
    QCOMPARE(barOf(window.get(), 5), std::make_pair(1, 1));
    QCOMPARE(barOf(window.get(), 9), std::make_pair(0, 0));
    // A chart filled anew lets its old axes go.
    QVERIFY(!replaced);

    choosePeriod(window.get(), kLast30Days); // Last 30 days: only "Recent" of the database
    // Within 30 days of 5 March only "Recent" of 1 March remains, with card 5 reversed; card 6 of
    // "Last year" goes.
    QCOMPARE(barOf(window.get(), 5), std::make_pair(0, 1));
    QCOMPARE(barOf(window.get(), 6), std::make_pair(0, 0));

    click(window.get(), "CheckBoxStatsDiary");

    counted(window.get());
    // The diary back in scope adds "Yesterday" of 4 March, with card 5 normal.
    QCOMPARE(barOf(window.get(), 5), std::make_pair(1, 1));
    choosePeriod(window.get(), kLast12Months); // Last 12 months: all but "Long ago"
    QCOMPARE(barOf(window.get(), 5), std::make_pair(2, 1));
    QCOMPARE(barOf(window.get(), 9), std::make_pair(0, 0));
    auto* summary = widget<QLabel>(window.get(), "LabelStatsSummary");
    // Three readings of three cards give 9 cards in all; card 5 falls three times and card 7
    // twice.
    QVERIFY2(summary->text().contains(QStringLiteral("Readings: 3. Cards that fell: 9.")),
             qPrintable(summary->text()));
    QVERIFY2(summary->text().contains(QStringLiteral("Most frequent: Title 5 (3), Title 7 (2),")),
             qPrintable(summary->text()));
    QVERIFY(fixture.prompter.messages.empty());
}

void StatsTest::clickingABarListsItsReadings()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());

    // Each of card 5's three readings lists the position the card took, counting from 1, with ",
    // reversed" where it fell so.
    clickBar(window.get(), 5);
    auto* readings = widget<QTreeWidget>(window.get(), "TreeStatsReadings");
    QCOMPARE(rowsOf(readings),
             (QStringList{
                 QStringLiteral("Last year | Database | 2023-06-10 | 1"),
                 QStringLiteral("Recent | Database | 2024-03-01, 10-00 | 1, reversed"),
                 QStringLiteral("Yesterday | Diary | 04-03-2024 | 2"),
             }));
    QCOMPARE(widget<QLabel>(window.get(), "LabelStatsCard")->text(),
             QStringLiteral("Title 5: fell 3 time(s), 1 reversed"));

    // Card 7 lies third in "Last year" and first, reversed, in "Yesterday".
    clickBar(window.get(), 7);
    QCOMPARE(rowsOf(readings),
             (QStringList{QStringLiteral("Last year | Database | 2023-06-10 | 3"),
                          QStringLiteral("Yesterday | Diary | 04-03-2024 | 1, reversed")}));
    // The list follows the choice of period.
    choosePeriod(window.get(), kLast30Days);
    // Only "Yesterday" of 4 March lies within 30 days, so "Last year" leaves the card's list
    // without a new click.
    QCOMPARE(rowsOf(readings),
             (QStringList{QStringLiteral("Yesterday | Diary | 04-03-2024 | 1, reversed")}));
}

void StatsTest::anEmptyStoreShowsAnEmptyChartAndANote()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    // No series at all, so barOf would answer {-1, -1} here.
    QVERIFY(chartOf(window.get())->series().isEmpty());
    // The empty chart says so inside its box.
    QCOMPARE(chartOf(window.get())->title(), QStringLiteral("No saved readings to count."));
    auto* note = widget<QLabel>(window.get(), "LabelStatsNote");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("No saved readings to count."));
    // The summary hides and the readings and spread lists stay empty while nothing was counted.
    QVERIFY(!widget<QLabel>(window.get(), "LabelStatsSummary")->isVisible());
    QCOMPARE(widget<QTreeWidget>(window.get(), "TreeStatsReadings")->topLevelItemCount(), 0);
    QCOMPARE(widget<QComboBox>(window.get(), "ComboBoxStatsSpread")->count(), 0);
    QVERIFY(fixture.prompter.messages.empty());

    // A reading saved meanwhile shows after "Refresh".
    writeReading(fixture.home(), Store::Diary, "New", laid({{3}}));
    click(window.get(), "ButtonStatsRefresh");
    counted(window.get());
    // The one new reading lays card 3 normal, and with figures shown the note hides again.
    QCOMPARE(barOf(window.get(), 3), std::make_pair(1, 0));
    QVERIFY(!note->isVisible());
}

void StatsTest::doubleClickLoadsTheReading()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    // Card 7's list holds "Last year" then "Yesterday", so row 1 is the diary reading.
    clickBar(window.get(), 7);
    auto* readings = widget<QTreeWidget>(window.get(), "TreeStatsReadings");
    QTreeWidgetItem* yesterday = readings->topLevelItem(1);
    QCOMPARE(yesterday->text(0), QStringLiteral("Yesterday"));
    const QPoint at = readings->visualItemRect(yesterday).center();
    doubleClick(readings, at);

    // The session's reading equals the file's lines exactly, and the window moves to the Card
    // Table page.
    QCOMPARE(window->state().session().reading(),
             readLines(fixture.folder().diary() / "Yesterday.srml"));
    QCOMPARE(window->state().session().name(), QStringLiteral("Yesterday"));
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
    QVERIFY(fixture.prompter.messages.empty());

    // An entry removed since the page read the stores: the error is told, nothing else changes.
    openStatistics(window.get());
    counted(window.get());
    clickBar(window.get(), 7);
    std::filesystem::remove(fixture.folder().database() / "Last year.srml");
    doubleClick(readings, readings->visualItemRect(readings->topLevelItem(0)).center());
    // Exactly one message, naming the missing reading. The session keeps "Yesterday" and the
    // window stays on the Tools page.
    QCOMPARE(fixture.prompter.messages.size(), std::size_t{1});
    QVERIFY2(fixture.prompter.messages.front().find("Last year") != std::string::npos,
             fixture.prompter.messages.front().c_str());
    QCOMPARE(window->state().session().name(), QStringLiteral("Yesterday"));
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::Tools));
}

void StatsTest::malformedAndUndatedReadingsAreNamedUnderTheChart()
{
    ProgramFixture fixture;
    writeReading(fixture.home(), Store::Database, "Fine", laid({{1}, {2}}));
    writeReading(fixture.home(), Store::Diary, "Typed date", laid({{1}}).on("Tuesday"));
    // A diary file holding nothing but a cards section, which the page fails to read.
    fixture.home().writeLines("diary/Broken.srml", {"[CARDS]", "1", "[/CARDS]"});
    // A folder named like an entry file in the database, beside a plain file of the same stem; the
    // note lists it as "Database/Folder".
    std::filesystem::create_directories(fixture.folder().database() / "Folder.srml");
    fixture.home().writeRaw("database/Folder", "its entry file is a folder");
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());

    // "Fine" and "Typed date" both lay card 1 normal; the two unreadable entries add nothing.
    QCOMPARE(barOf(window.get(), 1), std::make_pair(2, 0));
    auto* note = widget<QLabel>(window.get(), "LabelStatsNote");
    // Unreadable entries are named as store/name after the date line, and the count covers both
    // stores.
    QCOMPARE(note->text(),
             QStringLiteral("1 reading(s) with a date that none of the date-time patterns reads: "
                            "counted under \"All\" only.\n"
                            "2 saved reading(s) could not be read and were not counted: "
                            "Database/Folder, Diary/Broken"));
    choosePeriod(window.get(), kLast12Months);
    // "Typed date" has no date the patterns read, so only All counts it; the 12-month period keeps
    // one card 1, from "Fine".
    QCOMPARE(barOf(window.get(), 1), std::make_pair(1, 0));
    click(window.get(), "CheckBoxStatsDiary");
    // Leaving out the diary drops "Typed date" and "Broken" alike, so only the database folder is
    // left in the note.
    counted(window.get());
    QCOMPARE(note->text(), QStringLiteral("1 saved reading(s) could not be read and were not "
                                          "counted: Database/Folder"));
    QVERIFY(fixture.prompter.messages.empty());
}

void StatsTest::eachPositionOfTheChosenSpread()
{
    ProgramFixture fixture;
    const std::vector<std::string> meanings{"Past", "Present", "Future"};
    // "a" and "b" use the default spread, shown later as "Three Cards", with three meanings; "c"
    // lays two cards under "Cross".
    writeReading(fixture.home(), Store::Database, "a", laid({{4}, {11}, {12}}).meaning(meanings));
    writeReading(fixture.home(), Store::Diary, "b", laid({{4}, {12}, {-1}}).meaning(meanings));
    writeReading(fixture.home(), Store::Diary, "c",
                 laid({{20}, {21}}).of("Cross").meaning({"Now", "Against"}));
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());

    auto* spread = widget<QComboBox>(window.get(), "ComboBoxStatsSpread");
    // One entry per spread name, "Cross" first. That entry is current at the start, as the grid's
    // two rows show.
    QCOMPARE(spread->count(), 2);
    QCOMPARE(spread->itemText(0), QStringLiteral("Cross"));
    auto* grid = widget<QTableWidget>(window.get(), "GridStatsPositions");
    QCOMPARE(grid->rowCount(), 2);
    // The grid's columns are the position's number, its meaning, and the cards that fell there
    // with their counts.
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Against"));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("Title 21 (1)"));

    spread->setFocus();
    // One Down moves to "Three Cards"; the grid is checked straight after the key, with no
    // counted() wait.
    QTest::keyClick(spread, Qt::Key_Down);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Past"));
    QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Title 4 (2)"));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("Title 11 (1), Title 12 (1)"));
    // "b" lays -1 third, which adds no entry beside card 12 from "a".
    QCOMPARE(grid->item(2, 2)->text(), QStringLiteral("Title 12 (1)"));

    // The chosen spread stays chosen while the scope changes, if it still has readings.
    click(window.get(), "CheckBoxStatsDiary");
    counted(window.get());
    // Only "a" remains in the database, so one spread is left and position 2 lists card 11 alone.
    QCOMPARE(spread->count(), 1);
    QCOMPARE(spread->currentText(), QStringLiteral("Three Cards"));
    QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("Title 11 (1)"));
}

void StatsTest::theSubPageIsRememberedAndEveryControlIsNamed()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    {
        const auto window = fixture.start();
        openStatistics(window.get());
        counted(window.get());
        // Opening the page sets the remembered tools page to 2, the Statistics tab of
        // PageControl6.
        QCOMPARE(window->state().preferences().get().toolsPage, 2);
        auto* page = widget<QTabWidget>(window.get(), "PageControl6")->currentWidget();
        QCOMPARE(page->objectName(), QStringLiteral("TabSheetStatistics"));
        // Every tab of the figures, From-to's days shown.
        choosePeriod(window.get(), kFromTo);
        for (int tab = kCardsTab; tab <= kMonthsTab; ++tab) {
            showTab(window.get(), tab);
            int named = 0;
            // Every visible widget of the page that takes focus must carry both an accessible name
            // and an object name. Each failure message shows the other name so the widget can be
            // found.
            for (QWidget* control : page->findChildren<QWidget*>()) {
                // The parts of a scroll area (viewport, header, bars) belong to the
                // area, a date field's edit to the field.
                if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
                    qobject_cast<QScrollBar*>(control) ||
                    control->parentWidget()->inherits("QAbstractScrollArea") ||
                    control->parentWidget()->inherits("QAbstractSpinBox"))
                    continue;
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
                QVERIFY2(!control->objectName().isEmpty(), qPrintable(control->accessibleName()));
                ++named;
            }
            // At least ten such controls on each tab, so an empty or hidden page cannot pass the
            // check.
            QVERIFY(named >= 10);
        }
        choosePeriod(window.get(), kAll);
        showTab(window.get(), kCardsTab);
        QCOMPARE(widget<QChartView>(window.get(), "ChartViewStats")->accessibleName(),
                 QStringLiteral("Card frequencies chart"));
        // Closing must be accepted; the settings file is read only after the window is gone.
        QVERIFY(window->close());
    }
    // The saved settings hold "2" at index 50 of their lines, and a new start opens PageControl6
    // on that same tab.
    QCOMPARE(readLines(fixture.folder().xfiles() / kSettingsFileName).at(50), std::string("2"));
    const auto window = fixture.start();
    QCOMPARE(widget<QTabWidget>(window.get(), "PageControl6")->currentIndex(), 2);
}

void StatsTest::russianCaptions()
{
    ProgramFixture fixture;
    // The language is set on the fixture before start, so captions are taken from the Russian
    // texts from the first window on.
    fixture.language = QStringLiteral("RU");
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    auto* tools = widget<QTabWidget>(window.get(), "PageControl6");
    QCOMPARE(tools->tabText(2), QStringLiteral(u"Статистика"));
    openStatistics(window.get());
    counted(window.get());
    QCOMPARE(widget<QCheckBox>(window.get(), "CheckBoxStatsDiary")->text(),
             QStringLiteral(u"Дневник"));
    QCOMPARE(widget<QComboBox>(window.get(), "ComboBoxStatsPeriod")->itemText(kLast30Days),
             QStringLiteral(u"Последние 30 дней"));
    // Set 1 of the stacked series is the reversed set, whose label is translated too.
    QCOMPARE(barsOf(window.get())->barSets().at(1)->label(), QStringLiteral(u"Перевёрнутые"));
}

void StatsTest::periodAndPersonChangeEveryFigure()
{
    ProgramFixture fixture;
    writeTwoPersons(fixture);
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    auto* person = widget<QComboBox>(window.get(), "ComboBoxStatsPerson");
    // One entry per person, however the name was written, after "Everyone".
    QCOMPARE(
        entriesOf(widget<QComboBox>(window.get(), "ComboBoxStatsPerson")),
        (QStringList{QStringLiteral("Everyone"), QStringLiteral("Anna"), QStringLiteral("Boris")}));
    // Four readings of three cards each make 12 cards, and 12 / 78 rounds to 0.15.
    QCOMPARE(summaryOf(window.get()), QStringLiteral("Readings: 4. Cards that fell: 12. A fair "
                                                     "shuffle gives each card 0.15."));
    QCOMPARE(barOf(window.get(), 13), std::make_pair(2, 1));
    auto* months = widget<QTableWidget>(window.get(), "GridStatsMonths");

    struct Case
    {
        int person;
        int period;
        int readings;
        std::pair<int, int> card13;
        const char* months;
    };
    // Each case picks a person (0 Everyone, 1 Anna, 2 Boris), then a period. Choices stay from
    // case to case, so repeating the person presses no key. For example, Everyone over the last 90
    // days from 5 March 2024 keeps "Boris 1" of 20 December, "Anna 2" and "Anna 1". That makes
    // three readings, with card 13 at {2, 1}.
    const Case cases[] = {
        {2, kAll, 2, {0, 1}, "2023-11,2023-12"},
        {1, kAll, 2, {2, 0}, "2024-01,2024-02,2024-03"},
        {1, kLast7Days, 1, {1, 0}, "2024-03"},
        {0, kLast90Days, 3, {2, 1}, "2023-12,2024-01,2024-02,2024-03"},
        {0, kThisYear, 2, {2, 0}, "2024-01,2024-02,2024-03"},
    };
    for (const Case& test : cases) {
        chooseEntry(person, test.person);
        choosePeriod(window.get(), test.period);
        showTab(window.get(), kCardsTab);
        QCOMPARE(summaryOf(window.get()).section(QLatin1Char('.'), 0, 0),
                 QStringLiteral("Readings: %1").arg(test.readings));
        QCOMPARE(barOf(window.get(), 13), test.card13);
        showTab(window.get(), kMonthsTab);
        // The months column runs from the first to the last month with a counted reading and
        // includes empty months between, as Anna's 2024-02 shows.
        QCOMPARE(column(months, 0).join(QLatin1Char(',')), QString::fromLatin1(test.months));
        showTab(window.get(), kComingBackTab);
        // The coming-back tab's note opens with the same count of readings.
        QVERIFY2(widget<QLabel>(window.get(), "LabelStatsStalkersNote")
                     ->text()
                     .startsWith(QStringLiteral("Readings counted: %1,").arg(test.readings)),
                 qPrintable(widget<QLabel>(window.get(), "LabelStatsStalkersNote")->text()));
    }

    // From-to: the date fields show, and their days count.
    auto* from = widget<QDateEdit>(window.get(), "DateEditStatsFrom");
    QVERIFY(!from->isVisible());
    chooseEntry(person, 0);
    choosePeriod(window.get(), kFromTo);
    QVERIFY(from->isVisible());
    // The days as the calendar pop-up sets them.
    from->setDate(QDate(2023, 12, 1));
    widget<QDateEdit>(window.get(), "DateEditStatsTo")->setDate(QDate(2024, 1, 31));
    counted(window.get());
    auto* to = widget<QDateEdit>(window.get(), "DateEditStatsTo");
    QCOMPARE(from->date(), QDate(2023, 12, 1));
    QCOMPARE(to->date(), QDate(2024, 1, 31));
    showTab(window.get(), kCardsTab);
    QCOMPARE(summaryOf(window.get()).section(QLatin1Char('.'), 0, 0),
             QStringLiteral("Readings: 2"));
    // 1 December 2023 to 31 January 2024 holds "Boris 1" and "Anna 2": card 13 once each way, in
    // the months 2023-12 and 2024-01.
    QCOMPARE(barOf(window.get(), 13), std::make_pair(1, 1));
    showTab(window.get(), kMonthsTab);
    QCOMPARE(column(months, 0).join(QLatin1Char(',')), QString::fromLatin1("2023-12,2024-01"));

    // A store left out takes its persons with it.
    click(window.get(), "CheckBoxStatsDatabase");
    counted(window.get());
    // Only the diary's "Anna 2" and "Boris 2" remain, and Anna is now listed as "anna", trimmed of
    // the spaces it was written with.
    QCOMPARE(
        entriesOf(widget<QComboBox>(window.get(), "ComboBoxStatsPerson")),
        (QStringList{QStringLiteral("Everyone"), QStringLiteral("anna"), QStringLiteral("Boris")}));
    QVERIFY(fixture.prompter.messages.empty());
}

void StatsTest::aPlantedCardComesBackAndAPlantedPairComesFirst()
{
    ProgramFixture fixture;
    writePlantedJournal(fixture);
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    showTab(window.get(), kComingBackTab);

    auto* stalkers = widget<QTableWidget>(window.get(), "GridStatsStalkers");
    // Six of thirty is not enough for one card among 78; ten is.
    QCOMPARE(column(stalkers, 0), QStringList{QStringLiteral("Title 13")});
    QCOMPARE(stalkers->item(0, 1)->text(), QStringLiteral("10"));
    // 30 readings of 3 cards from 78: 30 * 3 / 78 each.
    QCOMPARE(stalkers->item(0, 2)->text(), QStringLiteral("1.15"));
    // Ten falls against the 1.15 expected: the fourth column shows "< 0.001" for card 13.
    QCOMPARE(stalkers->item(0, 3)->text(), QStringLiteral("< 0.001"));
    QCOMPARE(stalkers->item(0, 1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Title 13, fell: 10"));
    auto* runs = widget<QTableWidget>(window.get(), "GridStatsRuns");
    QCOMPARE(runs->item(0, 0)->text(), QStringLiteral("Title 13"));
    QCOMPARE(runs->item(0, 1)->text(), QStringLiteral("10"));
    // The run covers the first ten days, 1 to 10 February.
    QCOMPARE(runs->item(0, 2)->text(), QStringLiteral("2024-02-01"));
    QCOMPARE(runs->item(0, 3)->text(), QStringLiteral("2024-02-10"));
    // What chance alone gives stands beside the runs, as on the command line.
    auto* runsCaption = widget<QLabel>(window.get(), "LabelStatsRuns");
    // Three runs: card 13 over days 1 to 10, and cards 5 and 6 each over days 11 to 16.
    QVERIFY2(runsCaption->text().contains(
                 QStringLiteral("Runs found: 3; chance alone gives about 0.1.")),
             qPrintable(runsCaption->text()));
    // The caption's accessible name carries the same text as the caption.
    QCOMPARE(runsCaption->accessibleName(), runsCaption->text());

    // The chosen card lists its readings; Enter loads one onto the Card Table.
    QTest::mouseClick(stalkers->viewport(), Qt::LeftButton, {},
                      stalkers->visualItemRect(stalkers->item(0, 0)).center());
    auto* readings = widget<QTreeWidget>(window.get(), "TreeStatsStalkerReadings");
    // All ten readings with card 13 are listed, and Enter on the focused list loads the first,
    // "Day 1".
    QCOMPARE(readings->topLevelItemCount(), 10);
    QCOMPARE(readings->accessibleName(), QStringLiteral("Readings of Title 13"));
    readings->setFocus();
    QTest::keyClick(readings, Qt::Key_Enter);
    QCOMPARE(window->state().session().name(), QStringLiteral("Day 1"));
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));

    // Loading moved the window to the Card Table, so the figures' tab widget is brought back into
    // view before the Together tab is chosen.
    showPageOf(widget<QTabWidget>(window.get(), "TabWidgetStats"));
    showTab(window.get(), kTogetherTab);
    auto* pairs = widget<QTableWidget>(window.get(), "GridStatsPairs");
    QVERIFY(pairs->rowCount() >= 1);
    // The top pair is the planted one, six readings from 11 to 16 February.
    QCOMPARE(pairs->item(0, 0)->text(), QStringLiteral("Title 5 + Title 6"));
    QCOMPARE(pairs->item(0, 1)->text(), QStringLiteral("6"));
    QCOMPARE(pairs->item(0, 0)->data(Qt::AccessibleTextRole).toString().left(39),
             QStringLiteral("Title 5 and Title 6: together 6 time(s)"));
    // A click on any cell of the pair's row fills its readings list.
    QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {},
                      pairs->visualItemRect(pairs->item(0, 1)).center());
    QCOMPARE(widget<QTreeWidget>(window.get(), "TreeStatsPairReadings")->topLevelItemCount(), 6);

    // The last 7 days hold none of the planted readings.
    choosePeriod(window.get(), kLast7Days);
    // The journal's last days lay only cards drawn once each, so pairs, stalkers and runs all
    // empty.
    QCOMPARE(pairs->rowCount(), 0);
    showTab(window.get(), kComingBackTab);
    QCOMPARE(stalkers->rowCount(), 0);
    QCOMPARE(runs->rowCount(), 0);
    // No runs: a sentence says so, in place of an empty table.
    QVERIFY(!runs->isVisible());
    QVERIFY2(runsCaption->text().endsWith(
                 QStringLiteral("No card came back in three or more readings in a row; chance "
                                "alone gives about 0.0 such runs.")),
             qPrintable(runsCaption->text()));
    QVERIFY(widget<QLabel>(window.get(), "LabelStatsStalkersNote")
                ->text()
                .contains(QStringLiteral("No card fell more often than chance.")));
    QVERIFY(fixture.prompter.messages.empty());
}

void StatsTest::theMonthsTableByKeyboard()
{
    ProgramFixture fixture;
    // December 2023 holds "a" and "b": six cards, majors 1, 2 and 3, and card 23 reversed. January
    // holds none, and February holds "c" with 70, the blank and 4.
    writeReading(fixture.home(), Store::Database, "a",
                 laid({{1}, {23, true}, {37}}).on("2023-12-02"));
    writeReading(fixture.home(), Store::Diary, "b", laid({{2}, {3}, {51}}).on("2023-12-30"));
    writeReading(fixture.home(), Store::Diary, "c", laid({{70}, {0}, {4}}).on("2024-02-14"));
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());

    // The figures' tabs by keys: Tab to them, the arrows to "Months".
    QTabBar* tabs = widget<QTabWidget>(window.get(), "TabWidgetStats")->tabBar();
    // tabTo must report reaching the bar; three Right arrows then go from Cards to Months.
    QVERIFY(tabTo(tabs));
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), int(kMonthsTab));
    auto* months = widget<QTableWidget>(window.get(), "GridStatsMonths");
    QVERIFY(tabTo(months));
    QCOMPARE(column(months, 0).join(QLatin1Char(',')),
             QString::fromLatin1("2023-12,2024-01,2024-02"));
    // Readings per month, with January listed as 0.
    QCOMPARE(column(months, 1).join(QLatin1Char(',')), QString::fromLatin1("2,0,1"));
    // The majors' share of each month's cards: 3 of 6, none, then 1 of 3, with the blank counted
    // among February's three.
    QCOMPARE(column(months, 2).join(QLatin1Char(',')), QString::fromLatin1("50.0%,0.0%,33.3%"));
    // Column 7 is the reversed share: card 23's one reversed fall among December's six cards.
    QCOMPARE(column(months, 7).join(QLatin1Char(',')), QString::fromLatin1("16.7%,0.0%,0.0%"));

    // The arrows move from cell to cell, and each cell says what it is.
    months->setCurrentCell(0, 0);
    const auto spoken = [&] {
        return months->currentItem()->data(Qt::AccessibleTextRole).toString();
    };
    // The first cell speaks the month with its count of readings.
    QCOMPARE(spoken(), QStringLiteral("2023-12: 2 readings"));
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(spoken(), QStringLiteral("2023-12, Majors: 50.0%"));
    press(Qt::Key_Right);
    // Column 3 is the first suit, headed by card 23's title: 1 of December's six cards makes
    // 16.7%.
    QCOMPARE(spoken(), QStringLiteral("2023-12, Title 23: 16.7%"));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Two Downs reach February, whose three cards hold none of that suit.
    QCOMPARE(spoken(), QStringLiteral("2024-02, Title 23: 0.0%"));
    QCOMPARE(focused(), months);
    // What a screen reader is told of the cell with the focus.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(months);
    QVERIFY(table && table->tableInterface());
    // The accessible table gives the same text for the cell the arrows reached, row 2, column 3.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 3);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("2024-02, Title 23: 0.0%"));
    // Tab leaves the table rather than moving to the next cell.
    press(Qt::Key_Tab);
    QVERIFY(focused() != months);
    // The current cell stays where the arrows left it after the focus has gone.
    QCOMPARE(months->currentRow(), 2);

    // The chart shows the same months.
    QChartView* chart = widget<QChartView>(window.get(), "ChartViewStatsMonths");
    QBarSeries* bars = nullptr;
    for (QAbstractSeries* series : chart->chart()->series()) {
        if (auto* found = qobject_cast<QBarSeries*>(series))
            bars = found;
    }
    QVERIFY(bars);
    QCOMPARE(bars->barSets().at(0)->count(), 3);
    QCOMPARE(bars->barSets().at(0)->at(0), 2.0);
    QCOMPARE(bars->barSets().at(0)->at(2), 1.0);
    // Among the seven series, the first set of the bar series holds the readings per month: 2, 0
    // and 1.
    QCOMPARE(chart->chart()->series().size(), 7);
}

void StatsTest::russianFigures()
{
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    writeTwoPersons(fixture);
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    // Counts take the Russian plural forms.
    QCOMPARE(widget<QTableWidget>(window.get(), "GridStatsCards")
                 ->item(13, 0)
                 ->data(Qt::AccessibleTextRole)
                 .toString(),
             QStringLiteral(u"Title 13: выпала 3 раза, перевёрнутой 1"));
    auto* tabs = widget<QTabWidget>(window.get(), "TabWidgetStats");
    QCOMPARE(tabs->tabText(kComingBackTab), QStringLiteral(u"Возвращаются"));
    QCOMPARE(tabs->tabText(kMonthsTab), QStringLiteral(u"По месяцам"));
    QCOMPARE(widget<QComboBox>(window.get(), "ComboBoxStatsPerson")->itemText(0),
             QStringLiteral(u"Все"));
    QCOMPARE(widget<QComboBox>(window.get(), "ComboBoxStatsPeriod")->itemText(kFromTo),
             QStringLiteral(u"С даты по дату"));
    showTab(window.get(), kMonthsTab);
    auto* months = widget<QTableWidget>(window.get(), "GridStatsMonths");
    QCOMPARE(months->horizontalHeaderItem(0)->text(), QStringLiteral(u"Месяц"));
    // Months are listed oldest first, so row 0 is 2023-11 and row 1 is 2023-12, each with one
    // reading.
    QCOMPARE(months->item(1, 0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral(u"2023-12: 1 расклад"));
    QCOMPARE(months->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral(u"2023-11: 1 расклад"));
    showTab(window.get(), kComingBackTab);
    QVERIFY(widget<QLabel>(window.get(), "LabelStatsStalkersNote")
                ->text()
                .startsWith(QStringLiteral(u"Учтено раскладов: 4")));
}

void StatsTest::tabGoesThroughTheChoicesIntoTheFiguresAndOn()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    // The window is shown and made active so Tab moves focus as it would for a user.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    openStatistics(window.get());
    counted(window.get());
    const struct
    {
        int tab;
        const char* chain;
    } cases[] = {
        {kCardsTab, "ChartViewStats,GridStatsCards,TreeStatsReadings,ComboBoxStatsSpread,"
                    "GridStatsPositions"},
        {kComingBackTab, "GridStatsStalkers,GridStatsRuns,TreeStatsStalkerReadings"},
        {kTogetherTab, "CheckBoxStatsPairsBeyondChance,GridStatsPairs,TreeStatsPairReadings"},
        {kMonthsTab, "ChartViewStatsMonths,GridStatsMonths"},
    };
    auto* tabs = widget<QTabWidget>(window.get(), "TabWidgetStats");
    for (const auto& test : cases) {
        showTab(window.get(), test.tab);
        widget<QWidget>(window.get(), "CheckBoxStatsDatabase")->setFocus(Qt::TabFocusReason);
        QStringList reached;
        // Twelve presses at most. The loop stops once focus leaves the widget that holds the
        // figures' tab widget, so the control reached outside is not recorded.
        for (int k = 0; k < 6 + 6; ++k) {
            reached << focused()->objectName();
            press(Qt::Key_Tab);
            if (!tabs->parentWidget()->isAncestorOf(focused()))
                break;
        }
        // Each chain opens with the five choices in order, then the tab bar under the object name
        // Qt gives it, then the shown tab's own controls.
        QCOMPARE(reached.join(QLatin1Char(',')),
                 QStringLiteral("CheckBoxStatsDatabase,CheckBoxStatsDiary,ComboBoxStatsPeriod,"
                                "ComboBoxStatsPerson,ButtonStatsRefresh,qt_tabwidget_tabbar,") +
                     QString::fromLatin1(test.chain));
    }
    // The days of From-to come after the period once it is chosen.
    choosePeriod(window.get(), kFromTo);
    // choosePeriod left focus on the period box, so one Tab reaches the From field.
    press(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), QStringLiteral("DateEditStatsFrom"));
    // Tab goes through the year, month and day of a date first, as in every date field.
    for (int k = 0; k < 3 && focused()->objectName() == QStringLiteral("DateEditStatsFrom"); ++k)
        press(Qt::Key_Tab);
    // The loop allows three more Tabs at most and stops once focus leaves From. The To field's
    // accessible name is its label's text.
    QCOMPARE(focused()->objectName(), QStringLiteral("DateEditStatsTo"));
    QCOMPARE(focused()->accessibleName(), QStringLiteral("To:"));
}

void StatsTest::readingsChangedFromOutsideAreCountedWhileShown()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    const QString four = summaryOf(window.get());
    QCOMPARE(four.section(QLatin1Char('.'), 0, 0), QStringLiteral("Readings: 4"));
    QCOMPARE(barOf(window.get(), 5), std::make_pair(2, 1));

    struct Change
    {
        const char* what;
        std::function<void()> change;
        const char* readings;
        std::pair<int, int> card5;
        std::pair<int, int> card30;
    };
    // The cases run in order on the same files: "Arrived" is written, then rewritten with other
    // cards, then "Recent" is removed. Arriving adds card 5 normal and card 30 reversed. Rewriting
    // drops card 5 back to {2, 1} and makes card 30 normal. Removing "Recent" takes away card 5's
    // only reversed fall.
    const Change changes[] = {
        {"a reading arrives",
         [&] {
             writeReading(fixture.home(), Store::Database, "Arrived",
                          laid({{5}, {30, true}}).on("2024-03-02"));
         },
         "Readings: 5",
         {3, 1},
         {0, 1}},
        {"a reading changes in place",
         [&] {
             writeReading(fixture.home(), Store::Database, "Arrived",
                          laid({{30}, {31}}).on("2024-03-02"));
         },
         "Readings: 5",
         {2, 1},
         {1, 0}},
        {"a reading goes",
         [&] { std::filesystem::remove(fixture.folder().database() / "Recent.srml"); },
         "Readings: 4",
         {2, 0},
         {1, 0}},
    };
    auto* summary = widget<QLabel>(window.get(), "LabelStatsSummary");
    auto* cards = widget<QTableWidget>(window.get(), "GridStatsCards");
    for (const Change& test : changes) {
        const QString before = summary->text();
        // The change is made on disk alone; nothing on the page is touched, so the page must
        // notice it and count again by itself.
        test.change();
        // Until the new figures come, the old ones stay on screen: never an
        // empty summary, chart or table.
        QElapsedTimer waited;
        waited.start();
        // Polled every 10 ms for up to two seconds until both the readings count and card 5 match.
        // Each pass meanwhile checks that the old summary, bars and 79-row table still stand.
        while (summaryOf(window.get()).section(QLatin1Char('.'), 0, 0) !=
                   QLatin1String(test.readings) ||
               barOf(window.get(), 5) != test.card5) {
            QVERIFY2(waited.elapsed() < 2000, test.what);
            QVERIFY2(!summary->text().isEmpty(), test.what);
            QVERIFY2(barsOf(window.get()), test.what);
            QCOMPARE(cards->rowCount(), 79);
            QTest::qWait(10);
        }
        QVERIFY2(barOf(window.get(), 30) == test.card30, test.what);
        // The summary must differ from the one before the change, proving the wait ended on new
        // figures.
        QVERIFY2(summary->text() != before, test.what);
    }
    QVERIFY(fixture.prompter.messages.empty());
}

void StatsTest::quickChangesEndWithTheFiguresOfTheLast()
{
    ProgramFixture fixture;
    writeFourReadings(fixture.home());
    writeTwoPersons(fixture);
    const auto window = fixture.start();
    openStatistics(window.get());
    counted(window.get());
    // writeFourReadings and writeTwoPersons together make eight readings.
    QCOMPARE(summaryOf(window.get()).section(QLatin1Char('.'), 0, 0),
             QStringLiteral("Readings: 8"));
    std::vector<int> shown;
    // Records the readings count of every set of figures the count hands out, to tell whether a
    // first change's figures ever came through.
    connect(window->findChild<StatisticsCount*>(), &StatisticsCount::counted, this,
            [&](const std::shared_ptr<const CountedFigures>& figures) {
                shown.push_back(figures->stats.readings);
            });

    // Each pair of changes made one after the other, without waiting: the
    // figures of the second are the ones that stay. Two choices by keys come
    // before the first count can end: only the second's figures are shown.
    struct Quick
    {
        const char* what;
        std::function<void()> first;
        std::function<void()> second;
        int readings;
        bool secondOnly;
    };
    auto* diary = widget<QCheckBox>(window.get(), "CheckBoxStatsDiary");
    auto* period = widget<QComboBox>(window.get(), "ComboBoxStatsPeriod");
    const auto toggleDiary = [&] {
        diary->setFocus();
        QTest::keyClick(diary, Qt::Key_Space);
    };
    // The cases share one window, so each starts where the last ended. The diary is on after case
    // 1, off after case 2 and on again after case 3. Within 7 days of 5 March, case 2 keeps the
    // database's "Recent" and "Anna 1", 2 readings; case 3 adds "Outside" and the diary's
    // "Yesterday", 4.
    const Quick cases[] = {
        {"the diary off and on again", toggleDiary, toggleDiary, 8, true},
        {"the last 7 days, then the diary off",
         [&] {
             period->setFocus();
             // One Down from All reaches "Last 7 days".
             QTest::keyClick(period, Qt::Key_Down);
         },
         toggleDiary, 2, true},
        {"a reading from outside, then the diary on",
         [&] {
             // The file written from outside may bring figures of its own before the diary key's,
             // so this case checks only the last figures shown.
             writeReading(fixture.home(), Store::Database, "Outside",
                          laid({{40}, {41}, {42}}).on("2024-03-04"));
         },
         toggleDiary, 4, false},
    };
    for (const Quick& test : cases) {
        shown.clear();
        test.first();
        test.second();
        // counted waits for the latest count, and the summary is then retried for up to two
        // seconds.
        counted(window.get());
        QTRY_COMPARE_WITH_TIMEOUT(summaryOf(window.get()).section(QLatin1Char('.'), 0, 0),
                                  QStringLiteral("Readings: %1").arg(test.readings), 2000);
        QVERIFY2(!shown.empty(), test.what);
        QCOMPARE(shown.back(), test.readings);
        // Where both changes are key presses, exactly one set of figures is shown: the second's.
        if (test.secondOnly)
            QCOMPARE(shown, std::vector<int>{test.readings});
    }
    QVERIFY(fixture.prompter.messages.empty());
}

// Creates the application object a widget test needs and runs every private slot of StatsTest in
// order.
QTEST_MAIN(StatsTest)
#include "statsTest.moc"
