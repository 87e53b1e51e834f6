#pragma once

#include <QPushButton>

namespace kestrava {

// A button that stays down while its mode is on ("Calendar"). Qt speaks a
// checkable push button as a check box; this one is said to be a button,
// pressed or not.
class ToggleButton : public QPushButton
{
    Q_OBJECT

public:
    ToggleButton(const QString& caption, QWidget* parent);
};

} // namespace kestrava
