/*
 * A month calendar that marks the days with saved readings, counts the readings without a readable
 * date and shows runs of consecutive days. CalendarMonthModel lays the shown month out as six
 * weeks of seven cells and takes the count of each day of the month from the StoreIndexModel's
 * index, narrowed by the filter that setFilter sets. Clicks and the keys of DaysView move the
 * keyboard's day (m_current) and choose or unchoose a day (m_chosen); choose emits dayChosen,
 * while setChosenDay only shows the choice. The source's changed signal recounts everything,
 * except while the source is still being read.
 */
#include "gui/diary/ReadingsCalendar.h"

#include "core/diary/StoreIndex.h"
#include "core/stats/Patterns.h"
#include "gui/common/Widgets.h"
#include "gui/models/StoreIndexModel.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace kestrava {

namespace {

// The month and day names are those of the interface language.
QLocale calendarLocale()
{
    // The translated text of this string is a locale name, so each translation picks the locale
    // whose month and day names it shows; untranslated, it is en_GB.
    return QLocale(QCoreApplication::translate("kestrava::ReadingsCalendar", "en_GB",
                                               "the locale of the month and day names"));
}

// The role that carries a day's reading count from the model to DayDelegate.
constexpr int kCountRole = Qt::UserRole;
// Six rows hold any month: a 31-day month whose 1st falls in the last column fills 1 cell of the
// first row, then 4 full weeks, then 2 cells of a sixth row.
constexpr int kRows = 6;
constexpr int kColumns = 7;

// Monday 0 .. Sunday 6; day 0 (1 January 1970) was a Thursday.
int weekday(int day)
{
    // The +3 makes day 0 a Thursday; the second modulo keeps days before 1970 in 0..6, so day -1
    // gives ((2 % 7) + 7) % 7 = 2, a Wednesday.
    return ((day + 3) % 7 + 7) % 7;
}

// The weeks start where the desktop's locale starts them (Sunday in the
// United States, Monday in most of Europe): Monday 0 .. Sunday 6.
int firstWeekday()
{
    // Qt numbers the days Monday 1 to Sunday 7, so subtracting 1 gives this file's Monday 0 to
    // Sunday 6.
    return static_cast<int>(QLocale::system().firstDayOfWeek()) - 1;
}

// The column of a day in a week that starts on the desktop's first day.
int columnOf(int day)
{
    // With Sunday first (6), a Monday (0) falls in column (0 - 6 + 7) % 7 = 1.
    return (weekday(day) - firstWeekday() + 7) % 7;
}

// A date written as the desktop writes a long date, without the weekday,
// in the words of the interface language.
QString longDate(const QLocale& words, const QDate& date)
{
    // Matches the four-letter weekday token with a following comma or period and spaces, so a form
    // such as "dddd, d MMMM yyyy" becomes "d MMMM yyyy"; static, so it is built once.
    static const QRegularExpression weekdayName(QStringLiteral("d{4}[,.]?\\s*"));
    QString form = QLocale::system().dateFormat(QLocale::LongFormat);
    form.remove(weekdayName);
    // The order of the parts comes from the desktop's locale, the words from the interface locale.
    return words.toString(date, form.trimmed());
}

QDate qtDate(int day)
{
    const DateTime date = dateOfDay(day);
    return QDate(date.year, date.month, date.day);
}

// The count of a marked day, small in the corner of its cell.
class DayDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The standard cell, with its bold day number, is drawn first and the count goes on top of
        // it.
        QStyledItemDelegate::paint(painter, option, index);
        const int count = index.data(kCountRole).toInt();
        // A single reading is shown by the bold number alone; the count appears only from 2.
        if (count < 2)
            return;
        painter->save();
        QFont small = option.font;
        // 70% of the cell's font, never below 6 points.
        small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.7));
        painter->setFont(small);
        // The count keeps its contrast on a selected cell's highlight.
        painter->setPen(option.state & QStyle::State_Selected
                            ? option.palette.color(QPalette::HighlightedText)
                            : option.palette.color(QPalette::Link));
        painter->drawText(option.rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignTop,
                          QString::number(count));
        painter->restore();
    }
};

// Left/Right move a day, Up/Down a week, Page Up/Down a month, Home/End to
// the first or last day of the week, Ctrl+Home/Ctrl+End of the month; Enter
// and Space choose the day the keyboard is on.
class DaysView : public QTableView
{
public:
    using QTableView::QTableView;
    // Every callback is called without a check, so all four must be set before a key reaches the
    // view; the ReadingsCalendar constructor sets them.
    std::function<void(int)> onMove;
    std::function<void(int)> onMonth;
    // To the week's (false) or the month's (true) first or last day.
    std::function<void(bool toEnd, bool ofMonth)> onEdge;
    std::function<void()> onChoose;

protected:
    // Handled keys return without calling QTableView's handler, so the table's own cursor movement
    // never runs for them; every other key, Tab among them, goes on to QTableView.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
            return onMove(-1);
        case Qt::Key_Right:
            return onMove(1);
        case Qt::Key_Up:
            return onMove(-7);
        case Qt::Key_Down:
            return onMove(7);
        case Qt::Key_PageUp:
            return onMonth(-1);
        case Qt::Key_PageDown:
            return onMonth(1);
        case Qt::Key_Home:
        case Qt::Key_End:
            // Ctrl decides between the month's and the week's edge, End between the last and the
            // first day.
            return onEdge(event->key() == Qt::Key_End,
                          event->modifiers().testFlag(Qt::ControlModifier));
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return onChoose();
        default:
            QTableView::keyPressEvent(event);
        }
    }
};

} // namespace

// Six weeks from the first day of the week on or before the first of the month.
class CalendarMonthModel : public QAbstractTableModel
{
public:
    // The interface locale is read once, when the model is made.
    explicit CalendarMonthModel(QObject* parent)
        : QAbstractTableModel(parent), m_locale(calendarLocale())
    {
    }

    // Always six weeks of seven days: every cell changes, none comes or goes,
    // so the view and a screen reader keep their cells.
    void setMonth(int year, int month, std::vector<int> counts)
    {
        m_year = year;
        m_month = month;
        m_counts = std::move(counts);
        // m_first is the day number of the month's 1st, which dayAt, inMonth and count all measure
        // from.
        m_first = dayNumber(year, month, 1);
        // One dataChanged over every cell, since no rows or columns are added or removed.
        emit dataChanged(index(0, 0), index(kRows - 1, kColumns - 1));
    }
    int year() const { return m_year; }
    int month() const { return m_month; }

    int dayAt(int row, int column) const
    {
        // The grid starts at the first day of the week on or before the 1st: if the 1st falls in
        // column 3, cell (0,0) is three days before it and lies outside the month.
        return m_first - columnOf(m_first) + row * kColumns + column;
    }
    bool inMonth(int day) const
    {
        return day >= m_first && day < m_first + daysInMonth(m_year, m_month);
    }
    QModelIndex indexOfDay(int day) const
    {
        // The inverse of dayAt; days outside the shown month give an invalid index, so showCurrent
        // selects nothing for them.
        const int cell = day - (m_first - columnOf(m_first));
        return inMonth(day) ? index(cell / kColumns, cell % kColumns) : QModelIndex();
    }
    int count(int day) const
    {
        // m_counts is read by day of the month, the 1st at position 1, so position 0 is never
        // read; a short or empty vector gives 0 for the days it lacks.
        const auto at = static_cast<std::size_t>(day - m_first + 1);
        return inMonth(day) && at < m_counts.size() ? m_counts[at] : 0;
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : kRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The cells of the neighbouring months can be neither clicked nor selected.
        return inMonth(dayAt(index.row(), index.column()))
                   ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                   : Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int day = dayAt(index.row(), index.column());
        if (!inMonth(day))
            return role == Qt::AccessibleTextRole ? QVariant(QString()) : QVariant();
        const int readings = count(day);
        switch (role) {
        case Qt::DisplayRole:
            return day - m_first + 1;
        case Qt::TextAlignmentRole:
            return static_cast<int>(Qt::AlignCenter);
        case Qt::FontRole:
            // Any reading makes the number bold; DayDelegate adds the count from 2 readings.
            if (readings > 0) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole: {
            // Tooltip and screen reader get the long date, then ", 2 readings" when the day has
            // two.
            const QString date = longDate(m_locale, qtDate(day));
            return readings > 0
                       ? date + QStringLiteral(", ") + ReadingsCalendar::readingsCount(readings)
                       : date;
        }
        case kCountRole:
            return readings;
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return m_locale.dayName((section + firstWeekday()) % 7 + 1, QLocale::ShortFormat);
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return m_locale.dayName((section + firstWeekday()) % 7 + 1, QLocale::LongFormat);
        return {};
    }

private:
    QLocale m_locale;
    // Used only until the first setMonth; the empty m_counts makes every count 0.
    int m_year = 2000;
    int m_month = 1;
    int m_first = 0;
    std::vector<int> m_counts;
};

QString ReadingsCalendar::readingsCount(int count)
{
    // English's one form is its own text; the plural text gives every other
    // language all of its forms.
    return count == 1 ? tr("1 reading") : tr("%n readings", nullptr, count);
}

// The count in words, put into the sentence about earlier years.
QString ReadingsCalendar::onThisDayText(int count)
{
    return tr("%1 on this day in earlier years").arg(readingsCount(count));
}

QString ReadingsCalendar::dayText(int day)
{
    // The same long date form as the cells' tooltips.
    return longDate(calendarLocale(), qtDate(day));
}

ReadingsCalendar::ReadingsCalendar(QWidget* parent)
    : QWidget(parent), m_model(new CalendarMonthModel(this)),
      m_previous(makeButton(QStringLiteral("ButtonCalendarPrevious"), QStringLiteral("<"), this)),
      m_month(named(new QComboBox(this), QStringLiteral("ComboBoxCalendarMonth"))),
      m_year(named(new QSpinBox(this), QStringLiteral("SpinBoxCalendarYear"))),
      m_next(makeButton(QStringLiteral("ButtonCalendarNext"), QStringLiteral(">"), this)),
      m_days(named(new DaysView(this), QStringLiteral("TableCalendarDays"))),
      m_allDays(makeButton(QStringLiteral("ButtonAllDays"), tr("All Days"), this)),
      m_onThisDay(makeButton(QStringLiteral("ButtonOnThisDay"), tr("On This Day"), this)),
      m_undated(makeLabel(QStringLiteral("LabelUndatedReadings"), QString(), this)),
      m_streaks(makeLabel(QStringLiteral("LabelCalendarStreaks"), QString(), this))
{
    m_previous->setAccessibleName(tr("Previous month"));
    m_previous->setToolTip(m_previous->accessibleName());
    m_next->setAccessibleName(tr("Next month"));
    m_next->setToolTip(m_next->accessibleName());
    m_previous->setFixedWidth(26);
    m_next->setFixedWidth(26);
    // Combo box position = month - 1; showMonth and the activated handler rely on it.
    const QLocale locale = calendarLocale();
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(locale.standaloneMonthName(month));
    m_month->setAccessibleName(tr("Month"));
    // showMonth clamps every year to this range, so the model never shows a year the spin box
    // cannot.
    m_year->setRange(1900, 2200);
    m_year->setAccessibleName(tr("Year"));

    m_days->setModel(m_model);
    m_days->setItemDelegate(new DayDelegate(m_days));
    m_days->setAccessibleName(tr("Days of the month"));
    m_days->setSelectionMode(QAbstractItemView::SingleSelection);
    m_days->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_days->setShowGrid(false);
    // Tab leaves the grid instead of moving from cell to cell.
    m_days->setTabKeyNavigation(false);
    m_days->verticalHeader()->hide();
    m_days->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_days->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_days->horizontalHeader()->setHighlightSections(false);
    m_days->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_days->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for all six weeks under the day names, at any text size.
    m_days->setMinimumHeight(m_days->horizontalHeader()->sizeHint().height() +
                             kRows * (m_days->fontMetrics().height() + 4) + 2);
    // m_days was created as a DaysView in the initializer list, which this cast depends on.
    auto* view = static_cast<DaysView*>(m_days);
    view->onMove = [this](int days) {
        moveBy(days);
    };
    view->onMonth = [this](int months) {
        // Months are counted as year * 12 + month - 1 so that a step crosses years: month 12 of
        // year Y plus 1 gives month 1 of year Y + 1.
        const int index = m_model->year() * 12 + m_model->month() - 1 + months;
        const int year = index / 12;
        const int month = index % 12 + 1;
        // The day of the month is kept, but clamped: the 31st moving into a 30-day month becomes
        // the 30th.
        m_current =
            dayNumber(year, month, std::min(dateOfDay(m_current).day, daysInMonth(year, month)));
        choose(m_current);
    };
    view->onEdge = [this](bool toEnd, bool ofMonth) {
        if (ofMonth) {
            const DateTime date = dateOfDay(m_current);
            m_current =
                dayNumber(date.year, date.month, toEnd ? daysInMonth(date.year, date.month) : 1);
        } else {
            // In the week, column 4 moves +2 to column 6 for End, or -4 to column 0 for Home.
            m_current += toEnd ? 6 - columnOf(m_current) : -columnOf(m_current);
        }
        choose(m_current);
    };
    view->onChoose = [this] {
        // Enter on the chosen day unchooses it, which means all days, as a click does.
        choose(m_chosen == m_current ? std::nullopt : std::optional(m_current));
    };

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(m_previous);
    navigation->addWidget(m_month, 1);
    navigation->addWidget(m_year);
    navigation->addWidget(m_next);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_allDays);
    buttons->addWidget(m_onThisDay);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(navigation);
    layout->addWidget(m_days, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_undated);
    layout->addWidget(m_streaks);
    m_streaks->setWordWrap(true);
    m_streaks->hide();

    connect(m_previous, &QPushButton::clicked, this, [this] {
        // January steps back to December of the year before; Next wraps December the same way.
        showMonth(m_model->month() == 1 ? m_model->year() - 1 : m_model->year(),
                  m_model->month() == 1 ? 12 : m_model->month() - 1);
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        showMonth(m_model->month() == 12 ? m_model->year() + 1 : m_model->year(),
                  m_model->month() == 12 ? 1 : m_model->month() + 1);
    });
    connect(m_month, &QComboBox::activated, this,
            [this](int index) { showMonth(m_model->year(), index + 1); });
    // showMonth sets the spin box under a signal blocker, and this check skips the year already
    // shown.
    connect(m_year, &QSpinBox::valueChanged, this, [this](int year) {
        if (year != m_model->year())
            showMonth(year, m_model->month());
    });
    connect(m_days, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const int day = m_model->dayAt(index.row(), index.column());
        // Clicks on the cells of the neighbouring months are ignored.
        if (!m_model->inMonth(day))
            return;
        m_current = day;
        choose(m_chosen == day ? std::nullopt : std::optional(day));
    });
    connect(m_allDays, &QPushButton::clicked, this, [this] { choose(std::nullopt); });
    connect(m_onThisDay, &QPushButton::clicked, this, [this] {
        // The chosen day is cleared without emitting dayChosen; only onThisDayChosen tells the
        // page.
        setChosenDay(std::nullopt);
        emit onThisDayChosen();
    });
}

void ReadingsCalendar::setSource(StoreIndexModel* source)
{
    // Drops every connection from the old source to this calendar before the new one is connected.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source)
        connect(m_source, &StoreIndexModel::changed, this, [this] { recount(); });
    // Counts at once, so the grid follows the new source without waiting for its next change.
    recount();
}

void ReadingsCalendar::setFilter(EntryFilter keep)
{
    m_keep = std::move(keep);
    // The runs of days count every reading: only the counts change.
    if (!m_source || !m_source->isReading())
        countShown();
}

void ReadingsCalendar::setClock(const Clock* clock)
{
    m_clock = clock;
    countRuns();
}

void ReadingsCalendar::countRuns()
{
    // Runs are hidden without a clock or a source, and while the index is being read or has not
    // been read yet.
    if (!m_clock || !m_source || m_source->isReading() || !m_source->isRead()) {
        m_streaks->hide();
        return;
    }
    std::vector<int> days;
    for (const IndexedReading& entry : m_source->index().entries()) {
        // Undated readings are left out of the runs.
        if (entry.day)
            days.push_back(*entry.day);
    }
    const DateTime now = m_clock->now();
    const Streaks runs = streaksOf(std::move(days), dayNumber(now.year, now.month, now.day));
    // No dated readings means no run, so the label stays hidden.
    if (runs.longest == 0) {
        m_streaks->hide();
        return;
    }
    const auto dateText = [](int day) {
        const DateTime date = dateOfDay(day);
        // Run dates are written in ISO form, whatever the locale.
        return QDate(date.year, date.month, date.day).toString(Qt::ISODate);
    };
    QStringList lines;
    lines << tr("Days in a row with a reading: %n now", nullptr, runs.current);
    const QString from = dateText(runs.longestFrom.value_or(0));
    // A one-day run has its own text without a "to" date.
    lines << (runs.longest == 1 ? tr("The longest run: 1 day, %1").arg(from)
                                : tr("The longest run: %n days, %1 to %2", nullptr, runs.longest)
                                      .arg(from, dateText(runs.longestTo.value_or(0))));
    m_streaks->setText(lines.join(QLatin1Char('\n')));
    // Lines for the eye, sentences for a screen reader.
    m_streaks->setAccessibleName(lines.join(QStringLiteral(". ")));
    m_streaks->show();
}

void ReadingsCalendar::showMonth(int year, int month)
{
    // Only the year is clamped; callers pass months 1 to 12.
    year = std::clamp(year, m_year->minimum(), m_year->maximum());
    std::vector<int> counts;
    // Without a source the counts stay empty, which the model shows as zero everywhere.
    if (m_source)
        counts = m_source->index().monthCounts(year, month, m_keep);
    m_model->setMonth(year, month, std::move(counts));
    {
        // Without the blockers, setting the combo box and the spin box would emit their signals
        // and re-enter showMonth.
        const QSignalBlocker monthBlocker(m_month);
        const QSignalBlocker yearBlocker(m_year);
        m_month->setCurrentIndex(month - 1);
        m_year->setValue(year);
    }
    // The keyboard's day follows the shown month, keeping its day of the month, clamped to the
    // month's length.
    if (!m_model->inMonth(m_current))
        m_current =
            dayNumber(year, month, std::min(dateOfDay(m_current).day, daysInMonth(year, month)));
    showCurrent();
}

int ReadingsCalendar::shownYear() const
{
    return m_model->year();
}

int ReadingsCalendar::shownMonth() const
{
    return m_model->month();
}

void ReadingsCalendar::setChosenDay(std::optional<int> day)
{
    m_chosen = day;
    if (day) {
        m_current = *day;
        const DateTime date = dateOfDay(*day);
        // showMonth ends in showCurrent, so returning here avoids showing the selection twice;
        // clearing the choice leaves m_current where it was.
        if (date.year != m_model->year() || date.month != m_model->month()) {
            showMonth(date.year, date.month);
            return;
        }
    }
    showCurrent();
}

void ReadingsCalendar::recount()
{
    // A store still being read is counted when the read ends.
    if (m_source && m_source->isReading())
        return;
    countRuns();
    countShown();
}

void ReadingsCalendar::countShown()
{
    // The undated count uses the same filter as the day counts; the label is hidden at zero.
    const int undated = m_source ? m_source->index().undatedCount(m_keep) : 0;
    m_undated->setText(tr("%1 without a readable date").arg(readingsCount(undated)));
    m_undated->setAccessibleName(m_undated->text());
    m_undated->setVisible(undated > 0);
    // Builds the shown month again with the fresh counts.
    showMonth(m_model->year(), m_model->month());
}

void ReadingsCalendar::choose(std::optional<int> day)
{
    // setChosenDay shows the choice silently; choose also tells the page, and is used only for the
    // user's own choices.
    setChosenDay(day);
    emit dayChosen(day);
}

void ReadingsCalendar::moveBy(int days)
{
    // A step past the month's edge lands in another month, and setChosenDay then shows that month.
    m_current += days;
    choose(m_current);
}

void ReadingsCalendar::showCurrent()
{
    // The keyboard's day is the current cell, so a screen reader follows it;
    // only the chosen day is selected.
    const QModelIndex current = m_model->indexOfDay(m_current);
    // NoUpdate moves the current cell without selecting it; outside the shown month, the invalid
    // index leaves no current cell.
    m_days->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    m_days->selectionModel()->clearSelection();
    if (m_chosen) {
        const QModelIndex chosen = m_model->indexOfDay(*m_chosen);
        // A chosen day in another month leaves nothing selected.
        if (chosen.isValid())
            m_days->selectionModel()->select(chosen, QItemSelectionModel::Select);
    }
}

} // namespace kestrava
