// The start-up benchmark's program folder and its walk through the real main
// window (the pages of the program, built as the program builds them).
//
//   bench_startup_session folder TARGET SHIPPED
//       writes a program folder: the shipped spreads, titles, descriptions
//       (and a fourth description source), 150 decks linked to the pictures
//       of the first shipped deck, 10,000 saved readings of ten cards.
//   bench_startup_session walk FOLDER DEALS
//       after 4 s: the memory; a 30-card deal with four sources, from the
//       click to the painted Card Table; DEALS deals; a Load, click to paint;
//       every page visited once; the memory at each point (PSS of this
//       process and its helpers). Prints "name value" lines.

#include "Pss.h"
#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/srml/ReadingDocument.h"
#include "gui/app/MemoryPolicy.h"
#include "gui/app/PaintStamp.h"
#include "gui/common/HtmlView.h"
#include "gui/shell/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace kestrava;
namespace fs = std::filesystem;

namespace {

constexpr int kReadings = 10000;
constexpr int kDecks = 150;

int makeFolder(const fs::path& target, const fs::path& shipped)
{
    fs::create_directories(target);
    for (const char* part : {"spreads", "titles", "descriptions", "xfiles"})
        fs::copy(shipped / part, target / part,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(target / "descriptions" / "Kestrava.srml", target / "descriptions" / "Extra.srml",
                  fs::copy_options::overwrite_existing);
    fs::path deck;
    for (const auto& entry : fs::directory_iterator(shipped / "cards"))
        if (entry.is_directory() && (deck.empty() || entry.path() < deck))
            deck = entry.path();
    if (deck.empty()) {
        std::cerr << "no deck in " << shipped << "\n";
        return 1;
    }
    fs::create_directories(target / "cards");
    for (int k = 1; k <= kDecks; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Deck %03d", k);
        const fs::path copy = target / "cards" / name;
        if (!fs::exists(copy))
            fs::copy(deck, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    }
    const ProgramFolder folder(target);
    fs::create_directories(folder.database());
    fs::create_directories(folder.diary());
    const char* spreads[] = {"Celtic Cross", "Three Cards", "Horseshoe", "Star"};
    for (int i = 0; i < kReadings; ++i) {
        DiaryEntry entry;
        entry.spreadName = spreads[i % 4];
        entry.person = "Anna";
        entry.dateTime = "2024-03-05, 14-07";
        entry.question = {"What comes?<br />"};
        entry.description = {"A spread of ten cards.<br />"};
        entry.cards = "10";
        for (int j = 0; j < 10; ++j) {
            entry.meanings.push_back("Position " + std::to_string(j + 1));
            entry.positions.push_back(std::to_string(5 + 40 * j) + ",5");
            entry.fortune.push_back(std::to_string(1 + (i * 7 + j * 13) % 78));
            entry.mirrors.emplace_back((i + j) % 3 ? "normal" : "reversed");
        }
        const bool diary = i % 2 == 1;
        Lines document = composeDiary(entry);
        if (!diary)
            document.front() = std::string(kReadingHeader);
        std::ofstream out((diary ? folder.diary() : folder.database()) /
                              ("Reading " + std::to_string(i) + ".srml"),
                          std::ios::binary);
        out << joinLines(document);
    }
    return 0;
}

class SilentPrompter : public Prompter
{
public:
    Answer ask(std::string_view) override { return Answer::Cancel; }
    void tell(std::string_view message) override { std::cerr << "said: " << message << "\n"; }
    std::optional<fs::path> chooseSaveFile(std::string_view, std::string_view, const fs::path&,
                                           std::string_view) override
    {
        return std::nullopt;
    }
};

template <typename W> W* find(QWidget* root, const char* name)
{
    W* found = root->findChild<W*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void settle(int ms)
{
    QTest::qWait(ms);
}

void report(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

void reportMemory(const char* name)
{
    const auto memory = bench::treeMemory(::getpid());
    report(name, memory.mib);
    std::printf("%s_processes %d\n", name, memory.processes);
}

// Paint events under one widget, counted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget* target) : m_target(target) { qApp->installEventFilter(this); }
    bool painted = false;

    // Seconds from the click to the first paint of the target after it.
    double time(const std::function<void()>& click)
    {
        painted = false;
        const long long start = PaintStamp::now();
        click();
        QElapsedTimer limit;
        limit.start();
        while (!painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return static_cast<double>(m_at - start) / 1e6;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!painted && event->type() == QEvent::Paint && object->isWidgetType() &&
            (object == m_target || m_target->isAncestorOf(static_cast<QWidget*>(object)))) {
            painted = true;
            m_at = PaintStamp::now();
        }
        return false;
    }

private:
    QWidget* m_target;
    long long m_at = 0;
};

// Brings the page of a widget to the front as its tabs would.
void showPageOf(QWidget* target)
{
    for (QWidget* child = target; child && child->parentWidget(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
    QCoreApplication::processEvents();
}

void clickEntry(QAbstractItemView* list, int row)
{
    const QModelIndex entry = list->model()->index(row, 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

int walk(const fs::path& root, int deals)
{
    SilentPrompter prompter;
    const SystemClock clock;
    Services services;
    services.folder = ProgramFolder(root);
    services.prompter = &prompter;
    services.clock = &clock;
    services.site = QUrl(QStringLiteral("http://127.0.0.1:9"));
    services.openUrl = [](const QUrl&) {
        return true;
    };
    services.language = QStringLiteral("EN");
    MainWindow window(services);
    window.show();
    settle(4000);
    reportMemory("pss_after_start");

    // The description sources, ticked on Preferences as a user ticks them.
    window.pages()->setCurrentIndex(MainWindow::Prefs);
    settle(300);
    auto* sources = find<QListWidget>(&window, "CLBCDE");
    for (int k = 0; k < sources->count() && k < 4; ++k)
        sources->item(k)->setCheckState(Qt::Checked);
    auto* spreads = find<QListWidget>(&window, "ListBox3");
    const auto thirty = spreads->findItems(QStringLiteral("Thirty"), Qt::MatchStartsWith);
    if (thirty.isEmpty())
        qFatal("no spread of thirty cards");
    showPageOf(spreads);
    clickEntry(spreads, spreads->row(thirty.constFirst()));
    settle(1000);
    auto* deal = find<QAbstractButton>(&window, "Button2");
    // The Card Table's page, built by the first deal that shows it.
    PaintWatch table(find<QWidget>(&window, "TabSheet3"));
    const auto dealOnce = [&] {
        showPageOf(deal);
        return table.time([&] { QTest::mouseClick(deal, Qt::LeftButton); });
    };
    report("deal_s", dealOnce());
    settle(2000);
    reportMemory("pss_after_deal");
    std::vector<double> times;
    for (int k = 1; k < deals; ++k)
        times.push_back(dealOnce());
    std::sort(times.begin(), times.end());
    if (!times.empty())
        report("deal_median_s", times[times.size() / 2]);
    settle(2000);
    reportMemory("pss_after_deals");
    // The pages the rest of the walk uses are built as their first show would build them.
    window.buildEveryPage();

    auto* readings = find<QAbstractItemView>(&window, "FileListBox1");
    showPageOf(readings);
    // The store is read on a worker since the page was built.
    QElapsedTimer reading;
    reading.start();
    while (readings->model()->rowCount() == 0 && reading.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    clickEntry(readings, 0);
    auto* load = find<QAbstractButton>(&window, "Button8");
    report("load_s", table.time([&] { QTest::mouseClick(load, Qt::LeftButton); }));
    settle(1000);

    // Every page and sub-page once, and every view of the Card Table.
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        for (int k = 0; k < pages->count(); ++k) {
            showPageOf(pages->widget(k));
            settle(300);
        }
    }
    auto* views = find<QTabBar>(&window, "DockTabSet1");
    for (int k = 0; k < views->count(); ++k) {
        showPageOf(views);
        views->setCurrentIndex(k);
        settle(500);
    }
    settle(3000);
    reportMemory("pss_after_all_pages");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::string(argv[1]) == "folder")
        return makeFolder(argv[2], argv[3]);
    if (argc != 4 || std::string(argv[1]) != "walk") {
        std::cerr << "usage: " << argv[0] << " folder TARGET SHIPPED | walk FOLDER DEALS\n";
        return 2;
    }
    returnLargeBuffersToTheSystem();
    HtmlView::prepareEngine();
    QApplication application(argc, argv);
    return walk(argv[2], std::atoi(argv[3]));
}
