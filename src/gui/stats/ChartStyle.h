#pragma once

#include <QColor>
#include <QString>

class QBarSet;
class QChart;
class QLineSeries;

namespace kestrava {

// Every series a chart of Statistics draws. Each has a colour of its own from
// a palette colour-blind readers tell apart (Okabe and Ito's), and besides it
// a fill pattern (bars) or a dash and a marker (lines), so the charts also
// read in grey.
enum class ChartSeries {
    Normal,         // Cards: the cards that lay normal
    Reversed,       // Cards: the cards that lay reversed
    Blank,          // Cards: the blank card
    FairShuffle,    // Cards: what a fair shuffle gives each card
    Readings,       // Months: the readings of each month
    MajorsShare,    // Months: the share of majors
    FirstSuitShare, // Months: the shares of the four suits, in order
    SecondSuitShare,
    ThirdSuitShare,
    FourthSuitShare,
    ReversedShare, // Months: the share of reversed cards
};

QColor seriesColour(ChartSeries series);
void styleBars(QBarSet* set, ChartSeries series);
void styleLine(QLineSeries* line, ChartSeries series);

// Legend entries of the lines drawn as the lines are, with their dash and
// marker (a bar's entry shows its fill), so the legend reads in grey too.
// Called once the chart holds its series.
void legendAsSeries(QChart* chart);

// A chart with nothing to draw says so inside its box; an empty text takes
// the words away.
void sayInsideChart(QChart* chart, const QString& text);

} // namespace kestrava
