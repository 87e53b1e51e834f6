#pragma once

#include "gui/common/Widgets.h"

#include <QFrame>
#include <QLayout>
#include <QScrollArea>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace kestrava {

// Lays `content` out in `page` inside a frameless scroll area, so that on a
// short screen or with large text the page scrolls rather than letting its
// controls lie over one another; where there is room it fills the page.
inline void layOutScrolling(QWidget* page, QLayout* content, const QString& name,
                            const QString& accessibleName)
{
    auto* inner = new QWidget;
    inner->setLayout(content);
    auto* area = named(new QScrollArea(page), name);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setAccessibleName(accessibleName);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
}

} // namespace kestrava
