#include "gui/shell/MainWindow.h"

#include "core/app/SettingsFile.h"
#include "core/reference/DeckPage.h"
#include "core/srml/ReadingDocument.h"
#include "gui/app/AboutPage.h"
#include "gui/app/Mnemonics.h"
#include "gui/app/Version.h"
#include "gui/cards/ManualChoicePanel.h"
#include "gui/common/AccessibleNames.h"
#include "gui/common/FullScreenPage.h"
#include "gui/common/Guard.h"
#include "gui/common/TextScale.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/diary/DailyBackup.h"
#include "gui/diary/JournalReload.h"
#include "gui/diary/MyReadingsPage.h"
#include "gui/diary/ReadingsEditorPage.h"
#include "gui/models/AppState.h"
#include "gui/models/FileNamePreview.h"
#include "gui/models/FolderLists.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/StatusMessages.h"
#include "gui/models/TitleSetModel.h"
#include "gui/preferences/CardsOptionsPage.h"
#include "gui/preferences/PreferencesPage.h"
#include "gui/reading/NewReadingPage.h"
#include "gui/reference/MyDecksPage.h"
#include "gui/shell/EditorsPage.h"
#include "gui/shell/PageHolder.h"
#include "gui/shell/ToolsPage.h"
#include "gui/table/CardTablePage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <utility>

namespace kestrava {

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), m_state(new AppState(std::move(services), this)),
      m_client(new QWidget(this)), m_clientLayout(new QVBoxLayout(m_client)),
      m_pages(named(new QTabWidget(m_client), QStringLiteral("PageControl1"))),
      m_status(makeLabel(QStringLiteral("StatusBarPanel"), QString(), this))
{
    installAccessibleNames();
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_clientLayout->setContentsMargins(0, 0, 0, 0);
    m_clientLayout->addWidget(m_pages);
    setCentralWidget(m_client);
    m_status->setAlignment(Qt::AlignCenter);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_status, 1);
    setFixedSize(kClientWidth, kClientHeight);
    // Every page tab shows its whole caption; when they are wider than the
    // window, the window grows rather than cut them (see fitToFont).
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->setUsesScrollButtons(true);

    const bool ready = loadModels();
    buildPages();
    installMnemonics(this, m_pages);
    initialise(ready);
    fitToFont();
    if (size() != QSize(kClientWidth, kClientHeight))
        placeWindow();
}

void MainWindow::fitToFont()
{
    // Larger text than designed makes the window larger in proportion, and at
    // least as wide as the page tabs' captions, within the screen and its
    // window frame; never smaller than designed.
    QSize size(scaledToText(this, kClientWidth), scaledToText(this, kClientHeight));
    const bool tableShown = m_pages->isTabVisible(CardTable);
    m_pages->setTabVisible(CardTable, true);
    const int tabs = m_pages->tabBar()->sizeHint().width() +
                     2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_pages->setTabVisible(CardTable, tableShown);
    size.setWidth(std::max(size.width(), tabs));
    if (const QScreen* shown = screen()) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        size = size.boundedTo(shown->availableGeometry().size() - QSize(0, 2 * titleBar));
    }
    m_windowSize = size.expandedTo(QSize(kClientWidth, kClientHeight));
    m_sized = true;
    if (!m_fullScreenOwner)
        setFixedSize(m_windowSize);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_sized)
        fitToFont();
}

void MainWindow::buildPages()
{
    AppState& state = *m_state;
    m_newReading = named(new NewReadingPage(state, m_pages), QStringLiteral("TabSheet2"));
    // The other pages are built when first shown or asked for.
    const auto later = [this](const char* name, PageHolder::Build build) {
        auto* holder = named(new PageHolder(std::move(build), m_pages), QString::fromLatin1(name));
        connect(holder, &PageHolder::built, this, &MainWindow::pageBuilt);
        m_holders.push_back(holder);
        return holder;
    };
    m_cardTableHolder = later("TabSheet3", [this](QWidget* parent) {
        m_cardTable = new CardTablePage(*m_state, parent);
        connect(m_cardTable, &CardTablePage::fullScreenRequested, this,
                [this] { enterFullScreen(m_cardTable->panel(), *m_cardTable); });
        connect(m_cardTable, &CardTablePage::restoreRequested, this, &MainWindow::leaveFullScreen);
        connect(m_cardTable, &CardTablePage::newReadingRequested, this, [this] {
            leaveFullScreen();
            m_pages->setCurrentIndex(NewReading);
        });
        return m_cardTable;
    });
    m_myReadingsHolder = later("TabSheet4", [this](QWidget* parent) {
        auto* page = new MyReadingsPage(*m_state, parent);
        connect(page, &MyReadingsPage::editRequested, this,
                [this](const QString& file) { readingsEditor()->edit(file); });
        return page;
    });
    auto* decks =
        later("TabSheet9", [this](QWidget* parent) { return new MyDecksPage(*m_state, parent); });
    m_editorsHolder = later("TabSheet10", [this](QWidget* parent) {
        m_editors = new EditorsPage(*m_state, parent);
        m_readingsEditor = m_editors->readingsEditor();
        connectReadingsEditor();
        return m_editors;
    });
    auto* tools =
        later("TabSheetTools", [this](QWidget* parent) { return new ToolsPage(*m_state, parent); });
    auto* preferences = later(
        "TabSheet1", [this](QWidget* parent) { return new PreferencesPage(*m_state, parent); });
    auto* about =
        later("TabSheet5", [this](QWidget* parent) { return new AboutPage(*m_state, parent); });

    m_pages->addTab(m_newReading, tr("New Reading"));
    m_pages->addTab(m_cardTableHolder, tr("Card Table"));
    m_pages->addTab(m_myReadingsHolder, tr("My Readings"));
    // Holds the working lists in the design; here a page whose tab never shows.
    m_pages->addTab(named(new QWidget(m_pages), QStringLiteral("TabSheetSys")),
                    QStringLiteral("SYS"));
    m_pages->addTab(decks, tr("My Decks"));
    m_pages->addTab(m_editorsHolder, tr("Editors"));
    m_pages->addTab(tools, tr("Tools"));
    m_pages->addTab(preferences, tr("Preferences"));
    m_pages->addTab(about, tr("About | Updates"));

    // The tab bar's wheel and keys can land on a hidden tab; pass over it in
    // the direction of travel, so SYS and an empty card table never show.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index < 0 || m_pages->isTabVisible(index)) {
            m_shownPage = index;
            return;
        }
        const int step = index < m_shownPage ? -1 : 1;
        for (int next = index + step; next >= 0 && next < m_pages->count(); next += step) {
            if (m_pages->isTabVisible(next)) {
                m_pages->setCurrentIndex(next);
                return;
            }
        }
        m_pages->setCurrentIndex(m_shownPage);
    });
    // A card table built before this change hears it after the window; one
    // built by showing it reads the reading as it is built.
    connect(&state.session(), &ReadingSession::readingChanged, this, [this] {
        const ReadingSession::Change& change = m_state->session().lastChange();
        if (change.dealt && change.rendered)
            m_pages->setTabVisible(CardTable, true);
        if (change.show)
            showReadingPage(change.fullScreen);
    });

    // The manual choice lays the dealt cards over the whole client area.
    m_manualChoice =
        named(new ManualChoicePanel(state, m_client), QStringLiteral("PanelManualChoice"));
    m_manualChoice->hide();
    m_clientLayout->addWidget(m_manualChoice);
    connect(m_newReading, &NewReadingPage::chooseByMouseRequested, m_manualChoice,
            &ManualChoicePanel::start);
    connect(m_manualChoice, &ManualChoicePanel::pagesHiddenRequested, m_pages,
            [this](bool hide) { m_pages->setVisible(!hide); });
    connect(m_manualChoice, &ManualChoicePanel::fullScreenRequested, this,
            [this] { enterFullScreen(m_manualChoice, *cardTable()); });
    connect(m_manualChoice, &ManualChoicePanel::restoreRequested, this,
            &MainWindow::leaveFullScreen);
    connect(m_manualChoice, &ManualChoicePanel::cancelled, this,
            [this] { m_pages->setCurrentIndex(NewReading); });
    connect(m_manualChoice, &ManualChoicePanel::finished, this, [this] {
        if (!m_state->session().hasRendering())
            return;
        showReadingPage(m_state->preferences().get().fullScreenCardTable);
        // The focus goes from the hidden "Continue" to the cards laid.
        cardTable()->focusView();
    });
    connect(m_newReading, &NewReadingPage::addExistingReadingRequested, this,
            [this] { readingsEditor()->addExistingReading(); });
}

void MainWindow::pageBuilt(QWidget* page)
{
    // What the window gave every page at start: the buttons' keys and the
    // names of the sub-page groups.
    installButtonMnemonics(page);
    nameTabPageStacks(page);
}

void MainWindow::buildEveryPage()
{
    for (PageHolder* holder : m_holders)
        holder->page();
}

CardTablePage* MainWindow::cardTable()
{
    m_cardTableHolder->page();
    return m_cardTable;
}

ReadingsEditorPage* MainWindow::readingsEditor()
{
    m_editorsHolder->page();
    return m_readingsEditor;
}

void MainWindow::connectReadingsEditor()
{
    connect(m_readingsEditor, &ReadingsEditorPage::showRequested, this, [this] {
        m_editors->showReadingsEditor();
        m_pages->setCurrentIndex(Editors);
    });
    connect(m_readingsEditor, &ReadingsEditorPage::fullScreenRequested, this,
            [this] { enterFullScreen(m_readingsEditor->panel(), *m_readingsEditor); });
    connect(m_readingsEditor, &ReadingsEditorPage::restoreRequested, this,
            &MainWindow::leaveFullScreen);
}

bool MainWindow::loadModels()
{
    AppState& state = *m_state;
    // What a reload after a restore compares against, as the start reads it.
    rememberJournalAsRead(state);
    state.lists().refresh();
    SettingsLists lists;
    lists.decks = state.lists().decks();
    lists.descriptionSources = state.lists().sources();
    lists.spreadCount = static_cast<int>(state.lists().spreads().size());
    Preferences preferences;
    loadSettings(state.folder(), lists, preferences);
    selectFirstDeckIfNone(preferences, state.lists().decks());
    state.preferences().set(std::move(preferences));
    state.fileNamePreview().regenerate(state.clock().now());
    return guarded(state.prompter(),
                   [&] { state.titles().load(state.preferences().get().defaultTitles); });
}

void MainWindow::initialise(bool ready)
{
    AppState& state = *m_state;
    m_pages->setCurrentIndex(NewReading);
    setWindowTitle(QStringLiteral("KESTRAVA"));
    m_status->setText(aboutLine());
    m_pages->setTabVisible(Sys, false);
    m_pages->setTabVisible(CardTable, false);
    connect(&state.status(), &StatusMessages::said, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(&state.status(), &StatusMessages::cleared, statusBar(), &QStatusBar::clearMessage);
    placeWindow();

    // A start that failed on the way ends here, its error said.
    if (!ready || !guarded(state.prompter(), [&] { openCommandLineDocument(); }))
        return;
    nameTabPageStacks(this);
    // Behind a full-screen card table too: its restore comes back to "New Reading".
    m_pages->setCurrentIndex(NewReading);
}

void MainWindow::placeWindow()
{
    const Preferences& p = m_state->preferences().get();
    if (p.rememberWindowPosition) {
        move(p.windowLeft, p.windowTop);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::openCommandLineDocument()
{
    const QStringList& arguments = m_state->services().arguments;
    if (arguments.isEmpty())
        return;
    const std::filesystem::path file = toPath(arguments.constFirst());
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;
    const Lines lines = readLines(file);
    if (lines.empty() || lines.front() != kDiaryHeader)
        return;
    m_state->session().load(lines, toQt(replaceAll(file.filename().string(), ".srml", "")));
}

void MainWindow::showReadingPage(bool fullScreen)
{
    m_pages->setTabVisible(CardTable, true);
    m_pages->setCurrentIndex(CardTable);
    if (fullScreen)
        enterFullScreen(cardTable()->panel(), *cardTable());
}

void MainWindow::enterFullScreen(QWidget* panel, FullScreenPage& owner)
{
    if (m_fullScreenOwner)
        return;
    const QPointer<QWidget> focus = focusWidget();
    m_fullScreenOwner = &owner;
    m_windowedPlace = pos();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_clientLayout->addWidget(panel);
    panel->show();
    m_pages->hide();
    statusBar()->hide();
    // The page shows its full-screen buttons and the layouts settle before
    // the request: wider buttons (longer captions) would otherwise widen the
    // window after it, and a window resized then is no longer full screen.
    owner.setFullScreen(true);
    m_clientLayout->activate();
    if (layout())
        layout()->activate();
    // The window manager takes the frame off a full-screen window. Changing
    // the window's flags would make the window anew, and a new window is not
    // given the keyboard: keys would act on controls nobody sees focused.
    showFullScreen();
    keepFocusShown(focus, owner.switchButton());
}

void MainWindow::leaveFullScreen()
{
    FullScreenPage* owner = std::exchange(m_fullScreenOwner, nullptr);
    if (!owner)
        return;
    const QPointer<QWidget> focus = focusWidget();
    m_pages->show();
    owner->putPanelBack();
    showNormal();
    setFixedSize(m_windowSize);
    move(m_windowedPlace);
    statusBar()->show();
    owner->setFullScreen(false);
    keepFocusShown(focus, owner->switchButton());
    // Up to five seconds: a busy window manager frames the window late.
    putFrameBack(250, kPlaceHolds);
}

void MainWindow::keepFocusShown(QWidget* before, QWidget* switchButton)
{
    // Moving the panel drops the focus: it goes back where it was, or to the
    // button that switches back when that place is no longer shown.
    if (before && before->isVisible() && isAncestorOf(before))
        before->setFocus(Qt::OtherFocusReason);
    else if (switchButton && switchButton->isVisible())
        switchButton->setFocus(Qt::OtherFocusReason);
    else if (!focusWidget() || !focusWidget()->isVisible())
        focusNextChild();
    raise();
    activateWindow();
}

void MainWindow::putFrameBack(int triesLeft, int holdsLeft)
{
    // The window manager frames the window again only after it is shown,
    // and places it by its own reckoning: once the frame is back, the frame
    // goes to where it was before full screen. The window learns its frame's
    // size late, and a move made before that places the inside of the window
    // there, so the place is looked at until it has held for a while.
    if (isFullScreen() || triesLeft <= 0)
        return;
    const bool framed = frameGeometry().size() != geometry().size();
    const bool inPlace = framed && pos() == m_windowedPlace;
    if (inPlace && holdsLeft <= 1)
        return;
    if (framed && !inPlace)
        move(m_windowedPlace);
    const int holds = inPlace ? holdsLeft - 1 : kPlaceHolds;
    QTimer::singleShot(20, this, [this, triesLeft, holds] { putFrameBack(triesLeft - 1, holds); });
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &MainWindow::afterFirstPaint);
    }
    return handled;
}

void MainWindow::afterFirstPaint()
{
    DailyBackup::of(*m_state).runIfDue();
    // The deck page is written at every start, whether My Decks shows or not,
    // as a step of its own after the first paint; its view loads it when the
    // page first shows.
    QTimer::singleShot(0, this, &MainWindow::writeDeckPage);
}

void MainWindow::writeDeckPage()
{
    const auto deck = m_state->preferences().get().selectedDeck;
    if (!deck)
        return;
    // A page that cannot be built is left as it was, without a word, as
    // selecting the deck leaves it.
    try {
        showDeck(m_state->folder(), *deck, m_state->titleList(), m_state->preferences().get());
    } catch (const std::exception&) {
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Full screen is not kept; the window's place is the one it returns to.
    const QPoint place = m_fullScreenOwner ? m_windowedPlace : pos();
    m_state->preferences().update([&](Preferences& p) {
        p.windowLeft = place.x();
        p.windowTop = place.y();
    });
    saveSettings(m_state->folder(), m_state->preferences().get());
    event->accept();
}

} // namespace kestrava
