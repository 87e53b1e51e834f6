/*
 * Drives the reference tools of the main window through a ProgramFixture: the Compare Cards and
 * Read Cards sub-pages, the card descriptions editor and the deck preview page. Each test starts a
 * fresh fixture and window and finds controls by object name. It acts on them with simulated
 * clicks and keys, then checks enabled states, list contents and the files the program writes,
 * such as cc.srml and rc.srml in the xfiles folder or the custom description file. Questions the
 * program asks take their answers from the fixture's prompter, which records every question and
 * message for later checks.
 */
#include "core/TextFile.h"
#include "core/cards/Card.h"
#include "gui/models/AppState.h"
#include "gui/reference/CardDescriptionsEditorPage.h"
#include "gui/reference/CompareCardsPage.h"
#include "gui/reference/ReadCardsPage.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <sys/stat.h>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Toggles the check mark of entry row with a real mouse click on the list's viewport, 10 pixels in
// from the entry's edge at its vertical middle, so the list reacts as it would to a user. Calling
// it twice on one row unchecks it again, and the row must exist.
void checkEntry(QListWidget* list, int row)
{
    const QRect place = list->visualItemRect(list->item(row));
    // The check box stands at the left of the entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(place.left() + 10, place.center().y()));
}

std::string customDocument()
{
    std::string text = "kept\r\n";
    for (int n = 1; n <= 78; ++n) {
        for (const char* type : {"NORMAL", "REVERSED"}) {
            const std::string name = "CARD ID=\"" + std::to_string(n) + "\" TYPE=\"" + type + "\"";
            text +=
                "[" + name + "]\r\n" + std::to_string(n) + type + "<br />\r\n[/" + name + "]\r\n";
        }
    }
    return text;
}

} // namespace

class ReferenceTest : public QObject
{
    Q_OBJECT

private slots:
    void compareButtonRuleAndPage();
    void readingACardFromTwoSources();
    void toolChecksFollowSelectAllOnEveryShowing();
    void toolsKeepTheChoiceWhenTheWindowComesBack_data();
    void toolsKeepTheChoiceWhenTheWindowComesBack();
    void savingCardFiveChangesOnlyItsSections();
    void aFailedSaveIsReported();
    void aFifoForACardsPictureIsRefused();
    void arrowKeysLoadTheCardTheyMoveTo();
    void deckPageFollowsTheSelectedDeck();
};

// The Compare Cards button needs a chosen card and at least one checked deck. With 78 cards and 2
// decks listed it starts off, and it stays off when every deck is checked but no card is chosen.
// It turns on once the entry is picked. Pressing it must write cc.srml with the entry's title and
// a picture path under Full, and none under Majors.
void ReferenceTest::compareButtonRuleAndPage()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* page = window->findChild<CompareCardsPage*>();
    QVERIFY(page);
    showPageOf(page);
    auto* button = widget<QPushButton>(window.get(), "ButtonCompareCards");
    auto* cards = widget<QListWidget>(window.get(), "ListBox9");
    auto* decks = widget<QListWidget>(window.get(), "CheckListBox2");
    QCOMPARE(cards->count(), 78);
    QCOMPARE(decks->count(), 2);
    QVERIFY(!button->isEnabled());
    click(window.get(), "CheckBoxCheckAll");
    QVERIFY(!button->isEnabled());
    clickListEntry(window.get(), "ListBox9", QStringLiteral("Title 30 Title 41 Title 24"));
    QVERIFY(button->isEnabled());
    click(window.get(), "ButtonCompareCards");
    const std::string cc = readFile(fixture.folder().xfiles() / "cc.srml");
    QVERIFY(cc.find("<title>Title 30 Title 41 Title 24\r\n") != std::string::npos);
    QVERIFY(cc.find("/Full/normal/40.jpg") != std::string::npos);
    QVERIFY(cc.find("/Majors/normal/") == std::string::npos);

    // Unchecking every deck disables the button again.
    click(window.get(), "CheckBoxCheckAll");
    QVERIFY(!button->isEnabled());
    checkEntry(decks, 1);
    QVERIFY(button->isEnabled());
}

// Alpha holds only card 1's normal section and Beta only its reversed one, written before start so
// Read Cards lists both sources. Read Card stays off until a source is checked. With both checked,
// rc.srml must hold Alpha's block first and then Beta's, where the reversed text is introduced by
// a "Reversed Card" heading.
void ReferenceTest::readingACardFromTwoSources()
{
    ProgramFixture fixture;
    fixture.home().writeLines(
        "descriptions/Alpha.srml",
        {R"([CARD ID="1" TYPE="NORMAL"])", "Alpha one", R"([/CARD ID="1" TYPE="NORMAL"])"});
    fixture.home().writeLines("descriptions/Beta.srml",
                              {R"([CARD ID="1" TYPE="REVERSED"])", "Beta one reversed",
                               R"([/CARD ID="1" TYPE="REVERSED"])"});
    const auto window = fixture.start();
    showPageOf(window->findChild<ReadCardsPage*>());
    auto* sources = widget<QListWidget>(window.get(), "CheckListBox3");
    QCOMPARE(sources->count(), 2);
    clickListEntry(window.get(), "ListBox10", QStringLiteral("Title 1"));
    QVERIFY(!widget<QPushButton>(window.get(), "ButtonReadCard")->isEnabled());
    checkEntry(sources, 0);
    checkEntry(sources, 1);
    click(window.get(), "ButtonReadCard");
    const std::string rc = readFile(fixture.folder().xfiles() / "rc.srml");
    const auto alpha = rc.find(">Alpha:</div><br />\r\nAlpha one\r\n");
    const auto beta = rc.find(">Beta:</div><br />\r\n<br /><br />\"Reversed Card\":<br /><br />"
                              "\r\nBeta one reversed\r\n");
    QVERIFY(alpha != std::string::npos);
    QVERIFY(beta != std::string::npos);
    QVERIFY(alpha < beta);
}

// Source 1 is checked by hand before CheckBox14 is clicked, so the check after re-showing tells
// the select-all state apart from a mark that merely stayed. On return both entries are checked,
// no card is selected and Read Card is off.
void ReferenceTest::toolChecksFollowSelectAllOnEveryShowing()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* page = window->findChild<ReadCardsPage*>();
    showPageOf(page);
    auto* sources = widget<QListWidget>(window.get(), "CheckListBox3");
    clickListEntry(window.get(), "ListBox10", QStringLiteral("Title 2"));
    checkEntry(sources, 1);
    QCOMPARE(sources->item(1)->checkState(), Qt::Checked);
    click(window.get(), "CheckBox14");
    showPageOf(window->findChild<CompareCardsPage*>());
    showPageOf(page);
    QCOMPARE(sources->item(0)->checkState(), Qt::Checked);
    QCOMPARE(sources->item(1)->checkState(), Qt::Checked);
    QVERIFY(widget<QListWidget>(window.get(), "ListBox10")->selectedItems().isEmpty());
    QVERIFY(!widget<QPushButton>(window.get(), "ButtonReadCard")->isEnabled());
}

// One row per tools sub-page, giving the object names of its tab page, card list, check list and
// build button, so one test body covers Compare Cards and Read Cards.
void ReferenceTest::toolsKeepTheChoiceWhenTheWindowComesBack_data()
{
    QTest::addColumn<QString>("subPage");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QString>("button");
    QTest::newRow("compare") << "TabSheet22"
                             << "ListBox9"
                             << "CheckListBox2"
                             << "ButtonCompareCards";
    QTest::newRow("read") << "TabSheet23"
                          << "ListBox10"
                          << "CheckListBox3"
                          << "ButtonReadCard";
}

// A choice on a tools sub-page must survive minimising or hiding the window, but must be cleared
// whenever the sub-page, or the main page, is left and shown again.
void ReferenceTest::toolsKeepTheChoiceWhenTheWindowComesBack()
{
    QFETCH(QString, subPage);
    QFETCH(QString, cards);
    QFETCH(QString, checks);
    QFETCH(QString, button);
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* tools = widget<QTabWidget>(window.get(), "PageControl6");
    auto* page = widget<QWidget>(window.get(), qPrintable(subPage));
    window->pages()->setCurrentIndex(MainWindow::Tools);
    tools->setCurrentWidget(page);
    auto* cardList = widget<QListWidget>(page, qPrintable(cards));
    auto* checkList = widget<QListWidget>(page, qPrintable(checks));
    auto* build = widget<QPushButton>(page, qPrintable(button));
    clickListEntry(page, qPrintable(cards), QStringLiteral("Title 2"));
    checkEntry(checkList, 1);
    QVERIFY(build->isEnabled());
    // kept holds while "Title 2", at row 1, is current, the second check entry is checked and the
    // build button is on.
    const auto kept = [&] {
        return cardList->currentRow() == 1 && checkList->item(1)->checkState() == Qt::Checked &&
               build->isEnabled();
    };

    // Minimised and restored, or hidden and shown again: the choice stays.
    window->showMinimized();
    QCoreApplication::processEvents();
    window->showNormal();
    QCoreApplication::processEvents();
    QVERIFY(kept());
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(kept());

    // Another sub-page and back, or another page and back: the lists start afresh.
    for (QTabWidget* tabs : {tools, window->pages()}) {
        // The first pass over the sub-pages leaves the lists cleared, so the choice is made again
        // before the pass over the main pages.
        if (!kept()) {
            clickListEntry(page, qPrintable(cards), QStringLiteral("Title 2"));
            checkEntry(checkList, 1);
        }
        QVERIFY(kept());
        const int shown = tabs->currentIndex();
        // Right from the first tab and Left from any other moves to a neighbouring tab, so the
        // current tab really changes before it is set back.
        QTest::keyClick(tabs->tabBar(), shown == 0 ? Qt::Key_Right : Qt::Key_Left);
        QVERIFY(tabs->currentIndex() != shown);
        tabs->setCurrentIndex(shown);
        QVERIFY(cardList->selectedItems().isEmpty());
        QCOMPARE(checkList->item(1)->checkState(), Qt::Unchecked);
        QVERIFY(!build->isEnabled());
    }
}

// Choosing card 5 loads its normal text without the "<br />" markers and enables Save. Three typed
// lines are saved as three bodies, each ending in "<br />" and CRLF. The file must equal the
// original in every other byte, the leading "kept" line included.
void ReferenceTest::savingCardFiveChangesOnlyItsSections()
{
    ProgramFixture fixture;
    fixture.home().writeRaw("descriptions/Custom.srml", customDocument());
    const auto window = fixture.start();
    showPageOf(window->findChild<CardDescriptionsEditorPage*>());
    auto* save = widget<QPushButton>(window.get(), "Button10");
    QVERIFY(!save->isEnabled());
    clickListEntry(window.get(), "ListBox4", QStringLiteral("Title 5"));
    QVERIFY(save->isEnabled());
    auto* normal = widget<QPlainTextEdit>(window.get(), "Memo6");
    QCOMPARE(normal->toPlainText(), QStringLiteral("5NORMAL"));
    QCOMPARE(widget<QLabel>(window.get(), "Image1")->accessibleName(),
             QStringLiteral("Card 5: Title 5"));
    normal->clear();
    QTest::keyClicks(normal, QStringLiteral("one"));
    QTest::keyClick(normal, Qt::Key_Return);
    QTest::keyClicks(normal, QStringLiteral("two"));
    QTest::keyClick(normal, Qt::Key_Return);
    QTest::keyClicks(normal, QStringLiteral("three"));
    click(window.get(), "Button10");

    std::string expected = customDocument();
    // The quoted ID makes this text unique, so find lands on card 5's section and never on card
    // 15's, whose header reads ID="15".
    const std::string from = "[CARD ID=\"5\" TYPE=\"NORMAL\"]\r\n5NORMAL<br />\r\n";
    expected.replace(
        expected.find(from), from.size(),
        "[CARD ID=\"5\" TYPE=\"NORMAL\"]\r\none<br />\r\ntwo<br />\r\nthree<br />\r\n");
    QCOMPARE(readFile(fixture.folder().customDescriptionFile()), expected);

    // The three lines come back as three lines.
    clickListEntry(window.get(), "ListBox4", QStringLiteral("Title 6"));
    clickListEntry(window.get(), "ListBox4", QStringLiteral("Title 5"));
    QCOMPARE(normal->toPlainText(), QStringLiteral("one\ntwo\nthree"));

    // Another deck resets the editor, asking first about unsaved edits.
    QTest::keyClicks(normal, QStringLiteral(" more"));
    fixture.prompter.answers.push_back(Answer::No);
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Majors"));
    QCOMPARE(fixture.prompter.questions.size(), std::size_t(1));
    QVERIFY(normal->toPlainText().isEmpty());
    QVERIFY(!save->isEnabled());
    QCOMPARE(widget<QListWidget>(window.get(), "ListBox4")->count(), 22);
}

// The custom description file is swapped for a folder of the same name after the card is loaded,
// so the save cannot write it. Exactly one message must report this and name Custom.srml.
void ReferenceTest::aFailedSaveIsReported()
{
    ProgramFixture fixture;
    fixture.home().writeRaw("descriptions/Custom.srml", customDocument());
    const auto window = fixture.start();
    showPageOf(window->findChild<CardDescriptionsEditorPage*>());
    clickListEntry(window.get(), "ListBox4", QStringLiteral("Title 3"));
    std::filesystem::remove(fixture.folder().customDescriptionFile());
    std::filesystem::create_directories(fixture.folder().customDescriptionFile());
    QTest::keyClicks(widget<QPlainTextEdit>(window.get(), "Memo8"), QStringLiteral("x"));
    click(window.get(), "Button10");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    QVERIFY(fixture.prompter.messages.front().find("Custom.srml") != std::string::npos);
}

// A FIFO named like a card's picture would hold the window open forever if
// the picture were read as a plain file: it is refused, naming the file.
void ReferenceTest::aFifoForACardsPictureIsRefused()
{
    ProgramFixture fixture;
    fixture.home().writeRaw("descriptions/Custom.srml", customDocument());
    const auto window = fixture.start();
    const auto deck = window->state().selectedDeckFolder();
    const auto picture = cardPicturePath(deck, kNormal, "5");
    std::filesystem::remove(picture);
    // mkfifo fails on an existing path, hence the removal before it, and mode 0600 gives the owner
    // read and write. The FIFO is in place before the editor page shows card 5.
    QCOMPARE(::mkfifo(picture.c_str(), 0600), 0);
    showPageOf(window->findChild<CardDescriptionsEditorPage*>());
    clickListEntry(window.get(), "ListBox4", QStringLiteral("Title 5"));
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    QVERIFY(fixture.prompter.messages.front().find(picture.filename().string()) !=
            std::string::npos);
}

// Up and Down load the card they reach as a click would, and pending edits bring up the save
// question before the move.
void ReferenceTest::arrowKeysLoadTheCardTheyMoveTo()
{
    ProgramFixture fixture;
    fixture.home().writeRaw("descriptions/Custom.srml", customDocument());
    const auto window = fixture.start();
    showPageOf(window->findChild<CardDescriptionsEditorPage*>());
    auto* list = widget<QListWidget>(window.get(), "ListBox4");
    auto* normal = widget<QPlainTextEdit>(window.get(), "Memo6");
    auto* picture = widget<QLabel>(window.get(), "Image1");
    clickListEntry(window.get(), "ListBox4", QStringLiteral("Title 5"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Title 6"));
    QCOMPARE(normal->toPlainText(), QStringLiteral("6NORMAL"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Card 6: Title 6"));

    // Edits are offered for saving before the next card; Cancel stays on this one.
    QTest::keyClick(normal, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(normal, QStringLiteral(" edited"));
    fixture.prompter.answers = {Answer::Cancel, Answer::Yes};
    QTest::keyClick(list, Qt::Key_Down);
    // Cancel keeps row 5, which holds Title 6 since Title 1 is row 0. QTRY_COMPARE retries for a
    // while, so a row set back through a queued event still passes.
    QTRY_COMPARE(list->currentRow(), 5);
    QCOMPARE(normal->toPlainText(), QStringLiteral("6NORMAL edited"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(fixture.prompter.questions,
             std::vector<std::string>(2, std::string(kSaveDescriptionsQuestion)));
    QCOMPARE(normal->toPlainText(), QStringLiteral("7NORMAL"));

    // Save writes into the card on screen, reached by keys alone.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(normal->toPlainText(), QStringLiteral("6NORMAL edited"));
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(normal, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(normal, QStringLiteral(" too"));
    click(window.get(), "Button10");
    std::string expected = customDocument();
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"5NORMAL<", "5NORMAL too<"},
                                   {"6NORMAL<", "6NORMAL edited<"}})
        expected.replace(expected.find(from), from.size(), to);
    QCOMPARE(readFile(fixture.folder().customDescriptionFile()), expected);
    QCOMPARE(fixture.prompter.questions.size(), std::size_t(2));
}

// preview.srml in the cards folder follows the deck chosen in FileListBox2. At first it names an
// Earth Suit. After Majors is chosen, it is rewritten with Majors pictures and no Fire Suit.
void ReferenceTest::deckPageFollowsTheSelectedDeck()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    const auto page = fixture.folder().cards() / "preview.srml";
    QVERIFY(readFile(page).find("Earth Suit") != std::string::npos);
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Majors"));
    const std::string majors = readFile(page);
    QVERIFY(majors.find("Majors/normal/22.jpg") != std::string::npos);
    QVERIFY(majors.find("Fire Suit") == std::string::npos);
}

// QTEST_MAIN builds the program's main(); the moc include serves the Q_OBJECT class declared in
// this file.
QTEST_MAIN(ReferenceTest)
#include "referenceTest.moc"
