#include "gui/common/AccessibleNames.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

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

class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (kind == QAccessible::Value)
            return box->isEditable() && box->lineEdit() ? box->lineEdit()->text()
                                                        : box->currentText();
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        QString name = box->accessibleName();
        if (name.isEmpty())
            name = buddyCaption(box);
        return name.isEmpty() ? text(QAccessible::Value) : name;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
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

} // namespace

void installAccessibleNames()
{
    static const bool installed = [] {
        QAccessible::installFactory(namedInterface);
        return true;
    }();
    (void)installed;
}

} // namespace kestrava
