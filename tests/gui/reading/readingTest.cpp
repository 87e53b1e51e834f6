/*
 * Tests the New Reading page: choosing a spread from ListBox3, the preview and layout it produces,
 * the card set it allows, dealing a reading onto the Card Table, and the errors shown for
 * unreadable spreads and unusable decks. Most tests start a fresh window from a ProgramFixture and
 * act through widget names, then check the AppState models (spread, session, preferences) and the
 * files in the fixture's folders. Messages the program shows are collected in
 * fixture.prompter.messages, so an empty list means no error was raised. A few tests call
 * planLayout and spreadDescriptionPage directly, with no window at all.
 */
#include "core/cards/Card.h"
#include "core/reading/SpreadPreview.h"
#include "core/srml/ReadingDocument.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/SelectedSpread.h"
#include "support/GuiFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Scans every pixel and returns true at the first one that is not opaque white. A null pixmap
// gives an empty image and so false. pixel() includes alpha, so a transparent white pixel also
// counts as drawing.
bool hasDrawing(const QLabel* picture)
{
    const QImage image = picture->pixmap().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class ReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void selectingASpreadShowsItAndEnablesTheCommands();
    void anUnreadableSpreadStopsTheClick_data();
    void anUnreadableSpreadStopsTheClick();
    void cardSetFollowsTheSpread_data();
    void cardSetFollowsTheSpread();
    void dealOfAThreeCardSpread();
    void aDealWhosePagesCannotBeWrittenIsNamedAllTheSame();
    void deckOfTheMajorsOnly_data();
    void deckOfTheMajorsOnly();
    void withoutAnyDeckTheUserIsAskedForOne();
    void aDeckOfNeitherSizeSaysWhyItCannotBeDealt_data();
    void aDeckOfNeitherSizeSaysWhyItCannotBeDealt();
    void downloadMoreSpreadsOpensTheSite();
    void layoutNumbersStandCentred_data();
    void layoutNumbersStandCentred();
    void layoutStopsAtABadPosition();
    void emptyDescriptionGivesTheHeadingOnly();
    void layoutOpensAtItsTopLeftCorner();
    void aRebuiltSpreadListLeavesNothingSelected();
    void spreadsWithALeadingDotAreListed();
};

// Before any choice the three commands are disabled. Choosing Three Cards enables them, writes the
// description page tmp0.srml in xfiles with the spread's title and text, draws into Image8 and
// sets the layout lefts to 10, 50 and 90.
void ReadingTest::selectingASpreadShowsItAndEnablesTheCommands()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    const char* commands[] = {"Button2", "ButtonShowDeck", "Button16"};
    for (const char* command : commands)
        QVERIFY(!widget<QPushButton>(window.get(), command)->isEnabled());

    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    for (const char* command : commands)
        QVERIFY(widget<QPushButton>(window.get(), command)->isEnabled());
    const Lines page = readLines(fixture.folder().xfiles() / "tmp0.srml");
    QCOMPARE(page.at(4), std::string("<title>Three Cards</title>"));
    QCOMPARE(page.at(8), std::string("About Three Cards<br />"));
    QVERIFY(hasDrawing(widget<QLabel>(window.get(), "Image8")));
    QCOMPARE(window->state().spread().layoutLefts(), Lines({"10", "50", "90"}));

    // A click on the selected entry shows the spread afresh.
    fixture.addSpread("Three Cards", 2);
    // addSpread has just rewritten Three Cards with two cards, so clicking the entry that is
    // already selected must reload it and give two lefts, with no message shown.
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    QCOMPARE(window->state().spread().layoutLefts(), Lines({"10", "50"}));
    QVERIFY(fixture.prompter.messages.empty());
}

// Three ways to reach Thirty after its file is gone: as the first choice, after another spread was
// shown, and by the Down key from Path of Trumps, which requires Thirty to be listed right after
// it.
void ReadingTest::anUnreadableSpreadStopsTheClick_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("first click") << QString() << false;
    QTest::newRow("after another spread") << QStringLiteral("Three Cards") << false;
    QTest::newRow("by the arrow key") << QStringLiteral("Path of Trumps") << true;
}

void ReadingTest::anUnreadableSpreadStopsTheClick()
{
    QFETCH(QString, before);
    QFETCH(bool, byKey);
    ProgramFixture fixture;
    const auto window = fixture.start();
    if (!before.isEmpty())
        clickListEntry(window.get(), "ListBox3", before);
    const Lines lefts = window->state().spread().layoutLefts();
    const auto page = fixture.folder().xfiles() / "tmp0.srml";
    const Lines shown = before.isEmpty() ? Lines() : readLines(page);
    // The file is removed after the window has started, so the list still shows Thirty but reading
    // it fails.
    std::filesystem::remove(fixture.folder().spreads() / "Thirty.srml");
    if (byKey)
        QTest::keyClick(widget<QListWidget>(window.get(), "ListBox3"), Qt::Key_Down);
    else
        clickListEntry(window.get(), "ListBox3", QStringLiteral("Thirty"));

    // One error, and the click goes no further: previews, commands and card
    // set stay as the last readable spread left them.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    // tmp0.srml exists only if an earlier spread wrote it, and then its lines must be exactly
    // those shown before the failed click.
    QCOMPARE(std::filesystem::exists(page), !before.isEmpty());
    if (!before.isEmpty())
        QCOMPARE(readLines(page), shown);
    QCOMPARE(window->state().spread().layoutLefts(), lefts);
    // The commands stay enabled only when a readable spread was shown before; on a first click
    // they stay disabled.
    for (const char* command : {"Button2", "ButtonShowDeck", "Button16"})
        QCOMPARE(widget<QPushButton>(window.get(), command)->isEnabled(), !before.isEmpty());
    // RadioButton1 stays enabled: the failed click must not apply the rule by which a 30-card
    // spread takes the majors away (see cardSetFollowsTheSpread).
    QCOMPARE(widget<QRadioButton>(window.get(), "RadioButton1")->isEnabled(), true);
}

// chosen is the radio set on the Prefs page first, spreads are clicked in order, checked is the
// radio expected to end up checked, and majorsOffered tells whether RadioButton1 stays enabled. A
// 30-card spread disables RadioButton1 and moves the choice to RadioButton3; a later 3-card spread
// enables it again without moving the choice back; a 22-card spread keeps it.
void ReadingTest::cardSetFollowsTheSpread_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("spreads");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("majorsOffered");
    const auto list = [](const char* text) {
        return QString::fromLatin1(text).split(u'|');
    };
    QTest::newRow("30 cards leave the majors") << QStringLiteral("RadioButton1") << list("Thirty")
                                               << QStringLiteral("RadioButton3") << false;
    QTest::newRow("then 3 cards offer them again")
        << QStringLiteral("RadioButton1") << list("Thirty|Three Cards")
        << QStringLiteral("RadioButton3") << true;
    QTest::newRow("22 cards keep the majors")
        << QStringLiteral("RadioButton1") << list("Path of Trumps")
        << QStringLiteral("RadioButton1") << true;
    QTest::newRow("30 cards keep the minors") << QStringLiteral("RadioButton2") << list("Thirty")
                                              << QStringLiteral("RadioButton2") << false;
}

// The card set radio is clicked on the Prefs page, then New Reading is shown again before the
// spreads are chosen.
void ReadingTest::cardSetFollowsTheSpread()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, spreads);
    QFETCH(QString, checked);
    QFETCH(bool, majorsOffered);
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    click(window.get(), chosen.toLatin1().constData());
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    for (const QString& spread : spreads)
        clickListEntry(window.get(), "ListBox3", spread);
    QVERIFY(widget<QRadioButton>(window.get(), checked.toLatin1().constData())->isChecked());
    QCOMPARE(widget<QRadioButton>(window.get(), "RadioButton1")->isEnabled(), majorsOffered);
}

// Types a name and a two-line question, then deals Three Cards with Button2. The Card Table tab
// must appear and become current, newSpread-0001.html and export.html must be written in xfiles,
// and Edit2 must suggest the name the default template gives. Each question line is stored after
// [QUESTION] with <br /> appended.
void ReadingTest::dealOfAThreeCardSpread()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), QStringLiteral("Anna"));
    auto* question = widget<QPlainTextEdit>(window.get(), "Memo3");
    QTest::keyClicks(question, QStringLiteral("Where?"));
    QTest::keyClick(question, Qt::Key_Return);
    QTest::keyClicks(question, QStringLiteral("When?"));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");

    QVERIFY(fixture.prompter.messages.empty());
    QVERIFY(window->pages()->isTabVisible(MainWindow::CardTable));
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
    QVERIFY(std::filesystem::exists(fixture.folder().xfiles() / "newSpread-0001.html"));
    QVERIFY(std::filesystem::exists(fixture.folder().xfiles() / "export.html"));
    QCOMPARE(widget<QLineEdit>(window.get(), "Edit2")->text(),
             QStringLiteral("Anna, Three Cards, 2024-03-05, 14-07"));

    const Lines& reading = window->state().session().reading();
    QCOMPARE(reading.front(), std::string(kReadingHeader));
    const auto question1 = std::find(reading.begin(), reading.end(), "[QUESTION]");
    QVERIFY(question1 != reading.end());
    QCOMPARE(*(question1 + 1), std::string("Where?<br />"));
    QCOMPARE(*(question1 + 2), std::string("When?<br />"));

    // The dock tab bar has four tabs, the last being the RTF preview, and the picture shown is the
    // size of the session's image.
    auto* tabs = widget<QTabBar>(window.get(), "DockTabSet1");
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(3), QStringLiteral("Export RTF Preview"));
    const QImage picture = widget<QLabel>(window.get(), "ImageCardTable")->pixmap().toImage();
    QCOMPARE(picture.size(), window->state().session().picture().image().size());
    QVERIFY(picture.width() > 3 * 144);
    QVERIFY(widget<QTextEdit>(window.get(), "RichEditPreview")
                ->toPlainText()
                .contains(QStringLiteral("Three Cards")));
    // Each tab shows its own view.
    const char* panels[] = {"PanelCardTable1", "PanelReport", "PanelPreviewHTML",
                            "PanelPreviewRTF"};
    // Tabs are clicked from the last to the first, so the test cannot pass merely because the
    // first panel is shown by default. For each tab, only the panel at the same index in panels
    // may be visible.
    for (int tab = 3; tab >= 0; --tab) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        for (int view = 0; view < 4; ++view)
            QCOMPARE(widget<QWidget>(window.get(), panels[view])->isVisible(), view == tab);
    }
}

void ReadingTest::aDealWhosePagesCannotBeWrittenIsNamedAllTheSame()
{
    ProgramFixture fixture;
    // A directory takes the page file's name, so writing that page must fail during the deal.
    std::filesystem::create_directories(fixture.folder().xfiles() / "newSpread-0001.html");
    const auto window = fixture.start();
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), QStringLiteral("Anna"));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");

    // The name is suggested before the reading is rendered, and the card
    // table's tab, picture and rich text come before the pages are written;
    // the deal stops there, on the page it started from.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    QCOMPARE(window->state().session().reading().front(), std::string(kReadingHeader));
    QCOMPARE(widget<QLineEdit>(window.get(), "Edit2")->text(),
             QStringLiteral("Anna, Three Cards, 2024-03-05, 14-07"));
    QVERIFY(widget<QPushButton>(window.get(), "Button4")->isEnabled());
    QVERIFY(window->pages()->isTabVisible(MainWindow::CardTable));
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::NewReading));
    QCOMPARE(widget<QLabel>(window.get(), "ImageCardTable")->pixmap().size(),
             window->state().session().picture().image().size());
    QVERIFY(widget<QTextEdit>(window.get(), "RichEditPreview")
                ->toPlainText()
                .contains(QStringLiteral("Three Cards")));
    // export.html is never reached once the page before it fails to be written.
    QVERIFY(!std::filesystem::exists(fixture.folder().xfiles() / "export.html"));
}

// The Majors deck deals a 3-card spread but must refuse a 30-card one with kTooFewCardsMessage.
void ReadingTest::deckOfTheMajorsOnly_data()
{
    QTest::addColumn<QString>("spread");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("spread of 3 cards") << QStringLiteral("Three Cards") << true;
    QTest::newRow("spread of 30 cards") << QStringLiteral("Thirty") << false;
}

// The Majors deck is chosen on My Decks before dealing. When the deal succeeds, RadioButton1 must
// be checked and every shuffled id must be a number from 1 to 22; an id that is not a number makes
// std::stoi throw and the test fail.
void ReadingTest::deckOfTheMajorsOnly()
{
    QFETCH(QString, spread);
    QFETCH(bool, dealt);
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Majors"));
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    clickListEntry(window.get(), "ListBox3", spread);
    click(window.get(), "Button2");

    QCOMPARE(window->pages()->isTabVisible(MainWindow::CardTable), dealt);
    if (dealt) {
        QVERIFY(fixture.prompter.messages.empty());
        QVERIFY(widget<QRadioButton>(window.get(), "RadioButton1")->isChecked());
        for (const std::string& id : window->state().session().shuffle().ids)
            QVERIFY(std::stoi(id) >= 1 && std::stoi(id) <= 22);
    } else {
        QCOMPARE(fixture.prompter.messages,
                 std::vector<std::string>{std::string(kTooFewCardsMessage)});
    }
}

// With every deck removed, dealing shows kNoDeckMessage once and keeps the Card Table hidden.
// LabelNoDeck on My Decks shows the same text; isVisibleTo is used because My Decks is not the
// current page.
void ReadingTest::withoutAnyDeckTheUserIsAskedForOne()
{
    ProgramFixture fixture;
    fixture.removeDecks();
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    QCOMPARE(fixture.prompter.messages, std::vector<std::string>{std::string(kNoDeckMessage)});
    QVERIFY(!window->pages()->isTabVisible(MainWindow::CardTable));
    auto* noDeck = widget<QLabel>(window.get(), "LabelNoDeck");
    QVERIFY(noDeck->isVisibleTo(window->pages()->widget(MainWindow::MyDecks)));
    QCOMPARE(noDeck->text(), QString::fromLatin1(kNoDeckMessage.data()));
}

// One deck size just above 78 and one just below, so neither matches a size that can be dealt.
void ReadingTest::aDeckOfNeitherSizeSaysWhyItCannotBeDealt_data()
{
    QTest::addColumn<int>("cards");
    QTest::newRow("a file left over: 79") << 79;
    QTest::newRow("a card missing: 77") << 77;
}

// The deck Odd is chosen on My Decks. The refusal names the deck and its count of normal cards and
// is compared in full.
void ReadingTest::aDeckOfNeitherSizeSaysWhyItCannotBeDealt()
{
    QFETCH(int, cards);
    ProgramFixture fixture;
    fixture.addDeck("Odd", cards);
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    clickListEntry(window.get(), "FileListBox2", QStringLiteral("Odd"));
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");

    QCOMPARE(fixture.prompter.messages,
             std::vector<std::string>{"The deck \"Odd\" holds " + std::to_string(cards) +
                                      " normal cards; only decks of 22 or 78 cards can be dealt "
                                      "from."});
    QVERIFY(!window->pages()->isTabVisible(MainWindow::CardTable));
}

// The site address is passed to start, and ButtonDAS must open a downloads page under it.
// fixture.openedUrls records each opening, so no browser is started.
void ReadingTest::downloadMoreSpreadsOpensTheSite()
{
    ProgramFixture fixture;
    const auto window = fixture.start(QUrl(QStringLiteral("https://kestrava.example")));
    click(window.get(), "ButtonDAS");
    QCOMPARE(fixture.openedUrls,
             std::vector<QUrl>{QUrl(QStringLiteral("https://kestrava.example/en/downloads/"))});
}

// Offset of the number label from the card's left: 15 for one-digit numbers and 12 for two-digit
// ones, so a wider number starts further left. The top offset is 22 for every card.
void ReadingTest::layoutNumbersStandCentred_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("offset");
    QTest::newRow("1") << 1 << 15;
    QTest::newRow("9") << 9 << 15;
    QTest::newRow("10") << 10 << 12;
    QTest::newRow("30") << 30 << 12;
}

// Builds thirty positions as "left,top" text, with left 3k and top 100+k for k from 0, so position
// n is plan.cards[n-1]; position 10, for example, is "27,109".
void ReadingTest::layoutNumbersStandCentred()
{
    QFETCH(int, position);
    QFETCH(int, offset);
    Lines positions;
    for (int k = 0; k < 30; ++k)
        positions.push_back(std::to_string(3 * k) + "," + std::to_string(100 + k));
    const LayoutPlan plan = planLayout(positions);
    QVERIFY(!plan.error);
    const LayoutCard& card = plan.cards.at(static_cast<std::size_t>(position - 1));
    QCOMPARE(card.number, std::to_string(position));
    QCOMPARE(card.numberLeft - card.left, offset);
    QCOMPARE(card.numberTop - card.top, 22);
}

// The third position "x,5" cannot be read. planLayout sets error and keeps only the two cards
// before it, dropping the fourth even though it is well formed.
void ReadingTest::layoutStopsAtABadPosition()
{
    const LayoutPlan plan = planLayout({"5,5", "40,5", "x,5", "80,5"});
    QVERIFY(plan.error);
    QCOMPARE(plan.cards.size(), 2u);
    QVERIFY(plan.lefts.size() == 2);
}

// With no description lines the page has nine lines: the meta line carries the given charset, the
// title appears as a heading followed by two breaks, and the page ends with the closing tags.
void ReadingTest::emptyDescriptionGivesTheHeadingOnly()
{
    const Lines page = spreadDescriptionPage("Celtic Cross", "UTF-8", {});
    QCOMPARE(page.size(), 9u);
    QCOMPARE(
        page.at(3),
        std::string(R"(<meta http-equiv="Content-Type" content="text/html; charset=UTF-8" />)"));
    QVERIFY(page.at(7).find("Celtic Cross</span><br /><br />") != std::string::npos);
    QCOMPARE(page.back(), std::string("</body></html>"));
}

// The window is shown and exposed first, so the scroll area has its real size when both scroll
// bars are checked to be at 0.
void ReadingTest::layoutOpensAtItsTopLeftCorner()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* box = widget<QScrollArea>(window.get(), "ScrollBoxLayout");
    QCOMPARE(box->horizontalScrollBar()->value(), 0);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

// After Three Cards is chosen, saving a spread titled Aaa from the spread editor rebuilds ListBox3
// with Aaa first. The selection must then be cleared rather than land on whatever now sits at the
// old index: no selected spread, an empty layout and disabled commands.
void ReadingTest::aRebuiltSpreadListLeavesNothingSelected()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    AppState& state = window->state();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    QCOMPARE(state.spread().layoutLefts().size(), std::size_t(3));

    // The spread editor saves a spread that sorts first: every index moves on.
    auto* title = widget<QLineEdit>(window.get(), "LESpreadTitle");
    showPageOf(title);
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("Aaa"));
    click(window.get(), "BSaveCSpread");
    QVERIFY(fixture.prompter.messages.empty());

    auto* list = widget<QListWidget>(window.get(), "ListBox3");
    showPageOf(list);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Aaa"));
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!state.selectedSpread());
    QVERIFY(state.spread().layoutLefts().empty());
    for (const char* command : {"Button2", "ButtonShowDeck", "Button16"})
        QVERIFY2(!widget<QPushButton>(window.get(), command)->isEnabled(), command);

    // Choosing again deals the spread chosen, on its own layout.
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Thirty"));
    QCOMPARE(state.spread().layoutLefts().size(), std::size_t(30));
    click(window.get(), "Button2");
    // The deal uses the newly chosen spread: Thirty renders thirty fortune entries, one per
    // position.
    QCOMPARE(state.session().rendered().fortune.size(), std::size_t(30));
}

// A spread whose file name starts with a dot is still listed and can be chosen, and the selected
// name keeps its dot.
void ReadingTest::spreadsWithALeadingDotAreListed()
{
    ProgramFixture fixture;
    fixture.addSpread(".Hidden", 3);
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral(".Hidden"));
    QCOMPARE(window->state().selectedSpread(), std::optional<std::string>(".Hidden"));
    QVERIFY(widget<QPushButton>(window.get(), "Button2")->isEnabled());
}

// QTEST_MAIN creates the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ReadingTest)
#include "readingTest.moc"
