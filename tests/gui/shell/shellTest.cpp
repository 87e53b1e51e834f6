#include "core/TextFile.h"
#include "gui/common/HtmlView.h"
#include "gui/models/AppState.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/shell/MainWindow.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>

using namespace kestrava;
using namespace kestrava::test;

namespace {

using Change = std::function<void(MainWindow*)>;

// One line per widget of a page, in the order of the tree: its class, name,
// texts, spoken name and states; what differs between two builds shows here.
QStringList describe(QWidget* root, const QString& home)
{
    QStringList lines;
    const std::function<void(QWidget*, int)> walk = [&](QWidget* widget, int depth) {
        QStringList parts{QString(depth, QLatin1Char(' ')) +
                              QString::fromLatin1(widget->metaObject()->className()),
                          widget->objectName(), widget->accessibleName(),
                          widget->isEnabled() ? QStringLiteral("enabled")
                                              : QStringLiteral("disabled")};
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            parts << button->text()
                  << (button->isChecked() ? QStringLiteral("checked")
                                          : QStringLiteral("unchecked"));
        if (auto* label = qobject_cast<QLabel*>(widget))
            parts << label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            parts << edit->text() << edit->placeholderText();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            parts << edit->toPlainText();
        if (auto* edit = qobject_cast<QTextEdit*>(widget))
            parts << edit->toPlainText();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            parts << group->title()
                  << (group->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        if (auto* list = qobject_cast<QComboBox*>(widget))
            parts << list->currentText() << QString::number(list->count());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            parts << QString::number(tabs->currentIndex());
            for (int i = 0; i < tabs->count(); ++i)
                parts << tabs->tabText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            QAbstractItemModel* model = view->model();
            parts << QString::number(model->rowCount()) << QString::number(model->columnCount());
            for (int row = 0; row < model->rowCount() && row < 50; ++row)
                parts << model->index(row, 0).data().toString();
        }
        // Each window has a program folder of its own.
        lines << parts.join(QLatin1Char('|')).replace(home, QStringLiteral("HOME"));
        // A stack's pages in their order: the page shown is raised above the others.
        QObjectList children = widget->children();
        if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
            children.clear();
            for (int i = 0; i < stack->count(); ++i)
                children << stack->widget(i);
        }
        for (QObject* child : children) {
            if (auto* childWidget = qobject_cast<QWidget*>(child);
                childWidget && !childWidget->isWindow())
                walk(childWidget, depth + 1);
        }
    };
    walk(root, 0);
    return lines;
}

bool storesRead(MainWindow* window, bool read)
{
    for (Store store : {Store::Database, Store::Diary}) {
        const StoreIndexModel& index = window->state().storeIndex(store);
        if (index.isReading() || index.isRead() != read)
            return false;
    }
    return true;
}

// The page of a tab shown, with what it shows once the window has settled.
QStringList shownPage(MainWindow* window, int page, const ProgramFixture& fixture)
{
    window->pages()->setCurrentIndex(page);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    // What a page began reading is read, and its pages shown are loaded (the
    // deck page of My Decks takes seconds here, more on a busy machine).
    const bool settled = QTest::qWaitFor(
        [&] {
            for (Store store : {Store::Database, Store::Diary})
                if (window->state().storeIndex(store).isReading())
                    return false;
            for (HtmlView* view : window->pages()->widget(page)->findChildren<HtmlView*>())
                if (view->isVisible() && (!view->isCreated() || view->isLoading()))
                    return false;
            return true;
        },
        30000);
    if (!settled)
        qWarning("a store was still being read, or a page loaded");
    // In full screen the Card Table's panel is over the whole window.
    QWidget* shown = window->pages()->widget(page);
    if (window->isFullScreen())
        shown = widget<QWidget>(window, "Panel2");
    return describe(shown, QString::fromStdString(fixture.folder().root().string()));
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    // First: it looks at what the process has loaded.
    void theDeckPageIsWrittenAtEveryStart();
    void aPageBuiltLateShowsWhatItShowsBuiltAtStart_data();
    void aPageBuiltLateShowsWhatItShowsBuiltAtStart();
    void theStoresAreReadWhenAPageFirstNeedsThem_data();
    void theStoresAreReadWhenAPageFirstNeedsThem();
};

void ShellTest::aPageBuiltLateShowsWhatItShowsBuiltAtStart_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Change>("change");
    const Change nothing = [](MainWindow*) {
    };
    // Made while the page of a late window is not built yet.
    const Change preferences = [](MainWindow* window) {
        window->state().preferences().update([](Preferences& p) {
            p.reversedCards = true;
            p.savedReadingsStore = 2;
            p.querentName = "Anna";
            p.toolsPage = 1;
            p.editorsPage = 1;
        });
    };
    const struct
    {
        const char* name;
        MainWindow::Page page;
    } pages[] = {{"My Readings", MainWindow::MyReadings}, {"My Decks", MainWindow::MyDecks},
                 {"Editors", MainWindow::Editors},        {"Tools", MainWindow::Tools},
                 {"Preferences", MainWindow::Prefs},      {"About", MainWindow::About}};
    for (const auto& page : pages) {
        QTest::addRow("%s as started", page.name) << int(page.page) << nothing;
        QTest::addRow("%s after the preferences changed", page.name)
            << int(page.page) << preferences;
    }
    // The Card Table shows once a reading is dealt: the deal builds it.
    const Change deal = [](MainWindow* window) {
        clickListEntry(window, "ListBox3", QStringLiteral("Three Cards"));
        click(window, "Button2");
    };
    QTest::addRow("Card Table after a deal") << int(MainWindow::CardTable) << deal;
    QTest::addRow("Card Table after the preferences changed and a deal")
        << int(MainWindow::CardTable) << Change([=](MainWindow* window) {
               preferences(window);
               deal(window);
           });
    QTest::addRow("Card Table dealt to full screen")
        << int(MainWindow::CardTable) << Change([=](MainWindow* window) {
               window->state().preferences().update(
                   [](Preferences& p) { p.fullScreenCardTable = true; });
               deal(window);
               QVERIFY(window->isFullScreen());
               QVERIFY(widget<QWidget>(window, "Panel2")->isVisible());
           });
}

void ShellTest::aPageBuiltLateShowsWhatItShowsBuiltAtStart()
{
    QFETCH(int, page);
    QFETCH(Change, change);

    ProgramFixture earlyFixture;
    const auto early = earlyFixture.start();
    change(early.get());
    const QStringList builtEarly = shownPage(early.get(), page, earlyFixture);
    early->close();

    ProgramFixture lateFixture;
    lateFixture.everyPage = false;
    const auto late = lateFixture.start();
    QVERIFY(!late->pages()->widget(page)->findChild<QAbstractButton*>());
    change(late.get());
    const QStringList builtLate = shownPage(late.get(), page, lateFixture);

    QVERIFY(builtEarly.size() > 5);
    for (int line = 0; line < std::min(builtEarly.size(), builtLate.size()); ++line)
        QCOMPARE(builtLate[line], builtEarly[line]);
    QCOMPARE(builtLate.size(), builtEarly.size());
}

// A start that never shows My Decks writes the selected deck's page all the
// same, after the first paint and without the browser engine; it is the
// page My Decks writes.
void ShellTest::theDeckPageIsWrittenAtEveryStart()
{
    ProgramFixture fixture;
    fixture.everyPage = false;
    const std::filesystem::path page = fixture.folder().cards() / "preview.srml";
    std::filesystem::remove(page);
    const auto window = fixture.start();
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(page), 5000);
    const std::string atStart = readFile(page);
    QVERIFY(!window->pages()->widget(MainWindow::MyDecks)->findChild<QAbstractButton*>());
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("kestrava-web"));

    std::filesystem::remove(page);
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(page), 5000);
    QCOMPARE(readFile(page), atStart);
    QVERIFY(atStart.find("<title>Full") != std::string::npos);
}

void ShellTest::theStoresAreReadWhenAPageFirstNeedsThem_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("read");
    QTest::newRow("My Readings") << int(MainWindow::MyReadings) << QStringLiteral("LabelListNote")
                                 << QString();
    QTest::newRow("Statistics") << int(MainWindow::Tools) << QStringLiteral("LabelStatsSummary")
                                << QStringLiteral("Readings: 40.");
}

// The window starts without reading the journal; the first page that shows
// it says it is reading, and the window answers meanwhile.
void ShellTest::theStoresAreReadWhenAPageFirstNeedsThem()
{
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, read);
    ProgramFixture fixture;
    fixture.everyPage = false;
    for (int k = 0; k < 30; ++k)
        writeReading(fixture.home(), Store::Database, "entry " + std::to_string(k),
                     laid({{1}, {2}}).on("2024-03-12"));
    for (int k = 0; k < 10; ++k)
        writeReading(fixture.home(), Store::Diary, "diary " + std::to_string(k),
                     laid({{3}}).on("2024-03-12"));
    const auto window = fixture.start();
    QTest::qWait(100);
    QVERIFY(storesRead(window.get(), false));

    // Shown without a turn of the event loop: the read cannot have ended.
    window->pages()->setCurrentIndex(page);
    if (page == MainWindow::Tools)
        widget<QTabWidget>(window.get(), "PageControl6")->setCurrentIndex(2);
    auto* note = widget<QLabel>(window.get(), qPrintable(label));
    QCOMPARE(note->text(), QStringLiteral("Reading the saved readings…"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->accessibleName().isEmpty(), false);

    // What the page does not show is not read: My Readings shows one store.
    QTRY_VERIFY(window->state().storeIndex(Store::Database).isRead());
    // Statistics counts both stores; each is read on its own, the diary's
    // read may end after the database's.
    if (page == MainWindow::Tools)
        QTRY_VERIFY(window->state().storeIndex(Store::Diary).isRead());
    else
        QVERIFY(!window->state().storeIndex(Store::Diary).isRead());
    if (read.isEmpty()) {
        QTRY_COMPARE(readingsListed(window.get()).size(), 30);
        QTRY_VERIFY(!note->isVisible());
    } else {
        QTRY_VERIFY(note->text().startsWith(read));
    }
    QVERIFY(fixture.prompter.messages.empty());
}

QTEST_MAIN(ShellTest)
#include "shellTest.moc"
