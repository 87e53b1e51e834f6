/*
 * Drives the manual card choice through the main window and checks what each pick does to the card
 * backs. Each test builds a window over a fixture, opens a spread and shows the deck. It then
 * clicks, right-clicks, hovers or keys card backs, and checks where they land, whether they show
 * face or back, their accessible names and the "tc" and "cr" fields. Choice builds this state for
 * a three-place spread under chosen preferences. showsBack tells a back from a face by one pixel,
 * and backWidget finds a back by its object name.
 */
#include "core/jpeg/JpegFile.h"
#include "gui/cards/ManualChoicePanel.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "support/GuiFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace kestrava;
using namespace kestrava::test;

namespace {

bool showsBack(const CardBack* back)
{
    // A grey level below 100 at (35, 55) is read as the back added by addDarkBack; a lighter pixel
    // there is read as a face.
    return qGray(back->pixmap().toImage().pixel(35, 55)) < 100;
}

CardBack* backWidget(QWidget* root, int k)
{
    // Backs are named "im" plus their number, so k = 40 looks up "im40".
    return widget<CardBack>(root, QStringLiteral("im%1").arg(k).toLatin1().constData());
}

// The context-menu request a right-click makes on the desktop; the offscreen
// platform does not turn the click into one by itself.
void rightClickMenu(QWidget* target)
{
    const QPoint point(5, 5);
    // The same point is given in local and global coordinates, so the handler sees the click where
    // a real right-click would put it.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, point, target->mapToGlobal(point));
    // sendEvent delivers at once, so the caller can check the outcome on the next line.
    QCoreApplication::sendEvent(target, &menu);
}

// A window over a spread named Corner, with the deck shown and the manual choice panel open, for
// the face-down and deck-position settings given.
struct Choice
{
    ProgramFixture fixture;
    std::unique_ptr<MainWindow> window;
    ManualChoicePanel* panel = nullptr;

    explicit Choice(bool faceDown, bool atBottom = false)
    {
        addDarkBack(fixture);
        // Three cards, three meanings and three design positions given as x,y; these positions are
        // what the picks lay cards onto.
        fixture.home().writeLines("spreads/Corner.srml",
                                  {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]", "[SPREAD]",
                                   "Corner", "[/SPREAD]", "[CARDS]", "3", "[/CARDS]", "[MEANINGS]",
                                   "a", "b", "c", "[/MEANINGS]", "[POSITIONS]", "5,65", "45,5",
                                   "85,125", "[/POSITIONS]", "[/SRML]"});
        window = fixture.start();
        auto* state = window->findChild<AppState*>();
        // The preferences are set before the spread is chosen and the deck shown, so the choice
        // starts under them.
        state->preferences().update([&](Preferences& p) {
            p.faceDown = faceDown;
            p.deckAtBottom = atBottom;
            // repeatCards is set true here, yet picksLayPositionsInOrder finds it false once the
            // deck is shown.
            p.repeatCards = true;
        });
        clickListEntry(window.get(), "ListBox3", QStringLiteral("Corner"));
        click(window.get(), "ButtonShowDeck");
        panel = window->findChild<ManualChoicePanel*>();
        QVERIFY(panel->isVisible());
    }
    AppState& state() const { return *window->findChild<AppState*>(); }
    CardBack* back(int k) const { return backWidget(window.get(), k); }
};

} // namespace

class CardsTest : public QObject
{
    Q_OBJECT

private slots:
    void picksLayPositionsInOrder();
    void faceDownUntilRevealed();
    void lastPickOpensContinue();
    void deckAtTheBottom();
    void keyboardPicksAndReveals();
    void aPickWithNoPlaceEndsTheChoice();
};

void CardsTest::picksLayPositionsInOrder()
{
    Choice c(false);
    QVERIFY(c.fixture.prompter.messages.empty());
    QVERIFY(!c.state().preferences().get().repeatCards);
    QVERIFY(c.state().session().manualChoice());
    QCOMPARE(widget<QLineEdit>(c.window.get(), "tc")->text(), QStringLiteral("3"));
    QVERIFY(showsBack(c.back(40)));
    QCOMPARE(c.back(40)->accessibleName(), QStringLiteral("Card back 40"));

    QTest::mouseClick(c.back(40), Qt::LeftButton);
    QTest::mouseClick(c.back(3), Qt::LeftButton);
    // The shown place is twice the design place plus 5: 2·5+5 = 15 and 2·65+5 = 135.
    QCOMPARE(c.back(40)->pos(), QPoint(15, 135)); // design 5,65
    // The second pick takes the second position, 45,5, which gives 2·45+5 = 95 and 2·5+5 = 15.
    QCOMPARE(c.back(3)->pos(), QPoint(95, 15));
    // A picked back leaves the strip (Panel9) for the table (Panel10).
    QCOMPARE(c.back(40)->parentWidget()->objectName(), QStringLiteral("Panel10"));
    QVERIFY(!showsBack(c.back(40)));
    const Lines& fortune = c.state().session().rendered().fortune;
    const auto titles = c.state().titleList();
    // fortune holds, for each position, an index into titleList written as text; each name must
    // start "Position n: title, ".
    for (const auto& [k, p] : {std::pair{40, 0}, std::pair{3, 1}}) {
        const QString expected =
            QStringLiteral("Position %1: %2, ")
                .arg(p + 1)
                .arg(QString::fromStdString(titles[std::stoul(fortune[std::size_t(p)])]));
        QVERIFY2(c.back(k)->accessibleName().startsWith(expected),
                 qPrintable(c.back(k)->accessibleName()));
    }
    // "cr" counts the places still open: two picks of three leave 1.
    QCOMPARE(widget<QLineEdit>(c.window.get(), "cr")->text(), QStringLiteral("1"));
}

void CardsTest::faceDownUntilRevealed()
{
    Choice c(true);
    // A back still in the strip does not turn.
    QTest::mouseClick(c.back(12), Qt::RightButton);
    // Both the button click and the menu event are sent, because the offscreen platform makes no
    // menu request from the click.
    rightClickMenu(c.back(12));
    QVERIFY(showsBack(c.back(12)));
    QCOMPARE(c.back(12)->parentWidget()->objectName(), QStringLiteral("Panel9"));

    QTest::mouseClick(c.back(12), Qt::LeftButton);
    QVERIFY(showsBack(c.back(12)));
    // Face down, a laid card names only its position.
    QCOMPARE(c.back(12)->accessibleName(), QStringLiteral("Position 1, face down"));
    QTest::mouseClick(c.back(12), Qt::RightButton);
    rightClickMenu(c.back(12));
    // Right-clicking a laid card turns it face up.
    QVERIFY(!showsBack(c.back(12)));
    QVERIFY(c.back(12)->accessibleName().startsWith(QStringLiteral("Position 1: ")));

    // Hovering a back in the strip drops it by 5 pixels.
    QTest::mouseMove(c.back(20), QPoint(5, 5));
    QCOMPARE(c.back(20)->y(), 10);
    QEvent leave(QEvent::Leave);
    // Leave is sent directly rather than by moving the mouse away; it lifts the back to 5 again.
    QCoreApplication::sendEvent(c.back(20), &leave);
    QCOMPARE(c.back(20)->y(), 5);
}

void CardsTest::lastPickOpensContinue()
{
    Choice c(true);
    auto* next = widget<QPushButton>(c.window.get(), "ButtonNext");
    // Next stays off until every place is filled.
    QVERIFY(!next->isEnabled());
    for (const int k : {1, 2, 3})
        QTest::mouseClick(c.back(k), Qt::LeftButton);
    QVERIFY(next->isEnabled());
    // With all three places filled, the strip is disabled, so the click on back 4 leaves it in
    // Panel9.
    QVERIFY(!widget<QWidget>(c.window.get(), "Panel9")->isEnabled());
    QTest::mouseClick(c.back(4), Qt::LeftButton);
    QCOMPARE(c.back(4)->parentWidget()->objectName(), QStringLiteral("Panel9"));
    QCOMPARE(widget<QLineEdit>(c.window.get(), "cr")->text(), QStringLiteral("0"));

    // Next ends the choice: the panel hides, the session leaves manual choice and TabSheet3 shows.
    QTest::mouseClick(next, Qt::LeftButton);
    QVERIFY(!c.panel->isVisible());
    QVERIFY(!c.state().session().manualChoice());
    auto* table = widget<QWidget>(c.window.get(), "TabSheet3");
    QVERIFY(table->isVisible());
}

void CardsTest::deckAtTheBottom()
{
    for (const bool bottom : {false, true}) {
        Choice c(true, bottom);
        const QWidget* strip = widget<QWidget>(c.window.get(), "Panel12");
        const QWidget* table = widget<QWidget>(c.window.get(), "ScrollBox4");
        // The strip lies below the table exactly when deckAtBottom is set.
        QCOMPARE(strip->y() > table->y(), bottom);
    }
}

void CardsTest::keyboardPicksAndReveals()
{
    Choice c(true);
    // The first back has focus as soon as the panel shows, and Right moves focus to the next back.
    QVERIFY(c.back(1)->hasFocus());
    QTest::keyClick(c.back(1), Qt::Key_Right);
    QTest::keyClick(c.back(2), Qt::Key_Right);
    QVERIFY(c.back(3)->hasFocus());
    QTest::keyClick(c.back(3), Qt::Key_Return);
    // Return picks the focused back; registerEntry gives the position it took, counted from 0.
    QCOMPARE(c.panel->choice().registerEntry(3), 0);
    c.back(3)->setFocus();
    // The Menu key turns a laid card as a right-click does.
    QTest::keyClick(c.back(3), Qt::Key_Menu);
    QVERIFY(!showsBack(c.back(3)));
    c.back(5)->setFocus();
    QTest::keyClick(c.back(5), Qt::Key_Space);
    // Space picks as well, into the second position (index 1).
    QCOMPARE(c.panel->choice().registerEntry(5), 1);
}

void CardsTest::aPickWithNoPlaceEndsTheChoice()
{
    ProgramFixture fixture;
    addDarkBack(fixture);
    auto window = fixture.start();
    // The spread is chosen while its file holds three places.
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    // The file grows to five cards behind the program's back: the layout shown
    // holds three places.
    fixture.addSpread("Three Cards", 5);
    click(window.get(), "ButtonShowDeck");
    auto* panel = window->findChild<ManualChoicePanel*>();
    QVERIFY(panel->isVisible());
    // The count shown follows the grown file, 5, while the places stay three.
    QCOMPARE(widget<QLineEdit>(window.get(), "tc")->text(), QStringLiteral("5"));
    for (int k = 1; k <= 3; ++k)
        QTest::mouseClick(backWidget(window.get(), k), Qt::LeftButton);
    QVERIFY(fixture.prompter.messages.empty());

    // The fourth pick has no position: one message is shown and the choice ends.
    QTest::mouseClick(backWidget(window.get(), 4), Qt::LeftButton);
    QCOMPARE(fixture.prompter.messages,
             std::vector<std::string>{"The spread has no place for card 4."});
    // The window is given back: no choice in progress, the pages are there.
    QVERIFY(!panel->isVisible());
    QVERIFY(widget<QTabWidget>(window.get(), "PageControl1")->isVisible());
    QVERIFY(!window->findChild<AppState*>()->session().manualChoice());
}

// QTEST_MAIN provides main; the moc include is needed because Q_OBJECT is declared in this source
// file.
QTEST_MAIN(CardsTest)
#include "cardsTest.moc"
