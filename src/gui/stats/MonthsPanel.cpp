/*
 * Fills the Months tab. refill takes the month figures either from counts already made for the
 * source or by counting the collection under the filter with the empty months filled in, then
 * hands that one list to fillChart and to fillTable. The chart is rebuilt from nothing each time:
 * one bar series of readings on a left count axis and six share lines on a right percent axis, all
 * over one month axis. The table keeps its columns and its current row across refills. Both views
 * take their shares from shareOf and percent, so they show the same figures.
 */
#include "gui/stats/MonthsPanel.h"

#include "core/stats/StatsReport.h"
#include "gui/common/ScrollingPage.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/stats/ChartStyle.h"
#include "gui/stats/PatternSource.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

// The shares of a month, in the table's order: majors, the four suits, reversed.
constexpr int kShares = 6;

// Share 0 is majors over all cards, shares 1 to 4 are the suits in the order wands, cups, swords,
// coins over all cards, and any other share is reversed over the cards that are not blank. For
// example, 38 cards with 2 blanks and 18 reversed gives {18, 36}, which is 50%.
std::pair<int, int> shareOf(const MonthFigures& month, int share)
{
    const int suits[] = {month.wands, month.cups, month.swords, month.coins};
    if (share == 0)
        return {month.majors, month.cards};
    if (share <= 4)
        return {suits[share - 1], month.cards};
    return {month.reversed, month.cards - month.blanks};
}

double percent(std::pair<int, int> share)
{
    // A whole of zero gives 0 rather than dividing by zero, so a filled-in empty month plots at
    // 0%.
    return share.second > 0 ? 100.0 * share.first / share.second : 0.0;
}

} // namespace

MonthsPanel::MonthsPanel(QWidget* parent)
    : PatternPanel(parent), m_chart(new QChart),
      m_chartView(named(new QChartView(m_chart, this), QStringLiteral("ChartViewStatsMonths"))),
      m_note(makeLabel(QStringLiteral("LabelStatsMonthsNote"),
                       tr("Bars: readings per month. Lines: the share of majors and of each "
                          "suit among the cards that fell, and of reversed cards among those "
                          "that can lie reversed. The table below holds the same figures."),
                       this)),
      m_months(named(new QTableWidget(this), QStringLiteral("GridStatsMonths")))
{
    m_chartView->setAccessibleName(tr("Readings and shares by month chart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(200);
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_note->setWordWrap(true);
    m_note->setAccessibleName(m_note->text());
    m_months->setAccessibleName(tr("Readings and shares by month"));

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_note);
    layout->addWidget(m_months, 2);
    layOutScrolling(this, layout, QStringLiteral("ScrollBoxStatsMonths"), tr("Figures by month"));
}

void MonthsPanel::refill()
{
    // Figures counted beforehand are reused; otherwise they are counted here for the source's
    // collection and filter.
    const std::vector<MonthFigures> months =
        source().counted ? source().counted->months
                         : withEmptyMonths(monthFigures(*source().collection, source().filter));
    fillChart(months);
    fillTable(months);
}

void MonthsPanel::fillChart(const std::vector<MonthFigures>& months)
{
    m_chart->removeAllSeries();
    // The chart gives a removed axis back to us rather than deleting it.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    if (months.empty()) {
        // Nothing counted at all, or readings that no month holds.
        const bool none =
            source().counted
                ? source().counted->stats.readings == 0
                : computeStatistics(*source().collection, source().filter).readings == 0;
        const QString empty =
            none ? tr("No saved readings to count.") : tr("No dated readings in the period.");
        sayInsideChart(m_chart, empty);
        m_chartView->setAccessibleDescription(empty);
        return;
    }
    // Clears any message left by an earlier empty fill.
    sayInsideChart(m_chart, QString());

    auto* readings = new QBarSet(tr("Readings"));
    QStringList labels;
    int highest = 0;
    for (const MonthFigures& month : months) {
        *readings << month.readings;
        labels << QString::fromStdString(month.label());
        // The highest month sets the top of the count axis.
        highest = std::max(highest, month.readings);
    }
    styleBars(readings, ChartSeries::Readings);
    auto* bars = named(new QBarSeries, QStringLiteral("SeriesStatsMonthReadings"));
    bars->append(readings);
    m_chart->addSeries(bars);

    QList<QLineSeries*> lines;
    for (int share = 0; share < kShares; ++share) {
        auto* line = named(new QLineSeries, QStringLiteral("SeriesStatsMonthShare%1").arg(share));
        line->setName(share == 0   ? tr("Majors")
                      : share == 5 ? tr("Reversed")
                                   : source().suit(share - 1));
        // Each point's x is the month's index, which lines it up with that month's bar category.
        for (std::size_t i = 0; i < months.size(); ++i)
            line->append(static_cast<double>(i), percent(shareOf(months[i], share)));
        // Point markers are shown only for fewer than 40 months.
        line->setPointsVisible(months.size() < 40);
        // The cast relies on ChartSeries listing MajorsShare, the four suit shares and
        // ReversedShare in a row, so shares 0 to 5 map onto these six in order.
        styleLine(line,
                  static_cast<ChartSeries>(static_cast<int>(ChartSeries::MajorsShare) + share));
        m_chart->addSeries(line);
        lines << line;
    }

    QFont small = m_chart->font();
    small.setPointSizeF(7);
    auto* monthAxis = named(new QBarCategoryAxis, QStringLiteral("AxisStatsMonths"));
    monthAxis->append(labels);
    monthAxis->setLabelsFont(small);
    // With more than 12 months the labels are turned upright.
    monthAxis->setLabelsAngle(labels.size() > 12 ? -90 : 0);
    auto* countAxis = new QValueAxis;
    // The top is at least 4, otherwise the highest count plus 10% rounded up. For example, 17
    // gives 18.7 and then 19, and 2 gives 3, which is raised to 4. applyNiceNumbers may widen
    // either.
    countAxis->setRange(0, std::max(4.0, std::ceil(highest * 1.1)));
    countAxis->applyNiceNumbers();
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->setLabelsFont(small);
    countAxis->setTitleText(tr("Readings"));
    auto* shareAxis = new QValueAxis;
    shareAxis->setRange(0, 100);
    shareAxis->setLabelFormat(QStringLiteral("%d%%"));
    shareAxis->setLabelsFont(small);
    shareAxis->setTitleText(tr("Share"));
    // The legend is restyled once all seven series are in the chart.
    legendAsSeries(m_chart);
    m_chart->addAxis(monthAxis, Qt::AlignBottom);
    m_chart->addAxis(countAxis, Qt::AlignLeft);
    m_chart->addAxis(shareAxis, Qt::AlignRight);
    // Series attach only to axes the chart already holds, so the attaching comes after the three
    // addAxis calls.
    bars->attachAxis(monthAxis);
    bars->attachAxis(countAxis);
    for (QLineSeries* line : lines) {
        line->attachAxis(monthAxis);
        line->attachAxis(shareAxis);
    }
    // labels cannot be empty here, because an empty month list returned earlier.
    m_chartView->setAccessibleDescription(
        tr("The months from %1 to %2; the table below reads them month by month.")
            .arg(labels.front(), labels.back()));
}

void MonthsPanel::fillTable(const std::vector<MonthFigures>& months)
{
    // The headings are rebuilt on each fill because the suit names come from the current source.
    QStringList headings{tr("Month"), tr("Readings"), tr("Majors")};
    for (int s = 0; s < 4; ++s)
        headings << source().suit(s);
    headings << tr("Reversed");
    // The first fill builds the table, and later fills only rename its columns.
    if (m_months->columnCount() == 0)
        makeFiguresTable(m_months, headings);
    else
        m_months->setHorizontalHeaderLabels(headings);

    // The current row is kept so it can be restored after the rows are rebuilt.
    const int current = m_months->currentRow();
    const FillingTable fillingMonths(m_months);
    // Emptying the table first drops every old row before it is sized to the new months.
    m_months->setRowCount(0);
    m_months->setRowCount(static_cast<int>(months.size()));
    for (std::size_t row = 0; row < months.size(); ++row) {
        const MonthFigures& month = months[row];
        const QString label = QString::fromStdString(month.label());
        const int at = static_cast<int>(row);
        // A month with exactly one reading gets its own wording instead of the plural form.
        m_months->setItem(
            at, 0,
            figureCell(label,
                       month.readings == 1
                           ? tr("%1: 1 reading").arg(label)
                           : tr("%1: %n readings", nullptr, month.readings).arg(label),
                       false));
        m_months->setItem(at, 1,
                          figureCell(QString::number(month.readings),
                                     tr("%1, readings: %2").arg(label).arg(month.readings)));
        // Columns 2 to 7 hold the shares in shareOf's order, and headings[2 + share] names each
        // one in its cell's spoken text.
        for (int share = 0; share < kShares; ++share) {
            const auto [part, whole] = shareOf(month, share);
            const QString text = percentText(part, whole);
            m_months->setItem(
                at, 2 + share,
                figureCell(text, tr("%1, %2: %3").arg(label, headings[2 + share], text)));
        }
    }
    // The old row is restored only if it still exists, since the new period may hold fewer months.
    if (current >= 0 && current < m_months->rowCount())
        m_months->setCurrentCell(current, 0);
}

} // namespace kestrava
