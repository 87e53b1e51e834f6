/*
 * Checks how readings leave the My Readings page. Remove and Remove All move them to a trash in a
 * temporary desktop folder, or ask before deleting them for good when no trash can be made. Remove
 * All stays locked behind a check box that every change of the list clears again. Other tests
 * cover conflict copies grouped with their reading into one list entry, the dialog that compares
 * two versions and keeps one or both, and the removal of such a group. Each test makes a Desktop
 * before its ProgramFixture so the program sees the redirected folders, and queued prompter
 * answers stand in for the user.
 */
#include "gui/models/AppState.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <fstream>
#include <functional>
#include <sstream>

using namespace kestrava;
using namespace kestrava::test;

namespace fs = std::filesystem;

namespace {

// A desktop whose home and data folder lie in a temporary folder on the
// program folder's volume, so the trash that Remove uses is one the test can
// look into. With `trashable` false the data folder lies under a regular
// file, so no trash can be made there.
class Desktop
{
public:
    // Saves HOME and XDG_DATA_HOME before pointing them into the temporary folder, so the
    // destructor can put them back. When trashable is false, a regular file named plain is written
    // first and the data folder is placed beneath it. Neither that folder nor its Trash can then
    // be created.
    explicit Desktop(bool trashable = true)
        : m_oldHome(qgetenv("HOME")), m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        if (!trashable)
            m_home.writeRaw("plain", "a file, not a folder");
        const fs::path data = m_home.root() / (trashable ? "data" : "plain/data");
        qputenv("HOME", m_home.root().c_str());
        qputenv("XDG_DATA_HOME", data.c_str());
        m_trash = data / "Trash";
        // Not even root can make a folder under a file.
        if (!trashable && QDir().mkpath(QString::fromStdString(m_trash.string())))
            qFatal("a trash was made under a file");
    }
    // HOME is always set back, to an empty value if it had none, while XDG_DATA_HOME is unset when
    // it was empty before.
    ~Desktop()
    {
        qputenv("HOME", m_oldHome);
        if (m_oldData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldData);
    }
    // Copying is refused: a copy would restore the variables a second time when destroyed.
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Where a trashed file's contents lie: the trash's files folder, under the same name, as in
    // the freedesktop trash layout that trashInfo completes.
    fs::path trashed(const std::string& file) const { return m_trash / "files" / file; }
    fs::path trashInfo(const std::string& file) const
    {
        return m_trash / "info" / (file + ".trashinfo");
    }

private:
    // m_home holds the home and data folders; m_trash is the Trash folder under the data folder,
    // whether or not it exists.
    TempProgramFolder m_home;
    QByteArray m_oldHome;
    QByteArray m_oldData;
    fs::path m_trash;
};

// Reads a whole file as raw bytes, so trashed or renamed files can be compared byte for byte with
// what was written.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Readings r1, r2 and r3 in the database.
void writeThree(const ProgramFixture& fixture)
{
    for (const char* name : {"r1", "r2", "r3"})
        writeReading(fixture.home(), Store::Database, name, laid({{1}}).of(name));
}

// The fixture's clock says 5 March 2024.
void writeDated(const ProgramFixture& fixture, const std::string& name, const std::string& dateTime,
                Store store = Store::Database)
{
    // Each dated reading lays two cards; dateTime is a date with a time, as "2024-03-05, 09-00",
    // or a date alone.
    writeReading(fixture.home(), store, name, laid({{1}, {2}}).on(dateTime));
}

QString status(MainWindow* window)
{
    return window->statusBar()->currentMessage();
}

// Starts the window on the My Readings page, where every removal acts; the caller owns the window.
std::unique_ptr<MainWindow> onMyReadings(ProgramFixture& fixture)
{
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    return window;
}

// Clicks the centre of the first calendar cell, searched row by row, whose data equals day. It
// stops with a fatal error if no cell holds that number.
void clickDay(QWidget* window, int day)
{
    auto* view = widget<QTableView>(window, "TableCalendarDays");
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data() == QVariant(day)) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(cell).center());
                return;
            }
        }
    }
    qFatal("no day %d", day);
}

// Presses Tab until the named control has the focus.
void tabTo(QWidget* window, const char* name)
{
    // Gives up after 40 presses with a fatal error. Keys go to the focused widget, or to the
    // window while nothing has focus.
    for (int presses = 0; presses < 40; ++presses) {
        if (QApplication::focusWidget() &&
            QApplication::focusWidget()->objectName() == QLatin1String(name))
            return;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab);
    }
    qFatal("Tab never reaches %s", name);
}

using Action = std::function<void(MainWindow*)>;

// The single Remove: selects r2 alone and presses Button9.
const Action kRemoveSecond = [](MainWindow* window) {
    clickListEntry(window, "FileListBox1", QStringLiteral("r2"));
    click(window, "Button9");
};
// Remove All must be unlocked by its check box before Button11 acts.
const Action kRemoveAll = [](MainWindow* window) {
    click(window, "CheckBoxRemoveAllUnlocked");
    click(window, "Button11");
};

} // namespace

// Registering these types lets Action and Answer serve as QTest data columns.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(kestrava::Answer)

class RemovalTest : public QObject
{
    Q_OBJECT

private slots:
    void removedReadingsWaitInTheTrash_data();
    void removedReadingsWaitInTheTrash();
    void withoutATrashTheUserIsAsked_data();
    void withoutATrashTheUserIsAsked();
    void everyChangeOfTheListLocksRemoveAll_data();
    void everyChangeOfTheListLocksRemoveAll();
    void aFailedRemoveLeavesNothingSelected();
    void removedWithTheKeyboardAlone();
    void aReadingWithCopiesShowsOnce_data();
    void aReadingWithCopiesShowsOnce();
    void versionsComparedAndOneKept_data();
    void versionsComparedAndOneKept();
    void eachCopyComparedOnItsOwn();
    void aReadingGoesWithItsVersionsOrStaysWithThem();
    void theCopyLeftOfARemovedReadingBecomesTheReadingAgain();
};

// Each row gives the language, the removal, the readings that go, the status message and the entry
// selected afterwards. Removing r2 leaves r3 selected, while Remove All leaves nothing to select,
// an empty string.
void RemovalTest::removedReadingsWaitInTheTrash_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("selectedAfter");
    const QStringList all{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")};
    QTest::newRow("Remove") << QStringLiteral("EN") << kRemoveSecond
                            << QStringList{QStringLiteral("r2")}
                            << QStringLiteral("Moved to the trash: r2") << QStringLiteral("r3");
    QTest::newRow("Remove All") << QStringLiteral("EN") << kRemoveAll << all
                                << QStringLiteral("Moved to the trash: 3 readings") << QString();
    QTest::newRow("Remove, Russian")
        << QStringLiteral("RU") << kRemoveSecond << QStringList{QStringLiteral("r2")}
        << QStringLiteral("Перемещено в корзину: r2") << QStringLiteral("r3");
    QTest::newRow("Remove All, Russian")
        << QStringLiteral("RU") << kRemoveAll << all
        << QStringLiteral("Перемещено в корзину: 3 расклада") << QString();
}

// The Desktop is made before the fixture, so the program sees the redirected folders, and it is
// destroyed after the fixture.
void RemovalTest::removedReadingsWaitInTheTrash()
{
    QFETCH(QString, language);
    QFETCH(Action, action);
    QFETCH(QStringList, gone);
    QFETCH(QString, said);
    QFETCH(QString, selectedAfter);
    const Desktop desktop;
    ProgramFixture fixture;
    fixture.language = language;
    writeThree(fixture);
    // Both rows remove r2, so its bytes, read before the removal, must match the trashed copy
    // exactly.
    const std::string written = bytesOf(fixture.folder().database() / "r2.srml");
    auto window = onMyReadings(fixture);

    action(window.get());

    QCOMPARE(bytesOf(desktop.trashed("r2.srml")), written);
    for (const QString& entry : gone) {
        const std::string file = entry.toStdString() + ".srml";
        QVERIFY2(!fs::exists(fixture.folder().database() / file), file.c_str());
        QVERIFY2(fs::exists(desktop.trashed(file)), file.c_str());
        // The file manager restores it from here, to where it was.
        const std::string info = bytesOf(desktop.trashInfo(file));
        QVERIFY2(info.find("Path=" + (fixture.folder().database() / file).string()) !=
                     std::string::npos,
                 info.c_str());
    }
    // Three readings minus those gone: 2 after Remove, 0 after Remove All.
    QCOMPARE(readingsListed(window.get()).size(), 3 - gone.size());
    QCOMPARE(status(window.get()), said);
    // A screen reader reads it from the status bar.
    QCOMPARE(QAccessible::queryAccessibleInterface(window->statusBar())->text(QAccessible::Name),
             said);
    QCOMPARE(readingSelected(window.get()), selectedAfter);
    // A move to the trash asks no question and shows no message; the status bar alone reports it.
    QVERIFY(fixture.prompter.questions.empty());
    QVERIFY(fixture.prompter.messages.empty());
}

// Rows pair a removal with the answer to the single question asked: Yes deletes for good, while No
// or Cancel keeps the files. asked lists the readings whose full paths the question must name;
// left lists those still listed and on disk.
void RemovalTest::withoutATrashTheUserIsAsked_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("said");
    const QStringList all{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")};
    QTest::newRow("Remove, Yes") << kRemoveSecond << Answer::Yes
                                 << QStringList{QStringLiteral("r2")}
                                 << QStringList{QStringLiteral("r1"), QStringLiteral("r3")}
                                 << QStringLiteral("Deleted for good: r2");
    QTest::newRow("Remove, No") << kRemoveSecond << Answer::No << QStringList{QStringLiteral("r2")}
                                << all << QStringLiteral("Kept: r2");
    QTest::newRow("Remove, Cancel")
        << kRemoveSecond << Answer::Cancel << QStringList{QStringLiteral("r2")} << all
        << QStringLiteral("Kept: r2");
    QTest::newRow("Remove All, Yes") << kRemoveAll << Answer::Yes << all << QStringList()
                                     << QStringLiteral("Deleted for good: 3 readings");
    QTest::newRow("Remove All, No")
        << kRemoveAll << Answer::No << all << all << QStringLiteral("Kept: 3 readings");
}

void RemovalTest::withoutATrashTheUserIsAsked()
{
    QFETCH(Action, action);
    QFETCH(Answer, answer);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, left);
    QFETCH(QString, said);
    // With false the data folder lies under a file, so no trash exists and the program has to ask.
    const Desktop desktop(false);
    ProgramFixture fixture;
    writeThree(fixture);
    auto window = onMyReadings(fixture);
    // The answer is queued before the removal, which asks during its click.
    fixture.prompter.answers = {answer};

    action(window.get());

    // One question even for three readings: Remove All names all of them together.
    QCOMPARE(fixture.prompter.questions.size(), 1u);
    const std::string& question = fixture.prompter.questions.front();
    QVERIFY2(question.find("There is no trash") != std::string::npos, question.c_str());
    for (const QString& entry : asked) {
        const fs::path file = fixture.folder().database() / (entry.toStdString() + ".srml");
        QVERIFY2(question.find(file.string()) != std::string::npos, question.c_str());
    }
    QCOMPARE(readingsListed(window.get()), left);
    // Each file is on disk exactly when its reading is still listed.
    for (const char* name : {"r1", "r2", "r3"}) {
        const bool kept = left.contains(QLatin1String(name));
        QCOMPARE(fs::exists(fixture.folder().database() / (std::string(name) + ".srml")), kept);
    }
    QCOMPARE(status(window.get()), said);
    // A reading that stayed is not followed by a selection of another.
    if (answer != Answer::Yes)
        QCOMPARE(readingSelected(window.get()), QString());
    QVERIFY(fixture.prompter.messages.empty());
}

// The database holds four readings, one on the seventh and three on a fifth of March, and the
// diary holds one. Each row gives an action run before Remove All is unlocked, the change that
// must lock it again, and how many readings show afterwards. The diary radio button shows its one
// reading, and the filter "old" leaves only "old fifth". "zzz" leaves none, which also disables
// the unlock check box.
void RemovalTest::everyChangeOfTheListLocksRemoveAll_data()
{
    const Action nothing = [](MainWindow*) {
    };
    const Action onTheFifth = [](MainWindow* window) {
        clickDay(window, 5);
    };
    QTest::addColumn<Action>("before");
    QTest::addColumn<Action>("change");
    QTest::addColumn<int>("shown");
    QTest::newRow("the diary shown")
        << nothing << Action([](MainWindow* window) { click(window, "RadioButton5"); }) << 1;
    QTest::newRow("the database shown again")
        << Action([](MainWindow* window) { click(window, "RadioButton5"); })
        << Action([](MainWindow* window) { click(window, "RadioButton4"); }) << 4;
    QTest::newRow("another day") << onTheFifth
                                 << Action([](MainWindow* window) { clickDay(window, 7); }) << 1;
    QTest::newRow("All Days") << onTheFifth
                              << Action([](MainWindow* window) { click(window, "ButtonAllDays"); })
                              << 4;
    QTest::newRow("On This Day") << nothing << Action([](MainWindow* window) {
        click(window, "ButtonOnThisDay");
    }) << 1;
    QTest::newRow("a filter") << nothing << Action([](MainWindow* window) {
        QTest::keyClicks(widget<QLineEdit>(window, "EditFilter"), QStringLiteral("old"));
    }) << 1;
    QTest::newRow("a filter that leaves nothing") << nothing << Action([](MainWindow* window) {
        QTest::keyClicks(widget<QLineEdit>(window, "EditFilter"), QStringLiteral("zzz"));
    }) << 0;
    QTest::newRow("the filter cleared after nothing") << nothing << Action([](MainWindow* window) {
        auto* filter = widget<QLineEdit>(window, "EditFilter");
        QTest::keyClicks(filter, QStringLiteral("zzz"));
        filter->clear();
    }) << 4;
    QTest::newRow("a save elsewhere")
        << nothing << Action([](MainWindow* window) { window->state().storesWritten(); }) << 4;
    QTest::newRow("the page shown again") << nothing << Action([](MainWindow* window) {
        window->pages()->setCurrentIndex(MainWindow::NewReading);
        window->pages()->setCurrentIndex(MainWindow::MyReadings);
        QCoreApplication::processEvents();
    }) << 4;
}

// Whatever changes the listed readings must clear the unlock check box and turn Remove All off.
// The check box is usable only while something is listed, and none of these changes touches a
// file.
void RemovalTest::everyChangeOfTheListLocksRemoveAll()
{
    QFETCH(Action, before);
    QFETCH(Action, change);
    QFETCH(int, shown);
    const Desktop desktop;
    ProgramFixture fixture;
    writeDated(fixture, "fifth", "2024-03-05, 09-00");
    writeDated(fixture, "fifth again", "2024-03-05, 10-00");
    writeDated(fixture, "old fifth", "2023-03-05");
    writeDated(fixture, "seventh", "2024-03-07");
    writeDated(fixture, "in the diary", "2024-03-05", Store::Diary);
    auto window = onMyReadings(fixture);
    // The calendar is opened first, since several rows click its days.
    click(window.get(), "ButtonCalendar");
    before(window.get());
    auto* unlock = widget<QCheckBox>(window.get(), "CheckBoxRemoveAllUnlocked");
    click(window.get(), "CheckBoxRemoveAllUnlocked");
    QVERIFY(unlock->isChecked());
    QVERIFY(isEnabled(window.get(), "Button11"));

    change(window.get());

    QCOMPARE(readingsListed(window.get()).size(), shown);
    QVERIFY(!unlock->isChecked());
    QVERIFY(!isEnabled(window.get(), "Button11"));
    QCOMPARE(unlock->isEnabled(), shown > 0);
    QVERIFY(fs::exists(fixture.folder().database() / "fifth.srml"));
    QVERIFY(fs::exists(fixture.folder().diary() / "in the diary.srml"));
}

// r2 is chosen and then its file is deleted, so Remove fails. The list is reread without r2,
// nothing is selected and Button9 turns off, so the second click removes nothing. The failure
// comes as one message naming r2.srml, and the status bar stays empty.
void RemovalTest::aFailedRemoveLeavesNothingSelected()
{
    const Desktop desktop;
    ProgramFixture fixture;
    writeThree(fixture);
    auto window = onMyReadings(fixture);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("r2"));
    // Deleted by another program before the click.
    fs::remove(fixture.folder().database() / "r2.srml");

    click(window.get(), "Button9");

    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("r1"), QStringLiteral("r3")}));
    QCOMPARE(readingSelected(window.get()), QString());
    QVERIFY(!isEnabled(window.get(), "Button9"));
    click(window.get(), "Button9");
    QVERIFY(fs::exists(fixture.folder().database() / "r3.srml"));
    QVERIFY(status(window.get()).isEmpty());
    // The failure is told once.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    QVERIFY2(fixture.prompter.messages.front().find("r2.srml") != std::string::npos,
             fixture.prompter.messages.front().c_str());
}

// The whole removal runs on Down, Tab and Space. Down on a list with no selection picks the first
// entry, r1, and Space presses the focused button. The last step clears the two readings that
// remain.
void RemovalTest::removedWithTheKeyboardAlone()
{
    const Desktop desktop;
    ProgramFixture fixture;
    writeThree(fixture);
    auto window = onMyReadings(fixture);
    // Keys only reach widgets of the active window, hence the wait before any key is sent.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    widget<QListView>(window.get(), "FileListBox1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(readingSelected(window.get()), QStringLiteral("r1"));
    tabTo(window.get(), "Button9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(fs::exists(desktop.trashed("r1.srml")));
    QCOMPARE(status(window.get()), QStringLiteral("Moved to the trash: r1"));

    // The catch, then the button it unlocks, one Tab apart.
    tabTo(window.get(), "CheckBoxRemoveAllUnlocked");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button11"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(readingsListed(window.get()).isEmpty());
    QVERIFY(fs::exists(desktop.trashed("r3.srml")));
    QCOMPARE(status(window.get()), QStringLiteral("Moved to the trash: 2 readings"));
}

namespace {

// The name is r1 with a conflict suffix, which the program groups with r1 as one of its versions.
const std::string kCopy = "r1.sync-conflict-20261212-101010-ABCDEFG";

// r1 and r2 in the database, and a Syncthing copy of r1 whose second card
// differs, and lies reversed.
void writeConflict(const ProgramFixture& fixture)
{
    // r1 and its copy share the date and time, so the Date and Time row matches and only Position
    // 2 differs.
    writeReading(fixture.home(), Store::Database, "r1", laid({{1}, {2}}).on("2024-03-05, 09-00"));
    writeReading(fixture.home(), Store::Database, "r2", laid({{1}}));
    writeReading(fixture.home(), Store::Database, kCopy,
                 laid({{1}, {7, true}}).on("2024-03-05, 09-00"));
}

// Returns null when no comparison dialog exists.
QDialog* compareDialog(MainWindow* window)
{
    return window->findChild<QDialog*>(QStringLiteral("DialogCompareVersions"));
}

// The compared facts: per row its fact, both versions and the marker.
QStringList tableRows(QDialog* dialog)
{
    auto* table = widget<QTableView>(dialog, "TableCompareVersions");
    // Each row becomes its cells joined by '|'. An empty marker leaves a trailing bar, as in Date
    // and Time|2024-03-05, 09-00|2024-03-05, 09-00|.
    QStringList rows;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            cells << table->model()->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// The grouped entry's label in each language, counting r1 and its copy as 2 versions.
void RemovalTest::aReadingWithCopiesShowsOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("marked");
    QTest::newRow("English") << QStringLiteral("EN") << QStringLiteral("r1 (2 versions)");
    QTest::newRow("Russian") << QStringLiteral("RU") << QStringLiteral("r1 (2 версии)");
}

// r1 and its copy appear as one entry, also after the filter "r", which matches both file names.
// Compare Versions turns on only for the grouped entry, not for r2 or with nothing chosen, and it
// carries an accessible name.
void RemovalTest::aReadingWithCopiesShowsOnce()
{
    QFETCH(QString, language);
    QFETCH(QString, marked);
    const Desktop desktop;
    ProgramFixture fixture;
    fixture.language = language;
    writeConflict(fixture);
    auto window = onMyReadings(fixture);

    QCOMPARE(readingsListed(window.get()), (QStringList{marked, QStringLiteral("r2")}));
    // The filter counts the reading once, with its versions.
    QTest::keyClicks(widget<QLineEdit>(window.get(), "EditFilter"), QStringLiteral("r"));
    QCOMPARE(readingsListed(window.get()), (QStringList{marked, QStringLiteral("r2")}));
    QVERIFY(!isEnabled(window.get(), "ButtonCompareVersions"));
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("r2"));
    QVERIFY(!isEnabled(window.get(), "ButtonCompareVersions"));
    clickListEntry(window.get(), "FileListBox1", marked);
    QVERIFY(isEnabled(window.get(), "ButtonCompareVersions"));
    QVERIFY(
        !widget<QPushButton>(window.get(), "ButtonCompareVersions")->accessibleName().isEmpty());
}

// Each row names the dialog button, the list afterwards, the file expected in the trash and what
// r1.srml then holds: 2 for r1's own contents, 7 for the copy's, whose second card is 7. Keep Both
// trashes nothing and lists the copy as r1 (2).
void RemovalTest::versionsComparedAndOneKept_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("trashed");
    QTest::addColumn<int>("r1Cards");
    QTest::newRow("Keep This One") << QStringLiteral("ButtonKeepThisOne")
                                   << QStringList{QStringLiteral("r1"), QStringLiteral("r2")}
                                   << QString::fromStdString(kCopy + ".srml") << 2;
    QTest::newRow("Keep the Other") << QStringLiteral("ButtonKeepTheOther")
                                    << QStringList{QStringLiteral("r1"), QStringLiteral("r2")}
                                    << QStringLiteral("r1.srml") << 7;
    QTest::newRow("Keep Both") << QStringLiteral("ButtonKeepBoth")
                               << QStringList{QStringLiteral("r1 (2)"), QStringLiteral("r1"),
                                              QStringLiteral("r2")}
                               << QString() << 2;
}

// Opens the comparison for r1 and its copy and checks the table and the dialog's accessibility. It
// then presses the row's button and checks files, list and selection.
void RemovalTest::versionsComparedAndOneKept()
{
    QFETCH(QString, button);
    QFETCH(QStringList, listed);
    QFETCH(QString, trashed);
    QFETCH(int, r1Cards);
    const Desktop desktop;
    ProgramFixture fixture;
    writeConflict(fixture);
    const std::string copyBytes = bytesOf(fixture.folder().database() / (kCopy + ".srml"));
    const std::string readingBytes = bytesOf(fixture.folder().database() / "r1.srml");
    auto window = onMyReadings(fixture);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("r1 (2 versions)"));
    click(window.get(), "ButtonCompareVersions");
    QDialog* dialog = compareDialog(window.get());
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());

    // Side by side; what differs is marked in words, not by a colour alone.
    const QStringList rows = tableRows(dialog);
    QVERIFY2(rows.size() >= 5, qPrintable(rows.join(QLatin1Char('\n'))));
    QVERIFY2(rows.contains(QStringLiteral("Date and Time|2024-03-05, 09-00|2024-03-05, 09-00|")),
             qPrintable(rows.join(QLatin1Char('\n'))));
    const QStringList second = rows.filter(QStringLiteral("Position 2|"));
    QCOMPARE(second.size(), 1);
    QVERIFY2(second.front().endsWith(QStringLiteral("|≠ differs")), qPrintable(second.front()));
    QVERIFY2(second.front().contains(QStringLiteral("reversed")), qPrintable(second.front()));
    QVERIFY(
        !rows.filter(QStringLiteral("Position 1|")).front().contains(QStringLiteral("differs")));
    // Every control named; Tab leaves the table.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // Hidden controls, ones that take no focus and ones nested inside other widgets are
        // skipped.
        if (!control->isVisibleTo(dialog) || control->focusPolicy() == Qt::NoFocus ||
            control->parentWidget() != dialog)
            continue;
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));
    }
    auto* table = widget<QTableView>(dialog, "TableCompareVersions");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != table);

    click(dialog, button.toLatin1().constData());

    // The dialog may be deleted or only hidden after the choice; either passes.
    QVERIFY(!compareDialog(window.get()) || !compareDialog(window.get())->isVisible());
    QCOMPARE(readingsListed(window.get()), listed);
    QCOMPARE(readingSelected(window.get()), QStringLiteral("r1"));
    const fs::path database = fixture.folder().database();
    QVERIFY(!fs::exists(database / (kCopy + ".srml")));
    // With Keep Both, r1.srml is unchanged and the copy's bytes move to r1 (2).srml. Otherwise
    // r1.srml holds the kept version and the trash holds the other. Keep the Other, r1Cards 7,
    // leaves the copy's bytes in r1.srml and r1's in the trashed r1.srml.
    if (trashed.isEmpty()) {
        QCOMPARE(bytesOf(database / "r1.srml"), readingBytes);
        QCOMPARE(bytesOf(database / "r1 (2).srml"), copyBytes);
    } else {
        const std::string kept = r1Cards == 7 ? copyBytes : readingBytes;
        QCOMPARE(bytesOf(database / "r1.srml"), kept);
        QCOMPARE(bytesOf(desktop.trashed(trashed.toStdString())),
                 r1Cards == 7 ? readingBytes : copyBytes);
    }
    QVERIFY(!status(window.get()).isEmpty());
    QVERIFY(fixture.prompter.messages.empty());
}

// A second, differently named conflict copy makes r1 a group of three versions, and the dialog
// offers a choice between the 2 copies. Keep This One then trashes only the chosen copy, and r1
// stays grouped with the first.
void RemovalTest::eachCopyComparedOnItsOwn()
{
    const Desktop desktop;
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    writeConflict(fixture);
    const std::string second = "r1 (conflicted copy 2026-12-12 101010)";
    writeReading(fixture.home(), Store::Database, second, laid({{1}, {2}}).on("2024-03-06"));
    auto window = onMyReadings(fixture);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("r1 (3 версии)"));
    click(window.get(), "ButtonCompareVersions");
    QDialog* dialog = compareDialog(window.get());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Сравнить версии"));
    auto* copies = widget<QComboBox>(dialog, "ComboBoxConflictCopy");
    QVERIFY(copies->isVisibleTo(dialog));
    QCOMPARE(copies->count(), 2);
    copies->setCurrentIndex(copies->findText(QString::fromStdString(second)));
    // The chosen copy lays cards 1 and 2 like r1 but is dated 2024-03-06 against 2024-03-05,
    // 09-00, so exactly one row carries the ≠ marker.
    const QStringList rows = tableRows(dialog);
    QVERIFY2(rows.filter(QStringLiteral("≠")).size() == 1,
             qPrintable(rows.join(QLatin1Char('\n'))));
    click(dialog, "ButtonKeepThisOne");
    QVERIFY(fs::exists(desktop.trashed(second + ".srml")));
    QVERIFY(fs::exists(fixture.folder().database() / (kCopy + ".srml")));
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("r1 (2 версии)"), QStringLiteral("r2")}));
}

// Each answer gets its own Desktop and fixture inside the loop body, so the second pass starts
// from untouched files. Remove on the grouped entry asks one question naming the copy. No keeps
// both files and the grouped entry, and Yes moves both to the trash.
void RemovalTest::aReadingGoesWithItsVersionsOrStaysWithThem()
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        const Desktop desktop;
        ProgramFixture fixture;
        writeConflict(fixture);
        auto window = onMyReadings(fixture);
        clickListEntry(window.get(), "FileListBox1", QStringLiteral("r1 (2 versions)"));
        fixture.prompter.answers = {answer};
        click(window.get(), "Button9");
        QCOMPARE(fixture.prompter.questions.size(), std::size_t{1});
        // The versions are named before anything goes.
        QVERIFY2(fixture.prompter.questions[0].find(kCopy) != std::string::npos,
                 fixture.prompter.questions[0].c_str());
        const fs::path database = fixture.folder().database();
        if (answer == Answer::No) {
            QCOMPARE(readingsListed(window.get()),
                     (QStringList{QStringLiteral("r1 (2 versions)"), QStringLiteral("r2")}));
            QVERIFY(fs::exists(database / (kCopy + ".srml")));
            continue;
        }
        // Together in the trash; nothing of r1 is left to stand for it.
        QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("r2")});
        QVERIFY(fs::exists(desktop.trashed("r1.srml")));
        QVERIFY(fs::exists(desktop.trashed(kCopy + ".srml")));
    }
}

// With r1.srml gone and only its copy left, the entry is labelled as removed with one version
// left. Compare Versions then asks one question, and Yes makes the copy the reading again: its
// bytes move to r1.srml, its own file goes and r1 is selected.
void RemovalTest::theCopyLeftOfARemovedReadingBecomesTheReadingAgain()
{
    const Desktop desktop;
    ProgramFixture fixture;
    writeConflict(fixture);
    // r1 was removed on the other computer; its copy was left.
    const fs::path database = fixture.folder().database();
    fs::remove(database / "r1.srml");
    const std::string copyBytes = bytesOf(database / (kCopy + ".srml"));
    auto window = onMyReadings(fixture);
    const QString marked = QStringLiteral("r1 (removed; 1 version left)");
    QCOMPARE(readingsListed(window.get()), (QStringList{marked, QStringLiteral("r2")}));
    clickListEntry(window.get(), "FileListBox1", marked);
    QVERIFY(isEnabled(window.get(), "ButtonCompareVersions"));
    fixture.prompter.answers = {Answer::Yes};
    click(window.get(), "ButtonCompareVersions");
    QCOMPARE(fixture.prompter.questions.size(), std::size_t{1});
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("r1"), QStringLiteral("r2")}));
    QCOMPARE(readingSelected(window.get()), QStringLiteral("r1"));
    QCOMPARE(bytesOf(database / "r1.srml"), copyBytes);
    QVERIFY(!fs::exists(database / (kCopy + ".srml")));
    QVERIFY(fixture.prompter.messages.empty());
}

// QTEST_MAIN builds the program's main(); the moc include serves the Q_OBJECT class declared in
// this file.
QTEST_MAIN(RemovalTest)
#include "removalTest.moc"
