#pragma once

#include "core/stats/Patterns.h"
#include "gui/stats/PatternPanel.h"

class QLabel;
class QTableWidget;

namespace kestrava {

class AppState;
class PatternReadings;

// "Coming back": the cards that fell in the period more often than chance,
// with their count, the count chance gives and p, and the cards that came
// back in three or more readings in a row. The row chosen in either table
// lists its readings.
class StalkersPanel : public PatternPanel
{
    Q_OBJECT

public:
    StalkersPanel(AppState& state, QWidget* parent);

protected:
    void refill() override;

private:
    void showCard(int row);
    void showRun(int row);

    StalkerReport m_report;
    QLabel* m_note;
    QTableWidget* m_cards;
    // What "came back in a row" means; the caption adds what was found.
    QString m_runsIntro;
    QLabel* m_runsCaption;
    QTableWidget* m_runs;
    QLabel* m_readingsCaption;
    PatternReadings* m_readings;
};

} // namespace kestrava
