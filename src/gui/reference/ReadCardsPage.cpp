/*
 * Sets up the read-cards tool as a CardToolPage over the description sources. Its page builder
 * writes what the checked sources say about one card, with a translated caption for the reversed
 * card. A search panel is added under the side controls. search checks the query and the checked
 * sources, asks cardsDescribedBy for the matching card numbers and lists each with its title;
 * clicking one shows that card through the base page. pageChosen clears the results whenever the
 * base page starts its checks afresh.
 */
#include "gui/reference/ReadCardsPage.h"

#include "core/reading/PageCharset.h"
#include "core/reference/CardTools.h"
#include "gui/common/Announce.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/FolderLists.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrava {

namespace {

// What a search found, or why it did not search: shown, and said to a screen
// reader, which would not notice a label that changes.
void showOutcome(QLabel* outcome, const QString& text)
{
    // The text is set both as shown text and as the spoken name, and is announced as well.
    outcome->setText(text);
    outcome->setAccessibleName(text);
    announce(outcome, text);
}

} // namespace

ReadCardsPage::ReadCardsPage(AppState& state, QWidget* parent)
    : CardToolPage(
          state, parent,
          {QStringLiteral("ListBox10"), QStringLiteral("CheckListBox3"),
           QStringLiteral("CheckBox14"), QStringLiteral("ButtonReadCard"), tr("Read the Card"),
           QStringLiteral("CppWebBrowser5")},
          [](const AppState& s) { return s.lists().sources(); },
          [](const AppState& s, int card, const std::string& title,
             const std::vector<std::string>& sources, const std::vector<bool>& checks) {
              const auto file = readCardPageFile(s.folder());
              writeLines(file, inDeclaredCharset(readCardPage(
                                   s.folder(), card, title, sources, checks, s.preferences().get(),
                                   toBytes(QCoreApplication::translate("kestrava::ReadCardsPage",
                                                                       "Reversed Card")))));
              return file;
          })
{
    const LabeledEdit query = makeLabeledEdit(QStringLiteral("EditSearchDescriptions"),
                                              tr("Search in the descriptions:"), this);
    m_query = query.edit;
    m_query->setAccessibleName(tr("Search in the descriptions"));
    m_query->setFixedWidth(160);
    auto* find = makeButton(QStringLiteral("ButtonSearchDescriptions"), tr("Find"), this);
    find->setAccessibleName(find->text());
    m_found = named(new QListWidget(this), QStringLiteral("ListBoxFoundCards"));
    m_found->setAccessibleName(tr("Cards found"));
    m_found->setFixedWidth(220);
    m_outcome = makeLabel(QStringLiteral("LabelFoundCards"), QString(), this);
    m_outcome->setFixedWidth(220);
    m_outcome->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addWidget(m_query);
    row->addWidget(find);
    side()->addWidget(query.label);
    side()->addLayout(row);
    side()->addWidget(m_outcome);
    // The stretch factor of 2 lets the found list take the spare height of the side column.
    side()->addWidget(m_found, 2);

    connect(m_query, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(find, &QPushButton::clicked, this, [this] { search(); });
    connect(m_found, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showCard(item->data(Qt::UserRole).toInt()); });
}

void ReadCardsPage::pageChosen()
{
    // The base page resets first; the search results are then cleared to match.
    CardToolPage::pageChosen();
    // The checks start afresh, so what they found is gone with them.
    m_found->clear();
    m_outcome->clear();
}

void ReadCardsPage::search()
{
    // Cleared before the checks below, so an early return never leaves the results of an earlier
    // search on show.
    m_found->clear();
    m_outcome->clear();
    if (m_query->text().trimmed().isEmpty()) {
        showOutcome(m_outcome, tr("Type the words to search for."));
        return;
    }
    const std::vector<bool> checked = checks();
    // A search needs at least one checked source; with none, it says why instead of finding
    // nothing.
    if (std::find(checked.begin(), checked.end(), true) == checked.end()) {
        showOutcome(m_outcome, tr("Check the description sources to search in."));
        return;
    }
    std::vector<int> cards;
    // If the search fails, the method returns with the lists left empty.
    if (!guarded(state().prompter(), [&] {
            cards = cardsDescribedBy(state().folder(), toBytes(m_query->text()), entries(), checked,
                                     cardCount());
        }))
        return;
    const std::vector<std::string> titles = state().titleList();
    for (const int card : cards) {
        const QString title = toQt(titles.at(static_cast<std::size_t>(card)));
        auto* item = new QListWidgetItem(QStringLiteral("%1 %2").arg(card).arg(title), m_found);
        // The card number is kept in UserRole; the click handler reads it back to show that card.
        item->setData(Qt::UserRole, card);
        item->setData(Qt::AccessibleTextRole, tr("Card %1: %2").arg(card).arg(title));
    }
    // One card has its own text, and every other count goes through the %n plural form.
    showOutcome(m_outcome, cards.empty() ? tr("No card's description holds these words.")
                           : cards.size() == 1
                               ? tr("1 card found.")
                               : tr("%n cards found.", nullptr, static_cast<int>(cards.size())));
}

} // namespace kestrava
