#pragma once

#include "core/stats/CardStatistics.h"
#include "gui/stats/PatternPanel.h"

#include <optional>
#include <string>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrava {

class AppState;

// "Cards": how often each card fell, as bars and as a table of every card
// whose Enter (or a click on its bar) lists the card's readings, and the
// cards that fall most on each position of a spread.
class CardsPanel : public PatternPanel
{
    Q_OBJECT

public:
    CardsPanel(AppState& state, QWidget* parent);

    // What a screen reader is told of the chart besides its name.
    void describeChart(const QString& figures);
    // The spread whose positions are shown, and the card whose readings are
    // listed, for the next count.
    std::string chosenSpread() const;
    std::optional<int> chosenCard() const { return m_card; }

protected:
    void refill() override;

private:
    void fillChart(const CardStatistics& stats);
    // "The Tower: fell 3 time(s), 1 reversed", in the words of the language.
    QString fellText(int card, const CardCount& count) const;
    // The table of every card with its counts, which Enter lists the readings of.
    void fillCards(const CardStatistics& stats);
    void showCard(int card);
    void fillSpreads();
    void showSpread();

    AppState& m_state;
    std::optional<int> m_card;
    QChart* m_chart;
    QChartView* m_chartView;
    QLabel* m_cardCaption;
    QTableWidget* m_cards;
    QTreeWidget* m_readings;
    QComboBox* m_spread;
    QTableWidget* m_positions;
};

} // namespace kestrava
