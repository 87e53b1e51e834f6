// Times what a user waits for on My Readings and Statistics in the running
// main window over a database of 10,000 readings (and a diary of 200): from
// the key, click or page switch until the window has painted the change
// (the handler, then a synchronous repaint of the whole window).
// Run headless: QT_QPA_PLATFORM=offscreen build/bench/window_timings [READINGS]
// (default 10,000). With "--first-shows" the pages are built on their first
// show as the program builds them, and each first show is timed; "--first
// PAGE" (e.g. Tools) shows that page first, "--statistics" opens Tools on
// Statistics.
// With "--hold SECONDS" (and "--language RU") the window stays up afterwards
// on My Readings with the calendar open, for a screenshot. With
// "--daily-backup" the option "Back up the journal once a day" is on: the
// start writes today's backup, and the timings begin once it is written.
// Last, files are changed behind the window's back (as a sync tool would)
// while My Readings shows the database: from the change on disk until the
// list has painted it, and the longest the window held meanwhile (the
// largest gap between the ticks of a 1 ms timer). Then the longest hold of
// a page show: My Readings (with and without the calendar) and Statistics,
// with nothing changed and with a reading written behind the window's back.
// Then readings written and removed behind the window's back while
// Statistics is shown: until its figures have painted the change.

#include "SampleReadings.h"
#include "core/backup/JournalBackup.h"
#include "core/srml/ReadingDocument.h"
#include "gui/diary/DailyBackup.h"
#include "gui/models/AppState.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/shell/MainWindow.h"
#include "gui/stats/StatisticsPage.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Notes when a main window first paints, from before it is made.
class FirstPaint : public QObject
{
public:
    FirstPaint()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    std::optional<double> at() const { return m_at; }
    double elapsed() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e6; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!m_at && event->type() == QEvent::Paint && target->isWidgetType() &&
            qobject_cast<MainWindow*>(static_cast<QWidget*>(target)->window()))
            m_at = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    QElapsedTimer m_clock;
    std::optional<double> m_at;
};

// The longest the event loop went without running a 1 ms timer.
class Stalls : public QObject
{
public:
    Stalls()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, static_cast<double>(m_since.nsecsElapsed()) / 1e6);
            m_since.restart();
        });
    }
    void begin()
    {
        m_longest = 0;
        m_since.start();
        m_tick.start();
    }
    double end()
    {
        m_tick.stop();
        return m_longest;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    double m_longest = 0;
};

// Notes the first paint of a widget once a condition holds.
class PaintAfter : public QObject
{
public:
    explicit PaintAfter(QWidget* target) { target->installEventFilter(this); }
    void arm(std::function<bool()> condition, const QElapsedTimer* clock)
    {
        m_condition = std::move(condition);
        m_clock = clock;
        m_at.reset();
    }
    std::optional<double> at() const { return m_at; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!m_at && m_clock && event->type() == QEvent::Paint && m_condition && m_condition())
            m_at = static_cast<double>(m_clock->nsecsElapsed()) / 1e6;
        return false;
    }

private:
    std::function<bool()> m_condition;
    const QElapsedTimer* m_clock = nullptr;
    std::optional<double> m_at;
};

// Lets the event loop run until the condition holds, for a minute at most.
void spinUntil(const std::function<bool()>& condition)
{
    QElapsedTimer limit;
    limit.start();
    while (!condition() && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// A change another program makes, timed after a second of rest: from the
// change to the paint that shows it, with the longest the window held
// meanwhile. `seen` is asked after the rest for what tells the change shown.
void timeOutsideChange(const char* label, PaintAfter& paint, Stalls& stalls,
                       const std::function<std::function<bool()>()>& seen,
                       const std::function<void()>& change)
{
    QElapsedTimer idle;
    idle.start();
    spinUntil([&] { return idle.elapsed() > 1000; });
    QElapsedTimer clock;
    paint.arm(seen(), &clock);
    stalls.begin();
    clock.start();
    change();
    spinUntil([&] { return paint.at().has_value(); });
    const double longest = stalls.end();
    std::printf("%-44s %7.1f ms to the paint, the window held %5.1f ms at most\n", label,
                paint.at().value_or(-1), longest);
}

void writeStore(const std::filesystem::path& folder, int readings)
{
    std::filesystem::create_directories(folder);
    std::mt19937 chance(7);
    const int first = dayNumber(2019, 1, 1);
    for (int i = 0; i < readings; ++i) {
        DateTime moment = dateOfDay(first + static_cast<int>(chance() % 2900));
        moment.hour = static_cast<int>(chance() % 24);
        const DiaryEntry entry =
            bench::sampleReading(i, formatDateTime("yyyy-mm-dd, hh-nn", moment), chance);
        bench::writeSampleReading(folder, bench::sampleName(i, entry, true), entry);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Line by line, so a script can follow the run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    ProgramFixture fixture;
    const QStringList arguments = QCoreApplication::arguments();
    // --first-shows: the pages are built as the program builds them, on their
    // first show, and each first show is timed with the longest the window
    // held over the second that follows (a browser engine loading included).
    const bool firstShows = arguments.contains(QStringLiteral("--first-shows"));
    fixture.everyPage = !firstShows;
    const int readings = arguments.size() > 1 && !arguments[1].startsWith(QLatin1Char('-'))
                             ? arguments[1].toInt()
                             : 10000;
    const qsizetype holdAt = arguments.indexOf(QStringLiteral("--hold"));
    const int hold =
        holdAt > 0 && holdAt + 1 < arguments.size() ? arguments[holdAt + 1].toInt() : 0;
    if (arguments.contains(QStringLiteral("RU")))
        fixture.language = QStringLiteral("RU");
    writeStore(fixture.folder().database(), readings);
    writeStore(fixture.folder().diary(), 200);
    const bool daily = arguments.contains(QStringLiteral("--daily-backup"));
    setDailyBackupEnabled(fixture.folder(), daily);
    FirstPaint firstPaint;
    auto window = fixture.start();
    window->show();
    spinUntil([&] { return firstPaint.at().has_value(); });
    std::printf("%-44s %7.1f ms\n",
                daily ? "start -> first paint, daily backup on"
                      : "start -> first paint, daily backup off",
                firstPaint.at().value_or(-1));
    if (firstShows) {
        // The window settles first; the store is read when a page first shows it.
        QElapsedTimer idle;
        idle.start();
        spinUntil([&] { return idle.elapsed() > 3000; });
        Stalls stalls;
        std::vector<std::pair<const char*, MainWindow::Page>> pages{
            {"first show: My Readings", MainWindow::MyReadings},
            {"first show: My Decks", MainWindow::MyDecks},
            {"first show: Editors", MainWindow::Editors},
            {"first show: Tools", MainWindow::Tools},
            {"first show: Preferences", MainWindow::Prefs},
            {"first show: About", MainWindow::About}};
        // --first PAGE: that page's first show comes first (the first page
        // that holds a page view loads the browser engine).
        const qsizetype firstAt = arguments.indexOf(QStringLiteral("--first"));
        if (firstAt > 0 && firstAt + 1 < arguments.size()) {
            const QString first = arguments[firstAt + 1];
            const auto named = std::find_if(pages.begin(), pages.end(), [&](const auto& page) {
                return QString::fromLatin1(page.first).endsWith(first, Qt::CaseInsensitive);
            });
            if (named != pages.end())
                std::rotate(pages.begin(), named, named + 1);
        }
        // --statistics: Tools opens on Statistics rather than on its first tab.
        if (arguments.contains(QStringLiteral("--statistics")))
            window->state().preferences().update(
                [](Preferences& chosen) { chosen.toolsPage = Preferences::kToolsPages - 1; });
        for (const auto& [label, page] : pages) {
            stalls.begin();
            QElapsedTimer clock;
            clock.start();
            window->pages()->setCurrentIndex(page);
            window->repaint();
            const double painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            // My Readings reads its store on a worker as it first shows.
            const StoreIndexModel& store = window->state().storeIndex(Store::Database);
            spinUntil([&] { return page != MainWindow::MyReadings || store.isRead(); });
            const double filled = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            QElapsedTimer after;
            after.start();
            spinUntil([&] { return after.elapsed() > 1000; });
            std::printf("%-44s %7.1f ms to the paint, the window held %5.1f ms at most\n", label,
                        painted, stalls.end());
            if (page == MainWindow::MyReadings)
                std::printf("%-44s %7.1f ms\n", "first show: My Readings, the list filled", filled);
        }
        return 0;
    }
    if (daily) {
        // Begun after the first paint, it may have ended before this looks.
        DailyBackup& backup = DailyBackup::of(window->state());
        spinUntil([&] {
            return backup.running() || !listFiles(backupsFolder(fixture.folder())).empty();
        });
        spinUntil([&] { return !backup.running(); });
        std::printf("%-44s %7.1f ms after the start (%zu file(s) in backups/)\n",
                    "daily backup written", firstPaint.elapsed(),
                    listFiles(backupsFolder(fixture.folder())).size());
    }
    QCoreApplication::processEvents();

    const auto timed = [&](const char* label, const std::function<void()>& step) {
        QElapsedTimer clock;
        clock.start();
        step();
        window->repaint();
        const double painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // What runs once the change is painted (a look at the files deferred
        // until then) also keeps the window from answering.
        clock.restart();
        QCoreApplication::processEvents();
        window->repaint();
        std::printf("%-44s %7.1f ms, then %6.1f ms\n", label, painted,
                    static_cast<double>(clock.nsecsElapsed()) / 1e6);
    };
    auto* filter = widget<QLineEdit>(window.get(), "EditFilter");
    auto* stats = window->findChild<StatisticsPage*>();
    const auto showMyReadings = [&] {
        window->pages()->setCurrentIndex(MainWindow::MyReadings);
    };
    const auto clearFilter = [&] {
        filter->selectAll();
        QTest::keyClick(filter, Qt::Key_Delete);
    };

    std::printf("%d readings in the database\n", readings);
    timed("My Readings shown, first time", showMyReadings);
    filter->setFocus();
    timed("first key into Filter: (\"s\")", [&] { QTest::keyClick(filter, Qt::Key_S); });
    timed("second key (\"e\")", [&] { QTest::keyClick(filter, Qt::Key_E); });
    timed("Backspace", [&] { QTest::keyClick(filter, Qt::Key_Backspace); });
    timed("filter cleared: every entry back", clearFilter);
    timed("key again after clearing (\"a\")", [&] { QTest::keyClick(filter, Qt::Key_A); });
    timed("filter cleared again", clearFilter);
    timed("diary shown", [&] { click(window.get(), "RadioButton5"); });
    timed("database shown again", [&] { click(window.get(), "RadioButton4"); });
    // The Statistics tab chosen while Tools is hidden, so only the Tools switch is timed.
    widget<QTabWidget>(window.get(), "PageControl6")->setCurrentWidget(stats->parentWidget());
    const auto showStatistics = [&] {
        window->pages()->setCurrentIndex(MainWindow::Tools);
    };
    timed("Statistics shown, first time", showStatistics);
    if (!stats->isVisible())
        std::printf("(the Statistics page is not shown)\n");
    timed("My Readings shown again", showMyReadings);
    timed("Statistics shown again", showStatistics);
    timed("My Readings shown a third time", showMyReadings);

    // The calendar, where the program has one.
    auto* toggle = window->findChild<QPushButton*>(QStringLiteral("ButtonCalendar"));
    auto* days = window->findChild<QTableView*>(QStringLiteral("TableCalendarDays"));
    if (toggle && days) {
        const auto clickCell = [&](int row, int column) {
            QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                              days->visualRect(days->model()->index(row, column)).center());
        };
        timed("Calendar opened", [&] { click(window.get(), "ButtonCalendar"); });
        timed("previous month", [&] { click(window.get(), "ButtonCalendarPrevious"); });
        timed("next month", [&] { click(window.get(), "ButtonCalendarNext"); });
        timed("a day chosen", [&] { clickCell(2, 3); });
        timed("another day chosen", [&] { clickCell(3, 2); });
        days->setFocus();
        timed("arrow key to the next day", [&] { QTest::keyClick(days, Qt::Key_Right); });
        timed("filter key with the day chosen", [&] { QTest::keyClick(filter, Qt::Key_S); });
        timed("\"All Days\"", [&] { click(window.get(), "ButtonAllDays"); });
        timed("\"On This Day\"", [&] { click(window.get(), "ButtonOnThisDay"); });
        timed("\"All Days\" again", [&] { click(window.get(), "ButtonAllDays"); });
        timed("filter cleared", clearFilter);
    }

    // Changes made by another program, seen by the window's watch of the folder.
    {
        auto* list = widget<QListView>(window.get(), "FileListBox1");
        StoreIndexModel& index = window->state().storeIndex(Store::Database);
        const std::filesystem::path database = fixture.folder().database();
        PaintAfter paint(list->viewport());
        Stalls stalls;
        const auto outside = [&](const char* label, const std::function<void()>& change) {
            timeOutsideChange(
                label, paint, stalls,
                [&]() -> std::function<bool()> {
                    const std::uint64_t before = index.index().generation();
                    return [&index, before] {
                        return index.index().generation() != before;
                    };
                },
                change);
        };
        std::mt19937 chance(11);
        const DiaryEntry entry = bench::sampleReading(readings, "2024-03-05, 14-07", chance);
        const std::filesystem::path arrival = database / "arrived from outside.srml";
        std::printf("(%d rows listed)\n", list->model()->rowCount());
        outside("outside: a reading arrives",
                [&] { bench::writeSampleReading(database, "arrived from outside", entry); });
        outside("outside: a reading removed", [&] { std::filesystem::remove(arrival); });
        outside("outside: the same reading again",
                [&] { bench::writeSampleReading(database, "arrived from outside", entry); });
        outside("outside: changed in place, time put back", [&] {
            const auto time = std::filesystem::last_write_time(arrival);
            std::string bytes;
            {
                std::ifstream in(arrival, std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            const std::size_t at = bytes.find("2024-03-05");
            if (at != std::string::npos)
                bytes.replace(at, 10, "2024-03-06");
            std::fstream out(arrival, std::ios::in | std::ios::out | std::ios::binary);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
            std::filesystem::last_write_time(arrival, time);
        });
        std::printf("(%d rows listed)\n", list->model()->rowCount());
    }
    // Page shows: the longest the window holds from the switch to a page
    // until a second later, the page's look at its stores' files included.
    // With nothing changed, and with a reading written while another page
    // was shown (the page then shows it when the look ends).
    {
        Stalls stalls;
        auto* list = widget<QListView>(window.get(), "FileListBox1");
        const auto idle = [](int milliseconds) {
            QElapsedTimer clock;
            clock.start();
            spinUntil([&] { return clock.elapsed() > milliseconds; });
        };
        const auto shown = [&](const char* label, int page, const std::function<void()>& before) {
            window->pages()->setCurrentIndex(MainWindow::NewReading);
            idle(1000);
            before();
            QElapsedTimer clock;
            stalls.begin();
            clock.start();
            window->pages()->setCurrentIndex(page);
            window->repaint();
            const double painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            idle(1000);
            std::printf("%-44s the window held %5.1f ms at most (%5.1f ms to the first paint)\n",
                        label, stalls.end(), painted);
        };
        const auto nothing = [] {
        };
        std::mt19937 chance(13);
        const std::filesystem::path database = fixture.folder().database();
        int written = 0;
        const auto writeOne = [&] {
            const DiaryEntry entry =
                bench::sampleReading(readings + 1 + written, "2024-03-07, 09-30", chance);
            bench::writeSampleReading(database, "page show " + std::to_string(++written), entry);
        };
        // Each page once beforehand, so that it has counted the changes above.
        for (int page : {int(MainWindow::Tools), int(MainWindow::MyReadings)}) {
            window->pages()->setCurrentIndex(page);
            idle(1000);
        }
        const bool calendarOpen = toggle && toggle->isChecked();
        std::printf("(%d rows listed)\n", list->model()->rowCount());
        shown(calendarOpen ? "page show: My Readings, calendar open" : "page show: My Readings",
              MainWindow::MyReadings, nothing);
        if (calendarOpen) {
            click(window.get(), "ButtonCalendar");
            shown("page show: My Readings", MainWindow::MyReadings, nothing);
        }
        shown("page show: Statistics", MainWindow::Tools, nothing);
        shown("page show: My Readings, a reading written", MainWindow::MyReadings, writeOne);
        shown("page show: Statistics, a reading written", MainWindow::Tools, writeOne);
        std::printf("(%d rows listed)\n", list->model()->rowCount());
    }
    // Changes made by another program while Statistics is shown: from the
    // change on disk until the figures have painted it, and the longest the
    // window held meanwhile.
    {
        window->pages()->setCurrentIndex(MainWindow::Tools);
        auto* summary = widget<QLabel>(window.get(), "LabelStatsSummary");
        PaintAfter paint(summary);
        Stalls stalls;
        const std::filesystem::path database = fixture.folder().database();
        std::mt19937 chance(17);
        int written = 0;
        const auto outside = [&](const char* label, const std::function<void()>& change) {
            timeOutsideChange(
                label, paint, stalls,
                [&]() -> std::function<bool()> {
                    const QString before = summary->text();
                    return [summary, before] {
                        return summary->text() != before;
                    };
                },
                change);
        };
        const auto writeOne = [&] {
            const DiaryEntry entry =
                bench::sampleReading(readings + 100 + written, "2024-03-08, 10-15", chance);
            bench::writeSampleReading(database, "statistics " + std::to_string(++written), entry);
        };
        outside("Statistics shown: a reading arrives", writeOne);
        outside("Statistics shown: another arrives", writeOne);
        outside("Statistics shown: a reading removed",
                [&] { std::filesystem::remove(database / "statistics 1.srml"); });
    }
    if (hold > 0) {
        if (days)
            window->findChild<QTableView*>(QStringLiteral("TableCalendarDays"))
                ->selectionModel()
                ->clear();
        QTimer::singleShot(hold * 1000, &app, &QCoreApplication::quit);
        return QApplication::exec();
    }
    return 0;
}
