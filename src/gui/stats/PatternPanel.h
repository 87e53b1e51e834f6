#pragma once

#include "gui/stats/PatternSource.h"

#include <QWidget>

namespace kestrava {

// A tab of Statistics that counts its figures only while it is shown: a new
// source (another period, person or store, readings saved) is counted at once
// by the panel on screen and by the others when they are next shown.
class PatternPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void setSource(const PatternSource& source);

protected:
    void showEvent(QShowEvent* event) override;
    const PatternSource& source() const { return m_source; }
    // Counts the figures of the source and shows them.
    virtual void refill() = 0;

private:
    PatternSource m_source;
    bool m_due = false;
};

} // namespace kestrava
