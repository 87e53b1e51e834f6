/*
 * Fills the Together tab. refill takes a PairReport, reused from the source's counts when they
 * were made with the same options and counted anew otherwise, then writes a note on how pairs are
 * tested and one table row per pair. Choosing a row lists that pair's readings in the
 * PatternReadings tree beside the table, and each refill resets the tree to its caption. The
 * "beyond chance" check box feeds options() and recounts when toggled. m_report holds the last
 * report so that showPair can map a row back to its pair.
 */
#include "gui/stats/PairsPanel.h"

#include "gui/common/Widgets.h"
#include "gui/stats/PatternReadings.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// The pairs a table lists at most.
constexpr std::size_t kTopPairs = 20;

} // namespace

PairsPanel::PairsPanel(AppState& state, QWidget* parent)
    : PatternPanel(parent), m_note(makeLabel(QStringLiteral("LabelStatsPairsNote"), {}, this)),
      m_beyondChance(makeCheck(QStringLiteral("CheckBoxStatsPairsBeyondChance"),
                               tr("Only pairs beyond chance"), this)),
      m_pairs(named(new QTableWidget(this), QStringLiteral("GridStatsPairs"))),
      m_readingsCaption(makeLabel(QStringLiteral("LabelStatsPairReadings"),
                                  tr("Choose a pair to list its readings; Enter loads one."),
                                  this)),
      m_readings(named(new PatternReadings(state, this), QStringLiteral("TreeStatsPairReadings")))
{
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Checked from the start, so the first count lists only the pairs that pass.
    m_beyondChance->setChecked(true);
    m_beyondChance->setAccessibleName(m_beyondChance->text());
    m_readingsCaption->setWordWrap(true);
    m_readingsCaption->setAccessibleName(m_readingsCaption->text());
    makeFiguresTable(m_pairs, {tr("Cards"), tr("Together"), tr("Expected"), tr("p")});
    m_pairs->setAccessibleName(tr("Cards that come together"));
    m_readings->showNothing(m_readingsCaption->text());

    auto* table = new QVBoxLayout;
    table->addWidget(m_beyondChance);
    table->addWidget(m_pairs, 1);
    auto* readings = new QVBoxLayout;
    readings->addWidget(m_readingsCaption);
    readings->addWidget(m_readings, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(table, 3);
    columns->addLayout(readings, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_note);
    layout->addLayout(columns, 1);

    // Toggling changes the options, which no longer match the counts made beforehand, so refill
    // counts again.
    connect(m_beyondChance, &QCheckBox::toggled, this, [this] { refill(); });
    // currentCellChanged passes the new row first, and only that is used.
    connect(m_pairs, &QTableWidget::currentCellChanged, this, [this](int row) { showPair(row); });
}

QString PairsPanel::pairName(const PairPattern& pair) const
{
    return tr("%1 and %2").arg(source().title(pair.a), source().title(pair.b));
}

PairOptions PairsPanel::options() const
{
    // Options not set here keep PairOptions' own defaults, and minimumCount among them is read
    // back for the note.
    PairOptions options;
    options.top = kTopPairs;
    options.significantOnly = m_beyondChance->isChecked();
    return options;
}

void PairsPanel::refill()
{
    const PatternSource& from = source();
    const PairOptions options = this->options();
    const CountedFigures* counted = from.counted.get();
    // Counted already unless the options changed since.
    if (counted && counted->pairOptions == options)
        m_report = counted->pairs;
    else
        m_report = cardPairs(*from.collection, from.filter, from.deckSize, options);

    QStringList note;
    // The chance in the note, traced for a deck of 10 and a reading of 3 cards, is 3·2/(10·9),
    // which is 1/15.
    note << tr("Readings counted: %1.").arg(m_report.readings)
         << tr("Two cards of a deck of %1 fall together in a reading of k cards with the chance "
               "k(k-1)/(%1·%2).")
                .arg(m_report.deckSize)
                .arg(m_report.deckSize - 1)
         << tr("Pairs that fell together %n time(s) or more were tested.", nullptr,
               options.minimumCount)
         << tr("A pair passes with p below 0.05 after Holm's correction on all %Ln pairs of the "
               "deck.",
               nullptr, static_cast<int>(m_report.pairsInDeck));
    // The empty-table message depends on the mode: with the box checked nothing passed the test,
    // and without it nothing fell together often enough to be tested.
    if (m_report.pairs.empty())
        note << (options.significantOnly ? tr("No pair fell together more often than chance.")
                                         : tr("No pair fell together often enough to be tested."));
    else if (!options.significantOnly)
        note << tr("Listed: the pairs nearest to beyond chance, whether they pass or not.");
    m_note->setText(note.join(QLatin1Char(' ')));
    m_note->setAccessibleName(m_note->text());

    const FillingTable fillingPairs(m_pairs);
    // Emptying the table first drops every old row before it is sized to the new report.
    m_pairs->setRowCount(0);
    m_pairs->setRowCount(static_cast<int>(m_report.pairs.size()));
    for (std::size_t row = 0; row < m_report.pairs.size(); ++row) {
        const PairPattern& pair = m_report.pairs[row];
        const QString name = pairName(pair);
        const int at = static_cast<int>(row);
        m_pairs->setItem(
            at, 0,
            figureCell(QStringLiteral("%1 + %2").arg(from.title(pair.a), from.title(pair.b)),
                       tr("%1: together %n time(s), chance gives %2, p %3", nullptr, pair.count)
                           .arg(name, expectedText(pair.expected), probabilityText(pair.p)),
                       false));
        m_pairs->setItem(at, 1,
                         figureCell(QString::number(pair.count),
                                    tr("%1, together: %2").arg(name).arg(pair.count)));
        m_pairs->setItem(at, 2,
                         figureCell(expectedText(pair.expected),
                                    tr("%1, expected: %2").arg(name, expectedText(pair.expected))));
        m_pairs->setItem(at, 3,
                         figureCell(probabilityText(pair.p),
                                    tr("%1, p: %2").arg(name, probabilityText(pair.p))));
    }
    // The rows may now be other pairs, so any readings listed before are cleared.
    m_readings->showNothing(m_readingsCaption->text());
}

void PairsPanel::showPair(int row)
{
    // Guards the row -1 that comes when the table is emptied or has no current cell, and any row
    // beyond the report.
    if (row < 0 || static_cast<std::size_t>(row) >= m_report.pairs.size())
        return;
    const PairPattern& pair = m_report.pairs[static_cast<std::size_t>(row)];
    m_readings->showReadings(*source().collection, pair.readings,
                             tr("Readings of %1").arg(pairName(pair)));
}

} // namespace kestrava
