#pragma once

#include "core/stats/Patterns.h"
#include "gui/stats/PatternPanel.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace kestrava {

class AppState;
class PatternReadings;

// "Together": the pairs of cards that fell in the same reading more often than
// chance, with their count, the count chance gives and p; the chosen pair
// lists its readings. Unchecking "Only pairs beyond chance" shows the pairs
// nearest to it.
class PairsPanel : public PatternPanel
{
    Q_OBJECT

public:
    PairsPanel(AppState& state, QWidget* parent);

    // How the pairs are chosen, as "Only pairs beyond chance" says.
    PairOptions options() const;

protected:
    void refill() override;

private:
    QString pairName(const PairPattern& pair) const;
    void showPair(int row);

    PairReport m_report;
    QLabel* m_note;
    QCheckBox* m_beyondChance;
    QTableWidget* m_pairs;
    QLabel* m_readingsCaption;
    PatternReadings* m_readings;
};

} // namespace kestrava
