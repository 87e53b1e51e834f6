// What another program does to the stores while the window runs shows on My
// Readings and its calendar by itself, without a page switch.

#include "gui/models/AppState.h"
#include "gui/models/StoreIndexModel.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

using namespace kestrava;
using namespace kestrava::test;

namespace {

namespace fs = std::filesystem;

// Long enough for the gathered events and the look on the worker; what the
// program promises is two seconds.
constexpr int kWithin = 2000;

// Writes a reading with the given name and date into a store of the fixture's home, the database
// unless another store is given. The tests below count both "2024-03-12" and "2024-03-12, 10-00"
// on 12 March.
void writeDated(const ProgramFixture& fixture, const std::string& name, const std::string& dateTime,
                Store store = Store::Database)
{
    writeReading(fixture.home(), store, name, laid({{1}, {2}}).on(dateTime));
}

// Reads the whole file as raw bytes. Binary mode keeps line ends as stored, so the bytes written
// back by rewriteInPlace differ only in the replaced text.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rewrites a file where it is (the same inode), one text put for another.
void rewriteInPlace(const fs::path& file, const std::string& from, const std::string& to)
{
    // Only the first occurrence of `from` is replaced. If it is absent, the check fails and the
    // helper returns before touching the file.
    std::string bytes = bytesOf(file);
    const std::size_t at = bytes.find(from);
    QVERIFY(at != std::string::npos);
    bytes.replace(at, from.size(), to);
    // Opening for both reading and writing neither truncates nor recreates the file, so it keeps
    // its inode. Every text pair used here has equal lengths, for example "2024-03-12" and
    // "2024-03-14", so the size stays the same too.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What a screen reader says of a day of the month the calendar shows.
QString spokenDay(QWidget* window, int day)
{
    // Finds the first cell, row by row, whose data equals the day number, and asks the table's
    // accessibility interface for that cell's name, e.g. "12 March 2024, 2 readings". An empty
    // string comes back when no cell holds the day or no accessible cell exists.
    auto* days = widget<QTableView>(window, "TableCalendarDays");
    const QAbstractItemModel* model = days->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->index(row, column).data() != QVariant(day))
                continue;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days);
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
            return cell ? cell->text(QAccessible::Name) : QString();
        }
    }
    return {};
}

// Builds an expected list from UTF-8 literals in the order given; the tests give names in the
// alphabetical order the list shows.
QStringList names(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Lets what the window left for later run (a look after a page show), and
// waits until no look goes on in the background: from here on only the
// watcher can find a change.
bool quiet(MainWindow* window)
{
    // A few rounds of event processing let deferred work queued by the page switch start. Without
    // them, a refresh started by the window could pick up the outside change itself.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // Each store's background refresh must end within qWaitFor's default timeout of five seconds.
    // The result is false if either is still running, and callers turn that into a failed check.
    for (Store store : {Store::Database, Store::Diary}) {
        if (!QTest::qWaitFor(
                [&] { return !window->state().storeIndex(store).isRefreshingInBackground(); }))
            return false;
    }
    // One more round delivers whatever the finished refreshes posted, so the shown lists are
    // settled before the test touches the folder.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

// Each slot builds its own ProgramFixture and window, so the stores on disk start fresh for every
// test and every table row.
class WatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void outsideChangesShowOnTheirOwn();
    void aBurstIsOneLook();
    void theOtherStoreIsWatchedToo();
    void aLookThatCannotWaitTakesTheBackgroundOne();
    void aQuestionOnScreenHoldsTheChangeBack();
    void statisticsCountAnOutsideChange();
    void theSelectionStaysWhileItsReadingDoes();
    void aPageShownAfterAChangeShowsIt();
};

// Each row: what another program does, then the list and the counts of 12 and
// 14 March the page shows after, the page left where it was.
void WatcherTest::outsideChangesShowOnTheirOwn()
{
    // One table row. `what` names the case in failure messages, `change` acts on the folders as
    // another program would, and the remaining fields give the list and the spoken 12 and 14 March
    // cells expected afterwards. A day with no readings is spoken as the bare date.
    struct Case
    {
        const char* what;
        std::function<void(const ProgramFixture&)> change;
        QStringList list;
        const char* twelfth;
        const char* fourteenth;
    };
    const auto database = [](const ProgramFixture& fixture) {
        return fixture.folder().database();
    };
    const Case cases[] = {
        {"a reading added", [](const ProgramFixture& f) { writeDated(f, "three", "2024-03-14"); },
         names({"one", "three", "two"}), "12 March 2024, 2 readings", "14 March 2024, 1 reading"},
        {"a reading removed",
         [&](const ProgramFixture& f) { fs::remove(database(f) / "two.srml"); }, names({"one"}),
         "12 March 2024, 1 reading", "14 March 2024"},
        {"a reading renamed",
         [&](const ProgramFixture& f) {
             fs::rename(database(f) / "two.srml", database(f) / "second.srml");
         },
         names({"one", "second"}), "12 March 2024, 2 readings", "14 March 2024"},
        {"a reading added and the folder's time put back",
         [&](const ProgramFixture& f) {
             // The folder's write time is restored after the new file lands, so the addition can
             // be told only from the folder's entries, not from its time.
             const auto time = fs::last_write_time(database(f));
             writeDated(f, "three", "2024-03-14");
             fs::last_write_time(database(f), time);
         },
         names({"one", "three", "two"}), "12 March 2024, 2 readings", "14 March 2024, 1 reading"},
        {"a reading removed and the folder's time put back",
         [&](const ProgramFixture& f) {
             const auto time = fs::last_write_time(database(f));
             fs::remove(database(f) / "one.srml");
             fs::last_write_time(database(f), time);
         },
         names({"two"}), "12 March 2024, 1 reading", "14 March 2024"},
        {"a date changed in place, the file's size and time kept",
         [&](const ProgramFixture& f) {
             // Both the file's and the folder's write times are set back to the file's earlier
             // time, and the length does not change, so only the file's contents tell the new date
             // from the old.
             const fs::path file = database(f) / "two.srml";
             const auto time = fs::last_write_time(file);
             rewriteInPlace(file, "2024-03-12", "2024-03-14");
             fs::last_write_time(file, time);
             fs::last_write_time(database(f), time);
         },
         names({"one", "two"}), "12 March 2024, 1 reading", "14 March 2024, 1 reading"},
        {"a date changed in place by a plain write",
         [&](const ProgramFixture& f) {
             rewriteInPlace(database(f) / "two.srml", "2024-03-12", "2024-03-14");
         },
         names({"one", "two"}), "12 March 2024, 1 reading", "14 March 2024, 1 reading"},
        {"the store's folder removed",
         [&](const ProgramFixture& f) { fs::remove_all(database(f)); }, QStringList(),
         "12 March 2024", "14 March 2024"},
        {"the store's folder replaced by another",
         [&](const ProgramFixture& f) {
             // The new reading is written into the store and then moved into a sibling folder,
             // which then replaces the store's folder whole. Afterwards only "three", dated 14
             // March, is in it.
             const fs::path other = f.folder().root() / "database.new";
             fs::create_directories(other);
             writeReading(f.home(), Store::Database, "three", laid({{1}}).on("2024-03-14"));
             fs::rename(database(f) / "three.srml", other / "three.srml");
             fs::remove_all(database(f));
             fs::rename(other, database(f));
         },
         names({"three"}), "12 March 2024", "14 March 2024, 1 reading"},
        {"the store's folder moved away and another moved in",
         [&](const ProgramFixture& f) {
             const fs::path other = f.folder().root() / "database.new";
             fs::create_directories(other);
             // The old folder is kept aside as database.old, an empty folder briefly takes the
             // store's place, and then a prepared sibling replaces that, so the watched path
             // changes its folder twice.
             fs::rename(database(f), f.folder().root() / "database.old");
             fs::create_directories(database(f));
             writeDated(f, "three", "2024-03-14");
             fs::rename(database(f) / "three.srml", other / "three.srml");
             fs::remove(database(f));
             fs::rename(other, database(f));
         },
         names({"three"}), "12 March 2024", "14 March 2024, 1 reading"},
        {"then a reading changed in the folder moved in",
         [&](const ProgramFixture& f) {
             const fs::path other = f.folder().root() / "database.new";
             fs::rename(database(f), f.folder().root() / "database.old");
             fs::create_directories(other);
             // The moved-in folder holds a copy of "two", still dated 12 March.
             fs::copy_file(f.folder().root() / "database.old" / "two.srml", other / "two.srml");
             fs::rename(other, database(f));
             // Waiting three gather periods gives the look prompted by the folder swap time to run
             // first, so the later date change can only show if the watcher follows the file in
             // the new folder.
             QTest::qWait(StoreIndexModel::kGatherMilliseconds * 3);
             const fs::path file = database(f) / "two.srml";
             rewriteInPlace(file, "2024-03-12", "2024-03-14");
         },
         names({"two"}), "12 March 2024", "14 March 2024, 1 reading"},
    };
    // Each row starts from two readings on 12 March, "one" and "two", in a fresh fixture and
    // window, so no row sees another row's files.
    for (const Case& test : cases) {
        ProgramFixture fixture;
        writeDated(fixture, "one", "2024-03-12");
        writeDated(fixture, "two", "2024-03-12, 10-00");
        auto window = fixture.start();
        window->pages()->setCurrentIndex(MainWindow::MyReadings);
        // The calendar is opened before the change, so its day cells, and not only the list, must
        // follow the outside change.
        click(window.get(), "ButtonCalendar");
        QCOMPARE(readingsListed(window.get()), names({"one", "two"}));
        QCOMPARE(spokenDay(window.get(), 12), QStringLiteral("12 March 2024, 2 readings"));
        // Nothing pending from the start may do the look for the watcher.
        QVERIFY(quiet(window.get()));

        // The change runs while the window is idle; nothing in the test asks for a refresh after
        // it.
        test.change(fixture);
        // The observed state and the expected state are each put in one string led by the row's
        // name, so a timeout reports which row failed and everything it showed.
        const auto shown = [&] {
            return QStringLiteral("%1: [%2], %3; %4")
                .arg(QString::fromUtf8(test.what),
                     readingsListed(window.get()).join(QStringLiteral(", ")),
                     spokenDay(window.get(), 12), spokenDay(window.get(), 14));
        };
        const QString expected =
            QStringLiteral("%1: [%2], %3; %4")
                .arg(QString::fromUtf8(test.what), test.list.join(QStringLiteral(", ")),
                     QString::fromUtf8(test.twelfth), QString::fromUtf8(test.fourteenth));
        // Polled until the strings are equal or until kWithin (two seconds) has passed.
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected, kWithin);
        // The update must happen with My Readings still shown; a page switch does not count as
        // showing the change.
        QCOMPARE(window->pages()->currentIndex(), int(MainWindow::MyReadings));
        // No message may reach the user, not even when the store's folder is removed.
        QVERIFY2(fixture.prompter.messages.empty(), test.what);
    }
}

// A hundred files arriving together are looked at once or twice, not a
// hundred times.
void WatcherTest::aBurstIsOneLook()
{
    ProgramFixture fixture;
    writeDated(fixture, "one", "2024-03-12");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    StoreIndexModel& index = window->state().storeIndex(Store::Database);
    QVERIFY(quiet(window.get()));
    // The spy starts after quiet, so only changed signals caused by the burst are counted.
    QSignalSpy changes(&index, &StoreIndexModel::changed);
    for (int k = 0; k < 100; ++k)
        writeDated(fixture, "burst " + std::to_string(100 + k), "2024-03-14");
    // 101 is the 100 new readings plus "one".
    QTRY_COMPARE_WITH_TIMEOUT(readingsListed(window.get()).size(), 101, kWithin);
    // Any trailing background look is allowed to end before counting, so a late signal is counted
    // as well.
    QTRY_VERIFY(!index.isRefreshingInBackground());
    // At most three changed signals for a hundred files; the actual count is printed on failure.
    QVERIFY2(changes.size() <= 3, qPrintable(QString::number(changes.size())));
}

// The diary, read once, follows its folder while the database is shown.
void WatcherTest::theOtherStoreIsWatchedToo()
{
    ProgramFixture fixture;
    writeDated(fixture, "kept", "2024-03-12", Store::Diary);
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    StoreIndexModel& diary = window->state().storeIndex(Store::Diary);
    // The diary was read at start even though the database is the store shown.
    QCOMPARE(diary.index().size(), std::size_t{1});
    QVERIFY(quiet(window.get()));
    writeDated(fixture, "come", "2024-03-14", Store::Diary);
    QTRY_COMPARE_WITH_TIMEOUT(diary.index().size(), std::size_t{2}, kWithin);
    // The list shows the database, which holds no readings, so the diary's new entry must not
    // appear in it.
    QCOMPARE(readingsListed(window.get()), QStringList());
}

// A refresh asked for while a look goes on in the background waits for it
// and sees the folder as it is: nothing found twice, nothing lost.
void WatcherTest::aLookThatCannotWaitTakesTheBackgroundOne()
{
    ProgramFixture fixture;
    for (int k = 0; k < 300; ++k)
        writeDated(fixture, "entry " + std::to_string(100 + k), "2024-03-12");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    StoreIndexModel& index = window->state().storeIndex(Store::Database);
    QVERIFY(quiet(window.get()));
    // The store holds 300 entries, "entry 100" to "entry 399". One is removed before the
    // background look starts and "late" is added after it, so the background look may or may not
    // see "late".
    fs::remove(fixture.folder().database() / "entry 100.srml");
    index.refreshInBackground();
    writeDated(fixture, "late", "2024-03-14");
    // The checks that follow require refresh to return with the folder as it is now: 300 - 1 + 1 =
    // 300 entries, with "late" and without "entry 100".
    index.refresh();
    QCOMPARE(index.index().size(), std::size_t{300});
    QVERIFY(index.index().find("late"));
    QVERIFY(!index.index().find("entry 100"));
    QCOMPARE(readingsListed(window.get()).size(), 300);
    // When the background look ends, its result must neither undo nor double what refresh found,
    // so the count is still 300.
    QTRY_VERIFY(!index.isRefreshingInBackground());
    QCOMPARE(index.index().size(), std::size_t{300});
}

// While a question is on screen the index stays as the asking handler knew
// it; the change shows once the question is answered.
void WatcherTest::aQuestionOnScreenHoldsTheChangeBack()
{
    ProgramFixture fixture;
    writeDated(fixture, "one", "2024-03-12");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    StoreIndexModel& index = window->state().storeIndex(Store::Database);
    QVERIFY(quiet(window.get()));
    // A modal dialog stands for a question the program asks.
    QDialog question(window.get());
    question.setModal(true);
    question.show();
    QVERIFY(QApplication::activeModalWidget() == &question);
    writeDated(fixture, "two", "2024-03-14");
    // The look is made, but its result waits.
    QTRY_VERIFY(index.isRefreshingInBackground());
    // Four gather periods give the look time to finish, yet its result still must not reach the
    // list.
    QTest::qWait(StoreIndexModel::kGatherMilliseconds * 4);
    QCOMPARE(readingsListed(window.get()), names({"one"}));
    // Closing the dialog lets the held result through.
    question.close();
    QTRY_COMPARE_WITH_TIMEOUT(readingsListed(window.get()), names({"one", "two"}), kWithin);
}

// Statistics, shown, counts a reading another program saves, by itself.
void WatcherTest::statisticsCountAnOutsideChange()
{
    ProgramFixture fixture;
    writeDated(fixture, "first", "2024-03-12, 10-00");
    const auto window = fixture.start();
    openStatistics(window.get());
    auto* summary = widget<QLabel>(window.get(), "LabelStatsSummary");
    // The summary line starts with the count; this first check waits for the page's own first
    // count.
    QTRY_VERIFY(summary->text().startsWith(QStringLiteral("Readings: 1.")));
    writeDated(fixture, "second", "2024-03-14, 10-00");
    QTRY_VERIFY_WITH_TIMEOUT(summary->text().startsWith(QStringLiteral("Readings: 2.")), kWithin);
}

// Each row: what another program does while "two" is selected, then the
// entry selected after the list has followed it ("" for none) and the
// question shown.
void WatcherTest::theSelectionStaysWhileItsReadingDoes()
{
    struct Case
    {
        const char* what;
        std::function<void(const ProgramFixture&)> change;
        QStringList list;
        const char* selected;
        const char* question;
    };
    const auto database = [](const ProgramFixture& fixture) {
        return fixture.folder().database();
    };
    const Case cases[] = {
        {"another reading added",
         [](const ProgramFixture& f) { writeDated(f, "four", "2024-03-14"); },
         names({"four", "one", "three", "two"}), "two", "What comes?"},
        {"another reading removed",
         [&](const ProgramFixture& f) { fs::remove(database(f) / "one.srml"); },
         names({"three", "two"}), "two", "What comes?"},
        {"its question rewritten in place",
         [&](const ProgramFixture& f) {
             rewriteInPlace(database(f) / "two.srml", "What comes?", "What stays?");
         },
         names({"one", "three", "two"}), "two", "What stays?"},
        {"it removed", [&](const ProgramFixture& f) { fs::remove(database(f) / "two.srml"); },
         names({"one", "three"}), "", ""},
        {"it renamed",
         [&](const ProgramFixture& f) {
             fs::rename(database(f) / "two.srml", database(f) / "zwei.srml");
         },
         names({"one", "three", "zwei"}), "", ""},
    };
    for (const Case& test : cases) {
        ProgramFixture fixture;
        writeDated(fixture, "one", "2024-03-12");
        writeDated(fixture, "two", "2024-03-12, 10-00");
        writeDated(fixture, "three", "2024-03-14");
        auto window = fixture.start();
        window->pages()->setCurrentIndex(MainWindow::MyReadings);
        clickListEntry(window.get(), "FileListBox1", QStringLiteral("two"));
        auto* question = widget<QPlainTextEdit>(window.get(), "Memo1");
        QCOMPARE(question->toPlainText(), QStringLiteral("What comes?"));
        QVERIFY(quiet(window.get()));

        StoreIndexModel& index = window->state().storeIndex(Store::Database);
        // The index's generation is read before the change, and the checks below run once it
        // moves, that is, after the index has taken in the change.
        const std::uint64_t before = index.index().generation();
        test.change(fixture);
        QTRY_VERIFY_WITH_TIMEOUT(index.index().generation() != before, kWithin);
        QCOMPARE(readingsListed(window.get()), test.list);
        auto* list = widget<QListView>(window.get(), "FileListBox1");
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        // The first selected row's text, or empty when nothing is selected.
        const QString selected = rows.isEmpty() ? QString() : rows.front().data().toString();
        const QString what = QString::fromUtf8(test.what);
        // Each comparison is prefixed with the row's name, so a failure says which row it was.
        QCOMPARE(what + QStringLiteral(": ") + selected,
                 what + QStringLiteral(": ") + QString::fromUtf8(test.selected));
        QCOMPARE(what + QStringLiteral(": ") + question->toPlainText(),
                 what + QStringLiteral(": ") + QString::fromUtf8(test.question));
        // The buttons follow what is selected.
        const bool any = *test.selected != '\0';
        QCOMPARE(widget<QWidget>(window.get(), "Button8")->isEnabled(), any);
        QCOMPARE(widget<QWidget>(window.get(), "Button9")->isEnabled(), any);
        // With a selection, the current index must be the selected row as well.
        if (any)
            QCOMPARE(list->currentIndex().data().toString(), selected);
        QVERIFY2(fixture.prompter.messages.empty(), test.what);
    }
}

// A reading written while another page is shown is listed once My Readings
// is shown again, and the page shows what it held meanwhile.
void WatcherTest::aPageShownAfterAChangeShowsIt()
{
    ProgramFixture fixture;
    writeDated(fixture, "one", "2024-03-12");
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    QVERIFY(quiet(window.get()));
    // Another page is shown while the reading is written.
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    writeDated(fixture, "two", "2024-03-14");
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    // Right after the switch, the list already holds "one", what it held meanwhile; "two" may come
    // a little later.
    QVERIFY(readingsListed(window.get()).contains(QStringLiteral("one")));
    QTRY_COMPARE_WITH_TIMEOUT(readingsListed(window.get()), names({"one", "two"}), kWithin);
    QVERIFY(fixture.prompter.messages.empty());
}

QTEST_MAIN(WatcherTest)
#include "watcherTest.moc"
