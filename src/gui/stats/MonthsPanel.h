#pragma once

#include "core/stats/Patterns.h"
#include "gui/stats/PatternPanel.h"

#include <vector>

class QChart;
class QChartView;
class QLabel;
class QTableWidget;

namespace kestrava {

// "Months": the readings of each month of the period as bars and the shares
// of majors, of each suit and of reversed cards as lines, with the same
// figures in a table the keyboard moves in and a screen reader reads cell by
// cell. Months without a reading between the first and the last are shown
// empty, so the months run without gaps.
class MonthsPanel : public PatternPanel
{
    Q_OBJECT

public:
    MonthsPanel(QWidget* parent);

protected:
    void refill() override;

private:
    void fillChart(const std::vector<MonthFigures>& months);
    void fillTable(const std::vector<MonthFigures>& months);

    QChart* m_chart;
    QChartView* m_chartView;
    QLabel* m_note;
    QTableWidget* m_months;
};

} // namespace kestrava
