/*
 * Drives the My Readings page of the main window as a user would, through clicks, keys and the
 * filter box, against reading files written into a temporary home. Each test builds a fresh
 * ProgramFixture, writes files into the database or diary folder, and starts the window. It then
 * checks what the list shows, which buttons are enabled, which files remain on disk, and what the
 * fixture's prompter recorded as messages, questions or save-dialog calls. Helpers in the
 * anonymous namespace build reading documents, read files byte for byte, open the page and type
 * filters. Data-driven tests pair each _data slot with its test to supply decks, file names or
 * actions held as PageAction callbacks.
 */
#include "core/TextFile.h"
#include "core/srml/ReadingDocument.h"
#include "gui/common/Texts.h"
#include "gui/diary/MyReadingsPage.h"
#include "gui/models/AppState.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

using namespace kestrava;
using namespace kestrava::test;

using PageAction = std::function<void(MainWindow*)>;
// Registers PageAction with Qt's meta-type system so that a QTest data column can hold a callback;
// addColumn<PageAction> and QFETCH both rely on it.
Q_DECLARE_METATYPE(PageAction)

namespace {

// The exact text expected when a reading needs more cards than the chosen deck has;
// loadChecksTheDeck compares the prompter's messages to it whole, so any change in wording must be
// matched here.
const std::string kTooFew =
    "Please, Select another Tarot Deck for this spread. Because There're only 22 cards in the Deck "
    "You selected, but the Spread requires more cards.";

// A complete reading of the given cards, all upright, in a row.
Lines reading(const std::vector<int>& cards, const std::string& person = "Anna",
              const Lines& question = {"Will it rain?"})
{
    DiaryEntry entry;
    entry.spreadName = "Row of " + std::to_string(cards.size());
    // The cards field holds the count as text, so three cards give "3" and the spread name "Row of
    // 3", which listsEveryFileWithoutSrml reads back from the name field.
    entry.cards = std::to_string(cards.size());
    entry.person = person;
    entry.dateTime = "2024-03-05, 14-07";
    entry.question = question;
    entry.description = {"Cards in a row.<br />"};
    // Card j gets a meaning, a position 40 units right of the one before starting at 10 (j = 2
    // gives "90,10"), and its number; card 0 is mirrored "blank" and any other "normal".
    for (std::size_t j = 0; j < cards.size(); ++j) {
        entry.meanings.push_back("Meaning " + std::to_string(j + 1));
        entry.positions.push_back(std::to_string(10 + 40 * j) + ",10");
        entry.fortune.push_back(std::to_string(cards[j]));
        entry.mirrors.emplace_back(cards[j] == 0 ? "blank" : "normal");
    }
    // composeDiary turns the filled entry into the lines of a reading file, which callers write
    // under database/ or diary/.
    return composeDiary(entry);
}

std::string bytesOf(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes exact for the comparisons of report pages and saved files; if
    // the file cannot be opened, nothing is read and the result is an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Starts the window and switches its page stack to MyReadings; the caller owns the window through
// the returned pointer.
std::unique_ptr<MainWindow> onMyReadings(ProgramFixture& fixture)
{
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    return window;
}

QString accessibleName(QWidget* widget)
{
    // Reads the name a screen reader would announce, and expects Qt to supply an accessible
    // interface for the widget.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// A reading of the database with its person and a line of comments.
void writeSearched(const ProgramFixture& fixture, const std::string& name,
                   const std::string& person, const std::string& comment,
                   const std::vector<Laid>& cards)
{
    // writeReading creates the file in the database store; its lines are read back so the person
    // and comment can be edited in place.
    Lines lines = readLines(writeReading(fixture.home(), Store::Database, name, laid(cards)));
    // The bound i + 1 < size keeps a [PERSON] header on the last line from indexing past the end;
    // the line after every such header is replaced.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "[PERSON]")
            lines[i + 1] = person;
    }
    // Only the first [COMMENTS] header gets the comment, inserted just after it; the break stops
    // the loop because the insert shifts the later lines. An empty comment leaves the file as
    // written.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "[COMMENTS]" && !comment.empty()) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, comment);
            break;
        }
    }
    // Overwrites the same reading file with the edited lines.
    fixture.home().writeLines("database/" + name + ".srml", lines);
}

void typeFilter(QWidget* window, const QString& text)
{
    auto* filter = widget<QLineEdit>(window, "EditFilter");
    filter->setFocus();
    // Ctrl+A then Delete clears whatever the previous case typed, so each case is filtered on its
    // own.
    QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(filter, Qt::Key_Delete);
    // The keyboard types Latin letters; other letters arrive as a layout's input would.
    bool latin = true;
    // Any code unit at or above 0x80 sends the whole text through insert instead of key clicks.
    for (QChar c : text)
        latin = latin && c.unicode() < 0x80;
    if (latin)
        QTest::keyClicks(filter, text);
    else
        filter->insert(text);
}

} // namespace

// QTest runs these private slots in the order they are declared, and each _data slot supplies the
// rows for the test of the same name.
class DiaryTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreDisablesEverything();
    void listsEveryFileWithoutSrml();
    void removeSelectsTheEntryThatFollowed();
    void removeThatCannotDeleteSaysSo();
    void anEntryThatIsNotAFileIsRefusedUnopened();
    void removeAllOnlyWhenUnlocked();
    void loadChecksTheDeck_data();
    void loadChecksTheDeck();
    void loadShowsWhatTheDealShowed();
    void editOnlyInTheDiary();
    void filterNarrowsAsYouType();
    void secondLanguageCaptions();
    void theFilterFindsByCardAndByWords();
    void exportJournalThroughTheSaveDialog();
    void aReadingGoneFromOutsideIsSaidAndUnlisted_data();
    void aReadingGoneFromOutsideIsSaidAndUnlisted();
    void aFileThatIsNoReadingIsRemovedByItsName_data();
    void aFileThatIsNoReadingIsRemovedByItsName();
};

// With no readings in the store, all five controls must be disabled, including the unlock box.
void DiaryTest::emptyStoreDisablesEverything()
{
    ProgramFixture fixture;
    auto window = onMyReadings(fixture);
    QVERIFY(readingsListed(window.get()).isEmpty());
    for (const char* name :
         {"Button8", "Button19", "Button9", "Button11", "CheckBoxRemoveAllUnlocked"})
        QVERIFY2(!isEnabled(window.get(), name), name);
}

// Only regular files in database are listed, with one trailing .srml dropped: "a.srml.srml" shows
// as "a", a name without the suffix shows whole, and the folder sub.srml is left out. The expected
// order a, b, Celtic shows that letter case is ignored when sorting.
void DiaryTest::listsEveryFileWithoutSrml()
{
    ProgramFixture fixture;
    fixture.home().writeLines("database/b.srml", reading({1, 2, 3}, "Boris", {"Line one", "Two"}));
    fixture.home().writeLines("database/Celtic.srml", reading({4}));
    fixture.home().writeLines("database/notes.txt", {"not a reading"});
    fixture.home().writeLines("database/a.srml.srml", {"not a reading"});
    std::filesystem::create_directories(fixture.folder().root() / "database" / "sub.srml");
    auto window = onMyReadings(fixture);
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Celtic"),
                          QStringLiteral("notes.txt")}));
    // As soon as anything is listed the unlock box is enabled, although remove-all itself stays
    // off until the box is ticked.
    QVERIFY(isEnabled(window.get(), "CheckBoxRemoveAllUnlocked"));

    clickListEntry(window.get(), "FileListBox1", QStringLiteral("b"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit12")->text(), QStringLiteral("Row of 3"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit8")->text(), QStringLiteral("Boris"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit9")->text(),
             QStringLiteral("2024-03-05, 14-07"));
    QCOMPARE(widget<QPlainTextEdit>(window.get(), "Memo1")->toPlainText(),
             QStringLiteral("Line one\nTwo"));
    // Selecting a database entry enables Load and Remove, but Edit stays disabled there;
    // editOnlyInTheDiary checks the diary side.
    QVERIFY(isEnabled(window.get(), "Button8"));
    QVERIFY(isEnabled(window.get(), "Button9"));
    QVERIFY(!isEnabled(window.get(), "Button19"));
    // A screen reader hears each field by its caption.
    QCOMPARE(accessibleName(widget<QLineEdit>(window.get(), "LabeledEdit8")),
             QStringLiteral("Person:"));
    QCOMPARE(accessibleName(widget<QPlainTextEdit>(window.get(), "Memo1")),
             QStringLiteral("Question to the Cards or Notes/Comments:"));

    // notes.txt stands for the file listed, which is no reading: said, fields empty.
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("notes.txt"));
    // Clicking the entry adds exactly one message, and the fields are left empty instead of
    // keeping the previous reading.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    QVERIFY2(fixture.prompter.messages.back().find("notes.txt\" is not a reading") !=
                 std::string::npos,
             fixture.prompter.messages.back().c_str());
    QVERIFY(widget<QLineEdit>(window.get(), "LabeledEdit8")->text().isEmpty());
    QVERIFY(widget<QPlainTextEdit>(window.get(), "Memo1")->toPlainText().isEmpty());

    // a stands for a.srml.
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("a"));
    // The second entry that is no reading adds a second message, so the count reaches two.
    QCOMPARE(fixture.prompter.messages.size(), 2u);
    QVERIFY(fixture.prompter.messages.back().find("a.srml") != std::string::npos);
}

// Removing r2 moves the selection to the entry after it, r3; removing r3, which is then last,
// leaves nothing selected rather than falling back to r1. No message is recorded by either remove.
void DiaryTest::removeSelectsTheEntryThatFollowed()
{
    ProgramFixture fixture;
    for (const char* name : {"r1", "r2", "r3"})
        fixture.home().writeLines(std::string("database/") + name + ".srml", reading({1}));
    auto window = onMyReadings(fixture);

    clickListEntry(window.get(), "FileListBox1", QStringLiteral("r2"));
    click(window.get(), "Button9");
    QVERIFY(!std::filesystem::exists(fixture.folder().root() / "database" / "r2.srml"));
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("r1"), QStringLiteral("r3")}));
    QCOMPARE(readingSelected(window.get()), QStringLiteral("r3"));
    QVERIFY(isEnabled(window.get(), "Button9"));

    click(window.get(), "Button9");
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("r1")});
    QCOMPARE(readingSelected(window.get()), QString());
    for (const char* name : {"Button8", "Button19", "Button9"})
        QVERIFY2(!isEnabled(window.get(), name), name);
    QVERIFY(fixture.prompter.messages.empty());
}

void DiaryTest::removeThatCannotDeleteSaysSo()
{
    ProgramFixture fixture;
    // The entry notes.txt stands for a folder that no delete of a file removes.
    fixture.home().writeLines("database/notes.txt", {"kept"});
    // Writing a file inside notes.txt.srml makes that path a folder with contents, which a file
    // delete cannot take away.
    fixture.home().writeLines("database/notes.txt.srml/inside", {"kept"});
    auto window = onMyReadings(fixture);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("notes.txt"));
    // Clears any message that the selection produced, so that only the remove failure is counted.
    fixture.prompter.messages.clear();
    click(window.get(), "Button9");
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    QVERIFY2(fixture.prompter.messages.front().find("notes.txt.srml") != std::string::npos,
             fixture.prompter.messages.front().c_str());
    // The failed remove keeps the entry listed and leaves the plain notes.txt file on disk.
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("notes.txt")});
    QVERIFY(std::filesystem::exists(fixture.folder().root() / "database" / "notes.txt"));
}

void DiaryTest::anEntryThatIsNotAFileIsRefusedUnopened()
{
    ProgramFixture fixture;
    // Opening the FIFO would wait for a writer that never comes.
    fixture.home().writeLines("diary/pipe", {"listed"});
    // mkfifo returns 0 on success; the FIFO takes the .srml path that the listed entry "pipe"
    // stands for.
    QCOMPARE(::mkfifo((fixture.folder().root() / "diary" / "pipe.srml").c_str(), 0600), 0);
    auto window = onMyReadings(fixture);
    // RadioButton5 switches the page to the diary store; editOnlyInTheDiary shows it sets the
    // store preference to 2.
    click(window.get(), "RadioButton5");
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("pipe"));
    click(window.get(), "Button8");
    // Edit reads the entry too: refused the same way, never waiting on the pipe.
    click(window.get(), "Button19");
    // Three messages are expected: one from the selection, one from Load and one from Edit, all
    // refusing the entry as not a file.
    QCOMPARE(fixture.prompter.messages.size(), 3u);
    for (const std::string& message : fixture.prompter.messages)
        QVERIFY2(message.find("pipe.srml\". It is not a file.") != std::string::npos,
                 message.c_str());
    // The card table tab stays hidden because nothing was loaded.
    QVERIFY(!window->pages()->isTabVisible(MainWindow::CardTable));
}

void DiaryTest::removeAllOnlyWhenUnlocked()
{
    ProgramFixture fixture;
    fixture.home().writeLines("diary/one.srml", reading({1}));
    fixture.home().writeLines("diary/two.srml", reading({2}));
    fixture.home().writeLines("database/kept.srml", reading({3}));
    auto window = onMyReadings(fixture);
    click(window.get(), "RadioButton5");
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    // Remove-all stays disabled until the unlock box is ticked.
    QVERIFY(!isEnabled(window.get(), "Button11"));

    // Ticking, unticking and ticking again shows that the button follows the box in both
    // directions.
    click(window.get(), "CheckBoxRemoveAllUnlocked");
    QVERIFY(isEnabled(window.get(), "Button11"));
    click(window.get(), "CheckBoxRemoveAllUnlocked");
    QVERIFY(!isEnabled(window.get(), "Button11"));
    click(window.get(), "CheckBoxRemoveAllUnlocked");
    click(window.get(), "Button11");

    QVERIFY(readingsListed(window.get()).isEmpty());
    // Only the diary store shown is emptied; the database reading survives.
    QVERIFY(std::filesystem::is_empty(fixture.folder().root() / "diary"));
    QVERIFY(std::filesystem::exists(fixture.folder().root() / "database" / "kept.srml"));
    auto* unlock = widget<QCheckBox>(window.get(), "CheckBoxRemoveAllUnlocked");
    // After everything is removed the box is unticked and, with nothing listed, disabled, so
    // remove-all is locked again.
    QVERIFY(!unlock->isChecked());
    QVERIFY(!unlock->isEnabled());
    QVERIFY(!isEnabled(window.get(), "Button11"));
}

// Each row gives the deck to choose, the third card of the reading, whether the card table should
// appear, and the full-screen preference. The reading always holds cards 0, 5 and the row's card.
void DiaryTest::loadChecksTheDeck_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("majors only on the majors") << QStringLiteral("Majors") << 22 << true << false;
    QTest::newRow("card 23 on the majors") << QStringLiteral("Majors") << 23 << false << true;
    QTest::newRow("card 23 on the full deck") << QStringLiteral("Full") << 23 << true << false;
    QTest::newRow("always full screen") << QStringLiteral("Full") << 23 << true << true;
}

void DiaryTest::loadChecksTheDeck()
{
    QFETCH(QString, deck);
    QFETCH(int, card);
    QFETCH(bool, shown);
    QFETCH(bool, fullScreen);
    ProgramFixture fixture;
    // The reading goes into the database, the store the page shows at start, so it is the only
    // entry listed.
    fixture.home().writeLines("database/Kept.srml", reading({0, 5, card}));
    auto window = fixture.start();
    // The preference is set before the load because it decides whether the card table covers the
    // page stack.
    window->state().preferences().update(
        [&](Preferences& p) { p.fullScreenCardTable = fullScreen; });
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    // The deck is chosen on the MyDecks page, and Load checks the reading against it.
    clickListEntry(window.get(), "FileListBox2", deck);
    window->pages()->setCurrentIndex(MainWindow::MyReadings);

    // By keyboard: the first entry, then Enter, as "Load" does.
    auto* list = widget<QListView>(window.get(), "FileListBox1");
    list->setFocus();
    // Down with nothing selected selects the first entry; Return then loads it the same way the
    // Load button does.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(readingSelected(window.get()), QStringLiteral("Kept"));
    QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(window->pages()->isTabVisible(MainWindow::CardTable), shown);
    // The page stack is hidden only when the table is shown full screen; in the row "card 23 on
    // the majors" with full screen on, the load is refused, so the pages stay visible.
    QCOMPARE(window->pages()->isVisible(), !(shown && fullScreen));
    if (shown) {
        QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
        // Edit2 carries the loaded entry's name, which Save later uses as the file name.
        QCOMPARE(widget<QLineEdit>(window.get(), "Edit2")->text(), QStringLiteral("Kept"));
        QVERIFY(fixture.prompter.messages.empty());
    } else {
        QCOMPARE(window->pages()->currentIndex(), int(MainWindow::MyReadings));
        QCOMPARE(fixture.prompter.messages, std::vector<std::string>{kTooFew});
        // A refused load writes no report page and stays on MyReadings.
        QVERIFY(!std::filesystem::exists(window->state().reportFile()));
    }
}

void DiaryTest::loadShowsWhatTheDealShowed()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    // The person is typed, the spread "Three Cards" chosen and Button2 deals; the report file then
    // holds the dealt page, kept for comparison.
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), QStringLiteral("Anna"));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    const std::string dealtPage = bytesOf(window->state().reportFile());
    QVERIFY(!dealtPage.empty());
    auto* name = widget<QLineEdit>(window.get(), "Edit2");
    // The name field is replaced with "Mine" and Button4 saves, which creates database/Mine.srml.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Mine"));
    click(window.get(), "Button4");
    const auto saved = fixture.folder().root() / "database" / "Mine.srml";
    const std::string savedBytes = bytesOf(saved);

    // Another deal replaces the pages; Load brings the first reading back.
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Thirty"));
    click(window.get(), "Button2");
    // The second deal must change the report, or the equality checked after Load would prove
    // nothing.
    QVERIFY(bytesOf(window->state().reportFile()) != dealtPage);
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("Mine"));
    click(window.get(), "Button8");
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
    // Loading the saved reading rebuilds the report byte for byte as the first deal wrote it.
    QVERIFY(bytesOf(window->state().reportFile()) == dealtPage);

    // Saved again under another name, the document is unchanged.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Copy"));
    click(window.get(), "Button4");
    // Saving a loaded reading under a new name must produce the same bytes as the original save.
    QVERIFY(bytesOf(fixture.folder().root() / "database" / "Copy.srml") == savedBytes);
}

void DiaryTest::editOnlyInTheDiary()
{
    ProgramFixture fixture;
    fixture.home().writeLines("database/Saved.srml", reading({1}));
    fixture.home().writeLines("diary/Journal.srml", reading({2}));
    auto window = onMyReadings(fixture);
    auto* page = window->findChild<MyReadingsPage*>();
    // The spy counts editRequested emissions, which is how Edit hands a diary reading to the rest
    // of the program.
    QSignalSpy edits(page, &MyReadingsPage::editRequested);

    clickListEntry(window.get(), "FileListBox1", QStringLiteral("Saved"));
    QVERIFY(!isEnabled(window.get(), "Button19"));

    click(window.get(), "RadioButton5");
    // Switching to the diary stores 2 in the savedReadingsStore preference.
    QCOMPARE(window->state().preferences().get().savedReadingsStore, 2);
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("Journal")});
    QVERIFY(!isEnabled(window.get(), "Button19"));
    // No entry is selected in the store now shown, so the fields show none.
    for (const char* field : {"LabeledEdit12", "LabeledEdit8", "LabeledEdit9"})
        QVERIFY2(widget<QLineEdit>(window.get(), field)->text().isEmpty(), field);
    QVERIFY(widget<QPlainTextEdit>(window.get(), "Memo1")->toPlainText().isEmpty());
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("Journal"));
    QVERIFY(isEnabled(window.get(), "Button19"));
    click(window.get(), "Button19");
    QCOMPARE(edits.size(), 1);
    // The signal's first argument is the full path of the diary file, not the listed name.
    QCOMPARE(toPath(edits.front().front().toString()),
             fixture.folder().root() / "diary" / "Journal.srml");

    // RadioButton4 returns to the database, where Edit is disabled again.
    click(window.get(), "RadioButton4");
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("Saved")});
    QVERIFY(!isEnabled(window.get(), "Button19"));
}

void DiaryTest::filterNarrowsAsYouType()
{
    ProgramFixture fixture;
    fixture.home().writeLines("database/Monday.srml", reading({1}, "Anna", {"Will it RAIN?"}));
    fixture.home().writeLines("database/Tuesday.srml", reading({2}, "Boris", {"Work?"}));
    fixture.home().writeLines("database/Rainbow notes.txt", {"not a reading"});
    auto window = onMyReadings(fixture);
    auto* filter = widget<QLineEdit>(window.get(), "EditFilter");

    // The filter is case-insensitive: "rain" matches the question "Will it RAIN?" and the file
    // name "Rainbow notes.txt", spread names and dates match as well, and empty text lists
    // everything.
    const struct
    {
        const char* text;
        QStringList shown;
    } cases[] = {
        {"rain", {QStringLiteral("Monday"), QStringLiteral("Rainbow notes.txt")}},
        {"boris", {QStringLiteral("Tuesday")}},
        {"row of", {QStringLiteral("Monday"), QStringLiteral("Tuesday")}},
        {"2024-03", {QStringLiteral("Monday"), QStringLiteral("Tuesday")}},
        {"nothing like it", {}},
        {"",
         {QStringLiteral("Monday"), QStringLiteral("Rainbow notes.txt"),
          QStringLiteral("Tuesday")}},
    };
    for (const auto& c : cases) {
        filter->selectAll();
        QTest::keyClick(filter, Qt::Key_Delete);
        QTest::keyClicks(filter, QString::fromLatin1(c.text));
        QCOMPARE(readingsListed(window.get()), c.shown);
        // The unlock box is enabled exactly when the filter leaves some entry listed.
        QCOMPARE(isEnabled(window.get(), "CheckBoxRemoveAllUnlocked"), !c.shown.isEmpty());
        // Nothing is selected while filtering, so Load stays disabled for every case.
        QVERIFY(!isEnabled(window.get(), "Button8"));
    }
    // Filtering never produces a message, even though a file that is no reading is among the
    // entries searched.
    QVERIFY(fixture.prompter.messages.empty());
}

void DiaryTest::secondLanguageCaptions()
{
    ProgramFixture fixture;
    // The language is set before the window starts so that its captions are built in that
    // language.
    fixture.language = QStringLiteral("RU");
    auto window = onMyReadings(fixture);
    QCOMPARE(window->pages()->tabText(MainWindow::MyReadings), QStringLiteral("База данных"));
    auto* edit = widget<QPushButton>(window.get(), "Button19");
    QCOMPARE(edit->text(), QStringLiteral("Редактировать"));
    // The button's accessible name follows its translated caption.
    QCOMPARE(accessibleName(edit), QStringLiteral("Редактировать"));
    QCOMPARE(widget<QCheckBox>(window.get(), "CheckBoxRemoveAllUnlocked")->text(),
             QStringLiteral("Разблокировать кнопку"));
    QCOMPARE(accessibleName(widget<QLineEdit>(window.get(), "LabeledEdit9")),
             QStringLiteral("Дата и время:"));
    QCOMPARE(accessibleName(widget<QPlainTextEdit>(window.get(), "Memo1")),
             QStringLiteral("Вопрос картам или заметки:"));
}

void DiaryTest::theFilterFindsByCardAndByWords()
{
    ProgramFixture fixture;
    // Each Laid item is a card, optionally reversed; positions count from 1, so card 16 lies at
    // position 1 in Alpha, 2 in Beta and 3 in Gamma, while card 5 is reversed at position 2 in
    // Alpha and upright at position 1 in Beta.
    writeSearched(fixture, "Alpha", "Anna", "New job soon", {{16}, {5, true}, {7}});
    writeSearched(fixture, "Beta", "Boris", "", {{5}, {16, true}, {9}});
    writeSearched(fixture, "Gamma", "Clara", "job offer", {{3}, {4}, {16}});
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    QCOMPARE(readingsListed(window.get()).join(QLatin1Char(',')),
             QStringLiteral("Alpha,Beta,Gamma"));
    const struct
    {
        QString text;
        const char* listed;
    } cases[] = {
        // A title finds the readings the card fell in; a number alone stays a text.
        {QStringLiteral("title 16"), "Alpha,Beta,Gamma"},
        {QStringLiteral("16"), ""},
        {QStringLiteral("card: 16"), "Alpha,Beta,Gamma"},
        {QStringLiteral("Card:Title 16, reversed"), "Beta"},
        {QStringLiteral("card: 16, upright"), "Alpha,Gamma"},
        {QStringLiteral("card: 16, position 3"), "Gamma"},
        {QStringLiteral("card: 5, reversed, position 2"), "Alpha"},
        {QStringLiteral("card: 5, position 2"), "Alpha"},
        {QStringLiteral("card: 5, upright, position 2"), ""},
        {QStringLiteral("card: 99"), ""},
        {QStringLiteral("card: 16, sideways"), ""},
        {QStringLiteral(u"карта: 16, перевёрнута"), "Beta"},
        // Words of the comments and the person, each anywhere.
        {QStringLiteral("job"), "Alpha,Gamma"},
        {QStringLiteral("soon new"), "Alpha"},
        {QStringLiteral("boris"), "Beta"},
        {QStringLiteral("job card: 16, position 1"), "Alpha"},
        {QString(), "Alpha,Beta,Gamma"},
    };
    for (const auto& test : cases) {
        // typeFilter clears the box before typing, so each case starts from an empty filter.
        typeFilter(window.get(), test.text);
        QCOMPARE(readingsListed(window.get()).join(QLatin1Char(',')),
                 QString::fromLatin1(test.listed));
    }
    QVERIFY(!widget<QLineEdit>(window.get(), "EditFilter")->placeholderText().isEmpty());
    QVERIFY(fixture.prompter.messages.empty());
}

void DiaryTest::exportJournalThroughTheSaveDialog()
{
    ProgramFixture fixture;
    writeSearched(fixture, "Alpha", "Anna", "New job soon", {{16}, {5, true}, {7}});
    // Beta goes straight into the diary with two cards, and its name holds a comma and quotes to
    // test CSV quoting.
    writeReading(fixture.home(), Store::Diary, "Beta, \"quoted\"", laid({{0}, {-1}}));
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    auto* button = widget<QPushButton>(window.get(), "ButtonExportJournal");
    QCOMPARE(accessibleName(button), QStringLiteral("Export Journal…"));
    const std::filesystem::path out = fixture.folder().root() / "out";
    std::filesystem::create_directories(out);

    // JSON: one object per reading of both stores, with its cards.
    fixture.prompter.files.push_back(out / "journal.json");
    click(window.get(), "ButtonExportJournal");
    QVERIFY2(fixture.prompter.messages.empty(),
             fixture.prompter.messages.empty() ? "" : fixture.prompter.messages.front().c_str());
    // The dialog proposes journal.csv, but the path picked decides the format: .json writes JSON,
    // and ".CSV" in capitals writes CSV.
    QCOMPARE(fixture.prompter.dialogNames.back(), std::string("journal.csv"));
    QVERIFY(fixture.prompter.dialogFilters.back().find("*.json") != std::string::npos);
    QFile json(pathText(out / "journal.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray readings = document.array();
    // Two objects are written, with the database reading before the diary one.
    QCOMPARE(readings.size(), 2);
    const QJsonObject alpha = readings.at(0).toObject();
    QCOMPARE(alpha.value(QStringLiteral("entry")).toString(), QStringLiteral("Alpha"));
    QCOMPARE(alpha.value(QStringLiteral("person")).toString(), QStringLiteral("Anna"));
    const QJsonArray cards = alpha.value(QStringLiteral("cards")).toArray();
    QCOMPARE(cards.size(), 3);
    QCOMPARE(cards.at(1).toObject().value(QStringLiteral("card")).toInt(), 5);
    QCOMPARE(cards.at(1).toObject().value(QStringLiteral("orientation")).toString(),
             QStringLiteral("reversed"));
    QCOMPARE(readings.at(1).toObject().value(QStringLiteral("entry")).toString(),
             QStringLiteral("Beta, \"quoted\""));

    // CSV: a row per card, the name with a comma and quotes quoted.
    fixture.prompter.files.push_back(out / "journal.CSV");
    click(window.get(), "ButtonExportJournal");
    QVERIFY(fixture.prompter.messages.empty());
    const Lines rows = readLines(out / "journal.CSV");
    // One header row plus a row per card: three for Alpha and two for Beta.
    QCOMPARE(rows.size(), std::size_t{1 + 3 + 2});
    QCOMPARE(rows.front(),
             std::string("entry,store,date,person,spread,position,meaning,card,title,orientation"));
    QVERIFY2(rows.at(2).rfind("Alpha,database,", 0) == 0, rows.at(2).c_str());
    // Row 2 is Alpha's second card, 5 reversed, with its title.
    QVERIFY2(rows.at(2).find(",5,Title 5,reversed") != std::string::npos, rows.at(2).c_str());
    // The name is wrapped in quotes and each inner quote is doubled.
    QVERIFY2(rows.at(4).rfind("\"Beta, \"\"quoted\"\"\",diary,", 0) == 0, rows.at(4).c_str());
    QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("journal.CSV")));

    // A file that is there is replaced only when the user says so.
    fixture.home().writeRaw("out/journal.json", "[]");
    fixture.prompter.files.push_back(out / "journal.json");
    // Answering No to the replace question leaves the existing file's "[]" untouched.
    fixture.prompter.answers.push_back(Answer::No);
    click(window.get(), "ButtonExportJournal");
    QCOMPARE(fixture.prompter.questions,
             std::vector<std::string>{(out / "journal.json").string() +
                                      " already exists.\nDo you want to replace it?"});
    QCOMPARE(readFile(out / "journal.json"), std::string("[]"));

    // Cancelled: nothing is written; a folder in the file's place: the error is told.
    const auto before = std::distance(std::filesystem::directory_iterator(out),
                                      std::filesystem::directory_iterator());
    fixture.prompter.files.push_back(std::nullopt);
    click(window.get(), "ButtonExportJournal");
    QCOMPARE(std::distance(std::filesystem::directory_iterator(out),
                           std::filesystem::directory_iterator()),
             before);
    QVERIFY(fixture.prompter.messages.empty());
    // A folder named taken.csv sits in the file's place; even after Yes to replace, the write
    // fails, one message is told and the folder remains.
    std::filesystem::create_directories(out / "taken.csv");
    fixture.prompter.files.push_back(out / "taken.csv");
    fixture.prompter.answers.push_back(Answer::Yes);
    click(window.get(), "ButtonExportJournal");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t{1});
    QVERIFY(std::filesystem::is_directory(out / "taken.csv"));
}

void DiaryTest::aReadingGoneFromOutsideIsSaidAndUnlisted_data()
{
    QTest::addColumn<PageAction>("action");
    // Each row is an action on the selected r2 after another program has deleted its file.
    QTest::newRow("Load") << PageAction([](MainWindow* window) { click(window, "Button8"); });
    QTest::newRow("Edit") << PageAction([](MainWindow* window) { click(window, "Button19"); });
    QTest::newRow("Remove") << PageAction([](MainWindow* window) { click(window, "Button9"); });
    QTest::newRow("Enter on the list") << PageAction([](MainWindow* window) {
        QTest::keyClick(widget<QListView>(window, "FileListBox1"), Qt::Key_Return);
    });
    QTest::newRow("selected again") << PageAction([](MainWindow* window) {
        // Selecting r1 and then r2 again must also notice that r2 has gone.
        clickListEntry(window, "FileListBox1", QStringLiteral("r1"));
        clickListEntry(window, "FileListBox1", QStringLiteral("r2"));
    });
}

void DiaryTest::aReadingGoneFromOutsideIsSaidAndUnlisted()
{
    QFETCH(PageAction, action);
    ProgramFixture fixture;
    for (const char* name : {"r1", "r2", "r3"})
        fixture.home().writeLines(std::string("diary/") + name + ".srml", reading({1}));
    const std::filesystem::path diary = fixture.folder().diary();
    auto window = onMyReadings(fixture);
    click(window.get(), "RadioButton5");
    auto* page = window->findChild<MyReadingsPage*>();
    QSignalSpy edits(page, &MyReadingsPage::editRequested);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("r2"));
    // Another program deletes it, and puts the folder's time back.
    const auto folderTime = std::filesystem::last_write_time(diary);
    std::filesystem::remove(diary / "r2.srml");
    std::filesystem::last_write_time(diary, folderTime);

    action(window.get());

    QCOMPARE(fixture.prompter.messages.size(), 1u);
    const std::string& said = fixture.prompter.messages.front();
    QVERIFY2(said.find("\"r2\" is gone") != std::string::npos, said.c_str());
    // The message says the reading is gone, without the system's error text.
    QVERIFY2(said.find("No such file") == std::string::npos, said.c_str());
    QCOMPARE(readingsListed(window.get()),
             (QStringList{QStringLiteral("r1"), QStringLiteral("r3")}));
    // The gone entry is unlisted, nothing stays selected, the three buttons are disabled, no edit
    // is requested and no question is asked.
    QCOMPARE(readingSelected(window.get()), QString());
    for (const char* button : {"Button8", "Button19", "Button9"})
        QVERIFY2(!isEnabled(window.get(), button), button);
    QCOMPARE(edits.count(), 0);
    QVERIFY(std::filesystem::exists(diary / "r1.srml"));
    QVERIFY(std::filesystem::exists(diary / "r3.srml"));
    QVERIFY(fixture.prompter.questions.empty());
}

// Each row gives the file on disk and the entry it lists as; "old.srml.bak" shows as "old.bak"
// because the .srml inside is dropped.
void DiaryTest::aFileThatIsNoReadingIsRemovedByItsName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    QTest::newRow("notes.txt") << QStringLiteral("notes.txt") << QStringLiteral("notes.txt");
    QTest::newRow("desktop.ini") << QStringLiteral("desktop.ini") << QStringLiteral("desktop.ini");
    QTest::newRow("a name with .srml inside")
        << QStringLiteral("old.srml.bak") << QStringLiteral("old.bak");
}

void DiaryTest::aFileThatIsNoReadingIsRemovedByItsName()
{
    QFETCH(QString, file);
    QFETCH(QString, entry);
    ProgramFixture fixture;
    fixture.home().writeLines("database/r1.srml", reading({1}));
    fixture.home().writeLines("database/" + file.toStdString(), {"not a reading"});
    auto window = onMyReadings(fixture);
    QCOMPARE(readingsListed(window.get()), (QStringList{entry, QStringLiteral("r1")}));

    // Load says it is no reading; nothing else is done.
    clickListEntry(window.get(), "FileListBox1", entry);
    fixture.prompter.messages.clear();
    click(window.get(), "Button8");
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    const std::string& said = fixture.prompter.messages.front();
    QVERIFY2(said.find("is not a reading the program can open") != std::string::npos, said.c_str());
    // The message quotes the real file name, not the listed entry.
    QVERIFY2(said.find(file.toStdString() + "\"") != std::string::npos, said.c_str());

    // Remove takes the very file listed, whatever its name.
    click(window.get(), "Button9");
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    QVERIFY(!std::filesystem::exists(fixture.folder().database() / file.toStdString()));
    QVERIFY(std::filesystem::exists(fixture.folder().database() / "r1.srml"));
    QCOMPARE(readingsListed(window.get()), QStringList{QStringLiteral("r1")});
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(DiaryTest)
#include "diaryTest.moc"
