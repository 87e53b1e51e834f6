/*
 * Gives a checkable QPushButton an accessible interface of its own, so a screen reader hears a
 * button that is pressed or not rather than a check box. The first ToggleButton built installs a
 * factory, and Qt asks it for each ToggleButton's interface. That interface reports the role, the
 * name, the pressed state and the press and toggle actions. Each toggle also sends a state-change
 * event, so the new state is spoken.
 */
#include "gui/common/ToggleButton.h"

#include <QAccessibleWidget>

namespace kestrava {

namespace {

class AccessibleToggleButton : public QAccessibleWidget
{
public:
    explicit AccessibleToggleButton(ToggleButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        QString name = button()->accessibleName();
        // With no accessible name set, the caption is used with its mnemonic ampersand taken out,
        // so "&Calendar" is spoken as "Calendar".
        if (name.isEmpty()) {
            name = button()->text();
            name.remove(QLatin1Char('&'));
        }
        return name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        // Pressed mirrors checked, so a button that is down reads as pressed.
        state.pressed = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction() << toggleAction();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ToggleButton* button() const { return static_cast<ToggleButton*>(widget()); }
};

QAccessibleInterface* toggleInterface(const QString& key, QObject* object)
{
    // Any other class name, or an object that is not a ToggleButton, gets null, which leaves the
    // widget to Qt's own interfaces.
    if (key == QLatin1String("kestrava::ToggleButton"))
        if (auto* button = qobject_cast<ToggleButton*>(object))
            return new AccessibleToggleButton(button);
    return nullptr;
}

} // namespace

ToggleButton::ToggleButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // A function-local static, so the factory is installed once however many buttons are made.
    static const bool installed = [] {
        QAccessible::installFactory(toggleInterface);
        return true;
    }();
    (void)installed;
    setCheckable(true);
    // Qt tells the change as "checked", which a screen reader does not say for
    // a button: it is told as pressed too.
    connect(this, &QAbstractButton::toggled, this, [this] {
        QAccessible::State changed;
        changed.pressed = true;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace kestrava
