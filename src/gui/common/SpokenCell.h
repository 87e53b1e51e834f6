#pragma once

#include <QString>
#include <QTableWidgetItem>
#include <utility>

namespace kestrava {

// A table cell that tells a screen reader what it is as well as what it
// holds ("Position 3 meaning: The obstacle"), not a bare "3". The heading is
// fixed; the text is read as it stands, so an edited cell speaks its new text.
class SpokenCell : public QTableWidgetItem
{
public:
    SpokenCell(const QString& text, QString heading, QString empty)
        : QTableWidgetItem(text), m_heading(std::move(heading)), m_empty(std::move(empty))
    {
    }

    QVariant data(int role) const override
    {
        if (role != Qt::AccessibleTextRole)
            return QTableWidgetItem::data(role);
        const QString value = text();
        return m_heading + (value.isEmpty() ? m_empty : value);
    }

private:
    QString m_heading;
    QString m_empty;
};

} // namespace kestrava
