#pragma once

#include "gui/models/Services.h"

#include <QMainWindow>
#include <vector>

class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace kestrava {

class AboutPage;
class AppState;
class CardTablePage;
class EditorsPage;
class FullScreenPage;
class ManualChoicePanel;
class MyDecksPage;
class MyReadingsPage;
class NewReadingPage;
class PageHolder;
class PreferencesPage;
class ReadingsEditorPage;

// The main window: composes the pages, owns the shared state, initialises
// everything in its order at start and saves the settings at close.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Page { NewReading, CardTable, MyReadings, Sys, MyDecks, Editors, Tools, Prefs, About };

    static constexpr int kClientWidth = 796;
    static constexpr int kClientHeight = 558;

    explicit MainWindow(Services services, QWidget* parent = nullptr);

    AppState& state() const { return *m_state; }
    QTabWidget* pages() const { return m_pages; }
    // Brings the window to the front, as a second start asks.
    void bringToFront();
    // Builds every page not built yet, as a first show of each would.
    void buildEveryPage();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The models, read before any page is built: the folder lists, the
    // settings, the file name offered and the title set.
    // Returns whether they were read without an error.
    bool loadModels();
    void buildPages();
    // The work of the start that can wait until the window has painted.
    void afterFirstPaint();
    // Writes the selected deck's page, as selecting the deck does.
    void writeDeckPage();
    // The window's start, after its pages are built; a start whose models
    // failed to load goes no further than the window itself.
    void initialise(bool ready);
    void placeWindow();
    // The window's size: the designed one, or larger where the font needs it.
    void fitToFont();
    void openCommandLineDocument();
    void showReadingPage(bool fullScreen);
    // Lays the panel over the window; the page that owns it takes it back.
    void enterFullScreen(QWidget* panel, FullScreenPage& owner);
    void leaveFullScreen();
    // After a switch of full screen: the window active, the focus on a shown control.
    void keepFocusShown(QWidget* before, QWidget* switchButton);
    void connectReadingsEditor();
    void pageBuilt(QWidget* page);
    // The readings editor, its page built now if it was not yet.
    ReadingsEditorPage* readingsEditor();
    // The Card Table, built when a reading first shows or needs it.
    CardTablePage* cardTable();
    // Looks every 20 ms; done once the place has held for `holdsLeft` looks
    // in a row, of kPlaceHolds after each move.
    void putFrameBack(int triesLeft, int holdsLeft);
    static constexpr int kPlaceHolds = 10;

    AppState* m_state;
    QWidget* m_client;
    QVBoxLayout* m_clientLayout;
    QTabWidget* m_pages;
    QLabel* m_status;
    int m_shownPage = 0;
    bool m_painted = false;
    bool m_sized = false;
    QPoint m_windowedPlace;
    QSize m_windowSize{kClientWidth, kClientHeight};
    NewReadingPage* m_newReading = nullptr;
    CardTablePage* m_cardTable = nullptr;
    std::vector<PageHolder*> m_holders;
    PageHolder* m_cardTableHolder = nullptr;
    PageHolder* m_myReadingsHolder = nullptr;
    PageHolder* m_editorsHolder = nullptr;
    EditorsPage* m_editors = nullptr;
    ReadingsEditorPage* m_readingsEditor = nullptr;
    // What full screen shows: the card table's panel, the manual choice or the
    // readings editor's panel; none while the window is normal.
    FullScreenPage* m_fullScreenOwner = nullptr;
    ManualChoicePanel* m_manualChoice = nullptr;
};

} // namespace kestrava
