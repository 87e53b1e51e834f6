/*
 * Builds the "Coming back" panel of Statistics. It has a note, a table of cards that fell more
 * often than chance, a table of runs, and a list of readings. refill keeps the stalker report in
 * m_report, from the worker's figures or from a count made here. It then writes the note, fills
 * both tables and clears the readings list. showCard and showRun index m_report by the current row
 * of their table. Each one lists that entry's readings from the source collection.
 */
#include "gui/stats/StalkersPanel.h"

#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/stats/PatternReadings.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kestrava {

// Members are initialised in the order the header declares them. m_runsIntro is declared before
// m_runsCaption, which is why the caption can use it here.
StalkersPanel::StalkersPanel(AppState& state, QWidget* parent)
    : PatternPanel(parent), m_note(makeLabel(QStringLiteral("LabelStatsStalkersNote"), {}, this)),
      m_cards(named(new QTableWidget(this), QStringLiteral("GridStatsStalkers"))),
      m_runsIntro(tr("Came back in a row: cards that fell in three or more readings of the "
                     "period one after another, by date.")),
      m_runsCaption(makeLabel(QStringLiteral("LabelStatsRuns"), m_runsIntro, this)),
      m_runs(named(new QTableWidget(this), QStringLiteral("GridStatsRuns"))),
      m_readingsCaption(makeLabel(QStringLiteral("LabelStatsStalkerReadings"),
                                  tr("Choose a card to list its readings; Enter loads one."),
                                  this)),
      m_readings(
          named(new PatternReadings(state, this), QStringLiteral("TreeStatsStalkerReadings")))
{
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_runsCaption->setWordWrap(true);
    // The caption text is also set as its accessible name so that a screen reader speaks it.
    // refill sets it again whenever the text changes.
    m_runsCaption->setAccessibleName(m_runsCaption->text());
    m_readingsCaption->setWordWrap(true);
    m_readingsCaption->setAccessibleName(m_readingsCaption->text());
    makeFiguresTable(m_cards, {tr("Card"), tr("Fell"), tr("Expected"), tr("p")});
    m_cards->setAccessibleName(tr("Cards that keep coming back"));
    makeFiguresTable(m_runs, {tr("Card"), tr("In a row"), tr("From"), tr("To")});
    m_runs->setAccessibleName(tr("Cards that came back in a row"));
    // The readings list starts empty under the caption's name until a row is chosen.
    m_readings->showNothing(m_readingsCaption->text());

    auto* tables = new QVBoxLayout;
    tables->addWidget(m_cards, 3);
    tables->addWidget(m_runsCaption);
    tables->addWidget(m_runs, 2);
    auto* readings = new QVBoxLayout;
    readings->addWidget(m_readingsCaption);
    readings->addWidget(m_readings, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(tables, 3);
    columns->addLayout(readings, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_note);
    layout->addLayout(columns, 1);

    // currentCellChanged passes the new current row first. The column and the previous cell are
    // ignored.
    connect(m_cards, &QTableWidget::currentCellChanged, this, [this](int row) { showCard(row); });
    connect(m_runs, &QTableWidget::currentCellChanged, this, [this](int row) { showRun(row); });
}

void StalkersPanel::refill()
{
    const PatternSource& from = source();
    // Figures already counted on the worker are used when present. Otherwise the report is counted
    // here, which needs source().collection to be set.
    m_report = from.counted ? from.counted->stalkers
                            : stalkerCards(*from.collection, from.filter, from.deckSize);

    QStringList note;
    // Both the %n plural and the chance k/%n use the report's deck size. For example, with 78
    // cards a card falls in a three-card reading with chance 3/78.
    note << tr("Readings counted: %1, from a deck of %n card(s). A card falls in a reading of "
               "k cards with the chance k/%n; the cards listed fell more often than that, p "
               "below 0.05 after Holm's correction for testing all %n cards at once.",
               nullptr, m_report.deckSize)
                .arg(m_report.readings);
    // Blank cards are mentioned only when at least one fell.
    if (m_report.blanks > 0)
        note << tr("Blank cards that fell: %1, counted apart.").arg(m_report.blanks);
    if (m_report.cards.empty())
        note << tr("No card fell more often than chance.");
    m_note->setText(note.join(QLatin1Char(' ')));
    m_note->setAccessibleName(m_note->text());

    // This guard lives until the end of refill. The two guards are destroyed in reverse order, so
    // the runs table is measured first and then the cards table, each once.
    const FillingTable fillingCards(m_cards);
    // Going to zero rows first drops the old items before the table takes its new size.
    m_cards->setRowCount(0);
    m_cards->setRowCount(static_cast<int>(m_report.cards.size()));
    for (std::size_t row = 0; row < m_report.cards.size(); ++row) {
        const CardPattern& card = m_report.cards[row];
        const QString name = from.title(card.card);
        const int at = static_cast<int>(row);
        // The name cell speaks the whole row (count, expected count and p), because it is the cell
        // a screen reader lands on first.
        m_cards->setItem(
            at, 0,
            figureCell(name,
                       tr("%1: fell %n time(s), chance gives %2, p %3", nullptr, card.count)
                           .arg(name, expectedText(card.expected), probabilityText(card.p)),
                       false));
        m_cards->setItem(
            at, 1,
            figureCell(QString::number(card.count), tr("%1, fell: %2").arg(name).arg(card.count)));
        m_cards->setItem(at, 2,
                         figureCell(expectedText(card.expected),
                                    tr("%1, expected: %2").arg(name, expectedText(card.expected))));
        m_cards->setItem(at, 3,
                         figureCell(probabilityText(card.p),
                                    tr("%1, p: %2").arg(name, probabilityText(card.p))));
    }

    const FillingTable fillingRuns(m_runs);
    m_runs->setRowCount(0);
    m_runs->setRowCount(static_cast<int>(m_report.runs.size()));
    // A run's reading indexes point into the collection. An index past its end gives an empty date
    // instead of reading out of range.
    const auto dateOf = [&](std::size_t reading) {
        return reading < from.collection->readings.size()
                   ? toQt(from.collection->readings[reading].dateTime)
                   : QString();
    };
    for (std::size_t row = 0; row < m_report.runs.size(); ++row) {
        const CardRun& run = m_report.runs[row];
        const QString name = from.title(run.card);
        // The first and last readings of the run give its From and To dates.
        const QString first = dateOf(run.readings.front());
        const QString last = dateOf(run.readings.back());
        const int length = static_cast<int>(run.readings.size());
        const int at = static_cast<int>(row);
        m_runs->setItem(at, 0,
                        figureCell(name,
                                   tr("%1: %n reading(s) in a row, from %2 to %3", nullptr, length)
                                       .arg(name, first, last),
                                   false));
        m_runs->setItem(
            at, 1,
            figureCell(QString::number(length), tr("%1, in a row: %2").arg(name).arg(length)));
        m_runs->setItem(at, 2, figureCell(first, tr("%1, from: %2").arg(name, first), false));
        m_runs->setItem(at, 3, figureCell(last, tr("%1, to: %2").arg(name, last), false));
    }
    // What chance alone gives beside what was found, as the command line says it.
    const QString chance = QLocale().toString(m_report.expectedRuns, 'f', 1);
    const QString runs =
        m_report.runs.empty()
            ? tr("No card came back in three or more readings in a row; chance alone gives "
                 "about %1 such runs.")
                  .arg(chance)
            : tr("Runs found: %1; chance alone gives about %2.")
                  .arg(m_report.runs.size())
                  .arg(chance);
    m_runsCaption->setText(m_runsIntro + QLatin1Char(' ') + runs);
    m_runsCaption->setAccessibleName(m_runsCaption->text());
    // The runs table is hidden when there are no runs; the caption then says that none were found.
    m_runs->setVisible(!m_report.runs.empty());
    // The rows have changed, so any readings listed for the old selection are cleared.
    m_readings->showNothing(m_readingsCaption->text());
}

void StalkersPanel::showCard(int row)
{
    // A row of -1 arrives when the table loses its current cell, for example when refill sets the
    // row count to zero. That row, or one past the report, is ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= m_report.cards.size())
        return;
    const CardPattern& card = m_report.cards[static_cast<std::size_t>(row)];
    // The readings list drops any index that falls outside the collection.
    m_readings->showReadings(*source().collection, card.readings,
                             tr("Readings of %1").arg(source().title(card.card)));
}

void StalkersPanel::showRun(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_report.runs.size())
        return;
    const CardRun& run = m_report.runs[static_cast<std::size_t>(row)];
    // The list shows only the readings of the run, not every reading of that card.
    m_readings->showReadings(*source().collection, run.readings,
                             tr("Readings of %1 in a row").arg(source().title(run.card)));
}

} // namespace kestrava
