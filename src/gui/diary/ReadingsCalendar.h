#pragma once

#include "core/Clock.h"
#include "core/diary/StoreFilter.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace kestrava {

class CalendarMonthModel;
class Clock;
class StoreIndexModel;

// A month of the store shown: the days that hold readings are bold with
// their number when more than one; with a filter, only the readings it keeps
// count, as the list shows them. A click or Enter chooses a day, the
// arrow keys move between days and choose the one reached; choosing the
// chosen day again, or "All Days", chooses every day. "On This Day" asks for
// the readings of today's date in earlier years. Under the buttons: the days
// in a row with a reading, the run going on and the longest.
class ReadingsCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit ReadingsCalendar(QWidget* parent);

    // "3 readings", "1 reading".
    static QString readingsCount(int count);
    // "3 readings on this day in earlier years"
    static QString onThisDayText(int count);
    // "14 March 2024" of a day (days since 1970), in the interface language.
    static QString dayText(int day);

    // Counts the entries of this index; follows its changes.
    void setSource(StoreIndexModel* source);
    // Counts only the entries the filter keeps, as the list shows them; an
    // empty filter counts every entry.
    void setFilter(EntryFilter keep);
    // Where today is read from for the run going on; none: no run is shown.
    void setClock(const Clock* clock);
    void showMonth(int year, int month);
    int shownYear() const;
    int shownMonth() const;
    // The chosen day (days since 1970), when one is.
    std::optional<int> chosenDay() const { return m_chosen; }
    // Sets the chosen day without telling anyone, and shows its month.
    void setChosenDay(std::optional<int> day);
    QTableView* days() const { return m_days; }

signals:
    // A day was chosen, or every day (none).
    void dayChosen(std::optional<int> day);
    void onThisDayChosen();

private:
    void recount();
    // The counts of the days and of the undated readings, as filtered.
    void countShown();
    void countRuns();
    void choose(std::optional<int> day);
    void moveBy(int days);
    void showCurrent();

    StoreIndexModel* m_source = nullptr;
    EntryFilter m_keep;
    const Clock* m_clock = nullptr;
    CalendarMonthModel* m_model;
    std::optional<int> m_chosen;
    // The day the keyboard is on.
    int m_current = 0;

    QPushButton* m_previous;
    QComboBox* m_month;
    QSpinBox* m_year;
    QPushButton* m_next;
    QTableView* m_days;
    QPushButton* m_allDays;
    QPushButton* m_onThisDay;
    QLabel* m_undated;
    QLabel* m_streaks;
};

} // namespace kestrava
