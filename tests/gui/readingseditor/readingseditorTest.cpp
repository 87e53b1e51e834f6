/*
 * Drives the diary readings editor through its main window as a user would. Each test builds a
 * program folder with EditorFixture, writes diary files through composeDiary and starts a window.
 * It then opens a reading with ReadingsEditorPage::edit or through the New Reading and My Readings
 * pages, and clicks positions, the card chooser, the Reversed tick and the save buttons, all found
 * by object name. Results are checked against the bytes on disk, the accessible names of the
 * position pictures, the panel geometry and what the fixture's prompter recorded as messages,
 * questions and file dialogs.
 */
#include "core/TextFile.h"
#include "core/cards/Card.h"
#include "core/diary/ReadingEditor.h"
#include "core/diary/ReadingStore.h"
#include "core/srml/ReadingDocument.h"
#include "core/srml/SectionReader.h"
#include "gui/common/Texts.h"
#include "gui/diary/ReadingsEditorPage.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "support/GuiFixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>

using namespace kestrava;
using namespace kestrava::test;

namespace {

namespace fs = std::filesystem;

// A 1 × 1 GIF whose one pixel is transparent, as the program ships it.
constexpr unsigned char kEmptyGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// A program folder with the editor's empty picture and a spread of three
// positions whose texts the tests know line by line.
class EditorFixture : public ProgramFixture
{
public:
    EditorFixture()
    {
        // The byte table is written as it stands; sizeof counts the whole array and the
        // string_view carries that length, so embedded zero bytes are written too.
        home().writeRaw(
            "xfiles/empty.gif",
            std::string_view(reinterpret_cast<const char*>(kEmptyGif), sizeof kEmptyGif));
        // The spread's three positions 10,20, 40,20 and 25,60 are the ones the New Reading tests
        // expect at 39,95, 171,95 and 105,295. The CARDS count matches the three MEANINGS and
        // three POSITIONS lines.
        home().writeLines("spreads/Cross.srml", {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]",
                                                 "[SPREAD]",
                                                 "The Cross",
                                                 "[/SPREAD]",
                                                 "[CARDS]",
                                                 "3",
                                                 "[/CARDS]",
                                                 "[DESCRIPTION]",
                                                 "Three cards.<br />",
                                                 "Read them in order.<br />",
                                                 "[/DESCRIPTION]",
                                                 "[MEANINGS]",
                                                 "Past",
                                                 "Present",
                                                 "Future",
                                                 "[/MEANINGS]",
                                                 "[POSITIONS]",
                                                 "10,20",
                                                 "40,20",
                                                 "25,60",
                                                 "[/POSITIONS]",
                                                 "[COMMENTS]",
                                                 "Take your time.<br />",
                                                 "[/COMMENTS]",
                                                 "[/SRML]"});
    }

    // A diary reading of n cards: card (j mod 22) + 1 on position j + 1, normal.
    static DiaryEntry reading(int cards)
    {
        DiaryEntry entry;
        entry.spreadName = "Line";
        entry.cards = std::to_string(cards);
        entry.person = "Anna";
        entry.dateTime = "2024-03-05, 14-07";
        // Two question lines let the tests check that the editor shows them joined by a newline.
        entry.question = {"Will it rain?", "When?"};
        entry.description = {"Cards in a row.<br />", ""};
        entry.comments = {"Left to right.<br />"};
        for (int j = 0; j < cards; ++j) {
            entry.meanings.push_back("Meaning " + std::to_string(j + 1));
            // Five positions per row, 30 apart, with rows 50 apart: j = 6 gives "40,70". The
            // layout test recomputes these to check panel places.
            entry.positions.push_back(std::to_string(10 + 30 * (j % 5)) + "," +
                                      std::to_string(20 + 50 * (j / 5)));
            // Card numbers run 1 to 22 and then repeat, so j = 29 gives card 8. Card 0 appears
            // only where a test sets it.
            entry.fortune.push_back(std::to_string(j % 22 + 1));
            entry.mirrors.emplace_back("normal");
        }
        return entry;
    }

    // Returns diary/<name>.srml inside the fixture's home. The on-disk change test relies on a
    // second call with the same name replacing the file's content.
    fs::path writeDiary(const std::string& name, const DiaryEntry& entry) const
    {
        return home().writeLines("diary/" + name + ".srml", composeDiary(entry));
    }
};

ReadingsEditorPage* editorOf(QWidget* window)
{
    // qFatal ends the whole run rather than failing one test, since every later step would use the
    // page.
    auto* page = window->findChild<ReadingsEditorPage*>();
    if (!page)
        qFatal("no readings editor");
    return page;
}

QLabel* picture(QWidget* window, int position)
{
    // Position numbers start at 1, so position 1 is the picture named ImageC1.
    return widget<QLabel>(window, qPrintable(QStringLiteral("ImageC%1").arg(position)));
}

QWidget* panel(QWidget* window, int position)
{
    // The panel named PanelC<n> holds position n's picture; the tests check its place, size and
    // visibility.
    return widget<QWidget>(window, qPrintable(QStringLiteral("PanelC%1").arg(position)));
}

void clickPosition(QWidget* window, int position)
{
    QLabel* target = picture(window, position);
    // Clicking the picture's centre selects the position, which the editor then shows in Label66.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void chooseCard(QWidget* window, int card)
{
    // Row index and card number are the same, so card 0 is row 0 and card 78 is row 78.
    auto* chooser = widget<QListWidget>(window, "ListBox8");
    QListWidgetItem* item = chooser->item(card);
    if (!item)
        qFatal("no card %d in the chooser", card);
    // The row is scrolled into view first, because visualItemRect of a row outside the viewport
    // gives a point the click would miss.
    chooser->scrollToItem(item);
    QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {},
                      chooser->visualItemRect(item).center());
}

void setReversed(QWidget* window, bool on)
{
    // Clicks the tick only when its state differs; an unconditional click would toggle it away
    // from the wanted state.
    if (widget<QCheckBox>(window, "CheckBoxSetReversed")->isChecked() != on)
        click(window, "CheckBoxSetReversed");
}

// Clicks position, chooses the card, ticks or unticks Reversed and presses Set.
void setCard(QWidget* window, int position, int card, bool reversed)
{
    clickPosition(window, position);
    chooseCard(window, card);
    setReversed(window, reversed);
    // Button15 is Set. The order matters, because Set uses whatever position, card and tick are
    // selected at that moment.
    click(window, "Button15");
}

bool editorShown(MainWindow* window)
{
    auto* editors = widget<QTabWidget>(window, "PageControl2");
    // True only when the main pages show Editors and the current tab of PageControl2 contains the
    // editor, so an editor sitting on another tab does not count.
    return window->pages()->currentIndex() == MainWindow::Editors &&
           editors->currentWidget()->isAncestorOf(editorOf(window));
}

int visiblePanels(QWidget* window)
{
    int shown = 0;
    // isVisibleTo against the scroll area counts the panels the editor has shown, whether or not
    // the window itself is on screen; positions run 1 to kEditorPositions.
    for (int i = 1; i <= kEditorPositions; ++i)
        shown += panel(window, i)->isVisibleTo(widget<QScrollArea>(window, "ScrollBox1")) ? 1 : 0;
    return shown;
}

QString spokenName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // Returns what a screen reader would announce, or an empty string when Qt has no accessible
    // interface for the control.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

std::string title(MainWindow* window, int card)
{
    // Looks up the card title by card number; at() throws for a card outside the title list.
    return window->state().titleList().at(static_cast<std::size_t>(card));
}

} // namespace

// Every slot builds its own fixture and window, so no test sees the files or settings of another.
class ReadingsEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void settingPositionThreeTwiceChangesOnlyItsLines();
    void aFiveCardReadingShowsFivePanelsAtTheirPlaces();
    void fortyCardsAreAllWrittenBack();
    void theBlankCardIsBlankWhateverTheTick();
    void theMajorsDeckOffersTwentyThreeCardsAndRefusesLargerReadings();
    void anExistingReadingIsEnteredAndEditedAgain();
    void saveChangesOnANewReadingAsksForAFile();
    void unsetCardsAndPositionsAreRefused();
    void aSelectionLeftFromALargerReadingSetsNothing();
    void aFileChangedOnDiskIsOverwrittenOnlyWhenAllowed();
    void anUnreadableEntryIsNamedAndNothingIsTouched();
    void fullScreenAndBackKeepReadingAndSelection();
    void controlsSpeakTheirCaptions();
    void secondLanguageCaptions();
    void aShortWindowScrollsTheSidePanel_data();
    void aShortWindowScrollsTheSidePanel();
};

void ReadingsEditorTest::settingPositionThreeTwiceChangesOnlyItsLines()
{
    EditorFixture fixture;
    // Five cards; position 3 starts with card 3, normal.
    const fs::path file = fixture.writeDiary("Anna", EditorFixture::reading(5));
    const std::string before = readFile(file);
    const auto window = fixture.start();
    // Before any click no position is selected.
    QCOMPARE(widget<QLabel>(window.get(), "Label66")->text(), QStringLiteral("not selected"));
    editorOf(window.get())->edit(pathText(file));
    QVERIFY(editorShown(window.get()));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit13")->text(), QStringLiteral("Line"));
    QCOMPARE(widget<QPlainTextEdit>(window.get(), "Memo5")->toPlainText(),
             QStringLiteral("Will it rain?\nWhen?"));

    // Card 40 is set first; position 3 is then set again without being clicked, because the
    // selection stays on 3 and only the card and tick change.
    setCard(window.get(), 3, 40, false);
    QCOMPARE(widget<QLabel>(window.get(), "Label66")->text(), QStringLiteral("3"));
    QCOMPARE(picture(window.get(), 3)->accessibleName(),
             toQt("Position 3: " + title(window.get(), 40) + ", normal"));
    chooseCard(window.get(), 12);
    setReversed(window.get(), true);
    click(window.get(), "Button15");
    QCOMPARE(picture(window.get(), 3)->accessibleName(),
             toQt("Position 3: " + title(window.get(), 12) + ", reversed"));
    // Position 2 keeps its card from the file: j = 1 gives card 2.
    QCOMPARE(picture(window.get(), 2)->accessibleName(),
             toQt("Position 2: " + title(window.get(), 2) + ", normal"));
    // Button20 is Save Changes; the file is unchanged on disk, so it writes without asking a
    // question.
    click(window.get(), "Button20");

    // Only line 3 of FORTUNE and of MIRRORS differ from what was read.
    DiaryEntry expected = EditorFixture::reading(5);
    expected.fortune[2] = "12";
    expected.mirrors[2] = "reversed";
    // Confirms that writeDiary wrote exactly composeDiary's lines, so the comparison below shows
    // only what the editor changed.
    QCOMPARE(before, joinLines(composeDiary(EditorFixture::reading(5))));
    QCOMPARE(readFile(file), joinLines(composeDiary(expected)));
    QCOMPARE(fixture.prompter.messages, std::vector<std::string>{std::string(kSaveSuccess)});
    QVERIFY(fixture.prompter.questions.empty());
    // Saving to a diary file sets the saved-readings store preference to the diary.
    QCOMPARE(window->state().preferences().get().savedReadingsStore, settingOfStore(Store::Diary));
}

void ReadingsEditorTest::aFiveCardReadingShowsFivePanelsAtTheirPlaces()
{
    EditorFixture fixture;
    const fs::path file = fixture.writeDiary("Five", EditorFixture::reading(5));
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(file));

    QCOMPARE(visiblePanels(window.get()), 5);
    for (int i = 1; i <= 5; ++i) {
        // Written as 10 + 30 (j mod 5), 20 + 50 (j div 5) for j = i - 1.
        const int x = 10 + 30 * ((i - 1) % 5);
        const int y = 20 + 50 * ((i - 1) / 5);
        // The layout rule scales x by 4.4 with rounding and y by 5, then shifts both back by 5.
        // Position 2 at 40,20 gives 176 - 5 = 171 and 100 - 5 = 95.
        const QPoint place(static_cast<int>(std::lround(x * 4.4)) - 5, y * 5 - 5);
        QCOMPARE(panel(window.get(), i)->pos(), place);
        QCOMPARE(panel(window.get(), i)->size(), QSize(144, 233));
        // Each shown position already has a picture loaded before any card is set.
        QVERIFY(!picture(window.get(), i)->pixmap().isNull());
    }
    // Positions beyond the reading's five stay hidden.
    for (int i = 6; i <= kEditorPositions; ++i)
        QVERIFY(!panel(window.get(), i)->isVisibleTo(window.get()));
    // The first place, 10,20, is the example of the layout rule.
    QCOMPARE(panel(window.get(), 1)->pos(), QPoint(39, 95));
    // The picture area reaches to the last card.
    auto* area = widget<QScrollArea>(window.get(), "ScrollBox1")->widget();
    // The area is wide enough for the scroll area to reach the right edge of panel 5.
    QVERIFY(area->width() >= panel(window.get(), 5)->geometry().right());
}

void ReadingsEditorTest::fortyCardsAreAllWrittenBack()
{
    EditorFixture fixture;
    DiaryEntry entry = EditorFixture::reading(40);
    const fs::path file = fixture.writeDiary("Forty", entry);
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(file));
    // The editor shows 30 panels even though the reading has 40 cards.
    QCOMPARE(visiblePanels(window.get()), 30);

    // Card 78 is the last row of the full chooser, set reversed on position 30.
    setCard(window.get(), 30, 78, true);
    click(window.get(), "Button20");
    entry.fortune[29] = "78";
    entry.mirrors[29] = "reversed";
    QCOMPARE(readLines(file), composeDiary(entry));
    // Cards 31 to 40, which have no visible panel, are still written back, so FORTUNE keeps 40
    // lines.
    QCOMPARE(findSection(readLines(file), "FORTUNE").size(), std::size_t(40));
}

void ReadingsEditorTest::theBlankCardIsBlankWhateverTheTick()
{
    EditorFixture fixture;
    DiaryEntry entry = EditorFixture::reading(3);
    const fs::path file = fixture.writeDiary("Blank", entry);
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(file));

    // Card 0 is set with Reversed ticked.
    setCard(window.get(), 2, 0, true);
    // The blank card ignores the tick: its name ends in blank, not reversed.
    QCOMPARE(picture(window.get(), 2)->accessibleName(),
             toQt("Position 2: " + title(window.get(), 0) + ", blank"));
    // The stored picture for position 2 is the blank picture under the Full deck folder.
    QCOMPARE(*editorOf(window.get())->editor().picture(2),
             cardPicturePath(fixture.folder().deckFolder("Full"), kBlank, "0"));
    QVERIFY(!picture(window.get(), 2)->pixmap().isNull());
    click(window.get(), "Button20");
    entry.fortune[1] = "0";
    // The mirror line is written as blank, not reversed.
    entry.mirrors[1] = "blank";
    QCOMPARE(readLines(file), composeDiary(entry));
}

void ReadingsEditorTest::theMajorsDeckOffersTwentyThreeCardsAndRefusesLargerReadings()
{
    EditorFixture fixture;
    DiaryEntry large = EditorFixture::reading(3);
    // Card 23 is one past the last card the Majors deck offers.
    large.fortune[1] = "23";
    const fs::path file = fixture.writeDiary("Large", large);
    const auto window = fixture.start();
    auto* chooser = widget<QListWidget>(window.get(), "ListBox8");
    // The default deck offers 79 cards, 0 to 78.
    QCOMPARE(chooser->count(), 79);

    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Majors"));
    // After Majors is chosen on My Decks the chooser holds 23 rows, cards 0 to 22.
    QCOMPARE(chooser->count(), 23);
    QCOMPARE(chooser->item(22)->text(), toQt(title(window.get(), 22)));

    editorOf(window.get())->edit(pathText(file));
    // The reading is refused with one message, and the page, the fields, the edited file and the
    // panels stay as they were.
    QCOMPARE(fixture.prompter.messages, std::vector<std::string>{std::string(kTooFewCardsMessage)});
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::MyDecks));
    QVERIFY(widget<QLineEdit>(window.get(), "LabeledEdit13")->text().isEmpty());
    QVERIFY(editorOf(window.get())->editor().editedFile().empty());
    QCOMPARE(visiblePanels(window.get()), 0);

    // Cards of the majors open on the small deck.
    const fs::path majors = fixture.writeDiary("Majors", EditorFixture::reading(3));
    // Cards 1 to 3 all exist in the Majors deck, so this reading opens on it.
    editorOf(window.get())->edit(pathText(majors));
    QVERIFY(editorShown(window.get()));
    QCOMPARE(visiblePanels(window.get()), 3);
}

void ReadingsEditorTest::anExistingReadingIsEnteredAndEditedAgain()
{
    EditorFixture fixture;
    const auto window = fixture.start();
    // The person and question typed on the New Reading page are not carried over; the editor's
    // fields below are still empty.
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), QStringLiteral("Boris"));
    QTest::keyClicks(widget<QPlainTextEdit>(window.get(), "Memo3"), QStringLiteral("Why?"));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Cross"));
    // Button16 opens the spread chosen in ListBox3 in the editor as a new, unsaved reading.
    click(window.get(), "Button16");

    QVERIFY(editorShown(window.get()));
    QCOMPARE(visiblePanels(window.get()), 3);
    QCOMPARE(panel(window.get(), 2)->pos(), QPoint(171, 95));
    // Position 3 at 25,60 gives round(110) - 5 = 105 and 300 - 5 = 295.
    QCOMPARE(panel(window.get(), 3)->pos(), QPoint(105, 295));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit13")->text(), QStringLiteral("The Cross"));
    auto* person = widget<QLineEdit>(window.get(), "LabeledEdit6");
    auto* dateTime = widget<QLineEdit>(window.get(), "LabeledEdit10");
    auto* question = widget<QPlainTextEdit>(window.get(), "Memo5");
    QVERIFY(person->text().isEmpty());
    QVERIFY(dateTime->text().isEmpty());
    QVERIFY(question->toPlainText().isEmpty());
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(picture(window.get(), i)->accessibleName(),
                 QStringLiteral("Position %1: empty").arg(i));

    setCard(window.get(), 1, 5, false);
    // Card 0 is set unticked and is still saved as blank.
    setCard(window.get(), 2, 0, false);
    setCard(window.get(), 3, 77, true);
    QTest::keyClicks(person, QStringLiteral("Maria"));
    QTest::keyClicks(dateTime, QStringLiteral("2024-03-05"));
    QTest::keyClicks(question, QStringLiteral("Which way?"));
    // Return splits the question into two lines, and each line is saved ending in <br />.
    QTest::keyClick(question, Qt::Key_Return);
    QTest::keyClicks(question, QStringLiteral("And when?"));
    const fs::path saved = fixture.folder().diary() / "Maria";
    // The prompter answers the save dialog with this path without an extension; the file appears
    // as .srml.
    fixture.prompter.files.push_back(saved);
    click(window.get(), "ButtonSaveToDiary");

    // The dialog opens in the diary folder with no proposed name and the diary filter.
    QCOMPARE(fixture.prompter.dialogFolders, std::vector<fs::path>{fixture.folder().diary()});
    QCOMPARE(fixture.prompter.dialogNames, std::vector<std::string>{""});
    QCOMPARE(fixture.prompter.dialogFilters,
             std::vector<std::string>{std::string(kDiaryFileFilter)});
    // Lines end in CR LF. Spread, description, meanings, positions and comments come from the
    // spread file; person, date, question, fortune and mirrors come from the editor.
    const std::string expected =
        "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"DIARY\"]\r\n"
        "[SPREAD]\r\nThe Cross\r\n[/SPREAD]\r\n[CARDS]\r\n3\r\n[/CARDS]\r\n"
        "[PERSON]\r\nMaria\r\n[/PERSON]\r\n[DATETIME]\r\n2024-03-05\r\n[/DATETIME]\r\n"
        "[QUESTION]\r\nWhich way?<br />\r\nAnd when?<br />\r\n[/QUESTION]\r\n"
        "[DESCRIPTION]\r\nThree cards.<br />\r\nRead them in order.<br />\r\n[/DESCRIPTION]\r\n"
        "[MEANINGS]\r\nPast\r\nPresent\r\nFuture\r\n[/MEANINGS]\r\n"
        "[POSITIONS]\r\n10,20\r\n40,20\r\n25,60\r\n[/POSITIONS]\r\n"
        "[COMMENTS]\r\nTake your time.<br />\r\n[/COMMENTS]\r\n"
        "[FORTUNE]\r\n5\r\n0\r\n77\r\n[/FORTUNE]\r\n"
        "[MIRRORS]\r\nnormal\r\nblank\r\nreversed\r\n[/MIRRORS]\r\n[/SRML]\r\n";
    QCOMPARE(readFile(fixture.folder().diary() / "Maria.srml"), expected);
    // Save as New reports nothing on success, unlike Save Changes.
    QVERIFY(fixture.prompter.messages.empty());
    QCOMPARE(window->state().preferences().get().savedReadingsStore, settingOfStore(Store::Diary));
    QVERIFY(widget<QRadioButton>(window.get(), "RadioButton5")->isChecked());
    // After Save as New the editor is not bound to the file it just wrote.
    QVERIFY(editorOf(window.get())->editor().editedFile().empty());

    // The saved reading is a diary entry like any other: listed, and edited from My Readings.
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("Maria"));
    // Button19 opens the entry selected in My Readings in the editor.
    click(window.get(), "Button19");
    QVERIFY(editorShown(window.get()));
    QCOMPARE(person->text(), QStringLiteral("Maria"));
    QCOMPARE(question->toPlainText(), QStringLiteral("Which way?\nAnd when?"));
    QCOMPARE(picture(window.get(), 3)->accessibleName(),
             toQt("Position 3: " + title(window.get(), 77) + ", reversed"));
    click(window.get(), "Button20");
    // Saving the reading unchanged writes the same bytes.
    QCOMPARE(readFile(fixture.folder().diary() / "Maria.srml"), expected);
    QCOMPARE(fixture.prompter.messages, std::vector<std::string>{std::string(kSaveSuccess)});

    // ... and loaded onto the card table.
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    clickListEntry(window.get(), "FileListBox1", QStringLiteral("Maria"));
    // Button8 loads the selected entry onto the card table.
    click(window.get(), "Button8");
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
    QCOMPARE(widget<QLineEdit>(window.get(), "Edit2")->text(), QStringLiteral("Maria"));
    QCOMPARE(window->state().session().rendered().fortune, (Lines{"5", "0", "77"}));
    // There is still only the one success message: loading adds none.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
}

void ReadingsEditorTest::saveChangesOnANewReadingAsksForAFile()
{
    EditorFixture fixture;
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Cross"));
    click(window.get(), "Button16");
    for (int i = 1; i <= 3; ++i)
        setCard(window.get(), i, i, false);

    click(window.get(), "Button20"); // the dialog is cancelled
    QCOMPARE(fixture.prompter.dialogFolders, std::vector<fs::path>{fixture.folder().diary()});
    // The cancelled dialog writes nothing.
    QVERIFY(listFiles(fixture.folder().diary()).empty());

    // This time the path is given with its extension, and the file keeps that name.
    fixture.prompter.files.push_back(fixture.folder().diary() / "Kept.srml");
    click(window.get(), "Button20");
    QCOMPARE(fixture.prompter.dialogFolders.size(), std::size_t(2));
    QCOMPARE(listFiles(fixture.folder().diary()), std::vector<std::string>{"Kept.srml"});
    // Save Changes to a chosen file reports nothing.
    QVERIFY(fixture.prompter.messages.empty());
    // The store preference stays Database here, unlike after Save as New below.
    QCOMPARE(window->state().preferences().get().savedReadingsStore,
             settingOfStore(Store::Database));

    // "Save as New" shows the diary even when its dialog is cancelled.
    click(window.get(), "ButtonSaveToDiary");
    QCOMPARE(fixture.prompter.dialogFolders.size(), std::size_t(3));
    QCOMPARE(listFiles(fixture.folder().diary()), std::vector<std::string>{"Kept.srml"});
    QCOMPARE(window->state().preferences().get().savedReadingsStore, settingOfStore(Store::Diary));
}

void ReadingsEditorTest::unsetCardsAndPositionsAreRefused()
{
    EditorFixture fixture;
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Cross"));
    click(window.get(), "Button16");

    // No position selected: Set does nothing.
    chooseCard(window.get(), 4);
    click(window.get(), "Button15");
    QVERIFY(fixture.prompter.messages.empty());

    // A position but no card: asked to choose one.
    widget<QListWidget>(window.get(), "ListBox8")->clearSelection();
    clickPosition(window.get(), 1);
    click(window.get(), "Button15");
    QCOMPARE(fixture.prompter.messages, std::vector<std::string>{std::string(kChooseCardFirst)});
    // The position stays empty after the refused Set.
    QCOMPARE(picture(window.get(), 1)->accessibleName(), QStringLiteral("Position 1: empty"));

    setCard(window.get(), 1, 4, false);
    setCard(window.get(), 3, 6, false);
    // Position 2 was never set, so the save is refused before any dialog opens.
    click(window.get(), "ButtonSaveToDiary");
    QCOMPARE(fixture.prompter.messages.back(), std::string("Please set card 2 before saving."));
    QVERIFY(fixture.prompter.dialogFolders.empty());
    QVERIFY(listFiles(fixture.folder().diary()).empty());
}

void ReadingsEditorTest::aSelectionLeftFromALargerReadingSetsNothing()
{
    EditorFixture fixture;
    const DiaryEntry small = EditorFixture::reading(3);
    const fs::path large = fixture.writeDiary("Large", EditorFixture::reading(7));
    const fs::path file = fixture.writeDiary("Small", small);
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(large));
    // Position 7 is selected on the seven-card reading.
    clickPosition(window.get(), 7);
    editorOf(window.get())->edit(pathText(file));
    // The selection is a number and survives the opening.
    QCOMPARE(widget<QLabel>(window.get(), "Label66")->text(), QStringLiteral("7"));

    // Set with selection 7 on a three-card reading is refused with one message.
    chooseCard(window.get(), 8);
    click(window.get(), "Button15");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    click(window.get(), "Button20");
    // The file still holds the three-card reading as written.
    QCOMPARE(readLines(file), composeDiary(small));
}

void ReadingsEditorTest::aFileChangedOnDiskIsOverwrittenOnlyWhenAllowed()
{
    EditorFixture fixture;
    const fs::path file = fixture.writeDiary("Shared", EditorFixture::reading(3));
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(file));
    DiaryEntry other = EditorFixture::reading(3);
    other.person = "Changed elsewhere";
    // The file is rewritten on disk after the editor opened it.
    fixture.writeDiary("Shared", other);

    auto* dateTime = widget<QLineEdit>(window.get(), "LabeledEdit10");
    // End moves the cursor behind the loaded date, so the typed text is appended to it.
    QTest::keyClick(dateTime, Qt::Key_End);
    QTest::keyClicks(dateTime, QStringLiteral(" late"));
    // The prompter answers the overwrite question No: the file keeps the other content and no
    // message appears.
    fixture.prompter.answers.push_back(Answer::No);
    click(window.get(), "Button20");
    QCOMPARE(fixture.prompter.questions.size(), std::size_t(1));
    QCOMPARE(readLines(file), composeDiary(other));
    QVERIFY(fixture.prompter.messages.empty());

    // Yes writes the editor's reading, which also restores the person read when the file was
    // opened.
    fixture.prompter.answers.push_back(Answer::Yes);
    click(window.get(), "Button20");
    DiaryEntry mine = EditorFixture::reading(3);
    mine.dateTime += " late";
    QCOMPARE(readLines(file), composeDiary(mine));
    QCOMPARE(fixture.prompter.messages, std::vector<std::string>{std::string(kSaveSuccess)});
}

void ReadingsEditorTest::anUnreadableEntryIsNamedAndNothingIsTouched()
{
    EditorFixture fixture;
    const fs::path good = fixture.writeDiary("Good", EditorFixture::reading(4));
    // A folder named like a diary file cannot be read as one.
    const fs::path folder = fixture.folder().diary() / "Folder.srml";
    fs::create_directories(folder);
    DiaryEntry unset = EditorFixture::reading(3);
    // An empty FORTUNE line makes an entry with an unset card.
    unset.fortune[2].clear();
    const fs::path incomplete = fixture.writeDiary("Unset", unset);
    const auto window = fixture.start();
    // A good four-card reading is loaded with position 2 selected, then the New Reading page is
    // shown.
    editorOf(window.get())->edit(pathText(good));
    clickPosition(window.get(), 2);
    window->pages()->setCurrentIndex(MainWindow::NewReading);

    for (const fs::path& bad : {folder, incomplete}) {
        fixture.prompter.messages.clear();
        // Each bad path gives one message that contains the path. The page, the edited file, the
        // four panels and the selection all stay.
        editorOf(window.get())->edit(pathText(bad));
        QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
        QVERIFY2(fixture.prompter.messages.front().find(bad.string()) != std::string::npos,
                 fixture.prompter.messages.front().c_str());
        QCOMPARE(window->pages()->currentIndex(), int(MainWindow::NewReading));
        QCOMPARE(editorOf(window.get())->editor().editedFile(), good);
        QCOMPARE(visiblePanels(window.get()), 4);
        QCOMPARE(widget<QLabel>(window.get(), "Label66")->text(), QStringLiteral("2"));
    }
}

void ReadingsEditorTest::fullScreenAndBackKeepReadingAndSelection()
{
    EditorFixture fixture;
    const fs::path file = fixture.writeDiary("Wide", EditorFixture::reading(7));
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(file));
    // The keyboard selects too.
    picture(window.get(), 4)->setFocus();
    // Space on the focused picture selects position 4.
    QTest::keyClick(picture(window.get(), 4), Qt::Key_Space);
    QCOMPARE(widget<QLabel>(window.get(), "Label66")->text(), QStringLiteral("4"));
    QWidget* page = editorOf(window.get());
    // The editor panel is held to check where it is reparented.
    QWidget* editorPanel = editorOf(window.get())->panel();
    auto* chooser = widget<QListWidget>(window.get(), "ListBox8");
    QCOMPARE(chooser->height(), 134);

    // Button23 is Full Screen. Pages and status bar hide, and the editor panel leaves the page to
    // fill the window.
    click(window.get(), "Button23");
    QVERIFY(!window->pages()->isVisible());
    QVERIFY(!window->statusBar()->isVisible());
    QVERIFY(editorPanel->isVisible());
    QVERIFY(!page->isAncestorOf(editorPanel));
    QVERIFY(!widget<QPushButton>(window.get(), "Button23")->isVisible());
    QVERIFY(widget<QPushButton>(window.get(), "Button24")->isVisible());
    // The chooser grows once layout settles, hence the polling.
    QTRY_VERIFY(chooser->height() > 134);

    click(window.get(), "Button24");
    QVERIFY(window->pages()->isVisible());
    QVERIFY(window->statusBar()->isVisible());
    QVERIFY(page->isAncestorOf(editorPanel));
    QVERIFY(editorShown(window.get()));
    // Restoring returns the window to 796 by 558, no longer full screen.
    QCOMPARE(window->size(), QSize(796, 558));
    QVERIFY(!window->isFullScreen());
    QVERIFY(widget<QPushButton>(window.get(), "Button23")->isVisible());
    QVERIFY(!widget<QPushButton>(window.get(), "Button24")->isVisible());
    QCOMPARE(chooser->height(), 134);
    QCOMPARE(widget<QLabel>(window.get(), "Label66")->text(), QStringLiteral("4"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit6")->text(), QStringLiteral("Anna"));
    QCOMPARE(visiblePanels(window.get()), 7);

    // The selection still works on the reading after the round trip.
    chooseCard(window.get(), 9);
    click(window.get(), "Button15");
    // Position 4 now holds card 9.
    QCOMPARE(editorOf(window.get())->editor().cardAt(4), std::optional<int>(9));
}

void ReadingsEditorTest::controlsSpeakTheirCaptions()
{
    EditorFixture fixture;
    const auto window = fixture.start();
    // Each pair is an object name and the caption a screen reader must announce for it.
    const std::pair<const char*, const char*> captions[] = {
        {"LabeledEdit13", "Spread:"},          {"LabeledEdit6", "Person:"},
        {"LabeledEdit10", "Date and Time:"},   {"Memo5", "Question(s) or notes:"},
        {"ListBox8", "Set Selected Card to:"}, {"Label66", "not selected"},
        {"CheckBoxSetReversed", "Reversed"},   {"Button15", "Set"},
        {"ButtonSaveToDiary", "Save as New"},  {"Button20", "Save Changes"},
        {"Button23", "Full Screen"},           {"Button24", "Restore Window"},
    };
    for (const auto& [name, caption] : captions)
        QCOMPARE(spokenName(widget<QWidget>(window.get(), name)), QString::fromLatin1(caption));
    QVERIFY(widget<QLineEdit>(window.get(), "LabeledEdit13")->isReadOnly());
    // Pictures of positions with no reading are named empty, up to position 30.
    QCOMPARE(picture(window.get(), 30)->accessibleName(), QStringLiteral("Position 30: empty"));
    QCOMPARE(picture(window.get(), 1)->cursor().shape(), Qt::PointingHandCursor);
    // Pictures are clickable and take focus from both Tab and clicks, which the keyboard selection
    // in the full-screen test relies on.
    QCOMPARE(picture(window.get(), 1)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(widget<QWidget>(window.get(), "Panel8")->width(), 185);
}

void ReadingsEditorTest::secondLanguageCaptions()
{
    EditorFixture fixture;
    // The language is set before start, so the window is built with the second-language texts.
    fixture.language = QStringLiteral("RU");
    const auto window = fixture.start();
    QCOMPARE(widget<QPushButton>(window.get(), "Button20")->text(),
             QStringLiteral("Сохранить изменения"));
    QCOMPARE(spokenName(widget<QLineEdit>(window.get(), "LabeledEdit6")), QStringLiteral("Имя:"));
    QCOMPARE(spokenName(widget<QListWidget>(window.get(), "ListBox8")),
             QStringLiteral("Задать карту позиции:"));
    auto* editors = widget<QTabWidget>(window.get(), "PageControl2");
    // Tab 3 of PageControl2 carries the diary editor's caption.
    QCOMPARE(editors->tabText(3), QStringLiteral("Редактор дневника"));
}

void ReadingsEditorTest::aShortWindowScrollsTheSidePanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dpi");
    // Two languages times two dpi values give four rows.
    for (const char* language : {"EN", "RU"}) {
        for (int dpi : {96, 144})
            QTest::addRow("%s, %d dpi", language, dpi) << QString::fromLatin1(language) << dpi;
    }
}

// Each row runs in a process of its own on a 1024 by 600 screen with the
// text at the row's dots per inch, as the program started there would.
void ReadingsEditorTest::aShortWindowScrollsTheSidePanel()
{
    QFETCH(QString, language);
    QFETCH(int, dpi);
    // A parent run only relaunches this row. The child starts with QT_FONT_DPI equal to the row's
    // dpi, skips this block and runs the checks below.
    if (qEnvironmentVariableIntValue("QT_FONT_DPI") != dpi) {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const QString path = config.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Describes a single offscreen screen of 1024 by 600 at 96 logical dpi and device pixel
        // ratio 1.
        file.write(R"({"screens": [{"name": "short", "x": 0, "y": 0, "width": 1024,
            "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        QProcess self;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + path);
        // Scaling is turned off, so the row's dpi reaches the program only through QT_FONT_DPI.
        environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
        environment.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi));
        self.setProcessEnvironment(environment);
        self.setProcessChannelMode(QProcess::MergedChannels);
        // The argument function:tag makes the child run only this row.
        self.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("aShortWindowScrollsTheSidePanel:") +
                    QString::fromLatin1(QTest::currentDataTag())});
        // Waits up to 60 seconds. A non-zero exit fails with the child's merged output as the
        // message.
        QVERIFY(self.waitForFinished(60000));
        QVERIFY2(self.exitCode() == 0, self.readAll().constData());
        return;
    }
    EditorFixture fixture;
    fixture.language = language;
    const fs::path file = fixture.writeDiary("Short", EditorFixture::reading(3));
    const auto window = fixture.start();
    editorOf(window.get())->edit(pathText(file));
    QTRY_VERIFY(editorShown(window.get()));
    // The whole frame must fit within the 600-pixel screen.
    QVERIFY(window->frameGeometry().bottom() < 600);

    auto* reversed = widget<QCheckBox>(window.get(), "CheckBoxSetReversed");
    auto* chooser = widget<QListWidget>(window.get(), "ListBox8");
    // Maps a control's rectangle into window coordinates, so controls with different parents can
    // be compared.
    const auto onWindow = [&](QWidget* control) {
        return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
    };
    // The tick must lie clear of the list; on failure the message gives the tick's top and the
    // list's bottom.
    QVERIFY2(!onWindow(reversed).intersects(onWindow(chooser)),
             qPrintable(QStringLiteral("tick at y %1, list down to y %2")
                            .arg(onWindow(reversed).top())
                            .arg(onWindow(chooser).bottom())));
    // Tab from the list reaches the tick, scrolled into sight.
    chooser->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(focused(), reversed);
    // Polls until the tick is fully visible, which needs the side panel to scroll it into sight.
    QTRY_COMPARE(reversed->visibleRegion().boundingRect(), reversed->rect());
}

// QTEST_MAIN hands the command line to QTest, which is how the child process receives its
// function:tag.
QTEST_MAIN(ReadingsEditorTest)
#include "readingseditorTest.moc"
