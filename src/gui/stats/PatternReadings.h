#pragma once

#include "core/stats/CardStatistics.h"

#include <QTreeWidget>
#include <cstddef>
#include <vector>

namespace kestrava {

class AppState;

// The readings a figure of Statistics stands for, oldest first; Enter or a
// double click loads one onto the Card Table.
class PatternReadings : public QTreeWidget
{
    Q_OBJECT

public:
    PatternReadings(AppState& state, QWidget* parent);

    // The readings of the collection at these indexes, under a name that says
    // whose readings they are.
    void showReadings(const ReadingCollection& collection, const std::vector<std::size_t>& which,
                      const QString& whose);
    void showNothing(const QString& whose);

private:
    void load(QTreeWidgetItem* item);

    AppState& m_state;
};

} // namespace kestrava
