#pragma once

#include "core/spreadedit/SpreadDesign.h"

#include <QFrame>
#include <QScrollArea>
#include <array>

namespace kestrava {

class AppState;
class DesignSurface;

// Position marker k: follows the pointer while the button is held (snapped at
// every movement) and reports where it came to rest; arrow keys ask for a
// move by 5. The page decides what the design holds.
class PositionMarker : public QFrame
{
    Q_OBJECT

public:
    PositionMarker(int index, QWidget* parent);

signals:
    // The marker came to rest at a new place: a drag ended, or the pointer
    // passing over it snapped it.
    void dropped(int index, DesignPosition position);
    // One arrow key asked to move the marker there.
    void nudged(int index, DesignPosition position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_index;
    bool m_dragging = false;
    QPoint m_grip;
};

// The design area: the grid drawn from the grid options, the 30 markers on it,
// and the scrolling viewport it is seen through.
class SpreadDesignArea : public QScrollArea
{
    Q_OBJECT

public:
    SpreadDesignArea(AppState& state, QWidget* parent);

    // Places, shows and names the markers as the design holds them.
    void showDesign(const SpreadDesign& design);
    void scrollToTop();
    PositionMarker* marker(int index) const;

signals:
    void markerDropped(int index, DesignPosition position);
    void markerNudged(int index, DesignPosition position);

private:
    DesignSurface* m_surface;
    std::array<PositionMarker*, kMarkerCount> m_markers{};
};

} // namespace kestrava
