/*
 * Serves as the common page for card tools: a card list, a check list whose entries come from the
 * Entries callback, a Select All box, a button and an HTML view. The lists are filled at the first
 * showing, and again whenever a surrounding tab is chosen or the folder lists change while the
 * page is visible. toolButtonEnabled enables the button from whether a card is selected and from
 * the checks. A click passes the card, its title, the entries and the checks to the Build callback
 * and shows the file it returns. Derived tools can add to the side column, override pageChosen and
 * call showCard.
 */
#include "gui/reference/CardToolPage.h"

#include "core/cards/Card.h"
#include "core/reference/CardTools.h"
#include "gui/common/Guard.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/FolderLists.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrava {

CardToolPage::CardToolPage(AppState& state, QWidget* parent, const CardToolNames& names,
                           Entries entries, Build build)
    : QWidget(parent), m_state(state), m_entries(std::move(entries)), m_build(std::move(build)),
      m_cards(named(new QListWidget(this), names.cardList)),
      m_checks(named(new QListWidget(this), names.checkList)),
      m_selectAll(makeCheck(names.selectAll, tr("Select All"), this)),
      m_button(makeButton(names.button, names.buttonCaption, this)),
      m_view(named(new HtmlView(this), names.view)), m_side(new QVBoxLayout)
{
    m_cards->setAccessibleName(tr("Cards"));
    // The check list named "CheckListBox2" is read as decks, and any other as description sources.
    m_checks->setAccessibleName(names.checkList == QLatin1String("CheckListBox2")
                                    ? tr("Decks")
                                    : tr("Description sources"));
    m_selectAll->setAccessibleName(m_selectAll->text());
    m_button->setAccessibleName(m_button->text());
    m_view->setAccessibleName(names.buttonCaption);
    m_caption = names.buttonCaption;
    // The button stays disabled until updateButton finds a selected card.
    m_button->setEnabled(false);

    // The card list takes three parts of the side column's height and the check list two.
    m_side->addWidget(m_cards, 3);
    m_side->addWidget(m_checks, 2);
    m_side->addWidget(m_selectAll);
    m_side->addWidget(m_button);
    m_cards->setFixedWidth(220);
    m_checks->setFixedWidth(220);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_side);
    layout->addWidget(m_view, 1);

    connect(m_cards, &QListWidget::itemSelectionChanged, this, [this] { updateButton(); });
    connect(m_checks, &QListWidget::itemChanged, this, [this] { updateButton(); });
    connect(m_selectAll, &QCheckBox::clicked, this, [this] { applySelectAll(); });
    connect(m_button, &QPushButton::clicked, this, [this] { buildPage(); });
    // A hidden page skips the refill; it refills when its tab is next chosen.
    connect(&state.lists(), &FolderLists::changed, this, [this] {
        if (isVisible())
            refill();
    });
}

void CardToolPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_watchingTabs)
        return;
    // The first showing fills the lists; after it, only a tab chosen around
    // the page does, so a window restored keeps the user's choice.
    m_watchingTabs = true;
    // Every QStackedWidget among the ancestors is connected, the stack inside a QTabWidget
    // included. m_watchingTabs ensures this happens only once.
    for (QWidget* around = parentWidget(); around; around = around->parentWidget()) {
        if (auto* tabs = qobject_cast<QStackedWidget*>(around))
            connect(tabs, &QStackedWidget::currentChanged, this, [this] {
                if (isVisible())
                    pageChosen();
            });
    }
    pageChosen();
}

void CardToolPage::pageChosen()
{
    refill();
}

void CardToolPage::refill()
{
    // The blockers keep clearing and refilling from calling updateButton item by item;
    // applySelectAll at the end calls it once.
    const QSignalBlocker blockCards(m_cards);
    const QSignalBlocker blockChecks(m_checks);
    // The card list follows the selected deck's size; a deck of neither kind,
    // or no deck at all, leaves it as it was.
    guarded(m_state.prompter(), [&] {
        const std::vector<std::string> titles = m_state.titleList();
        std::string size;
        if (m_state.preferences().get().selectedDeck)
            size = deckSize(m_state.selectedDeckFolder());
        if (const auto entries = cardPickerEntries(titles, size)) {
            m_cards->clear();
            for (const auto& title : *entries)
                m_cards->addItem(toQt(title));
        }
    });
    // The selection is cleared even when the card list was kept, so after a refill no card is
    // chosen and the button is disabled.
    m_cards->clearSelection();
    m_cards->setCurrentRow(-1);
    // Entries are fetched afresh on each refill and start unchecked, and applySelectAll then
    // checks them all if Select All is ticked.
    m_names = m_entries(m_state);
    m_checks->clear();
    for (const auto& name : m_names) {
        auto* item = new QListWidgetItem(toQt(name), m_checks);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    applySelectAll();
}

void CardToolPage::applySelectAll()
{
    {
        const QSignalBlocker blocker(m_checks);
        const Qt::CheckState state = m_selectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
        for (int i = 0; i < m_checks->count(); ++i)
            m_checks->item(i)->setCheckState(state);
    }
    updateButton();
}

// One flag for each check-list entry, in the same order as entries().
std::vector<bool> CardToolPage::checks() const
{
    std::vector<bool> checked;
    for (int i = 0; i < m_checks->count(); ++i)
        checked.push_back(m_checks->item(i)->checkState() == Qt::Checked);
    return checked;
}

int CardToolPage::cardCount() const
{
    return m_cards->count();
}

void CardToolPage::showCard(int card)
{
    // Cards outside 1 to count are ignored; card 3 selects row 2.
    if (card < 1 || card > m_cards->count())
        return;
    m_cards->setCurrentRow(card - 1);
    m_cards->scrollToItem(m_cards->currentItem());
    updateButton();
    buildPage();
}

void CardToolPage::updateButton()
{
    m_button->setEnabled(toolButtonEnabled(!m_cards->selectedItems().isEmpty(), checks()));
}

void CardToolPage::buildPage()
{
    const int row = m_cards->currentRow();
    if (row < 0)
        return;
    guarded(m_state.prompter(), [&] {
        const int card = row + 1;
        const std::vector<std::string> titles = m_state.titleList();
        // The title is taken at index card, that is row + 1, so row 0 reads the list's second
        // title. at() throws on a short list, and guarded handles that.
        const std::string title = titles.at(static_cast<std::size_t>(card));
        // Build writes the page, and the view shows the file it returns.
        m_view->showFile(m_build(m_state, card, title, m_names, checks()));
        // The page's pictures carry no text of their own: the view says what it shows.
        m_view->setAccessibleName(tr("%1: card %2, %3").arg(m_caption).arg(card).arg(toQt(title)));
    });
}

} // namespace kestrava
