#pragma once

#include "core/stats/CardStatistics.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kestrava {

class AppState;

// The "Statistics" sub-page of "Tools": how often each card fell in the saved
// readings of the chosen stores and period, a card's readings, and the cards
// that fall most on each position of a spread. The readings come from the
// shared store indexes, looked at again when the page is shown, when a
// reading is saved and on "Refresh"; the figures are counted again only when
// the indexes, the titles or the date changed, and every other choice only
// recounts what was gathered.
class StatisticsPage : public QWidget
{
    Q_OBJECT

public:
    StatisticsPage(AppState& state, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // `force`: count again even when nothing changed.
    // Counts again when the readings, the titles or the day changed (always
    // when forced). Without lookAtFiles an index already read is taken as it
    // stands, so a first show paints before the files' times are checked.
    void reload(bool force, bool lookAtFiles = true);
    StatsFilter filter() const;
    void showFigures();
    void fillChart(const CardStatistics& stats);
    // The table of every card with its counts, which Enter lists the readings of.
    void fillCards(const CardStatistics& stats);
    void showCard(int card);
    void fillSpreads();
    void showSpread();
    void loadReading(QTreeWidgetItem* item);
    QString title(int card) const;
    QString storeName(Store store) const;

    AppState& m_state;
    ReadingCollection m_collection;
    // What the figures shown were counted from.
    std::optional<std::vector<std::uint64_t>> m_counted;
    int m_countedDay = 0;
    std::vector<std::string> m_titles;
    std::vector<std::string> m_suits;
    std::optional<int> m_card;

    QCheckBox* m_database;
    QCheckBox* m_diary;
    QComboBox* m_period;
    QPushButton* m_refresh;
    QChart* m_chart;
    QChartView* m_chartView;
    QLabel* m_note;
    QLabel* m_summary;
    QLabel* m_cardCaption;
    QTableWidget* m_cards;
    QTreeWidget* m_readings;
    QComboBox* m_spread;
    QTableWidget* m_positions;
};

} // namespace kestrava
