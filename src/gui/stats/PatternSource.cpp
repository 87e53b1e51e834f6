/*
 * Gives the Statistics panels their common formatting. Card and suit names come from the title
 * set, falling back to numbers. Numbers are written in the current locale. Results tables all
 * share one setup, and each cell carries separate text for screen readers. FillingTable is a scope
 * guard: it switches a table's sized-to-contents columns to Interactive while rows are filled,
 * then back, so the columns are measured once.
 */
#include "gui/stats/PatternSource.h"

#include "gui/common/Texts.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

namespace kestrava {

QString PatternSource::title(int card) const
{
    // A negative card turns into a huge value when cast to size_t, so it also falls back to the
    // number. For example, card 5 with three titles gives "5".
    return static_cast<std::size_t>(card) < titles.size()
               ? toQt(titles[static_cast<std::size_t>(card)])
               : QString::number(card);
}

QString PatternSource::suit(int s) const
{
    // A name that is blank after trimming counts as missing.
    const QString name = static_cast<std::size_t>(s) < suits.size()
                             ? toQt(suits[static_cast<std::size_t>(s)]).trimmed()
                             : QString();
    // PatternSource is a plain struct without tr, so the text is translated under an explicit
    // context. For example, suit 2 with no name gives "Suit 3".
    return name.isEmpty()
               ? QCoreApplication::translate("kestrava::PatternSource", "Suit %1").arg(s + 1)
               : name;
}

QString probabilityText(double p)
{
    const QLocale locale;
    // For example, 0.0004 gives "< 0.001" and 0.0123 gives "0.012", with the decimal separator of
    // the locale.
    return p < 0.001 ? QStringLiteral("< ") + locale.toString(0.001, 'f', 3)
                     : locale.toString(p, 'f', 3);
}

QString expectedText(double expected)
{
    return QLocale().toString(expected, 'f', 2);
}

QString percentText(int part, int whole)
{
    // A whole of zero or less gives 0% instead of dividing by zero. For example, 1 of 3 gives
    // "33.3%".
    const double percent = whole > 0 ? 100.0 * part / whole : 0.0;
    return QLocale().toString(percent, 'f', 1) + QLatin1Char('%');
}

void makeFiguresTable(QTableWidget* table, const QStringList& headings)
{
    table->setColumnCount(static_cast<int>(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    // The first column stretches over the width that is left; every other column fits its
    // contents.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < headings.size(); ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Rows are one line of the table's font plus 6 pixels high.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

QTableWidgetItem* figureCell(const QString& text, const QString& spoken, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::AccessibleTextRole, spoken);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else
        item->setToolTip(text);
    return item;
}

FillingTable::FillingTable(QTableWidget* table) : m_table(table)
{
    // Column 0 keeps Stretch. Only the columns after it are switched, so setItem does not measure
    // them again for each cell.
    for (int column = 1; column < m_table->columnCount(); ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Interactive);
}

FillingTable::~FillingTable()
{
    // Going back to ResizeToContents measures each column once, over all the rows filled in the
    // meantime.
    for (int column = 1; column < m_table->columnCount(); ++column)
        m_table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace kestrava
