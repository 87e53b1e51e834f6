/*
 * Checks keyboard and screen-reader access to the main window. It covers page Tab order in both
 * directions, the accessible names of the enable boxes, keyboard opening of the site link, and a
 * single Tab stop on the checked card-type radio. It also tests Alt letters for pages and buttons,
 * their scoping to the shown page and the absence of clashes, and that every usable control is
 * reached and named in both languages. Two size tests check that the window keeps its designed
 * size at the designed font and grows to fit a larger one. main gives the offscreen platform a
 * larger screen before QApplication is built, so growth is not limited by the screen.
 */
#include "core/srml/ReadingDocument.h"
#include "gui/app/Mnemonics.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kestrava;
using namespace kestrava::test;

namespace {

QString focusedName()
{
    // Gives a readable placeholder when nothing has the focus, so a failed comparison still prints
    // something useful.
    return focused() ? focused()->objectName() : QStringLiteral("(nothing)");
}

QString spokenName(QWidget* control)
{
    // Reads the accessible Name, which can differ from the visible caption. An empty string comes
    // back when the widget has no accessible interface.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

std::unique_ptr<MainWindow> startActive(ProgramFixture& fixture)
{
    auto window = fixture.start();
    window->show();
    window->activateWindow();
    // Every key-driven check needs an active window, so failing here stops the whole run instead
    // of letting each test fail on its own.
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window did not become active");
    return window;
}

// Builds a QStringList from Latin-1 literals, so the data tables can list object names briefly.
QStringList names(std::initializer_list<const char*> latin)
{
    QStringList list;
    for (const char* name : latin)
        list << QString::fromLatin1(name);
    return list;
}

// A spread chosen on New Reading, so the deal can go.
void chooseSpread(MainWindow* window)
{
    // Without a chosen spread the deal cannot go, so tests that press Alt+S call this first.
    clickListEntry(window, "ListBox3", QStringLiteral("Three Cards"));
}

bool textFits(const QTabBar* bar, int index)
{
    // A tab's text fits when the tab lies wholly inside the bar and is strictly wider than its
    // text. For example, text 50 pixels wide in a 50-pixel tab fails.
    const QRect tab = bar->tabRect(index);
    return bar->rect().contains(tab) &&
           tab.width() > bar->fontMetrics().horizontalAdvance(bar->tabText(index));
}

} // namespace

class KeyboardOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void theEnableBoxesAreNamedByWhatTheyEnable_data();
    void theEnableBoxesAreNamedByWhatTheyEnable();
    void theSiteLinkIsReachedAndOpenedByKeyboard_data();
    void theSiteLinkIsReachedAndOpenedByKeyboard();
    void tabLandsOnTheCheckedCardType_data();
    void tabLandsOnTheCheckedCardType();
    void altLettersSelectPages_data();
    void altLettersSelectPages();
    void altLettersPressButtons();
    void altLettersDoNotClashOnAPage_data();
    void altLettersDoNotClashOnAPage();
    void everyControlOfAPageIsReachedAndNamed_data();
    void everyControlOfAPageIsReachedAndNamed();
    void theDesignedFontKeepsTheDesignedSize();
    void aLargeFontGetsRoom_data();
    void aLargeFontGetsRoom();
};

// Each row gives a page and its expected Tab chain, from the first stop to the last.
void KeyboardOrderTest::tabFollowsTheScreen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("chain");
    // My Readings with an entry selected: the buttons that act on it, then
    // its details, then the backup row left to right. Remove All stays locked.
    QTest::newRow("my readings") << int(MainWindow::MyReadings)
                                 << names({"FileListBox1", "Button8", "Button19", "Button9",
                                           "CheckBoxRemoveAllUnlocked", "LabeledEdit12",
                                           "LabeledEdit8", "LabeledEdit9", "Memo1", "ButtonBackUp",
                                           "CheckBoxBackupDecks", "ButtonRestore"});
    QTest::newRow("my decks") << int(MainWindow::MyDecks)
                              << names({"FileListBox2", "ButtonImportDeck", "ButtonDMTD"});
}

void KeyboardOrderTest::tabFollowsTheScreen()
{
    QFETCH(int, page);
    QFETCH(QStringList, chain);
    ProgramFixture fixture;
    addLineDiaryReading(fixture, "Diary one.srml");
    const auto window = startActive(fixture);
    window->pages()->setCurrentIndex(page);
    // My Readings is checked with the diary store chosen and an entry selected, so the buttons and
    // details that act on an entry are enabled.
    if (page == MainWindow::MyReadings) {
        click(window.get(), "RadioButton5");
        clickListEntry(window.get(), "FileListBox1", QStringLiteral("Diary one"));
    }
    QWidget* first = widget<QWidget>(window.get(), qPrintable(chain.constFirst()));
    // TabFocusReason makes the first stop take the focus as a Tab would.
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedName(), chain.constFirst());
    for (qsizetype k = 1; k < chain.size(); ++k) {
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), chain.at(k));
    }
    // And back the same way.
    for (qsizetype k = chain.size() - 2; k >= 0; --k) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), chain.at(k));
    }
}

void KeyboardOrderTest::theEnableBoxesAreNamedByWhatTheyEnable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("english") << QStringLiteral("EN")
                             << names({"Enable Blank Card Text", "Enable Normal Card Text",
                                       "Enable Reversed Card Text"});
    QTest::newRow("russian") << QStringLiteral("RU")
                             << QStringList{QStringLiteral("Включить текст пустой карты"),
                                            QStringLiteral("Включить текст прямой карты"),
                                            QStringLiteral("Включить текст перевёрнутой карты")};
}

// Each box's accessible name must state what it enables, while its visible caption stays the
// single word.
void KeyboardOrderTest::theEnableBoxesAreNamedByWhatTheyEnable()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = fixture.start();
    const char* boxes[] = {"CheckBoxLEBlank", "CheckBoxLENormal", "CheckBoxLEReversed"};
    // The three boxes are matched to the expected names by position.
    for (int k = 0; k < 3; ++k) {
        auto* box = widget<QAbstractButton>(window.get(), boxes[k]);
        QCOMPARE(spokenName(box), names.at(k));
        // The caption itself stays as it was.
        QCOMPARE(box->text(), language == QLatin1String("RU") ? QStringLiteral("Включить")
                                                              : QStringLiteral("Enable"));
    }
}

void KeyboardOrderTest::theSiteLinkIsReachedAndOpenedByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Enter, keypad Enter and Space must each open the site exactly once. The fixture is started with
// the address, and openedUrls shows what was opened.
void KeyboardOrderTest::theSiteLinkIsReachedAndOpenedByKeyboard()
{
    QFETCH(int, key);
    ProgramFixture fixture;
    const QUrl site(QStringLiteral("http://127.0.0.1:9/site"));
    auto window = fixture.start(site);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->pages()->setCurrentIndex(MainWindow::About);
    // Starting from the page tabs makes tabTo reach the link through the About page's own order.
    window->pages()->tabBar()->setFocus(Qt::TabFocusReason);
    auto* link = widget<QLabel>(window.get(), "LabelWebSite");
    QVERIFY(tabTo(link));
    QCOMPARE(spokenName(link), site.toString());
    QVERIFY(fixture.openedUrls.empty());
    press(key);
    QCOMPARE(fixture.openedUrls.size(), 1u);
    QCOMPARE(fixture.openedUrls.front(), site);
    // Other keys leave it be.
    press(Qt::Key_A);
    QCOMPARE(fixture.openedUrls.size(), 1u);
}

void KeyboardOrderTest::tabLandsOnTheCheckedCardType_data()
{
    QTest::addColumn<QString>("choice");
    // As the settings leave it at the start, then as clicked.
    QTest::newRow("as started") << QString();
    QTest::newRow("all 78") << QStringLiteral("RadioButton3");
    QTest::newRow("56 minors") << QStringLiteral("RadioButton2");
    QTest::newRow("22 majors") << QStringLiteral("RadioButton1");
}

void KeyboardOrderTest::tabLandsOnTheCheckedCardType()
{
    QFETCH(QString, choice);
    ProgramFixture fixture;
    const auto window = startActive(fixture);
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    showPageOf(widget<QWidget>(window.get(), "RadioButton3"));
    if (!choice.isEmpty()) {
        auto* wanted = widget<QRadioButton>(window.get(), qPrintable(choice));
        // Some spreads disable a card set, and a disabled button cannot be clicked, so that row is
        // skipped.
        if (!wanted->isEnabled())
            QSKIP("the spread does not allow this card set");
        click(window.get(), qPrintable(choice));
    }
    QRadioButton* chosen = nullptr;
    // Finds the button that ends up checked, whether by the settings or by the click.
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        auto* radio = widget<QRadioButton>(window.get(), name);
        if (radio->isChecked())
            chosen = radio;
    }
    QVERIFY(chosen);
    if (choice.isEmpty())
        choice = chosen->objectName();
    // From the sub-page's tabs, Tab enters the group on the checked button,
    // and leaves it with the next Tab.
    auto* subTabs = chosen->window()->findChild<QTabWidget*>(QStringLiteral("PageControl3"));
    QWidget* start = subTabs ? static_cast<QWidget*>(subTabs->tabBar()) : window->pages()->tabBar();
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(tabTo(chosen));
    // Reaching the chosen button must not pass through an unchecked radio on the way.
    QVERIFY2(!focused()->inherits("QRadioButton") || focused() == chosen,
             qPrintable(focusedName()));
    start->setFocus(Qt::TabFocusReason);
    // Tabs at most 40 times until the first radio takes the focus. That radio must be the checked
    // one, the group's only Tab stop.
    for (int presses = 0; presses < 40 && !focused()->inherits("QRadioButton"); ++presses)
        press(Qt::Key_Tab);
    QCOMPARE(focusedName(), choice);
    // One Tab must leave the group, not step to a sibling radio.
    press(Qt::Key_Tab);
    QVERIFY2(!focused()->inherits("QRadioButton"), qPrintable(focusedName()));
    // Shift+Tab back into the group lands on the checked one too.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), choice);
}

void KeyboardOrderTest::altLettersSelectPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    // The second language keeps the first's letters.
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        const QByteArray tag = language.toLatin1();
        QTest::newRow(tag + " Alt+R") << language << int(Qt::Key_R) << int(MainWindow::MyReadings);
        QTest::newRow(tag + " Alt+D") << language << int(Qt::Key_D) << int(MainWindow::MyDecks);
        QTest::newRow(tag + " Alt+E") << language << int(Qt::Key_E) << int(MainWindow::Editors);
        QTest::newRow(tag + " Alt+T") << language << int(Qt::Key_T) << int(MainWindow::Tools);
        QTest::newRow(tag + " Alt+P") << language << int(Qt::Key_P) << int(MainWindow::Prefs);
        QTest::newRow(tag + " Alt+A") << language << int(Qt::Key_A) << int(MainWindow::About);
    }
}

void KeyboardOrderTest::altLettersSelectPages()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(int, page);
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = startActive(fixture);
    QTabWidget* pages = window->pages();
    QCOMPARE(pages->currentIndex(), int(MainWindow::NewReading));
    const QKeySequence sequence(Qt::ALT | static_cast<Qt::Key>(key));
    // The page widget carries the Alt sequence that mnemonicOf reads back.
    QCOMPARE(mnemonicOf(pages->widget(page)), sequence);
    // The key is stated on the tab; the caption is untouched.
    QVERIFY(pages->tabToolTip(page).contains(sequence.toString(QKeySequence::NativeText)));
    QVERIFY(!pages->tabText(page).contains(QLatin1Char('&')));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(pages->tabBar());
    QVERIFY(bar && bar->child(page));
    // Screen readers get the caption as the name and the key in the description.
    QCOMPARE(bar->child(page)->text(QAccessible::Name), pages->tabText(page));
    QVERIFY(bar->child(page)
                ->text(QAccessible::Description)
                .contains(sequence.toString(QKeySequence::NativeText)));
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), page);
    // Back by Alt+N, with the focus inside a page.
    QTest::keyClick(focused(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::NewReading));
    // The card table's tab stays hidden until a reading is dealt: its key does nothing.
    QTest::keyClick(focused(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::NewReading));
}

void KeyboardOrderTest::altLettersPressButtons()
{
    ProgramFixture fixture;
    const auto window = startActive(fixture);
    QTabWidget* pages = window->pages();
    chooseSpread(window.get());
    auto* deal = widget<QAbstractButton>(window.get(), "Button2");
    // Keeps the caption to check that the Alt key adds nothing to the button's text.
    const QString caption = deal->text();
    QVERIFY(deal->toolTip().contains(QStringLiteral("Alt+S")));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(deal);
    QVERIFY(face->text(QAccessible::Description).contains(QStringLiteral("Alt+S")));
    // A button of a page not shown does not answer: Alt+L is Load on My Readings.
    QTest::keyClick(focused(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::NewReading));
    // Alt+S on New Reading shuffles and deals.
    QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::CardTable));
    QVERIFY(window->state().session().hasRendering());
    QCOMPARE(deal->text(), caption);
    // Now the card table's tab shows and answers its key.
    QTest::keyClick(focused(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::NewReading));
    QTest::keyClick(focused(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::CardTable));
}

void KeyboardOrderTest::altLettersDoNotClashOnAPage_data()
{
    QTest::addColumn<int>("page");
    for (int page : {int(MainWindow::NewReading), int(MainWindow::CardTable),
                     int(MainWindow::MyReadings), int(MainWindow::MyDecks)})
        QTest::newRow(qPrintable(QString::number(page))) << page;
}

void KeyboardOrderTest::altLettersDoNotClashOnAPage()
{
    QFETCH(int, page);
    ProgramFixture fixture;
    const auto window = startActive(fixture);
    chooseSpread(window.get());
    // Dealing makes the card table's tab visible, so its letter takes part in the check.
    QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier); // a reading, so all pages show
    QTabWidget* pages = window->pages();
    pages->setCurrentIndex(page);
    QCOMPARE(pages->currentIndex(), page);
    // Maps each Alt sequence to its owner's name. The map is seeded with the page tabs' keys,
    // which are active on every page.
    QMap<QKeySequence, QString> owners;
    for (int tab = 0; tab < pages->count(); ++tab) {
        const QKeySequence key = mnemonicOf(pages->widget(tab));
        if (!key.isEmpty())
            owners.insert(key, QStringLiteral("tab ") + pages->tabText(tab));
    }
    int buttons = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QKeySequence key = mnemonicOf(control);
        // Only visible widgets count, which limits the check to the shown page. Tab widgets and
        // page widgets are skipped because their keys are already in the map as tabs.
        if (key.isEmpty() || !control->isVisible() || qobject_cast<QTabWidget*>(control))
            continue;
        if (pages->indexOf(control) >= 0)
            continue;
        // A key already in the map is a clash, and the failure names both owners.
        QVERIFY2(!owners.contains(key),
                 qPrintable(control->objectName() + QStringLiteral(" and ") + owners.value(key)));
        owners.insert(key, control->objectName());
        ++buttons;
    }
    // At least two buttons must carry keys, so a page without any mnemonics cannot pass by
    // default.
    QVERIFY(buttons >= 2);
}

void KeyboardOrderTest::everyControlOfAPageIsReachedAndNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("subPage");
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        const QByteArray tag = language.toLatin1();
        QTest::newRow(tag + " my readings") << language << int(MainWindow::MyReadings) << QString();
        QTest::newRow(tag + " cards options")
            << language << int(MainWindow::Prefs) << QStringLiteral("TabSheetCardsOptions");
        QTest::newRow(tag + " appearance")
            << language << int(MainWindow::Prefs) << QStringLiteral("TabSheetAppearance");
        QTest::newRow(tag + " about") << language << int(MainWindow::About) << QString();
    }
}

void KeyboardOrderTest::everyControlOfAPageIsReachedAndNamed()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QFETCH(QString, subPage);
    ProgramFixture fixture;
    fixture.language = language;
    addLineDiaryReading(fixture, "Diary one.srml");
    const auto window = startActive(fixture);
    QTabWidget* pages = window->pages();
    pages->setCurrentIndex(page);
    // The scope is the page, or one Prefs sub-page shown through showPageOf.
    QWidget* scope = pages->widget(page);
    if (!subPage.isEmpty()) {
        scope = widget<QWidget>(window.get(), qPrintable(subPage));
        showPageOf(scope);
    }
    if (page == MainWindow::MyReadings) {
        click(window.get(), "RadioButton5");
        clickListEntry(window.get(), "FileListBox1", QStringLiteral("Diary one"));
    }
    // Tab from the page tabs round the window, noting every stop on the page.
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> stops;
    for (int presses = 0; presses < 200; ++presses) {
        press(Qt::Key_Tab);
        if (focused() == pages->tabBar())
            break;
        if (scope->isAncestorOf(focused()) && !stops.contains(focused()))
            stops << focused();
    }
    QVERIFY(!stops.isEmpty());
    // Named, and in the second language in its own words (the site's
    // address aside).
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (QWidget* stop : std::as_const(stops)) {
        const QString name = spokenName(stop);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(stop->objectName()));
        if (language == QLatin1String("RU") && stop->objectName() != QLatin1String("LabelWebSite"))
            QVERIFY2(name.contains(cyrillic),
                     qPrintable(stop->objectName() + QLatin1String(": ") + name));
    }
    // Every control a keyboard user could use is among them.
    for (QWidget* control : scope->findChildren<QWidget*>()) {
        // Skips widgets a keyboard user cannot Tab to: hidden, disabled, without Tab focus, or
        // handing the focus to a proxy.
        if (!control->isVisible() || !control->isEnabled() ||
            (control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || control->focusProxy())
            continue;
        if (qobject_cast<QAbstractItemView*>(control->parentWidget()))
            continue; // a view's own viewport and scroll bars
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio && !radio->isChecked())
            continue; // one Tab stop per group of choices: the checked one
        QVERIFY2(stops.contains(control), qPrintable(control->objectName()));
    }
}

void KeyboardOrderTest::theDesignedFontKeepsTheDesignedSize()
{
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        ProgramFixture fixture;
        fixture.language = language;
        const auto window = fixture.start();
        // At the designed font the window keeps the designed client size in both languages.
        QCOMPARE(window->size(), QSize(MainWindow::kClientWidth, MainWindow::kClientHeight));
    }
}

void KeyboardOrderTest::aLargeFontGetsRoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << QStringLiteral("EN");
    QTest::newRow("russian") << QStringLiteral("RU");
}

void KeyboardOrderTest::aLargeFontGetsRoom()
{
    QFETCH(QString, language);
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = startActive(fixture);
    chooseSpread(window.get());
    // The deal makes the card table's tab visible, so its text is checked as well.
    QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier); // the card table's tab shows
    QVERIFY(window->pages()->isTabVisible(MainWindow::CardTable));
    // The designed 8 points at 144 dots per inch: 12 points at 96.
    QFont large = window->font();
    large.setPointSize(12);
    window->setFont(large);
    // Lets the window react to the new font before sizes are read.
    QCoreApplication::processEvents();
    QTabWidget* pages = window->pages();
    const QTabBar* bar = pages->tabBar();
    // The window must grow past the designed width.
    QVERIFY(window->width() > MainWindow::kClientWidth);
    for (int tab = 0; tab < pages->count(); ++tab) {
        if (!pages->isTabVisible(tab))
            continue;
        QVERIFY2(textFits(bar, tab), qPrintable(bar->tabText(tab)));
    }
    pages->setCurrentIndex(MainWindow::MyReadings);
    QCoreApplication::processEvents();
    // Each store radio must be at least as wide as its size hint, so its caption is not cut off.
    for (const char* name : {"RadioButton4", "RadioButton5"}) {
        auto* radio = widget<QRadioButton>(window.get(), name);
        QVERIFY2(radio->width() >= radio->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(radio->text())
                                .arg(radio->width())
                                .arg(radio->sizeHint().width())));
    }
}

int main(int argc, char** argv)
{
    // A screen larger than the offscreen one by default (800 by 800), so a
    // window grown for a large font is not held back by the screen.
    QTemporaryDir config;
    // Only the offscreen platform reads a screen file. Other platforms keep their real screens.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString path = config.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1600,
                "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            qFatal("cannot write the screen's settings");
        file.close();
        // The platform string is set before QApplication is built, and the screen file is read
        // then. The temporary folder lives until main returns.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }
    QApplication application(argc, argv);
    KeyboardOrderTest test;
    // Sets the source path that QTest uses to find test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "keyboardOrderTest.moc"
