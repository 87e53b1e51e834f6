#pragma once

#include <QCheckBox>

namespace kestrava {

// A check box whose long caption wraps onto further lines instead of being
// cut at the edge of the room it is given.
class WrapCheckBox : public QCheckBox
{
public:
    WrapCheckBox(const QString& text, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& point) const override;

private:
    int textLeft() const;
    QRect textRect(int width) const;
};

} // namespace kestrava
