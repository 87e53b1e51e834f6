/*
 * Builds the My Decks page: a deck list tied to the selected deck in the preferences, an HTML view
 * of that deck's page, and buttons to import a deck or open the site's downloads page. fillDecks
 * refills the list whenever the folder lists change. refresh selects the remembered deck's row.
 * showDeck writes and shows that deck's page. Choosing a row writes the choice back into the
 * preferences. m_shownDeck holds the deck whose page was last asked for, so refresh rebuilds the
 * page only when the selection has changed.
 */
#include "gui/reference/MyDecksPage.h"

#include "core/reference/DeckPage.h"
#include "gui/common/Guard.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/FolderLists.h"
#include "gui/models/InterfaceWords.h"
#include "gui/models/TitleSetModel.h"
#include "gui/reference/ImportDeckDialog.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrava {

MyDecksPage::MyDecksPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state),
      m_decks(named(new QListWidget(this), QStringLiteral("FileListBox2")))
{
    m_decks->setAccessibleName(tr("Decks"));
    auto* group = makeGroup(QStringLiteral("GroupBox1"), tr("View / Change Tarot Deck"), this);
    auto* more = makeButton(QStringLiteral("ButtonDMTD"), tr("Download More Tarot Decks"), group);
    auto* import = makeButton(QStringLiteral("ButtonImportDeck"), tr("Import Deck…"), group);
    more->setAccessibleName(more->text());
    import->setAccessibleName(import->text());
    m_noDeck = makeLabel(QStringLiteral("LabelNoDeck"),
                         tr("Please add a deck to the cards folder."), group);
    m_noDeck->hide();
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_noDeck);
    groupLayout->addWidget(m_decks);
    groupLayout->addWidget(import, 0, Qt::AlignLeft);
    groupLayout->addWidget(more, 0, Qt::AlignLeft);
    // Tab goes as the controls stand, top to bottom.
    setTabOrder(m_decks, import);
    setTabOrder(import, more);
    m_decks->setMaximumWidth(260);
    m_view = named(new HtmlView(this), QStringLiteral("CppWebBrowser3"));
    m_view->setAccessibleName(tr("Deck page"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_view, 1);

    // A row of -1 comes from a cleared or empty list, and it stores no selected deck.
    connect(m_decks, &QListWidget::currentRowChanged, this, [this](int row) {
        std::optional<std::string> picked;
        if (row >= 0)
            picked = toBytes(m_decks->item(row)->text());
        // Picking a deck reloads the title set in force, so typing in the
        // titles editor that was never saved is gone from here on.
        guarded(m_state.prompter(),
                [this] { m_state.titles().load(m_state.preferences().get().defaultTitles); });
        // The choice is stored first because showDeck reads the deck from the preferences, not
        // from the list.
        m_state.preferences().update([&](Preferences& p) { p.selectedDeck = picked; });
        showDeck();
    });
    connect(more, &QPushButton::clicked, this,
            [this] { m_state.openSitePage(QStringLiteral("/en/downloads/")); });
    connect(import, &QPushButton::clicked, this, &MyDecksPage::openImport);
    connect(&state.lists(), &FolderLists::changed, this, &MyDecksPage::fillDecks);
    auto* binder = new Binder(state.preferences(), this);
    binder->onRefresh([this] { refresh(); });
    // The decks listed, the selected one and its page.
    fillDecks();
}

void MyDecksPage::fillDecks()
{
    // Without the blocker, clear() would move the current row to -1 and the row handler would wipe
    // the selected deck from the preferences.
    const QSignalBlocker blocker(m_decks);
    m_decks->clear();
    const auto& decks = m_state.lists().decks();
    for (const auto& deck : decks)
        m_decks->addItem(toQt(deck));
    m_noDeck->setVisible(decks.empty());
    refresh();
    showDeck();
}

void MyDecksPage::openImport()
{
    // Made on the first request only. A new deck is selected by name; that selection is not
    // blocked, so the row handler stores it and shows its page.
    if (!m_import) {
        m_import = new ImportDeckDialog(m_state, this);
        connect(m_import, &ImportDeckDialog::deckImported, this, [this](const QString& deck) {
            const auto found = m_decks->findItems(deck, Qt::MatchExactly);
            if (!found.isEmpty())
                m_decks->setCurrentItem(found.constFirst());
        });
    }
    m_import->start();
}

void MyDecksPage::showDeck()
{
    const auto deck = m_state.preferences().get().selectedDeck;
    // Recorded even when the page cannot be built, so refresh does not keep retrying the same
    // deck.
    m_shownDeck = deck;
    if (!deck)
        return;
    // A page that cannot be built leaves the view as it was, without a word.
    try {
        if (kestrava::showDeck(m_state.folder(), *deck, m_state.titleList(),
                               m_state.preferences().get(), deckPageWords())
                .pageWritten) {
            m_view->showFile(deckPageFile(m_state.folder()));
            // Each picture has its number above and its title below it.
            m_view->setAccessibleName(tr("Deck page: %1").arg(toQt(*deck)));
        }
    } catch (const std::exception&) {
    }
}

void MyDecksPage::refresh()
{
    const QSignalBlocker blocker(m_decks);
    const auto deck = m_state.preferences().get().selectedDeck;
    int row = -1;
    // With no remembered deck, or none that matches, row stays -1 and the list shows no selection;
    // the blocker keeps that from being stored back.
    for (int i = 0; deck && i < m_decks->count(); ++i) {
        if (toBytes(m_decks->item(i)->text()) == *deck)
            row = i;
    }
    m_decks->setCurrentRow(row);
    // The remembered deck arrives with the settings: its page is shown then.
    if (deck != m_shownDeck)
        showDeck();
}

} // namespace kestrava
