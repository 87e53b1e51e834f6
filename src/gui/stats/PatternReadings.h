#pragma once

#include "core/stats/CardStatistics.h"

#include <QTreeWidget>
#include <cstddef>
#include <string>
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
    AppState& m_state;
};

// A row of a list of readings carries its store and entry; Enter on it loads
// that reading onto the Card Table.
void markReading(QTreeWidgetItem* item, Store store, const std::string& entry);
void loadMarkedReading(AppState& state, const QTreeWidgetItem* item);

} // namespace kestrava
