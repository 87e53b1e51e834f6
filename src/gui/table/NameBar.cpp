/*
 * Lays out two given widgets, the name part and the buttons, in one grid, side by side when the
 * bar is wide enough and stacked otherwise. The constructor reparents both widgets into the bar
 * and places them on one row. Each resize compares the new width with the one-row width and
 * rebuilds the grid only when the arrangement flips. The size hints report the one-row width as
 * preferred and the wider of the two parts as the minimum, so the parent layout can narrow the bar
 * into two rows.
 */
#include "gui/table/NameBar.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <algorithm>

namespace kestrava {

NameBar::NameBar(QWidget* name, QWidget* buttons, int nameWidth, QWidget* parent)
    : QWidget(parent), m_name(name), m_buttons(buttons), m_grid(new QGridLayout(this)),
      m_nameWidth(nameWidth)
{
    m_grid->setContentsMargins(4, 2, 4, 2);
    m_grid->setVerticalSpacing(2);
    name->setParent(this);
    buttons->setParent(this);
    // The widgets are not in the grid yet, so they are placed even though the flag already says
    // one row.
    arrange(true);
}

int NameBar::oneRowWidth() const
{
    const QMargins margins = m_grid->contentsMargins();
    // Example: margins 4 and 4, spacing 6, name field needing 120 but asked for 200, buttons 250:
    // 8 + 6 + 200 + 250 = 464 pixels.
    return margins.left() + margins.right() + m_grid->horizontalSpacing() +
           std::max(m_name->minimumSizeHint().width(), m_nameWidth) +
           m_buttons->minimumSizeHint().width();
}

QSize NameBar::minimumSizeHint() const
{
    // Two rows at the narrowest.
    const QMargins margins = m_grid->contentsMargins();
    const int width =
        std::max(m_name->minimumSizeHint().width(), m_buttons->minimumSizeHint().width()) +
        margins.left() + margins.right();
    // The height follows the current arrangement: the taller part on one row, or both parts plus
    // the spacing when stacked.
    const int rows = m_oneRow ? std::max(m_name->minimumSizeHint().height(),
                                         m_buttons->minimumSizeHint().height())
                              : m_name->minimumSizeHint().height() + m_grid->verticalSpacing() +
                                    m_buttons->minimumSizeHint().height();
    return {width, rows + margins.top() + margins.bottom()};
}

QSize NameBar::sizeHint() const
{
    return {oneRowWidth(), minimumSizeHint().height()};
}

void NameBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool oneRow = event->size().width() >= oneRowWidth();
    // Rearranging only on a flip keeps every other resize from rebuilding the grid.
    if (oneRow != m_oneRow)
        arrange(oneRow);
}

void NameBar::arrange(bool oneRow)
{
    m_oneRow = oneRow;
    m_grid->removeWidget(m_name);
    m_grid->removeWidget(m_buttons);
    m_grid->addWidget(m_name, 0, 0);
    if (oneRow) {
        m_grid->addWidget(m_buttons, 0, 1);
        m_grid->setColumnStretch(0, 1);
    } else {
        m_grid->addWidget(m_buttons, 1, 0);
    }
    m_grid->activate();
    // The minimum height changes with the arrangement, so the parent layout must ask for the hints
    // again.
    updateGeometry();
}

} // namespace kestrava
