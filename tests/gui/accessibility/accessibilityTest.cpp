/*
 * Checks the program's windows for accessibility faults in each of two languages: controls a
 * screen reader cannot name, captions cut short by their room, multi-line fields that swallow Tab,
 * and pictures whose spoken names must describe the spread and the dealt cards. Each check maps a
 * root widget to a list of fault lines. everyPage runs a check through walkPages, which turns
 * every outermost tab widget and free tab bar to each of its pages, lets the page settle, and
 * checks the whole window. Faults gather in a set, so a control seen on many pages is reported
 * once, then report prints them one per line before failing on a non-empty list.
 */
#include "gui/app/GuiPrompter.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/reference/ImportDeckDialog.h"
#include "gui/stats/StatisticsCount.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Builds a slash-separated chain from the top ancestor down to the control, using each object name
// or, where that is empty, the class name; a nameless QLineEdit inside "Dialog" gives
// "Dialog/QLineEdit".
QString path(const QWidget* control)
{
    QStringList names;
    // Walking upward and prepending puts the outermost widget first.
    for (const QWidget* w = control; w; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

// Parts of a composite control that a screen reader meets through the control.
bool partOfAnother(const QWidget* control)
{
    // A top-level widget has no owner to be spoken through.
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return false;
    // A focus proxy in either direction means focus, and so speech, lands on one of the pair only;
    // scroll bars are reached through their scroll area.
    if (parent->focusProxy() == control || control->focusProxy() ||
        qobject_cast<const QScrollBar*>(control))
        return true;
    if (qobject_cast<const QHeaderView*>(control) && qobject_cast<const QAbstractItemView*>(parent))
        return true;
    // The line edit and buttons inside a combo or spin box are spoken as that box.
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return true;
    // A scroll area's viewport is announced as the area itself, which is checked on its own.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent))
        if (area->viewport() == control)
            return true;
    // The embedded browser draws into a widget of its own.
    for (const QWidget* w = parent; w; w = w->parentWidget())
        if (w->inherits("QWebEngineView"))
            return true;
    return false;
}

// A label holding a pixmap or a movie needs a spoken name even though it takes no focus.
bool showsAPicture(const QWidget* control)
{
    const auto* label = qobject_cast<const QLabel*>(control);
    return label && (!label->pixmap().isNull() || label->movie());
}

// Plain text labels fall outside this test, since they speak their own text; buttons and scroll
// areas count even with Qt::NoFocus.
bool interactive(const QWidget* control)
{
    return control->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QAbstractScrollArea*>(control) ||
           control->inherits("QWebEngineView") || showsAPicture(control);
}

// What a screen reader says about every showing control that has no name of
// its own, or only repeats its value.
QStringList namelessControls(QWidget* root)
{
    QStringList found;
    // findChildren leaves out the root itself, so it is added in front.
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        // Hidden controls are skipped because walkPages brings up each page in turn and calls this
        // again there.
        if (!control->isVisible() || !interactive(control) || partOfAnother(control))
            continue;
        // Other top-level windows, such as dialogs owned by the main window, are checked
        // separately with themselves as root.
        if (control->isWindow() && control != root)
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        if (!spoken) {
            found << path(control) + QStringLiteral(": no accessible interface");
            continue;
        }
        const QString name = spoken->text(QAccessible::Name).trimmed();
        // A list's value is its current entry, which Qt does not tell apart.
        const auto* list = qobject_cast<QAbstractItemView*>(control);
        // For a list the current entry's text stands in for the value, so a list named only after
        // its selected entry is caught.
        const QString value = list ? list->currentIndex().data().toString().trimmed()
                                   : spoken->text(QAccessible::Value).trimmed();
        // A control whose name falls back to its contents, such as an unlabelled field holding
        // "12", gives name equal to value and is reported; buttons are exempt, since their caption
        // is both.
        if (name.isEmpty())
            found << path(control) + QStringLiteral(": no name");
        else if (name == value && !qobject_cast<QAbstractButton*>(control))
            found << path(control) + QStringLiteral(": named only by its value \"%1\"").arg(name);
    }
    return found;
}

QString shownText(const QString& text)
{
    // Each & not followed by another & is removed, so "Save && &Close" becomes "Save & Close": the
    // first & of the pair stays, the second and the mnemonic mark go.
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain;
}

// Captions wider than the room they are given.
QStringList cutCaptions(QWidget* root)
{
    QStringList found;
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        QString text;
        int needed = 0;
        // The room is the control's current width after layout, which settle flushes first.
        int given = control->width();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            // Rich text is left out of the width comparison entirely.
            if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                continue;
            // A wrapping label can always fit its width by growing down, so its fault is too
            // little height: heightForWidth at the current width is compared with the height it
            // has.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    found << path(control) + QStringLiteral(": \"%1\" needs %2 of height, has %3")
                                                 .arg(text)
                                                 .arg(label->heightForWidth(label->width()))
                                                 .arg(label->height());
                continue;
            }
            // A non-wrapping label's size hint is the width of its whole text.
            needed = label->sizeHint().width();
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            text = check->text();
            // A check box with height-for-width wraps its text, so like a wrapping label it is
            // judged on height.
            if (check->hasHeightForWidth()) {
                if (check->heightForWidth(check->width()) > check->height())
                    found << path(control) +
                                 QStringLiteral(": \"%1\" wraps below its room").arg(text);
                continue;
            }
            needed = check->sizeHint().width();
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            text = radio->text();
            needed = radio->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
            // The style's own minimum width is no part of the caption.
            needed = button->fontMetrics().horizontalAdvance(shownText(text)) + 6;
            if (!button->icon().isNull())
                needed += button->iconSize().width() + 4;
        } else
            continue;
        // Icon-only controls have no caption to cut.
        if (text.isEmpty())
            continue;
        if (needed > given)
            found
                << path(control) +
                       QStringLiteral(": \"%1\" needs %2, has %3").arg(text).arg(needed).arg(given);
    }
    return found;
}

// Multi-line fields where a tab character means nothing and Tab must move on.
QStringList fieldsKeepingTab(QWidget* root)
{
    QStringList found;
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const auto* plain = qobject_cast<QPlainTextEdit*>(control);
        const auto* rich = qobject_cast<QTextEdit*>(control);
        // With tabChangesFocus false, Tab inserts a tab character instead of moving focus.
        if ((plain && !plain->tabChangesFocus()) || (rich && !rich->tabChangesFocus()))
            found << path(control) + QStringLiteral(": Tab types a tab character");
    }
    return found;
}

bool insideTabControl(QWidget* control, QWidget* scope)
{
    // Walks from the parent up to, but not including, scope; true means an enclosing tab control
    // within scope will reach this one on its own page.
    for (QWidget* w = control->parentWidget(); w && w != scope; w = w->parentWidget())
        if (qobject_cast<QTabWidget*>(w) || qobject_cast<QTabBar*>(w))
            return true;
    return false;
}

// Brings up every page and sub-page in turn, the views of the card table
// too, and looks at the window at each.
// A page just shown, with what it fills in later in place: the figures a
// worker counts, and the layout that makes room for them.
void settle(QWidget* page)
{
    // Lets the page's show events run and post their work before the counts are polled.
    QCoreApplication::processEvents();
    // Every StatisticsCount in the whole window is waited on, up to 10 seconds each, so no figure
    // is still being counted when the check looks.
    for (auto* count : page->window()->findChildren<StatisticsCount*>())
        QTRY_VERIFY_WITH_TIMEOUT(!count->isCounting(), 10000);
    QCoreApplication::processEvents();
    // Flushing pending layout requests gives the widgets the geometry of their final texts before
    // cutCaptions measures them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void walkPages(QWidget* scope, const std::function<void()>& look)
{
    QList<QWidget*> controls;
    // Collects only the outermost tab widgets and the tab bars that no QTabWidget owns; a
    // QTabWidget's own bar is driven through the widget.
    for (QWidget* w : scope->findChildren<QWidget*>()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        auto* bar = qobject_cast<QTabBar*>(w);
        if ((tabs || (bar && !qobject_cast<QTabWidget*>(bar->parentWidget()))) &&
            !insideTabControl(w, scope))
            controls << w;
    }
    // A scope with no tab controls is a single view, looked at once.
    if (controls.isEmpty()) {
        look();
        return;
    }
    for (QWidget* control : controls) {
        if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                // Pages are switched in order; several outer tab controls in one scope are walked
                // one after another, each left on its last page.
                tabs->setCurrentIndex(i);
                settle(tabs->widget(i));
                // The recursion looks at the page once, or walks its inner tab controls, so look
                // runs once per innermost page.
                walkPages(tabs->widget(i), look);
            }
        } else {
            auto* bar = qobject_cast<QTabBar*>(control);
            for (int i = 0; i < bar->count(); ++i) {
                bar->setCurrentIndex(i);
                // A free tab bar has no pages of its own; changing its index lets its owner change
                // the view before the look.
                settle(bar);
                look();
            }
        }
    }
}

// A window with every page filled: a reading dealt and saved, the same
// reading in the readings editor.
std::unique_ptr<MainWindow> filledWindow(ProgramFixture& fixture)
{
    auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    click(window.get(), "Button4");
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    auto* readings = widget<QWidget>(window.get(), "FileListBox1");
    readings->setFocus();
    // Home makes the first reading current so the following click acts on it.
    QTest::keyClick(readings, Qt::Key_Home);
    click(window.get(), "Button19");
    return window;
}

QStringList everyPage(MainWindow& window, const std::function<QStringList(QWidget*)>& findFaults)
{
    // A set, since a control that stays visible across pages would report the same fault for each
    // one.
    QSet<QString> faults;
    walkPages(&window, [&] {
        for (const QString& fault : findFaults(&window))
            faults.insert(fault);
    });
    // Sorting makes the output order independent of the set's hashing.
    QStringList sorted(faults.begin(), faults.end());
    sorted.sort();
    return sorted;
}

// Every fault on a line of its own: the test message alone would be cut short.
void report(const QStringList& faults)
{
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    // The failure message carries only the count; the faults themselves are in the warnings above.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

} // namespace

// Three tests share languages_data and so run once in each language; the Tab test runs once.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void languages_data();
    void everyControlHasAName_data() { languages_data(); }
    void everyControlHasAName();
    void everyCaptionShowsWhole_data() { languages_data(); }
    void everyCaptionShowsWhole();
    void tabMovesOnFromEveryField();
    void picturesSayWhatTheyShow_data() { languages_data(); }
    void picturesSayWhatTheyShow();
};

void AccessibilityTest::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("first language") << "EN";
    QTest::newRow("second language") << "RU";
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, language);
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = filledWindow(fixture);
    // The main window's pages first, then the dialogs, each checked with itself as root.
    QStringList faults = everyPage(*window, namelessControls);

    // The dialogs: deck import, a question and a message.
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    // The import dialog opens from the decks page, so that page is brought up first.
    click(window.get(), "ButtonImportDeck");
    auto* import = window->findChild<ImportDeckDialog*>();
    QVERIFY(import && import->isVisible());
    faults << namelessControls(import);
    import->reject();
    for (const auto& box : {questionBox(window.get(), "Overwrite existing spread?"),
                            messageBox(window.get(), "Success!")}) {
        // Shown without exec, so the check runs at once instead of waiting in the box's event
        // loop.
        box->show();
        faults << namelessControls(box.get());
    }
    report(faults);
}

void AccessibilityTest::everyCaptionShowsWhole()
{
    QFETCH(QString, language);
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = filledWindow(fixture);
    QStringList faults = everyPage(*window, cutCaptions);
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    click(window.get(), "ButtonImportDeck");
    auto* import = window->findChild<ImportDeckDialog*>();
    QVERIFY(import && import->isVisible());
    faults << cutCaptions(import);
    import->reject();
    report(faults);
}

void AccessibilityTest::tabMovesOnFromEveryField()
{
    ProgramFixture fixture;
    const auto window = filledWindow(fixture);
    QStringList faults = everyPage(*window, fieldsKeepingTab);
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    click(window.get(), "ButtonImportDeck");
    auto* import = window->findChild<ImportDeckDialog*>();
    QVERIFY(import && import->isVisible());
    faults << fieldsKeepingTab(import);
    import->reject();
    report(faults);
}

void AccessibilityTest::picturesSayWhatTheyShow()
{
    QFETCH(QString, language);
    // Selects which language's expected strings apply.
    const bool first = language == QLatin1String("EN");
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    const auto spoken = [&](const char* name) {
        QWidget* picture = widget<QWidget>(window.get(), name);
        // The spoken name comes from the same interface a screen reader would query.
        return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name);
    };
    QCOMPARE(spoken("Image8"), first ? QStringLiteral("Layout of Three Cards: 3 cards")
                                     : QStringLiteral("Схема расклада Three Cards: карт 3"));

    // Reversed cards are turned on before the click that follows, so positions can be spoken as
    // either side.
    window->state().preferences().update([](Preferences& p) { p.reversedCards = true; });
    click(window.get(), "Button2");
    const QString table = spoken("ImageCardTable");
    const QString heading = first ? QStringLiteral("Card Table: Three Cards; ")
                                  : QStringLiteral("Расклад: Three Cards; ");
    QVERIFY2(table.startsWith(heading), qPrintable(table));
    // The rendered fortune holds each position's card index as text, and mirrors marks each
    // position "reversed" or not.
    const auto& fortune = window->state().session().rendered().fortune;
    const auto& mirrors = window->state().session().rendered().mirrors;
    const auto titles = window->state().titleList();
    QCOMPARE(fortune.size(), 3u);
    for (std::size_t k = 0; k < fortune.size(); ++k) {
        const bool reversed = mirrors[k] == "reversed";
        const QString side =
            first ? (reversed ? QStringLiteral("reversed") : QStringLiteral("normal"))
                  : (reversed ? QStringLiteral("перевёрнутая") : QStringLiteral("прямая"));
        const QString position =
            QStringLiteral("%1 (Meaning %1): %2, %3")
                .arg(k + 1)
                .arg(QString::fromStdString(titles.at(std::stoul(fortune[k]))), side);
        QVERIFY2(table.contains(position), qPrintable(table + QStringLiteral(" / ") + position));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibilityTest.moc"
