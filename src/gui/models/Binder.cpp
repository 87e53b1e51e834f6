/*
 * Keeps controls and the preferences model in step. Each bind connects the control's change signal
 * to a write through the model's update and registers a refresher that copies the model's value
 * back into the control. The model's changed signal runs every refresher in the order registered,
 * with each control's signals blocked so the copy does not write again.
 */
#include "gui/models/Binder.h"

#include "gui/common/Texts.h"
#include "gui/models/PreferencesModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace kestrava {

Binder::Binder(PreferencesModel& model, QObject* parent) : QObject(parent), m_model(model)
{
    // A write from one control comes back through changed, so other controls bound to the same
    // member follow it.
    connect(&model, &PreferencesModel::changed, this, &Binder::refresh);
}

void Binder::bind(QCheckBox* box, bool Preferences::*member)
{
    connect(box, &QCheckBox::toggled, this, [this, member](bool checked) {
        write([member, checked](Preferences& p) { p.*member = checked; });
    });
    m_refreshers.push_back([this, box, member] {
        // Blocking the box's signals keeps setChecked from firing toggled and writing the model
        // again.
        const QSignalBlocker blocker(box);
        box->setChecked(model().*member);
    });
}

void Binder::bind(QLineEdit* edit, std::string Preferences::*member)
{
    connect(edit, &QLineEdit::textChanged, this, [this, member](const QString& text) {
        write([member, bytes = toBytes(text)](Preferences& p) { p.*member = bytes; });
    });
    m_refreshers.push_back([this, edit, member] {
        const QString text = toQt(model().*member);
        // A write from this very edit comes back here with equal text; skipping setText then
        // leaves the typing cursor where it is.
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    });
}

void Binder::bind(QComboBox* list, int Preferences::*member)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, member](int index) {
        write([member, index](Preferences& p) { p.*member = index; });
    });
    m_refreshers.push_back([this, list, member] {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(model().*member);
    });
}

void Binder::bind(QTabWidget* pages, int Preferences::*member)
{
    connect(pages, &QTabWidget::currentChanged, this, [this, member](int index) {
        write([member, index](Preferences& p) { p.*member = index; });
    });
    m_refreshers.push_back([this, pages, member] {
        const QSignalBlocker blocker(pages);
        pages->setCurrentIndex(model().*member);
    });
}

const Preferences& Binder::model() const
{
    return m_model.get();
}

void Binder::write(const std::function<void(Preferences&)>& change)
{
    m_model.update(change);
}

// Added refreshers run after those registered earlier, in the order added.
void Binder::onRefresh(std::function<void()> refresh)
{
    m_refreshers.push_back(std::move(refresh));
}

void Binder::refresh()
{
    // Every control is reset from the model, not just the one that changed.
    for (const auto& refresher : m_refreshers)
        refresher();
}

} // namespace kestrava
