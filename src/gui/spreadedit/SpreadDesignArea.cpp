/*
 * Shows a spread design as markers laid on a fixed-size grid surface inside a vertically scrolling
 * area. The surface paints its grid and numbers from the preferences and repaints on any
 * preference change. A drag moves a marker at once and reports its resting place; arrow keys only
 * ask for a place. The area forwards both reports as its own signals, and showDesign moves, names
 * and shows the markers.
 */
#include "gui/spreadedit/SpreadDesignArea.h"

#include "gui/models/AppState.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace kestrava {

// The white drawing surface with its grid, on which the markers lie.
class DesignSurface : public QWidget
{
public:
    DesignSurface(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
    {
        setFixedSize(kDesignWidth, kDesignHeight);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppState& m_state;
};

void DesignSurface::paintEvent(QPaintEvent*)
{
    const Preferences& p = m_state.preferences().get();
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(-1, -1), QPoint(1000, 1000)), Qt::white);
    // In opaque mode, the gaps of the dotted pen fill with light grey instead of staying white.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(0xE9, 0xE9, 0xE9));
    const auto lines = [&](int stepX, int stepY) {
        // Each step draws a pair of lines, one pixel before and five after the multiple. With step
        // 20 these fall at 19 and 25, then 39 and 45. The loop runs far past the surface, where
        // painting is clipped.
        for (int i = 0; i < 1500; ++i) {
            for (const int x : {stepX * i - 1, stepX * i + 5})
                painter.drawLine(x, 0, x, 2200);
            for (const int y : {stepY * i - 1, stepY * i + 5})
                painter.drawLine(0, y, 2200, y);
        }
    };
    // The dashed grid is drawn first, so the solid grid at double the spacing paints over it where
    // their lines coincide.
    if (p.spreadEditorDashedGrid) {
        painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 1, Qt::DotLine));
        lines(20, 30);
    }
    if (p.spreadEditorSolidGrid) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::SolidLine));
        lines(40, 60);
    }
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    // Row n's label sits at the top of the nth 60-pixel solid row, plus ascent to reach the
    // baseline: row 1 at y 10.
    if (p.spreadEditorRowNumbers)
        for (int n = 1; n <= 10; ++n)
            painter.drawText(9, 60 * n - 50 + metrics.ascent(), QString::number(n));
    // Column n's label goes at x 40n − 31. Column 1 would land at (9, 10), the same spot as row
    // 1's label, so labels start at 2.
    if (p.spreadEditorColumnNumbers)
        for (int n = 2; n <= 10; ++n)
            painter.drawText(40 * n - 31, 10 + metrics.ascent(), QString::number(n));
}

PositionMarker::PositionMarker(int index, QWidget* parent) : QFrame(parent), m_index(index)
{
    setObjectName(QStringLiteral("PCard%1").arg(index + 1));
    setFixedSize(kDesignCardWidth, kDesignCardHeight);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The caption covers the whole marker but lets the mouse through, so presses and moves reach
    // the marker.
    auto* caption = new QLabel(QString::number(index + 1), this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(rect());
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PositionMarker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // The grip is subtracted while dragging, so the marker keeps its offset under the pointer.
    m_grip = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
}

void PositionMarker::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer's global position is mapped into the surface, because the marker's own
    // coordinates shift as it moves.
    if (m_dragging) {
        // The marker follows the pointer at once; the design learns of it at the release.
        const QPoint place =
            parentWidget()->mapFromGlobal(event->globalPosition().toPoint()) - m_grip;
        const DesignPosition snapped = snapPosition({place.x(), place.y()});
        move(snapped.left, snapped.top);
        return;
    }
    // With no drag, hovering over an off-grid marker reports its snapped place. A marker already
    // on the grid reports nothing.
    const DesignPosition snapped = snapPosition({x(), y()});
    if (snapped.left != x() || snapped.top != y())
        emit dropped(m_index, snapped);
}

void PositionMarker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    // Reports the place the last move snapped to; a click without any movement reports the
    // unchanged place.
    emit dropped(m_index, {x(), y()});
}

void PositionMarker::keyPressEvent(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-5, 0};
        break;
    case Qt::Key_Right:
        step = {5, 0};
        break;
    case Qt::Key_Up:
        step = {0, -5};
        break;
    case Qt::Key_Down:
        step = {0, 5};
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // The marker does not move here; it moves only when a design shown later places it.
    const QPoint place = pos() + step;
    emit nudged(m_index, snapPosition({place.x(), place.y()}));
}

SpreadDesignArea::SpreadDesignArea(AppState& state, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ScrollBoxDesign"));
    setFixedSize(426, 311);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(tr("Spread design area"));
    auto* frame = new QFrame;
    frame->setFixedSize(kDesignWidth + 4, kDesignHeight + 4);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_surface = new DesignSurface(state, frame);
    m_surface->setObjectName(QStringLiteral("PaintBoxDesign"));
    m_surface->move(2, 2);
    m_surface->setAccessibleName(tr("Grid of the spread's positions"));
    setWidget(frame);
    for (int i = 0; i < kMarkerCount; ++i) {
        auto* marker = new PositionMarker(i, m_surface);
        m_markers[static_cast<std::size_t>(i)] = marker;
        connect(marker, &PositionMarker::dropped, this, &SpreadDesignArea::markerDropped);
        connect(marker, &PositionMarker::nudged, this, &SpreadDesignArea::markerNudged);
    }
    connect(&state.preferences(), &PreferencesModel::changed, m_surface,
            qOverload<>(&QWidget::update));
}

void SpreadDesignArea::showDesign(const SpreadDesign& design)
{
    // The marker's number counts from 1: index 0 at (40, 60) is named "Marker 1 at 40, 60".
    const QString name = tr("Marker %1 at %2, %3");
    for (int i = 0; i < kMarkerCount; ++i) {
        PositionMarker* marker = m_markers[static_cast<std::size_t>(i)];
        const DesignPosition p = design.markers[static_cast<std::size_t>(i)];
        marker->move(p.left, p.top);
        marker->setAccessibleName(name.arg(i + 1).arg(p.left).arg(p.top));
        // Every marker is placed, but only the first design.count are visible.
        marker->setVisible(i < design.count);
    }
}

void SpreadDesignArea::scrollToTop()
{
    verticalScrollBar()->setValue(0);
}

PositionMarker* SpreadDesignArea::marker(int index) const
{
    return m_markers[static_cast<std::size_t>(index)];
}

} // namespace kestrava
