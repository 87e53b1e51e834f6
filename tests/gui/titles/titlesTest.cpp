/*
 * Drives the card titles editor page through a started program window and checks what its fields
 * show, what changes the titles in memory, and what reaches the title documents on disk. The
 * helpers type into fields as a user would and read the report a deal writes. Each test then
 * compares the fields, the application state's title list, the default-titles preference and the
 * prompter's messages. The default set runs from Title 0 to Title 41, one line per field.
 */
#include "core/TextFile.h"
#include "gui/models/AppState.h"
#include "gui/reference/CardTitlesEditorPage.h"
#include "support/GuiFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Title fields with suggestions are combo boxes, so typed text lives in the combo's own line edit;
// a name with no combo is looked up as a plain line edit.
QLineEdit* editOf(QWidget* root, const char* field)
{
    if (auto* dropDown = root->findChild<QComboBox*>(QString::fromLatin1(field)))
        return dropDown->lineEdit();
    return widget<QLineEdit>(root, field);
}

// Replaces a field's text the way a user does: select all, type.
void retype(QWidget* root, const char* field, const QString& text)
{
    QLineEdit* edit = editOf(root, field);
    edit->setFocus();
    // Ctrl+A selects the whole text first, so the typed text replaces it instead of being inserted
    // at the cursor.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would leave the old text selected and unchanged, so an empty field is
    // made by deleting the selection.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Reads the page a deal writes into the xfiles folder; tests search it for the titles that were
// used.
std::string reportOf(const ProgramFixture& fixture)
{
    return readFile(fixture.folder().xfiles() / "newSpread-0001.html");
}

// Selects the Path of Trumps entry in the spread list and presses Button2, after which the tests
// read the report file.
void dealTheTrumps(QWidget* window)
{
    clickListEntry(window, "ListBox3", QStringLiteral("Path of Trumps"));
    click(window, "Button2");
}

} // namespace

class TitlesTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsShowTheSetInForceWithTheirSuggestions();
    void aTypedTitleShowsAtTheNextDealUntilADeckIsPicked();
    void customTitlesWithoutADocumentAreReportedAndKeepTheFields();
    void savingWritesTheFieldsExactly();
    void aSaveThatCannotBeWrittenIsReported();
    void secondLanguageCaptions();
};

void TitlesTest::fieldsShowTheSetInForceWithTheirSuggestions()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* page = window->findChild<CardTitlesEditorPage*>();
    QVERIFY(page);
    showPageOf(page);
    QCOMPARE(editOf(window.get(), "t0")->text(), QStringLiteral("Title 0"));
    QCOMPARE(editOf(window.get(), "t22")->text(), QStringLiteral("Title 22"));
    QCOMPARE(editOf(window.get(), "EditCoins")->text(), QStringLiteral("Title 26"));
    QCOMPARE(editOf(window.get(), "m1")->text(), QStringLiteral("Title 27"));
    QCOMPARE(editOf(window.get(), "m0")->text(), QStringLiteral("Title 41"));
    auto* fool = widget<QComboBox>(window.get(), "t21");
    // The fool's field offers three suggestions, t0 offers none, and m10 is a plain line edit
    // rather than a combo.
    QCOMPARE(fool->count(), 3);
    QCOMPARE(fool->itemText(2), QStringLiteral("The Madman"));
    QCOMPARE(widget<QComboBox>(window.get(), "t0")->count(), 0);
    QVERIFY(!window->findChild<QComboBox*>(QStringLiteral("m10")));
    QCOMPARE(widget<QComboBox>(window.get(), "m11")->itemText(1), QStringLiteral("Page"));
    QCOMPARE(widget<QLabel>(window.get(), "Label15")->text(), QStringLiteral("Fire"));
    // The buddy link means the Fire label's shortcut focuses the wands field.
    QCOMPARE(widget<QLabel>(window.get(), "Label15")->buddy(),
             widget<QComboBox>(window.get(), "EditWands"));
    QCOMPARE(widget<QLabel>(window.get(), "Label2")->text(), QStringLiteral("Ace (1)"));
    QCOMPARE(widget<QComboBox>(window.get(), "t3")->accessibleName(),
             QStringLiteral("Title of card 3"));
    QCOMPARE(widget<QComboBox>(window.get(), "EditCups")->accessibleName(),
             QStringLiteral("Name of the water suit"));
    QCOMPARE(widget<QLineEdit>(window.get(), "m7")->accessibleName(),
             QStringLiteral("Word of rank 7"));
    for (auto* group : {"GroupBox7", "GroupBox8", "GroupBox6", "GroupBox9"})
        QVERIFY(widget<QGroupBox>(window.get(), group)->isVisible());
    QVERIFY(widget<QRadioButton>(window.get(), "RadioDefaultCardNames")->isChecked());

    // Picking a suggestion changes the title in memory, nothing more.
    fool->setFocus();
    // Down moves from the shown title to the next suggestion, here The Foolish Man.
    QTest::keyClick(fool, Qt::Key_Down);
    QCOMPARE(fool->currentText(), QStringLiteral("The Foolish Man"));
    QCOMPARE(window->state().titleList()[21], std::string("The Foolish Man"));
    QVERIFY(!std::filesystem::exists(fixture.folder().titles() / "custom.srml"));
}

void TitlesTest::aTypedTitleShowsAtTheNextDealUntilADeckIsPicked()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Majors"));
    showPageOf(window->findChild<CardTitlesEditorPage*>());
    retype(window.get(), "t1", QStringLiteral("The Juggler"));
    // The default document is read before the deal so it can be compared afterwards, showing the
    // typed title reached the report without being written to that file.
    const Lines defaults = readLines(fixture.folder().titles() / "default.srml");

    dealTheTrumps(window.get());
    QVERIFY(fixture.prompter.messages.empty());
    QVERIFY(reportOf(fixture).find("The Juggler") != std::string::npos);
    QCOMPARE(readLines(fixture.folder().titles() / "default.srml"), defaults);

    // Picking a deck reloads the saved set and discards the typing.
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Full"));
    QCOMPARE(editOf(window.get(), "t1")->text(), QStringLiteral("Title 1"));
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Majors"));
    dealTheTrumps(window.get());
    const std::string report = reportOf(fixture);
    QVERIFY(report.find("The Juggler") == std::string::npos);
    // The trailing < requires markup right after the title, so Title 10 to Title 19 cannot satisfy
    // a search for Title 1.
    QVERIFY(report.find("Title 1<") != std::string::npos);
}

void TitlesTest::customTitlesWithoutADocumentAreReportedAndKeepTheFields()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    showPageOf(window->findChild<CardTitlesEditorPage*>());
    retype(window.get(), "t5", QStringLiteral("Typed"));
    // No custom.srml exists yet, so choosing custom titles gives exactly one message naming that
    // file.
    click(window.get(), "RadioCustomCardNames");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    QVERIFY(fixture.prompter.messages.front().find("custom.srml") != std::string::npos);
    // The refused switch keeps the typed field, the other defaults, the in-memory title and the
    // default preference, and the default radio stays checked.
    QCOMPARE(editOf(window.get(), "t5")->text(), QStringLiteral("Typed"));
    QCOMPARE(editOf(window.get(), "t6")->text(), QStringLiteral("Title 6"));
    QCOMPARE(window->state().titleList()[5], std::string("Typed"));
    QVERIFY(window->state().preferences().get().defaultTitles);
    QVERIFY(widget<QRadioButton>(window.get(), "RadioDefaultCardNames")->isChecked());

    // A custom document that is too short changes nothing either.
    fixture.home().writeLines("titles/custom.srml", {"one", "two"});
    // The switch is refused again, which raises the message count to two.
    click(window.get(), "RadioCustomCardNames");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(2));
    QCOMPARE(editOf(window.get(), "t0")->text(), QStringLiteral("Title 0"));
    QCOMPARE(editOf(window.get(), "t5")->text(), QStringLiteral("Typed"));
}

void TitlesTest::savingWritesTheFieldsExactly()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    showPageOf(window->findChild<CardTitlesEditorPage*>());
    retype(window.get(), "t21", QStringLiteral("Le Mat"));
    retype(window.get(), "EditWands", QStringLiteral(" Batons "));
    retype(window.get(), "m0", QString());
    retype(window.get(), "m12", QStringLiteral("[CARD]"));
    // Button3 saves the fields to custom.srml; an empty prompter shows the save succeeded.
    click(window.get(), "Button3");
    QVERIFY(fixture.prompter.messages.empty());

    std::string expected;
    // The expected document has 42 lines in field order, each ended by CRLF, with text kept
    // exactly: the spaces around Batons stay, [CARD] is not replaced, and m0's emptied field
    // leaves an empty last line.
    for (int i = 0; i < 42; ++i) {
        std::string line = "Title " + std::to_string(i);
        if (i == 21)
            line = "Le Mat";
        if (i == 23)
            line = " Batons ";
        if (i == 27 + 11)
            line = "[CARD]";
        if (i == 41)
            line.clear();
        expected += line + "\r\n";
    }
    QCOMPARE(readFile(fixture.folder().titles() / "custom.srml"), expected);
    // Saving leaves the choice, and the titles in use are the fields.
    QVERIFY(window->state().preferences().get().defaultTitles);
    QCOMPARE(window->state().titleList()[23], std::string("Title 27  Batons "));

    // The default set comes back, then the saved one shows in every field.
    click(window.get(), "RadioCustomCardNames");
    // The document now exists, so the switch succeeds silently and clears the default preference.
    QVERIFY(fixture.prompter.messages.empty());
    QVERIFY(!window->state().preferences().get().defaultTitles);
    QCOMPARE(editOf(window.get(), "t21")->text(), QStringLiteral("Le Mat"));
    // Going back to defaults refills every field, m0 included, before custom is chosen again to
    // read the saved lines back.
    click(window.get(), "RadioDefaultCardNames");
    QCOMPARE(editOf(window.get(), "t21")->text(), QStringLiteral("Title 21"));
    QCOMPARE(editOf(window.get(), "m0")->text(), QStringLiteral("Title 41"));
    click(window.get(), "RadioCustomCardNames");
    QCOMPARE(editOf(window.get(), "EditWands")->text(), QStringLiteral(" Batons "));
    QCOMPARE(editOf(window.get(), "m0")->text(), QString());
    QCOMPARE(window->state().titleList()[23], std::string("Title 27  Batons "));
}

void TitlesTest::aSaveThatCannotBeWrittenIsReported()
{
    ProgramFixture fixture;
    // A directory at the custom.srml path makes writing that file fail.
    std::filesystem::create_directories(fixture.folder().titles() / "custom.srml");
    const auto window = fixture.start();
    showPageOf(window->findChild<CardTitlesEditorPage*>());
    click(window.get(), "Button3");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    QVERIFY(fixture.prompter.messages.front().find("custom.srml") != std::string::npos);
    // The directory is still there, so the failed save left the path as it was.
    QVERIFY(std::filesystem::is_directory(fixture.folder().titles() / "custom.srml"));
}

void TitlesTest::secondLanguageCaptions()
{
    ProgramFixture fixture;
    // The language is set before start, so the page is built with the RU captions checked below.
    fixture.language = QStringLiteral("RU");
    const auto window = fixture.start();
    showPageOf(window->findChild<CardTitlesEditorPage*>());
    QCOMPARE(widget<QGroupBox>(window.get(), "GroupBox7")->title(),
             QStringLiteral("Старшие Арканы"));
    QCOMPARE(widget<QLabel>(window.get(), "Label18")->text(), QStringLiteral("Земля"));
    QCOMPARE(widget<QLabel>(window.get(), "Label12")->text(),
             QStringLiteral("Добавить разделитель"));
    QCOMPARE(widget<QPushButton>(window.get(), "Button3")->text(),
             QStringLiteral("Сохранить названия"));
}

QTEST_MAIN(TitlesTest)
#include "titlesTest.moc"
