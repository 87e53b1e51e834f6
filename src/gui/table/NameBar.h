#pragma once

#include <QWidget>

class QGridLayout;

namespace kestrava {

// The Card Table's bar: the name, then the buttons on the same row while the
// name field keeps a useful width there, otherwise the buttons on a row of
// their own below it (longer captions, larger text, a narrow window).
class NameBar : public QWidget
{
public:
    // `name` holds the label and the field, `buttons` the buttons; the field
    // wants `nameWidth` pixels beside the buttons.
    NameBar(QWidget* name, QWidget* buttons, int nameWidth, QWidget* parent);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // Whether the buttons share the name's row now.
    bool oneRow() const { return m_oneRow; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int oneRowWidth() const;
    void arrange(bool oneRow);

    QWidget* m_name;
    QWidget* m_buttons;
    QGridLayout* m_grid;
    int m_nameWidth;
    bool m_oneRow = true;
};

} // namespace kestrava
