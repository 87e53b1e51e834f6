/*
 * Qt Test suite that checks what a screen reader would be given by the program: the web engine's
 * accessibility switch, the accessible interfaces of drop-downs, which focus events reach the
 * desktop bridge, spoken announcements and the notes on empty lists. Focus tests build a
 * three-stage chain of accessibility update handlers: `raw` records everything Qt emits into
 * `g_raw`, then calls the handler that `installFocusEventFilter` left in place, and `passed`
 * records what that filter lets through into `g_passed`. Comparing the two vectors shows what the
 * filter dropped or reordered. The vectors and `g_filter` are global, so only one
 * `ListeningBridge` may be alive at a time.
 */
#include "gui/common/AccessibleNames.h"
#include "gui/common/Announce.h"
#include "gui/common/HtmlView.h"
#include "gui/spreadedit/SpreadEditorPage.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// What reached the desktop's bridge: the events a handler passed on.
struct Heard
{
    // Snapshot of one accessibility event. The widget's name, visibility and focus are copied when
    // the event arrives, because they may have changed by the time the test inspects them.
    QAccessible::Event type;
    // QPointer reads as null once the object is deleted, so later checks skip events from
    // destroyed widgets.
    QPointer<QObject> object;
    QString objectName;
    bool visible = false;
    bool focused = false;
};

std::vector<Heard> g_raw;
std::vector<Heard> g_passed;
// The handler that sat in front of `raw` when it was installed; `raw` forwards every event to it.
QAccessible::UpdateHandler g_filter = nullptr;

// For objects that are not widgets, the name stays empty and both flags stay false.
Heard heard(QAccessibleEvent* event)
{
    Heard h{event->type(), event->object(), QString(), false, false};
    if (auto* w = qobject_cast<QWidget*>(event->object())) {
        h.objectName = w->objectName();
        h.visible = w->isVisible();
        h.focused = w->hasFocus();
    }
    return h;
}

void passed(QAccessibleEvent* event)
{
    g_passed.push_back(heard(event));
}

// Sees every event Qt sends, then hands it to the program's filter.
void raw(QAccessibleEvent* event)
{
    // Recording comes before forwarding, so `g_raw` keeps Qt's original order even if the filter
    // reorders or drops events.
    g_raw.push_back(heard(event));
    g_filter(event);
}

// The bridge at the end of the chain records; the program's filter before it
// decides; a recorder in front of all sees what Qt sent.
class ListeningBridge
{
public:
    ListeningBridge()
    {
        // `passed` goes in first so it ends up last in the chain; `m_before` keeps whatever
        // handler was there so the destructor can put it back.
        m_before = QAccessible::installUpdateHandler(passed);
        installFocusEventFilter();
        // Installed last, `raw` is the first handler Qt calls. The handler it replaces becomes
        // `g_filter`, and the tests rely on that handler forwarding to `passed`.
        g_filter = QAccessible::installUpdateHandler(raw);
        // Clearing here drops events left over from earlier walks, so each bridge records only
        // what happens during its own lifetime.
        g_raw.clear();
        g_passed.clear();
    }
    // Restores the handler from before construction, which removes `raw` and the program's filter
    // from the chain as well.
    ~ListeningBridge() { QAccessible::installUpdateHandler(m_before); }

private:
    QAccessible::UpdateHandler m_before = nullptr;
};

// A focus event counts as wrong only if it comes from a live widget that was hidden or unfocused
// when it arrived. Events from deleted objects or from objects that are not widgets are ignored.
bool unfocusedFocus(const std::vector<Heard>& events)
{
    return std::any_of(events.begin(), events.end(), [](const Heard& h) {
        return h.type == QAccessible::Focus && h.object && qobject_cast<QWidget*>(h.object) &&
               (!h.visible || !h.focused);
    });
}

// Builds a failure message. For example, a hidden, unfocused widget named X becomes "X(hidden
// unfocused)", and a visible, focused one becomes "X(focused)".
QString focusList(const std::vector<Heard>& events)
{
    QStringList names;
    for (const Heard& h : events)
        if (h.type == QAccessible::Focus)
            names << QStringLiteral("%1(%2%3)")
                         .arg(h.objectName, h.visible ? QString() : QStringLiteral("hidden "),
                              h.focused ? QStringLiteral("focused") : QStringLiteral("unfocused"));
    return names.join(QStringLiteral(", "));
}

void bringToFront(QWidget* page)
{
    showPageOf(page);
    QApplication::setActiveWindow(page->window());
    // A failing QVERIFY here only returns from this helper. The calling test keeps running, but it
    // is already marked as failed.
    QVERIFY(QTest::qWaitForWindowActive(page->window()));
}

void typeKeys(QWidget* target, const QString& text)
{
    // Focus is set first, so the widget receives the keys as the focused widget, the same as when
    // a user types.
    target->setFocus();
    QTest::keyClicks(target, text);
}

} // namespace

class A11ySpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void engineIsAskedForAccessiblePages_data();
    void engineIsAskedForAccessiblePages();
    void dropDownsSayNameValueAndEntries_data();
    void dropDownsSayNameValueAndEntries();
    void everyDropDownKeepsItsEntries();
    void focusEventsOnlyFromTheFocusedWidget_data();
    void focusEventsOnlyFromTheFocusedWidget();
    void aFieldTakingTheFocusTellsTheFocusFirst();
    void announcementIsANotificationShownAnew();
    void resultsAreAnnounced();
    void anEmptyListSaysWhy();
};

void A11ySpeechTest::engineIsAskedForAccessiblePages_data()
{
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<QByteArray>("expected");
    // An unset variable is switched on as "1". A value the user has set, whether "0" or anything
    // else, is left as it is.
    QTest::newRow("unset") << QByteArray() << QByteArray("1");
    QTest::newRow("user says no") << QByteArray("0") << QByteArray("0");
    QTest::newRow("user says yes") << QByteArray("yes") << QByteArray("yes");
}

void A11ySpeechTest::engineIsAskedForAccessiblePages()
{
    QFETCH(QByteArray, userValue);
    QFETCH(QByteArray, expected);
    const char* name = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
    const QByteArray before = qgetenv(name);
    // `qgetenv` returns an empty array both for an unset variable and for one set to empty, so
    // `wasSet` is needed to restore the exact earlier state.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    // A default-constructed QByteArray is null, which is how the "unset" row is told apart from a
    // value.
    if (userValue.isNull())
        qunsetenv(name);
    else
        qputenv(name, userValue);
    HtmlView::prepareEngine();
    const QByteArray after = qgetenv(name);
    // The variable is restored before the comparison, so a failed QCOMPARE cannot leave it changed
    // for later tests.
    if (wasSet)
        qputenv(name, before);
    else
        qunsetenv(name);
    QCOMPARE(after, expected);
}

void A11ySpeechTest::dropDownsSayNameValueAndEntries_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("statistics period")
        << QStringLiteral("ComboBoxStatsPeriod") << QStringLiteral("Period");
    QTest::newRow("statistics spread")
        << QStringLiteral("ComboBoxStatsSpread") << QStringLiteral("Spread");
    // An empty name skips the exact caption check; the caption must still be non-empty.
    QTest::newRow("calendar month") << QStringLiteral("ComboBoxCalendarMonth") << QString();
    QTest::newRow("codepage") << QStringLiteral("CBCodePage")
                              << QStringLiteral("Codepage Settings");
}

void A11ySpeechTest::dropDownsSayNameValueAndEntries()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    ProgramFixture fixture;
    // One diary reading gives Statistics something to count, so its drop-downs get entries.
    writeReading(fixture.home(), Store::Diary, "r1", laid({{1}, {2}, {3}}));
    auto window = fixture.start();
    // Object names are looked up as Latin-1 C strings, so the data column's QString is converted
    // first.
    auto* combo = widget<QComboBox>(window.get(), box.toLatin1().constData());
    bringToFront(combo);
    // Statistics fills its spreads once its figures are counted.
    QTRY_VERIFY(combo->count() >= 1);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Value), combo->currentText());
    // The caption and the value: the desktop's bridge tells a new choice as
    // a new name.
    const QString spoken = iface->text(QAccessible::Name);
    QVERIFY2(spoken.endsWith(QStringLiteral(": ") + combo->currentText()), qPrintable(spoken));
    // Removes the value and the two characters of ": ". Example: "Period: Week" with current text
    // "Week" has 4 + 2 = 6 characters chopped, leaving "Period".
    const QString caption = spoken.chopped(combo->currentText().size() + 2);
    QVERIFY2(!caption.isEmpty(), qPrintable(spoken));
    if (!name.isEmpty())
        QCOMPARE(caption, name);
    // The value as text too, where the screen reader looks for it.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), combo->currentText());

    // Its entries are there, as Qt's own drop-down has them.
    QVERIFY(iface->childCount() >= 1);
    QAccessibleInterface* list = iface->child(0);
    QVERIFY(list);
    // The first accessible child must be the combo's popup view itself, the way Qt's stock combo
    // box exposes it.
    QCOMPARE(list->object(), combo->view());
    QCOMPARE(iface->indexOfChild(list), 0);
    QCOMPARE(list->childCount(), combo->count());
    QCOMPARE(list->child(0)->text(QAccessible::Name), combo->itemText(0));
    // With a single entry, no key can change the value, so the rest of the test is skipped.
    if (combo->count() == 1)
        return;

    // Down changes the value, which the interface says.
    combo->setFocus();
    const int before = combo->currentIndex();
    // Up is used only when the current entry is the last one, so the index always changes.
    QTest::keyClick(combo, before + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(combo->currentIndex() != before);
    QCOMPARE(iface->text(QAccessible::Value), combo->currentText());
    QCOMPARE(iface->text(QAccessible::Name), caption + QStringLiteral(": ") + combo->currentText());
    // Chosen from the keyboard, the new value is said.
    if (QAccessible::isActive())
        QCOMPARE(lastAnnouncement(combo), combo->currentText());
}

void A11ySpeechTest::everyDropDownKeepsItsEntries()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    const QList<QComboBox*> boxes = window->findChildren<QComboBox*>();
    // Requires at least four drop-downs in the started window, so an empty search cannot pass the
    // loop by default.
    QVERIFY(boxes.size() >= 4);
    for (QComboBox* combo : boxes) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
        const QString what = combo->objectName();
        QVERIFY2(iface && iface->role() == QAccessible::ComboBox, qPrintable(what));
        // For an editable combo, the value must match the line edit's text rather than
        // `currentText`.
        QCOMPARE(iface->text(QAccessible::Value),
                 combo->isEditable() ? combo->lineEdit()->text() : combo->currentText());
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(what));
        // An editable combo exposes two children and a plain one exposes one. Child 0 is always
        // the list, whose child count must equal the number of entries.
        QCOMPARE(iface->childCount(), combo->isEditable() ? 2 : 1);
        QVERIFY2(iface->child(0) && iface->child(0)->childCount() == combo->count(),
                 qPrintable(what));
    }
}

void A11ySpeechTest::focusEventsOnlyFromTheFocusedWidget_data()
{
    // An index selects the walk: 0 is the deck list, 1 is the save button and 2 is the filter
    // field. Each walk is one branch of the test.
    QTest::addColumn<int>("walk");
    QTest::newRow("down in the deck list") << 0;
    QTest::newRow("save in the spread editor") << 1;
    QTest::newRow("typing in the readings filter") << 2;
}

void A11ySpeechTest::focusEventsOnlyFromTheFocusedWidget()
{
    QFETCH(int, walk);
    ProgramFixture fixture;
    // The second deck and three readings in each store give the lists several entries to move
    // through and filter.
    fixture.addDeck("Second Deck", 78);
    for (const Store store : {Store::Diary, Store::Database}) {
        writeReading(fixture.home(), store, "alpha", laid({{1}, {2}, {3}}));
        writeReading(fixture.home(), store, "beta", laid({{4}, {5}, {6}}));
        writeReading(fixture.home(), store, "gamma", laid({{7}, {8}, {9}}));
    }
    auto window = fixture.start();
    QWidget* focused = nullptr;
    if (walk == 0) {
        auto* decks = widget<QListWidget>(window.get(), "FileListBox2");
        bringToFront(decks);
        decks->setFocus();
        focused = decks;
        QVERIFY2(QAccessible::isActive(), "no accessibility bus");
        // The bridge is created after focus is set, so the events from setting up focus are not
        // recorded.
        const ListeningBridge bridge;
        QTest::keyClick(decks, Qt::Key_Down);
        QTest::keyClick(decks, Qt::Key_Down);
        // The list must still announce its own focus to the bridge. On failure, the message shows
        // every focus event Qt sent.
        QVERIFY2(std::any_of(g_passed.begin(), g_passed.end(),
                             [decks](const Heard& h) {
                                 return h.type == QAccessible::Focus && h.object == decks;
                             }),
                 qPrintable(focusList(g_raw)));
        QVERIFY2(!unfocusedFocus(g_passed), qPrintable(focusList(g_passed)));
    } else if (walk == 1) {
        auto* title = widget<QLineEdit>(window.get(), "LESpreadTitle");
        bringToFront(title);
        typeKeys(title, QStringLiteral("Horseshoe"));
        auto* save = widget<QPushButton>(window.get(), "BSaveCSpread");
        save->setFocus();
        focused = save;
        QVERIFY2(QAccessible::isActive(), "no accessibility bus");
        const ListeningBridge bridge;
        QTest::keyClick(save, Qt::Key_Space);
        // The saved spread must appear in the spread list, and saving must not move focus off the
        // button.
        QVERIFY(listEntries(window.get(), "FLBSpreads").contains(QStringLiteral("Horseshoe.srml")));
        QVERIFY(save->hasFocus());
        QVERIFY2(!unfocusedFocus(g_passed), qPrintable(focusList(g_passed)));
    } else {
        auto* filter = widget<QLineEdit>(window.get(), "EditFilter");
        bringToFront(filter);
        // The list's current entry is one the filter leaves out.
        auto* list = widget<QAbstractItemView>(window.get(), "FileListBox1");
        list->setFocus();
        // End makes the last entry current, which is set up to be one the filter text excludes.
        QTest::keyClick(list, Qt::Key_End);
        QVERIFY(list->currentIndex().isValid());
        filter->setFocus();
        focused = filter;
        QVERIFY2(QAccessible::isActive(), "no accessibility bus");
        const ListeningBridge bridge;
        const QString current = list->currentIndex().data().toString();
        QString other;
        // Picks whichever of "alpha" or "beta" the current entry does not contain, the later one
        // if neither. For example, a current entry of "gamma" gives "beta", and a current entry of
        // "beta" gives "alpha".
        for (const QString& name : {QStringLiteral("alpha"), QStringLiteral("beta")})
            if (!current.contains(name))
                other = name;
        QTest::keyClicks(filter, other);
        QVERIFY(filter->hasFocus());
        QVERIFY2(!unfocusedFocus(g_passed), qPrintable(focusList(g_passed)));
    }
    // Every walk must finish with focus where it started.
    QVERIFY(focused->hasFocus());
    // Qt did send one where there is no focus: the walk meets the fault.
    if (walk != 0)
        QVERIFY2(unfocusedFocus(g_raw), qPrintable(focusList(g_raw)));
}

void A11ySpeechTest::aFieldTakingTheFocusTellsTheFocusFirst()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    // The second field has text, so moving into it gives its cursor somewhere to be and an event
    // to emit.
    auto* second = new QLineEdit(QStringLiteral("Anna"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QVERIFY2(QAccessible::isActive(), "no accessibility bus");
    const ListeningBridge bridge;
    QTest::keyClick(first, Qt::Key_Tab);
    QVERIFY(second->hasFocus());
    // Returns the type of the first recorded event from the second field, or InvalidEvent if there
    // is none.
    const auto firstOf = [second](const std::vector<Heard>& events) {
        for (const Heard& h : events)
            if (h.object == second)
                return h.type;
        return QAccessible::InvalidEvent;
    };
    // Qt moves the field's cursor first; the reader hears the focus first.
    QVERIFY(firstOf(g_raw) != QAccessible::Focus);
    QCOMPARE(firstOf(g_passed), QAccessible::Focus);
    // Once there, the cursor speaks.
    g_passed.clear();
    QTest::keyClick(second, Qt::Key_Left);
    QVERIFY(std::any_of(g_passed.begin(), g_passed.end(), [second](const Heard& h) {
        return h.object == second && h.type == QAccessible::TextCaretMoved;
    }));
}

void A11ySpeechTest::announcementIsANotificationShownAnew()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(QAccessible::isActive(), "no accessibility bus");
    const ListeningBridge bridge;
    // The same words twice check that a repeat is still shown and spoken; the third entry uses
    // non-Latin text.
    for (const QString& text :
         {QStringLiteral("Saved."), QStringLiteral("Saved."), QStringLiteral("Сохранено.")}) {
        g_passed.clear();
        g_raw.clear();
        // Announcing through the field must make the text the window's last announcement and place
        // it in a visible region named "Announcement".
        announce(field, text);
        QCOMPARE(lastAnnouncement(&window), text);
        auto* region = window.findChild<QWidget*>(QStringLiteral("Announcement"));
        QVERIFY(region && region->isVisible());
        // The region must not take focus, so announcing never moves the user away from where they
        // are.
        QCOMPARE(region->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(region);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QCOMPARE(iface->text(QAccessible::Name), text);
        // Shown anew each time, so the same words are said again.
        QStringList seen;
        // Lists the raw events as "type:name" for the failure message.
        for (const Heard& h : g_raw)
            seen << QStringLiteral("%1:%2").arg(int(h.type)).arg(h.objectName);
        QVERIFY2(std::any_of(g_passed.begin(), g_passed.end(),
                             [region](const Heard& h) {
                                 return h.type == QAccessible::ObjectShow && h.object == region;
                             }),
                 qPrintable(seen.join(QLatin1Char(' '))));
    }
    QVERIFY(field->focusPolicy() != Qt::NoFocus);
    // Three announcements must reuse a single region rather than add a new one each time.
    QCOMPARE(window.findChildren<QWidget*>(QStringLiteral("Announcement")).size(), 1);
}

void A11ySpeechTest::resultsAreAnnounced()
{
    ProgramFixture fixture;
    auto window = fixture.start();

    // Read Cards: why it did not search, then the number found.
    auto* query = widget<QLineEdit>(window.get(), "EditSearchDescriptions");
    auto* outcome = widget<QLabel>(window.get(), "LabelFoundCards");
    bringToFront(query);
    typeKeys(query, QStringLiteral("a"));
    QTest::keyClick(query, Qt::Key_Return);
    // With no description source checked, the search stops and says why; that hint is also what
    // gets announced.
    QCOMPARE(outcome->text(), QStringLiteral("Check the description sources to search in."));
    QCOMPARE(lastAnnouncement(window.get()), outcome->text());
    auto* sources = widget<QListWidget>(window.get(), "CheckListBox3");
    QVERIFY(sources->count() > 0);
    // Checking the first source lets the second search run, so the label then shows a different,
    // non-empty result that is announced.
    sources->item(0)->setCheckState(Qt::Checked);
    query->setFocus();
    QTest::keyClick(query, Qt::Key_Return);
    QVERIFY(!outcome->text().isEmpty());
    QVERIFY(outcome->text() != QStringLiteral("Check the description sources to search in."));
    QCOMPARE(lastAnnouncement(window.get()), outcome->text());

    // The spread editor: a saved spread.
    auto* title = widget<QLineEdit>(window.get(), "LESpreadTitle");
    bringToFront(title);
    typeKeys(title, QStringLiteral("Horseshoe"));
    auto* save = widget<QPushButton>(window.get(), "BSaveCSpread");
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Space);
    // The save announcement names the file the spread was written to.
    QCOMPARE(lastAnnouncement(window.get()), QStringLiteral("Saved: Horseshoe.srml"));
}

void A11ySpeechTest::anEmptyListSaysWhy()
{
    const struct
    {
        QString language;
        QString note;
    } empty[] = {{QStringLiteral("EN"), QStringLiteral("No readings in this store yet.")},
                 {QStringLiteral("RU"), QStringLiteral("В этом хранилище ещё нет раскладов.")}};
    for (const auto& row : empty) {
        // Each language gets a fresh program with no readings, so the list is empty and its note
        // is shown in that language.
        ProgramFixture fixture;
        fixture.language = row.language;
        auto window = fixture.start();
        auto* list = widget<QAbstractItemView>(window.get(), "FileListBox1");
        bringToFront(list);
        auto* note = widget<QLabel>(window.get(), "LabelListNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), row.note);
        // The note's text is also set as the list's accessible description, so a reader on the
        // list hears why it is empty.
        QCOMPARE(list->accessibleDescription(), note->text());
    }

    // On This Day (5 March): said when chosen, with or without readings then.
    ProgramFixture fixture;
    for (const Store store : {Store::Diary, Store::Database})
        writeReading(fixture.home(), store, "summer",
                     laid({{1}, {2}, {3}}).on("2021-07-01, 10-00"));
    auto window = fixture.start();
    auto* list = widget<QAbstractItemView>(window.get(), "FileListBox1");
    bringToFront(list);
    auto* note = widget<QLabel>(window.get(), "LabelListNote");
    // Before On This Day is chosen, the list has a reading, so the note is hidden and the
    // description is empty.
    QVERIFY(!note->isVisible());
    QVERIFY(list->accessibleDescription().isEmpty());
    click(window.get(), "ButtonCalendar");
    click(window.get(), "ButtonOnThisDay");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("On This Day: no readings on this day in other years."));
    QCOMPARE(lastAnnouncement(window.get()), note->text());
    QCOMPARE(list->accessibleDescription(), note->text());
    // The note's own accessible name carries the same text, so it can be read directly as well.
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name), note->text());
}

// Creates the application and runs the private slots in declaration order, each `_data` slot
// feeding its test.
QTEST_MAIN(A11ySpeechTest)
#include "a11ySpeechTest.moc"
