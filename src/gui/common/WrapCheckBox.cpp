/*
 * Lays out and paints a check box whose caption wraps. textRect measures the caption's box with
 * the same flags for sizing and for drawing. The widget asks for the height that suits each width
 * it is given, and the indicator is drawn level with the first line.
 */
#include "gui/common/WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kestrava {

namespace {
// The widest a caption is laid out on one line before it wraps.
constexpr int kPreferredWidth = 300;
// Shared by measuring and painting, so the height asked for matches the text drawn.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

WrapCheckBox::WrapCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapCheckBox::textLeft() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect WrapCheckBox::textRect(int width) const
{
    const int room = qMax(1, width - textLeft() - 2);
    // The 10000-pixel height leaves the box open downward, so only the wrapped width limits the
    // measure.
    return fontMetrics().boundingRect(QRect(textLeft(), 0, room, 10000), kTextFlags, text());
}

int WrapCheckBox::heightForWidth(int width) const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return qMax(indicator, textRect(width).height()) + 2;
}

QSize WrapCheckBox::sizeHint() const
{
    const int oneLine = textLeft() + fontMetrics().horizontalAdvance(text()) + 4;
    // A caption whose single line, indicator included, comes to 500 pixels asks for 300 and wraps;
    // a shorter one keeps its own width.
    const int width = qMin(oneLine, kPreferredWidth);
    return {width, heightForWidth(width)};
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // The least width lets the caption squeeze to 120 pixels beside the indicator.
    const int width = qMin(sizeHint().width(), textLeft() + 120);
    return {width, heightForWidth(width)};
}

void WrapCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int lineHeight = fontMetrics().height();
    // Centred on the first line of text, not on the whole wrapped height.
    indicator.rect.moveTop(qMax(0, (lineHeight - indicator.rect.height()) / 2) + 1);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    const QRect text = textRect(width()).translated(0, 1);
    painter.drawItemText(text, kTextFlags, palette(), isEnabled(), this->text(),
                         QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapCheckBox::hitButton(const QPoint& point) const
{
    // The whole widget answers a click, the wrapped caption included.
    return rect().contains(point);
}

} // namespace kestrava
