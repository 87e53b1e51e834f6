#pragma once

#include "core/stats/CardStatistics.h"
#include "gui/stats/StatisticsCount.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kestrava {

class AppState;
class CardsPanel;
class MonthsPanel;
class PairsPanel;
class PatternPanel;
class StalkersPanel;

// The "Statistics" sub-page of "Tools": for the chosen stores, period and
// person, how often each card fell, a card's readings and the cards that fall
// most on each position of a spread ("Cards"); the cards that keep coming back
// ("Coming back"); the cards that come together ("Together"); and the months
// ("Months"). The readings come from the shared store indexes, looked at again
// when the page is shown, when a reading is saved and on "Refresh"; the
// figures are counted again only when the indexes, the titles or the date
// changed, and every other choice only recounts what was gathered. The
// counting runs on a worker: the figures shown stay until the new ones come.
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
    // Counts the figures of the page's choices on the worker.
    void count();
    // Shows the figures a count gave.
    void takeFigures(const std::shared_ptr<const CountedFigures>& figures);
    // Shows the date fields while "From-to" is chosen.
    void showPeriodDays();
    // The persons found in the readings of the chosen stores, keeping the one chosen.
    void fillPersons(const std::vector<std::string>& persons);
    void showFigures();
    QString title(int card) const;
    QString storeName(Store store) const;

    AppState& m_state;
    // The readings as last gathered from the indexes, and the figures shown.
    std::shared_ptr<const ReadingSnapshot> m_readings;
    ReadingSnapshots m_snapshots;
    std::shared_ptr<const CountedFigures> m_figures;
    // What the figures shown were counted from.
    std::optional<std::vector<std::uint64_t>> m_counted;
    int m_countedDay = 0;
    std::vector<std::string> m_titles;
    std::vector<std::string> m_suits;

    QCheckBox* m_database;
    QCheckBox* m_diary;
    QComboBox* m_period;
    QLabel* m_fromLabel;
    QDateEdit* m_from;
    QLabel* m_toLabel;
    QDateEdit* m_to;
    QComboBox* m_person;
    QPushButton* m_refresh;
    QTabWidget* m_tabs;
    QLabel* m_note;
    QLabel* m_summary;
    CardsPanel* m_cardsPanel;
    StalkersPanel* m_stalkers;
    PairsPanel* m_pairs;
    MonthsPanel* m_months;
    StatisticsCount* m_count;
};

} // namespace kestrava
