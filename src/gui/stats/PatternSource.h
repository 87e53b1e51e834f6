#pragma once

#include "core/stats/CardStatistics.h"
#include "gui/stats/StatisticsCount.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

namespace kestrava {

// What the panels of Statistics count from: the readings gathered from the
// store indexes, the filter of the page (stores, period, person), the deck the
// preferences allow and the names the title set gives the cards and suits.
struct PatternSource
{
    const ReadingCollection* collection = nullptr;
    StatsFilter filter;
    int deckSize = 78;
    std::vector<std::string> titles;
    std::vector<std::string> suits;
    // The figures counted on the worker for this collection and filter, which
    // the panels show rather than count again; none when they count themselves.
    std::shared_ptr<const CountedFigures> counted;

    // The card's title, or its number without a title set.
    QString title(int card) const;
    // The suit's name (0..3), or "Suit N" without one.
    QString suit(int s) const;
};

// Numbers are written in the interface's locale, the default QLocale.
// A probability as a table shows it: three decimals, "< 0.001" below that.
QString probabilityText(double p);
// An expected count: two decimals.
QString expectedText(double expected);
// A share of a whole in per cent, one decimal.
QString percentText(int part, int whole);

// A table whose cells the arrow keys move between and Tab leaves, one row
// chosen at a time, nothing edited.
void makeFiguresTable(QTableWidget* table, const QStringList& headings);
// A cell of such a table: what it shows, and what it says to a screen reader
// (what the figure is as well as the figure); numbers align right.
QTableWidgetItem* figureCell(const QString& text, const QString& spoken, bool number = true);

// While it lives, the table's columns sized to their contents are not
// measured again at every cell set; they are measured once when it goes.
class FillingTable
{
public:
    explicit FillingTable(QTableWidget* table);
    ~FillingTable();
    FillingTable(const FillingTable&) = delete;
    FillingTable& operator=(const FillingTable&) = delete;

private:
    QTableWidget* m_table;
};

} // namespace kestrava
