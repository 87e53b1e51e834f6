#pragma once

#include "core/Clock.h"
#include "core/Prompter.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/shell/MainWindow.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrava::test {

inline constexpr DateTime kReadingMoment{2024, 3, 5, 14, 7, 0};

// A program folder with what a reading needs: two decks (78 and 22 cards,
// small real pictures), spreads of 3, 22 and 30 cards, titles and two
// description sources.
class ProgramFixture
{
public:
    ProgramFixture();

    const TempProgramFolder& home() const { return m_home; }
    const ProgramFolder& folder() const { return m_home.folder(); }
    ScriptedPrompter prompter;
    // When set, the program asks through this one (the real dialogs) instead.
    Prompter* realPrompter = nullptr;
    FixedClock clock{kReadingMoment, 12345};
    QStringList arguments;
    QString language = QStringLiteral("EN");
    std::vector<QUrl> openedUrls;
    // Whether the desktop's browser takes the addresses.
    bool browserOpens = true;
    // How often the window asked to open again on a newly chosen journal.
    int reopened = 0;
    // Every page built as the window starts, so a test finds any control by
    // its name, and both stores read, so a page shows them when it first
    // shows; when false, each page is built when it first shows and reads
    // what it shows on a worker, as in the program.
    bool everyPage = true;

    void addSpread(const std::string& title, int cards);
    void addDeck(const std::string& name, int cards);
    void removeDecks();

    // A main window over this folder, as the program would start it.
    std::unique_ptr<MainWindow>
    start(const QUrl& site = QUrl(QStringLiteral("http://127.0.0.1:9")));

private:
    TempProgramFolder m_home;
    // The texts of the language, loaded when a window starts in it.
    std::unique_ptr<InterfaceTranslation> m_translation;
    QString m_translated;
};

// Widgets by their names, failing the test when one is missing.
template <typename W> W* widget(QWidget* root, const char* name)
{
    W* found = root->findChild<W*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

void click(QWidget* root, const char* button);
// Brings the page holding the widget to the front, tab by tab.
void showPageOf(QWidget* target);
// Selects an entry of a list with the mouse.
void clickListEntry(QWidget* root, const char* list, const QString& entry);
// The entries a list shows, in order: a list widget or a view over a model.
QStringList listEntries(QWidget* root, const char* list);

// My Readings' list (FileListBox1): its entries, the one selected (empty for
// none); and whether a control of the window is enabled.
QStringList readingsListed(QWidget* window);
QString readingSelected(QWidget* window);
bool isEnabled(QWidget* window, const char* name);

// A diary reading of the spread "Line" (three cards, Anna, 2024-03-05) as
// diary/FILE.
void addLineDiaryReading(ProgramFixture& fixture, const std::string& file);
// A dark common back, so a back and a (light) card face tell apart.
void addDarkBack(const ProgramFixture& fixture);
// Opens "Tools" and its "Statistics" tab with the mouse, as a user would, and
// waits for the figures.
void openStatistics(MainWindow* window);

// The keyboard as a user has it: the widget with the focus, a key pressed on
// it (there must be one), and Tab pressed until a control has the focus
// (false after 120 presses).
QWidget* focused();
void press(int key, Qt::KeyboardModifiers modifiers = {});
bool tabTo(QWidget* target);

} // namespace kestrava::test
