/*
 * Builds a throwaway program home for GUI tests and drives the main window through real mouse and
 * key events. The fixture's constructor fills the home with decks, spreads, titles and
 * descriptions, and start() wires a MainWindow to fake services that record what the program asks
 * of the outside world. The free helpers find widgets by object name under a root, click or read
 * them, and bring hidden pages or tabs forward first where needed.
 */
#include "support/GuiFixture.h"

#include "core/app/JournalFolder.h"
#include "core/jpeg/JpegFile.h"
#include "core/srml/ReadingDocument.h"
#include "core/srml/SpreadDocument.h"
#include "gui/models/AppState.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/stats/StatisticsCount.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace kestrava::test {

// The default home holds a 78-card and a 22-card deck, three spreads of 3, 22 and 30 cards, 42
// numbered titles and two descriptions.
ProgramFixture::ProgramFixture()
{
    addDeck("Full", 78);
    addDeck("Majors", 22);
    addSpread("Three Cards", 3);
    addSpread("Path of Trumps", 22);
    addSpread("Thirty", 30);
    Lines titles;
    for (int i = 0; i < 42; ++i)
        titles.push_back("Title " + std::to_string(i));
    m_home.writeLines("titles/default.srml", titles);
    m_home.writeLines("descriptions/Alpha.srml", {"[NAME]", "Alpha", "[/NAME]"});
    m_home.writeLines("descriptions/Beta.srml", {"[NAME]", "Beta", "[/NAME]"});
    m_home.writeLines("xfiles/readme.txt", {"working files"});
}

// Positions run in rows of ten cards: card k sits at x = 10 + 40·(k mod 10), y = 10 + 60·(k / 10),
// so k = 13 lands at (130, 70).
void ProgramFixture::addSpread(const std::string& title, int cards)
{
    SpreadDraft spread;
    spread.title = title;
    spread.description = {"About " + title};
    // The spreads folder is made first so it exists when saveSpread writes into it.
    std::filesystem::create_directories(folder().spreads());
    for (int k = 0; k < cards; ++k) {
        spread.meanings.push_back("Meaning " + std::to_string(k + 1));
        spread.positions.push_back({10 + 40 * (k % 10), 10 + 60 * (k / 10)});
    }
    saveSpread(folder(), spread);
}

// One image is encoded once and written for every id on both sides plus one blank, so a 78-card
// deck gives 157 files.
void ProgramFixture::addDeck(const std::string& name, int cards)
{
    RgbImage card;
    card.width = 144;
    card.height = 233;
    // Three bytes per pixel, all 200: 144·233·3 = 100656 bytes of flat grey.
    card.rgb.assign(static_cast<std::size_t>(card.width * card.height * 3), 200);
    const std::string bytes = encodeJpegBytes(card);
    for (int id = 1; id <= cards; ++id) {
        for (const char* side : {"normal", "reversed"})
            m_home.writeRaw("cards/" + name + "/" + side + "/" + std::to_string(id) + ".jpg",
                            bytes);
    }
    m_home.writeRaw("cards/" + name + "/blank/0.jpg", bytes);
}

void ProgramFixture::removeDecks()
{
    std::filesystem::remove_all(folder().cards());
}

// The fixture's prompter is used unless realPrompter is set, opened links are recorded and
// answered with browserOpens, and journal reopen requests are only counted.
std::unique_ptr<MainWindow> ProgramFixture::start(const QUrl& site)
{
    Services services;
    // With its journal where this computer's choice puts it, as the program starts.
    services.folder = withJournal(folder(), std::nullopt);
    services.prompter = realPrompter ? realPrompter : &prompter;
    services.clock = &clock;
    services.site = site;
    services.openUrl = [this](const QUrl& url) {
        openedUrls.push_back(url);
        return browserOpens;
    };
    services.language = language;
    services.arguments = arguments;
    services.reopenJournal = [this] {
        ++reopened;
    };
    // The translation is rebuilt only when the language changed since the last start, and the old
    // one is destroyed before the new one is made.
    if (!m_translation || m_translated != language) {
        m_translation.reset();
        m_translation = std::make_unique<InterfaceTranslation>(language);
        m_translated = language;
    }
    auto window = std::make_unique<MainWindow>(services);
    // Builds every page and indexes both stores up front instead of as pages are shown.
    if (everyPage) {
        window->buildEveryPage();
        for (Store store : {Store::Database, Store::Diary})
            window->state().storeIndex(store).index();
    }
    window->show();
    // A window that never shows only gives a warning; it is still returned.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window was not exposed");
    return window;
}

void click(QWidget* root, const char* button)
{
    auto* target = widget<QAbstractButton>(root, button);
    // Check boxes and radio buttons answer on their indicator and text only.
    const bool indicator = target->inherits("QCheckBox") || target->inherits("QRadioButton");
    // A 20-pixel-high check box is clicked at (8, 10).
    const QPoint point = indicator ? QPoint(8, target->height() / 2) : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

// Brings the page holding the widget to the front, tab by tab.
void showPageOf(QWidget* target)
{
    // Walks up from the widget, and each stacked widget on the way switches to the child that
    // leads to it; processEvents lets the switch take effect.
    for (QWidget* child = target; child && child->parentWidget(); child = child->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget()))
            stack->setCurrentWidget(child);
    }
    QCoreApplication::processEvents();
}

void clickListEntry(QWidget* root, const char* list, const QString& entry)
{
    // Any list view: a list widget or a view over a model.
    auto* view = widget<QAbstractItemView>(root, list);
    QAbstractItemModel* model = view->model();
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no entry %s", qPrintable(entry));
    // Scrolling first keeps the entry's rectangle inside the viewport, so the click lands on it.
    view->scrollTo(found.constFirst());
    const QRect place = view->visualRect(found.constFirst());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

QStringList listEntries(QWidget* root, const char* list)
{
    const QAbstractItemModel* model = widget<QAbstractItemView>(root, list)->model();
    QStringList names;
    // Reads only column 0 of the top-level rows.
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->index(i, 0).data().toString();
    return names;
}

QStringList readingsListed(QWidget* window)
{
    return listEntries(window, "FileListBox1");
}

QString readingSelected(QWidget* window)
{
    const auto rows = widget<QListView>(window, "FileListBox1")->selectionModel()->selectedRows();
    // Gives the first selected row's text, or an empty string when nothing is selected.
    return rows.isEmpty() ? QString() : rows.constFirst().data().toString();
}

bool isEnabled(QWidget* window, const char* name)
{
    return widget<QWidget>(window, name)->isEnabled();
}

// Writes a three-card diary reading, with cards at (10,20), (50,20) and (90,20), all upright.
void addLineDiaryReading(ProgramFixture& fixture, const std::string& file)
{
    DiaryEntry entry;
    entry.spreadName = "Line";
    entry.cards = "3";
    entry.person = "Anna";
    entry.dateTime = "2024-03-05, 14-07";
    for (int j = 0; j < 3; ++j) {
        entry.meanings.push_back("Meaning " + std::to_string(j + 1));
        entry.positions.push_back(std::to_string(10 + 40 * j) + ",20");
        entry.fortune.push_back(std::to_string(j + 1));
        entry.mirrors.emplace_back("normal");
    }
    fixture.home().writeLines("diary/" + file, composeDiary(entry));
}

void addDarkBack(const ProgramFixture& fixture)
{
    RgbImage back;
    back.width = 70;
    back.height = 110;
    back.rgb.assign(static_cast<std::size_t>(back.width * back.height * 3), 30);
    fixture.home().writeRaw("cards/back.jpg", encodeJpegBytes(back));
}

void openStatistics(MainWindow* window)
{
    // Opens the Tools page, then the third tab of its inner tab widget, and waits for the chart.
    QTabBar* pages = window->pages()->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(MainWindow::Tools).center());
    QTabBar* tools = widget<QTabWidget>(window, "PageControl6")->tabBar();
    QTest::mouseClick(tools, Qt::LeftButton, {}, tools->tabRect(2).center());
    QTRY_VERIFY(widget<QChartView>(window, "ChartViewStats")->isVisible());
    // The figures are counted on a worker: until they come, the page shows none.
    auto* count = window->findChild<StatisticsCount*>();
    QVERIFY(count);
    // Waits up to ten seconds for the count to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!count->isCounting(), 10000);
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Keys go to whatever has the focus; with no focus the test aborts.
void press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = focused();
    if (!target)
        qFatal("nothing has the focus");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Presses Tab up to 120 times, checking before each press, and the last check covers the final
// press; it gives false if focus never reaches the widget.
bool tabTo(QWidget* target)
{
    for (int presses = 0; presses < 120; ++presses) {
        if (focused() == target)
            return true;
        press(Qt::Key_Tab);
    }
    return focused() == target;
}

} // namespace kestrava::test
