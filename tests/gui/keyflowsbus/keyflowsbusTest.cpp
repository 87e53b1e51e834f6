#include "gui/common/AccessibleNames.h"
#include "support/GuiFixture.h"
#include "support/StoreFixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QTabWidget>
#include <utility>
#include <vector>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// The focus events that pass the program's filter on their way to the
// bridge: who sent them, for which entry.
std::vector<std::pair<QObject*, int>> g_focus;

void listen(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        g_focus.emplace_back(event->object(), event->child());
}

} // namespace

// Where Qt talks to the accessibility bus, as it does beside a screen reader.
class KeyflowsBusTest : public QObject
{
    Q_OBJECT

private slots:
    void theFirstDownInMyReadingsIsSaid();
};

// With nothing selected, the list's current entry is already the first one
// once it has the focus: Down selects it without moving, and the list still
// tells the screen reader which entry the focus is on.
void KeyflowsBusTest::theFirstDownInMyReadingsIsSaid()
{
    ProgramFixture fixture;
    writeReading(fixture.home(), Store::Database, "alpha", laid({{1}, {2}, {3}}));
    writeReading(fixture.home(), Store::Database, "beta", laid({{4}, {5}, {6}}));
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    auto* list = widget<QListView>(window.get(), "FileListBox1");
    QTRY_VERIFY(list->isVisible());
    list->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY2(QAccessible::isActive(), "no accessibility bus");

    // The listener stands where the bridge is, behind the program's filter.
    QAccessible::installUpdateHandler(listen);
    installFocusEventFilter();
    g_focus.clear();
    QTest::keyClick(list, Qt::Key_Down);
    const auto first = g_focus;
    QTest::keyClick(list, Qt::Key_Down);

    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QVERIFY(!first.empty());
    QCOMPARE(first.back(), std::make_pair(static_cast<QObject*>(list), 0));
    QCOMPARE(g_focus.back(), std::make_pair(static_cast<QObject*>(list), 1));
}

QTEST_MAIN(KeyflowsBusTest)
#include "keyflowsbusTest.moc"
