#include "gui/common/AccessibleNames.h"

#include "gui/common/Announce.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

namespace kestrava {

namespace {

// The caption of the label whose buddy the control is, without its mnemonic
// and its closing colon.
QString buddyCaption(const QWidget* control)
{
    const QWidget* scope = control->window();
    for (const QLabel* label : scope->findChildren<QLabel*>()) {
        if (label->buddy() != control)
            continue;
        QString caption = label->text();
        caption.remove(QLatin1Char('&'));
        caption = caption.trimmed();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption;
    }
    return {};
}

// Says the box's caption and its chosen entry, and keeps what Qt's own interface
// of a drop-down offers under it: the list of its entries (and the field of
// one that can be typed into), so a screen reader hears the value and the
// entries as the user moves through them.
class NamedComboBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        const QComboBox* box = comboBox();
        if (kind == QAccessible::Value)
            return box->isEditable() && box->lineEdit() ? box->lineEdit()->text()
                                                        : box->currentText();
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        // The desktop's bridge tells a new choice as a new name, and that is
        // what a screen reader speaks: the name holds the caption and the value.
        QString caption = box->accessibleName();
        if (caption.isEmpty())
            caption = buddyCaption(box);
        while (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        const QString value = text(QAccessible::Value);
        if (caption.isEmpty())
            return value;
        return value.isEmpty() ? caption : QStringLiteral("%1: %2").arg(caption, value);
    }

    // The shown text as text too: the screen reader reads a drop-down's value
    // from its text where Qt's list offers no selection to read it from.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !editor())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override
    {
        return comboBox()->currentText().mid(start, end - start);
    }
    int characterCount() const override
    {
        return static_cast<int>(comboBox()->currentText().size());
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    int childCount() const override { return editor() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(comboBox()->view());
        if (index == 1 && editor())
            return QAccessible::queryAccessibleInterface(editor());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == comboBox()->view())
            return 0;
        if (editor() && child->object() == editor())
            return 1;
        return -1;
    }

    // The box is the focus proxy of its own field, which never takes the
    // focus itself: the field is where a reader's focus is inside.
    QAccessibleInterface* focusChild() const override { return editor() ? child(1) : nullptr; }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (comboBox()->view()->isVisible())
                comboBox()->hidePopup();
            else
                comboBox()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }
    QLineEdit* editor() const
    {
        return comboBox()->isEditable() ? comboBox()->lineEdit() : nullptr;
    }
};

QAccessibleInterface* namedInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("QComboBox")) {
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new NamedComboBox(box);
    }
    return nullptr;
}

QAccessible::UpdateHandler nextHandler = nullptr;

// Qt's item views and tab bars say their current entry has the focus whenever
// it changes: a list on a hidden page filled anew, a list narrowed while one
// types in its filter. A screen reader then follows a focus that is not there.
// A menu or a drop-down's open list keeps the focus where it was and speaks
// from its popup.
bool focusNotThere(const QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus)
        return false;
    auto* widget = qobject_cast<QWidget*>(event->object());
    if (!widget)
        return false;
    if (!widget->isVisible())
        return true;
    if (widget->hasFocus())
        return false;
    const QWidget* popup = QApplication::activePopupWidget();
    return !popup || widget->window() != popup;
}

// The widget whose focus was told last.
QPointer<QWidget> toldFocus;

void forward(QAccessibleEvent* event);

// A line edit that takes the focus selects its text and moves its cursor
// before Qt tells the focus; a screen reader then follows the cursor into the
// field unannounced and, when the focus is told, finds it already there and
// says nothing. The cursor of a field speaks once its focus has been told.
bool cursorBeforeFocus(const QAccessibleEvent* event)
{
    if (event->type() != QAccessible::TextCaretMoved &&
        event->type() != QAccessible::TextSelectionChanged)
        return false;
    auto* widget = qobject_cast<QWidget*>(event->object());
    return widget && widget != toldFocus && !(toldFocus && toldFocus->isAncestorOf(widget));
}

void filteredUpdate(QAccessibleEvent* event)
{
    if (focusNotThere(event) || cursorBeforeFocus(event))
        return;
    if (event->type() == QAccessible::Focus)
        toldFocus = qobject_cast<QWidget*>(event->object());
    forward(event);
    // The bridge tells a drop-down's new choice in a way the screen reader
    // leaves unsaid; chosen from the keyboard, the choice is said.
    if (event->type() == QAccessible::ValueChanged) {
        auto* box = qobject_cast<QComboBox*>(event->object());
        if (box && box->hasFocus() && !box->isEditable() && !box->view()->isVisible())
            announce(box, box->currentText());
    }
}

void forward(QAccessibleEvent* event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // A changed table has already been told to its interface; the desktop's
    // bridge has no use for it, and telling it twice would upset the table.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    // Without a handler of its own Qt hands the event to the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filteredUpdate);
}

} // namespace

void installAccessibleNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(namedInterface);
        installFocusEventFilter();
        return true;
    }();
    (void)installed;
}

void installFocusEventFilter()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(filteredUpdate);
    if (previous != filteredUpdate)
        nextHandler = previous;
}

void nameTabPageStacks(QWidget* root)
{
    const auto groups = root->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : groups) {
        auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!stack)
            continue;
        const auto name = [tabs, stack] {
            const int current = tabs->currentIndex();
            stack->setAccessibleName(current < 0 ? QString() : tabs->tabText(current));
        };
        name();
        // The stack's own signal: a group switched with its signals blocked
        // (set from a preference) is named too.
        QObject::connect(stack, &QStackedWidget::currentChanged, stack, name);
    }
}

} // namespace kestrava
