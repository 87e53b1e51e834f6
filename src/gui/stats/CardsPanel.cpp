/*
 * Shows how often each card fell in the readings that source()'s filter selects: a stacked bar
 * chart with a fair-shuffle line, a table of every card's counts, the readings of one chosen card,
 * and the most frequent cards at each position of a chosen spread. refill rebuilds all of these
 * from one CardStatistics, then shows the remembered card again and refills the spreads. Each part
 * takes figures from source().counted when they fit: the totals whenever counted is present, the
 * occurrences only for its card, the positions only for its spread. Otherwise each part computes
 * from source().collection and the filter.
 */
#include "gui/stats/CardsPanel.h"

#include "core/cards/Card.h"
#include "gui/common/Guard.h"
#include "gui/common/ScrollingPage.h"
#include "gui/common/SpokenCell.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/stats/ChartStyle.h"
#include "gui/stats/PatternReadings.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

// Stored on each title cell so activating any cell of a row finds the card through column 0.
constexpr int kCardRole = Qt::UserRole + 2;

} // namespace

CardsPanel::CardsPanel(AppState& state, QWidget* parent)
    : PatternPanel(parent), m_state(state), m_chart(new QChart),
      m_chartView(named(new QChartView(m_chart, this), QStringLiteral("ChartViewStats"))),
      m_cardCaption(makeLabel(QStringLiteral("LabelStatsCard"),
                              tr("Click a bar, or press Enter on a card, to list its readings."),
                              this)),
      m_cards(named(new QTableWidget(this), QStringLiteral("GridStatsCards"))),
      m_readings(named(new QTreeWidget(this), QStringLiteral("TreeStatsReadings"))),
      m_spread(named(new QComboBox(this), QStringLiteral("ComboBoxStatsSpread"))),
      m_positions(named(new QTableWidget(this), QStringLiteral("GridStatsPositions")))
{
    auto* spreadLabel = makeLabel(QStringLiteral("LabelStatsSpread"), tr("Spread:"), this);
    spreadLabel->setBuddy(m_spread);

    m_chartView->setAccessibleName(tr("Card frequencies chart"));
    m_readings->setAccessibleName(
        tr("Click a bar, or press Enter on a card, to list its readings."));
    m_spread->setAccessibleName(tr("Spread:"));
    m_positions->setAccessibleName(tr("Most frequent cards"));
    m_cards->setAccessibleName(tr("Every card: times fallen and reversed"));

    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(250);
    m_cardCaption->setAccessibleName(m_cardCaption->text());

    m_readings->setColumnCount(4);
    m_readings->setHeaderLabels({tr("Reading"), tr("Store"), tr("Date and Time"), tr("Position")});
    m_readings->setRootIsDecorated(false);
    // Wide enough for what the columns hold and for their headers, in either
    // language and at any text size.
    const QFontMetrics metrics = m_readings->fontMetrics();
    // Each column gets the wider of the sample's width plus one line height of padding and the
    // header's own size hint.
    const auto fit = [&](int column, const QString& sample) {
        m_readings->setColumnWidth(column,
                                   std::max(metrics.horizontalAdvance(sample) + metrics.height(),
                                            m_readings->header()->sectionSizeHint(column)));
    };
    fit(0, QStringLiteral("Anna, Three Cards"));
    fit(1, tr("Database"));
    fit(2, QStringLiteral("2026-12-01, 09-30"));
    // Column 3, the last, is not fitted; the tree header stretches its last section by default.
    m_positions->setColumnCount(3);
    m_positions->setHorizontalHeaderLabels({tr("#"), tr("Meaning"), tr("Most frequent cards")});
    m_positions->verticalHeader()->hide();
    m_positions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_positions->setColumnWidth(0, 24);
    m_positions->setColumnWidth(1, 110);
    m_positions->horizontalHeader()->setStretchLastSection(true);
    m_cards->setColumnCount(3);
    m_cards->setHorizontalHeaderLabels({tr("Card"), tr("Fell"), tr("Reversed")});
    m_cards->verticalHeader()->hide();
    m_cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cards->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cards->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cards->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2})
        m_cards->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Rows follow the font, with 6 pixels of room, so larger text stays readable.
    m_cards->verticalHeader()->setDefaultSectionSize(m_cards->fontMetrics().height() + 6);
    // The longest title of the shipped set shows whole beside the counts.
    m_cards->setMinimumWidth(
        m_cards->fontMetrics().horizontalAdvance(QStringLiteral("The High Priestess")) +
        m_cards->fontMetrics().height() + m_cards->horizontalHeader()->sectionSizeHint(1) +
        m_cards->horizontalHeader()->sectionSizeHint(2) +
        m_cards->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * m_cards->frameWidth());
    // Tab leaves the tables; the arrow keys move within them.
    for (QTableWidget* table : {m_cards, m_positions})
        table->setTabKeyNavigation(false);

    // The cards' table beside the readings it lists, under the caption that says how.
    auto* cardsAndReadings = new QHBoxLayout;
    // Equal stretch gives the cards table and the readings the same width.
    cardsAndReadings->addWidget(m_cards, 1);
    cardsAndReadings->addWidget(m_readings, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_cardCaption);
    left->addLayout(cardsAndReadings);
    auto* spreadRow = new QHBoxLayout;
    spreadRow->addWidget(spreadLabel);
    spreadRow->addWidget(m_spread, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(spreadRow);
    right->addWidget(m_positions);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(left, 3);
    bottom->addLayout(right, 2);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    // The chart takes three parts of the height and the tables two; below it, the cards and
    // readings take three parts of the width and the spread positions two.
    layout->addWidget(m_chartView, 3);
    layout->addLayout(bottom, 2);
    layOutScrolling(this, layout, QStringLiteral("ScrollBoxStatsCards"), tr("Card figures"));

    connect(m_spread, &QComboBox::currentIndexChanged, this, [this] { showSpread(); });
    // Enter (or a double click) on a card lists its readings, as a click on its bar does.
    connect(m_cards, &QTableWidget::activated, this, [this](const QModelIndex& index) {
        if (const QTableWidgetItem* item = m_cards->item(index.row(), 0))
            showCard(item->data(kCardRole).toInt());
    });
    // Activating a listed reading loads it, using what markReading stored on the item.
    connect(m_readings, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { loadMarkedReading(m_state, item); });
}

void CardsPanel::describeChart(const QString& figures)
{
    // What a screen reader says of the chart: the figures the bars show.
    m_chartView->setAccessibleDescription(figures);
}

std::string CardsPanel::chosenSpread() const
{
    // The name comes from the item's data, not its shown text; the result is empty when no spread
    // is chosen.
    return m_spread->currentIndex() < 0 ? std::string()
                                        : m_spread->currentData().toByteArray().toStdString();
}

void CardsPanel::refill()
{
    const CountedFigures* counted = source().counted.get();
    // Totals come from the counted figures whenever they exist, whatever card or spread they were
    // counted for.
    const CardStatistics stats =
        counted ? counted->stats : computeStatistics(*source().collection, source().filter);
    fillChart(stats);
    fillCards(stats);
    // The last chosen card stays shown across refills with its new figures.
    if (m_card)
        showCard(*m_card);
    fillSpreads();
}

QString CardsPanel::fellText(int card, const CardCount& count) const
{
    // %n picks the plural form from count.count; %1 is the card's title and %2 its reversed count.
    return tr("%1: fell %n time(s), %2 reversed", nullptr, count.count)
        .arg(source().title(card))
        .arg(count.reversed);
}

void CardsPanel::fillChart(const CardStatistics& stats)
{
    // removeAllSeries deletes the series; the axes need the loop below.
    m_chart->removeAllSeries();
    // The chart gives a removed axis back to us rather than deleting it.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    // An empty message clears any text left inside the chart from before.
    sayInsideChart(m_chart, stats.readings == 0 ? tr("No saved readings to count.") : QString());
    if (stats.readings == 0)
        return;

    // Blank cards stand apart from the 78, in a colour of their own, left of
    // the majors and outside the fair-shuffle line.
    auto* blank = new QBarSet(tr("Blank"));
    // Each set has one value per card, in card order. The blank set holds only the blank card's
    // count, and the other two hold zero for it. Normal is count minus reversed, so the two stack
    // to the card's total: a card that fell 5 times, 2 reversed, shows 3 normal under 2 reversed,
    // 5 high.
    auto* normal = new QBarSet(tr("Normal"));
    auto* reversed = new QBarSet(tr("Reversed"));
    int highest = 0;
    for (int card = 0; card < kCardIdentifiers; ++card) {
        const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
        const bool isBlank = card == kBlankCard;
        *blank << (isBlank ? count.count : 0);
        *normal << (isBlank ? 0 : count.count - count.reversed);
        *reversed << (isBlank ? 0 : count.reversed);
        // The highest total across every card, used for the count axis.
        highest = std::max(highest, count.count);
    }
    styleBars(normal, ChartSeries::Normal);
    styleBars(reversed, ChartSeries::Reversed);
    styleBars(blank, ChartSeries::Blank);
    auto* bars = named(new QStackedBarSeries, QStringLiteral("SeriesStatsCards"));
    bars->append(normal);
    bars->append(reversed);
    bars->append(blank);
    // Bars take 0.8 of each one-wide slot, so a bar at card c spans c-0.4 to c+0.4.
    bars->setBarWidth(0.8);
    m_chart->addSeries(bars);

    const double fair = stats.fairCount();
    auto* line = named(new QLineSeries, QStringLiteral("SeriesStatsFair"));
    line->setName(tr("Fair shuffle"));
    // The line begins half a slot right of the blank card's centre, clear of its bar, and ends at
    // the right edge of the last slot.
    line->append(kBlankCard + 0.5, fair);
    line->append(kCardIdentifiers - 0.5, fair);
    styleLine(line, ChartSeries::FairShuffle);
    m_chart->addSeries(line);

    // 79 titles do not fit under 79 bars: the axis names the groups of the
    // catalogue, and a bar tells its title when hovered or clicked.
    auto* cardsAxis = named(new QCategoryAxis, QStringLiteral("AxisStatsCards"));
    // The blank card's place runs a little left of its bar, wide enough for its name.
    constexpr double kBlankPlace = 4.5;
    // Each category runs from the previous end value to its own, with the first starting at the
    // start value. Blank covers kBlankPlace units ending half a slot right of its bar, and each
    // suit ends 14 cards after the previous group.
    cardsAxis->setRange(kBlankCard + 0.5 - kBlankPlace, kCardIdentifiers - 0.5);
    cardsAxis->setStartValue(kBlankCard + 0.5 - kBlankPlace);
    cardsAxis->append(tr("Blank"), kBlankCard + 0.5);
    cardsAxis->append(tr("Majors"), kMajorCards + 0.5);
    for (int s = 0; s < 4; ++s) {
        QString name = static_cast<std::size_t>(s) < source().suits.size()
                           ? toQt(source().suits[static_cast<std::size_t>(s)]).trimmed()
                           : QString();
        // Each group needs a name of its own.
        if (name.isEmpty() || cardsAxis->categoriesLabels().contains(name))
            name = QStringLiteral("%1 %2").arg(tr("Suit")).arg(s + 1);
        cardsAxis->append(name, kMajorCards + 14 * (s + 1) + 0.5);
    }
    cardsAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    QFont small = cardsAxis->labelsFont();
    small.setPointSizeF(7);
    cardsAxis->setLabelsFont(small);
    auto* countAxis = new QValueAxis;
    // The top is ten percent above the higher of the tallest bar and the fair line, rounded up and
    // never below 4. Highest 17 with fair 12.3 gives ceil(18.7) = 19, which applyNiceNumbers may
    // round further out.
    countAxis->setRange(0, std::max(4.0, std::ceil(std::max<double>(highest, fair) * 1.1)));
    countAxis->applyNiceNumbers();
    // Whole numbers between the ticks: counts have no fractions.
    countAxis->setTickType(QValueAxis::TicksDynamic);
    countAxis->setTickAnchor(0);
    // About five intervals, each a whole number at least 1: a top of 20 gives ticks every 4, and a
    // top of 4 every 1.
    countAxis->setTickInterval(std::max(1.0, std::ceil(countAxis->max() / 5)));
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->setLabelsFont(small);
    legendAsSeries(m_chart);
    m_chart->addAxis(cardsAxis, Qt::AlignBottom);
    m_chart->addAxis(countAxis, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(line)}) {
        // Both series share both axes, so the line lines up with the bars it crosses.
        series->attachAxis(cardsAxis);
        series->attachAxis(countAxis);
    }

    // The bar's index is the card number, because each set has one value per card in card order.
    connect(bars, &QStackedBarSeries::clicked, this, [this](int card) { showCard(card); });
    // stats is captured by value, so the tip shows the figures the chart was drawn from.
    connect(bars, &QStackedBarSeries::hovered, this, [this, stats](bool on, int card) {
        if (!on) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(),
                           fellText(card, stats.cards[static_cast<std::size_t>(card)]),
                           m_chartView);
    });
}

void CardsPanel::fillCards(const CardStatistics& stats)
{
    // The chart's figures as text: every card it has a bar for, in the same order.
    const int current = m_cards->currentRow();
    // Remembers the current row before the refill; with no readings the table is emptied and left
    // empty.
    m_cards->setRowCount(stats.readings == 0 ? 0 : kCardIdentifiers);
    if (stats.readings == 0)
        return;
    const FillingTable filling(m_cards);
    // Row numbers equal card numbers, which lets the old current row be restored after the refill.
    for (int card = 0; card < kCardIdentifiers; ++card) {
        const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
        const QString name = source().title(card);
        auto* titleItem = new QTableWidgetItem(name);
        titleItem->setData(kCardRole, card);
        titleItem->setData(Qt::AccessibleTextRole, fellText(card, count));
        auto* fell = new QTableWidgetItem(QString::number(count.count));
        fell->setData(Qt::AccessibleTextRole, tr("%1, fell: %2").arg(name).arg(count.count));
        auto* reversed = new QTableWidgetItem(QString::number(count.reversed));
        reversed->setData(Qt::AccessibleTextRole,
                          tr("%1, reversed: %2").arg(name).arg(count.reversed));
        for (QTableWidgetItem* item : {fell, reversed})
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_cards->setItem(card, 0, titleItem);
        m_cards->setItem(card, 1, fell);
        m_cards->setItem(card, 2, reversed);
    }
    // Restoring the row keeps the user's place in the table after a refill.
    if (current >= 0)
        m_cards->setCurrentCell(current, 0);
}

void CardsPanel::showCard(int card)
{
    // Remembered so refill can show this card again.
    m_card = card;
    const StatsFilter& chosen = source().filter;
    // Counted already when it is the card the figures were counted for.
    const CountedFigures* counted = source().counted.get();
    // Counted figures serve only the card they were counted for; any other card is computed from
    // the collection.
    if (counted && counted->card != card)
        counted = nullptr;
    const CardStatistics stats =
        counted ? counted->stats : computeStatistics(*source().collection, chosen);
    const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
    m_cardCaption->setText(fellText(card, count));
    m_cardCaption->setAccessibleName(m_cardCaption->text());
    // The caption's text also names the readings tree for screen readers.
    m_readings->setAccessibleName(m_cardCaption->text());
    m_readings->clear();
    // One row per occurrence; a reversed card shows its position followed by the reversed mark.
    for (const CardOccurrence& found :
         counted ? counted->occurrences : occurrencesOf(*source().collection, chosen, card)) {
        const QString position =
            found.reversed ? QStringLiteral("%1, %2").arg(found.position).arg(tr("reversed"))
                           : QString::number(found.position);
        auto* item = new QTreeWidgetItem(
            m_readings,
            {toQt(found.entry), found.store == Store::Diary ? tr("Diary") : tr("Database"),
             toQt(found.dateTime), position});
        markReading(item, found.store, found.entry);
    }
}

void CardsPanel::fillSpreads()
{
    const QString shown = m_spread->currentText();
    {
        // Blocking the combo's signals stops clear and addItem from calling showSpread many times;
        // it runs once after the block.
        const QSignalBlocker blocker(m_spread);
        m_spread->clear();
        const CountedFigures* counted = source().counted.get();
        for (const std::string& name :
             counted ? counted->spreads : spreadNames(*source().collection, source().filter))
            m_spread->addItem(toQt(name), QByteArray::fromStdString(name));
        const int again = m_spread->findText(shown);
        // The spread shown before is chosen again if it is still listed, otherwise the first; an
        // empty combo stays at -1.
        m_spread->setCurrentIndex(again >= 0 ? again : 0);
    }
    showSpread();
}

void CardsPanel::showSpread()
{
    // Cleared first so a combo with no spread leaves the table empty.
    m_positions->setRowCount(0);
    if (m_spread->currentIndex() < 0)
        return;
    const std::string spread = m_spread->currentData().toByteArray().toStdString();
    const CountedFigures* counted = source().counted.get();
    // Counted positions are used only when they were counted for this spread.
    const auto positions = counted && counted->spread == spread
                               ? counted->positions
                               : spreadPositions(*source().collection, source().filter, spread);
    m_positions->setRowCount(static_cast<int>(positions.size()));
    for (std::size_t row = 0; row < positions.size(); ++row) {
        const PositionStatistics& position = positions[row];
        QStringList top;
        for (const auto& [card, count] : position.top)
            top << QStringLiteral("%1 (%2)").arg(source().title(card)).arg(count);
        const QString cells[] = {QString::number(position.position), toQt(position.meaning),
                                 top.join(QStringLiteral(", "))};
        const QString headings[] = {QString(), tr("Position %1 meaning: ").arg(position.position),
                                    tr("Position %1 most frequent: ").arg(position.position)};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item =
                column == 0 ? new QTableWidgetItem(cells[column])
                            : new SpokenCell(cells[column], headings[column], tr("none"));
            // The number cell gets a spoken name; the other two cells get a heading that says
            // which position they describe.
            if (column == 0)
                item->setData(Qt::AccessibleTextRole, tr("Position %1").arg(position.position));
            // Tooltips show the full text of cells that the narrow columns may cut off.
            item->setToolTip(cells[column]);
            m_positions->setItem(static_cast<int>(row), column, item);
        }
    }
}

} // namespace kestrava
