/*
 * Puts off refill until the panel is visible: setSource marks it due and refills at once only when
 * shown.
 */
#include "gui/stats/PatternPanel.h"

namespace kestrava {

void PatternPanel::setSource(const PatternSource& source)
{
    m_source = source;
    m_due = true;
    if (isVisible()) {
        m_due = false;
        refill();
    }
}

void PatternPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_due && m_source.collection) {
        m_due = false;
        refill();
    }
}

} // namespace kestrava
