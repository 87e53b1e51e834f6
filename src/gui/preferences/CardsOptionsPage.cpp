/*
 * Builds the Cards Options tab: radio buttons for the card set, the blank, reversed and repeat
 * options, and a checkable list of description sources. Plain options go through a Binder, while
 * the source checks are written by row straight into Preferences::sourceChecks. The list is
 * rebuilt when the folder lists change. refresh re-applies the checks and the hidden source
 * selection, and enables the majors button only if the selected spread allows it.
 */
#include "gui/preferences/CardsOptionsPage.h"

#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/FolderLists.h"
#include "gui/models/SelectedSpread.h"

#include <QGridLayout>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrava {

CardsOptionsPage::CardsOptionsPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_binder(new Binder(state.preferences(), this))
{
    auto* types = makeGroup(QStringLiteral("GroupBoxCardTypes"), tr("Card Types"), this);
    m_majors =
        makeRadio(QStringLiteral("RadioButton1"), tr("Use only 22 Major Arcans (Trumps)"), types);
    m_minors = makeRadio(QStringLiteral("RadioButton2"), tr("Use only 56 Minor Arcans"), types);
    m_all = makeRadio(QStringLiteral("RadioButton3"), tr("Use All 78 Cards"), types);
    auto* blank =
        makeCheck(QStringLiteral("CheckBox1"), tr("Use Additional Blank Card(s):"), types);
    auto* blankCount = named(new QLineEdit(types), QStringLiteral("EditBlankCard"));
    blankCount->setMaximumWidth(60);
    // More blanks than this would only bury the cards and slow the shuffle.
    // (A range validator would let 2000 through as a text still being typed.)
    static_assert(Preferences::kMaxBlankCards == 1000);
    // The validator holds the whole text to the pattern, so "42" and "1000" are accepted while
    // "1001" or "2000" are refused at the keystroke.
    blankCount->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("1000|[0-9]{1,3}")), blankCount));
    blankCount->setAccessibleName(tr("Number of additional blank cards"));
    auto* reversed =
        makeCheck(QStringLiteral("CheckBoxReversedCards"), tr("Use Reversed Cards"), types);
    auto* repeat = makeCheck(QStringLiteral("CheckBox5"), tr("Repeat the Cards"), types);

    auto* typesLayout = new QGridLayout(types);
    typesLayout->addWidget(m_majors, 0, 0, 1, 2);
    typesLayout->addWidget(m_minors, 1, 0, 1, 2);
    typesLayout->addWidget(m_all, 2, 0, 1, 2);
    typesLayout->addWidget(blank, 3, 0);
    typesLayout->addWidget(blankCount, 3, 1, Qt::AlignLeft);
    typesLayout->addWidget(reversed, 4, 0, 1, 2);
    typesLayout->addWidget(repeat, 5, 0, 1, 2);
    typesLayout->setRowStretch(6, 1);

    auto* descriptions =
        makeGroup(QStringLiteral("GroupBox18"), tr("Card Descriptions Type:"), this);
    // The visible checkable list. m_hiddenSources below is a hidden copy of the same names, used
    // only to hold a current item matching the selected hidden source.
    m_sources = named(new QListWidget(descriptions), QStringLiteral("CLBCDE"));
    // Named by its group's caption, without the colon.
    QString sourcesName = descriptions->title();
    if (sourcesName.endsWith(QLatin1Char(':')))
        sourcesName.chop(1);
    m_sources->setAccessibleName(sourcesName);
    m_hiddenSources = named(new QListWidget(descriptions), QStringLiteral("LBCDE"));
    m_hiddenSources->hide();
    auto* hint = makeLabel(QStringLiteral("LabelCLBCDEHint"),
                           tr("* Check one or more at your choise"), descriptions);
    auto* descriptionsLayout = new QVBoxLayout(descriptions);
    descriptionsLayout->addWidget(m_sources);
    descriptionsLayout->addWidget(hint);

    auto* left = new QVBoxLayout;
    left->addWidget(types);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(descriptions, 1);

    // The three radio buttons edit one enum preference, each standing for its CardSet value.
    m_binder->bind<CardSet>(
        {{m_majors, CardSet::Majors22}, {m_minors, CardSet::Minors56}, {m_all, CardSet::All78}},
        &Preferences::cardSet);
    connect(&state.lists(), &FolderLists::changed, this, &CardsOptionsPage::fillSources);
    // A tick writes the item's row into sourceChecks. The vector is first padded with false up to
    // the number of sources: with 5 sources and 2 stored checks, a tick on row 3 grows it to 5 and
    // then sets index 3.
    connect(m_sources, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const auto row = static_cast<std::size_t>(m_sources->row(item));
        const std::size_t sources = m_state.lists().sources().size();
        const bool checked = item->checkState() == Qt::Checked;
        m_state.preferences().update([&](Preferences& p) {
            auto& checks = p.sourceChecks;
            if (checks.size() < sources)
                checks.resize(sources, false);
            if (row < checks.size())
                checks[row] = checked;
        });
    });

    m_binder->bind(blank, &Preferences::useBlankCards);
    m_binder->bind(blankCount, &Preferences::blankCardCount);
    m_binder->bind(reversed, &Preferences::reversedCards);
    m_binder->bind(repeat, &Preferences::repeatCards);
    // The binder's refresh also runs this page's refresh, which covers the source checks bound by
    // hand above.
    m_binder->onRefresh([this] { refresh(); });
    // The majors are offered or not by the spread selected.
    connect(&state.spread(), &SelectedSpread::changed, this, &CardsOptionsPage::refresh);
    // The list is filled before the first refresh so the stored checks have rows to land on.
    fillSources();
    m_binder->refresh();
}

void CardsOptionsPage::fillSources()
{
    // Signals are blocked so that clearing the list and adding unchecked items do not reach the
    // itemChanged handler and overwrite sourceChecks with false.
    const QSignalBlocker blocker(m_sources);
    m_sources->clear();
    m_hiddenSources->clear();
    for (const auto& source : m_state.lists().sources()) {
        auto* item = new QListWidgetItem(toQt(source), m_sources);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_hiddenSources->addItem(toQt(source));
    }
    // New rows start unchecked; refresh then applies the stored checks.
    refresh();
}

void CardsOptionsPage::refresh()
{
    const Preferences& p = m_state.preferences().get();
    m_majors->setEnabled(m_state.spread().majorsAllowed());
    // Tab enters the card types on the checked one; the arrow keys move
    // between them. (Set from the settings, Qt would leave the Tab stop on
    // whichever button was checked first.)
    for (QRadioButton* type : {m_majors, m_minors, m_all})
        type->setFocusPolicy(type->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);

    const QSignalBlocker blocker(m_sources);
    for (int row = 0; row < m_sources->count(); ++row) {
        const auto k = static_cast<std::size_t>(row);
        // Rows past the end of sourceChecks show unchecked.
        const bool checked = k < p.sourceChecks.size() && p.sourceChecks[k];
        m_sources->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    m_hiddenSources->clearSelection();
    // The hidden list's current item follows the stored name by exact match. An unknown name
    // leaves only the cleared selection.
    if (p.selectedHiddenSource) {
        const auto found =
            m_hiddenSources->findItems(toQt(*p.selectedHiddenSource), Qt::MatchExactly);
        if (!found.isEmpty())
            m_hiddenSources->setCurrentItem(found.constFirst());
    }
}

} // namespace kestrava
