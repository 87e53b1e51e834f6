#pragma once

#include <QWidget>
#include <algorithm>

namespace kestrava {

// How much larger than designed a widget's text is. The program is laid out
// for 8-point text at 96 dots per inch; a larger font, or a screen of more
// dots per inch, gives a scale above 1. Never below 1.
inline qreal textScale(const QWidget* widget)
{
    constexpr qreal kDesignedPoints = 8.0;
    constexpr qreal kDesignedDpi = 96.0;
    const qreal points =
        widget->font().pointSizeF() > 0 ? widget->font().pointSizeF() : kDesignedPoints;
    return std::max<qreal>(1.0, points * widget->logicalDpiY() / (kDesignedPoints * kDesignedDpi));
}

// A length laid out for the designed text, grown with the text.
inline int scaledToText(const QWidget* widget, int designed)
{
    return qRound(designed * textScale(widget));
}

} // namespace kestrava
