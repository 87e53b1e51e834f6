#include "gui/diary/ReadingsListModel.h"

#include "gui/common/Texts.h"
#include "gui/models/StoreIndexModel.h"

namespace kestrava {

ReadingsListModel::ReadingsListModel(QObject* parent) : QAbstractListModel(parent) {}

void ReadingsListModel::setSource(StoreIndexModel* source)
{
    if (source == m_source)
        return;
    beginResetModel();
    disconnect(m_changed);
    m_source = source;
    if (m_source) {
        // A store still being read shows when the read ends.
        if (!m_source->isReading())
            m_source->index();
        m_changed = connect(m_source, &StoreIndexModel::changed, this, [this] {
            beginResetModel();
            countCopies();
            endResetModel();
        });
    }
    countCopies();
    endResetModel();
}

void ReadingsListModel::countCopies()
{
    m_copies.clear();
    if (!m_source || !m_source->isRead())
        return;
    for (const IndexedReading& reading : m_source->index().entries()) {
        if (reading.isConflictCopy())
            ++m_copies[reading.versionOf];
    }
}

const IndexedReading& ReadingsListModel::entry(int row) const
{
    return m_source->index().entries()[static_cast<std::size_t>(row)];
}

int ReadingsListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_source || !m_source->isRead())
        return 0;
    return static_cast<int>(m_source->index().size());
}

int ReadingsListModel::readingCount() const
{
    int copies = 0;
    for (const auto& [reading, count] : m_copies)
        copies += count;
    return rowCount() - copies;
}

QVariant ReadingsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const IndexedReading& reading = entry(index.row());
    // A reading a sync tool made copies of shows once, with its count of versions.
    const auto found = m_copies.find(reading.name);
    const int copies = found == m_copies.end() ? 0 : found->second;
    // A reading removed while copies of it were left shows once, by its name.
    // English's one form is its own text; the plural text gives every other
    // language all of its forms.
    if (!reading.standsFor.empty())
        return (copies == 0 ? tr("%1 (removed; 1 version left)")
                            : tr("%1 (removed; %n versions left)", nullptr, copies + 1))
            .arg(toQt(reading.standsFor));
    if (copies == 0)
        return toQt(reading.name);
    return tr("%1 (%n versions)", nullptr, copies + 1).arg(toQt(reading.name));
}

ReadingsFilterProxy::ReadingsFilterProxy(ReadingsListModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_list(source)
{
    setSourceModel(source);
    setDynamicSortFilter(true);
}

void ReadingsFilterProxy::setFilterText(const QString& text)
{
    m_text = FilterText(toBytes(text));
    invalidateRowsFilter();
}

void ReadingsFilterProxy::setSearch(std::function<bool(const IndexedReading&)> search)
{
    m_search = std::move(search);
    invalidateRowsFilter();
}

EntryFilter ReadingsFilterProxy::filter() const
{
    if (m_search)
        return m_search;
    if (m_text.empty())
        return {};
    return [text = m_text](const IndexedReading& entry) {
        return text.matches(entry);
    };
}

void ReadingsFilterProxy::setDay(std::optional<int> day)
{
    m_day = day;
    m_today.reset();
    invalidateRowsFilter();
    applyOrder();
}

void ReadingsFilterProxy::setOnThisDay(std::optional<DateTime> today)
{
    m_today = today;
    if (today)
        m_day.reset();
    invalidateRowsFilter();
    applyOrder();
}

void ReadingsFilterProxy::applyOrder()
{
    // Newest first on this day; otherwise the list order of the store.
    if (m_today)
        sort(0, Qt::DescendingOrder);
    else
        sort(-1);
}

const IndexedReading& ReadingsFilterProxy::entry(int row) const
{
    return m_list->entry(mapToSource(index(row, 0)).row());
}

bool ReadingsFilterProxy::filterAcceptsRow(int row, const QModelIndex&) const
{
    const IndexedReading& reading = m_list->entry(row);
    // A conflict copy is a version of its reading, listed with it.
    if (reading.isConflictCopy())
        return false;
    if (m_day && reading.day != m_day)
        return false;
    if (m_today && (!reading.moment ||
                    !fallsOnThisDay(*reading.moment, m_today->month, m_today->day, m_today->year)))
        return false;
    // The same rule as filter(), without copying it for every row.
    if (m_search)
        return m_search(reading);
    return m_text.empty() || m_text.matches(reading);
}

bool ReadingsFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const std::int64_t a = m_list->entry(left.row()).age();
    const std::int64_t b = m_list->entry(right.row()).age();
    // Descending: ties keep the list order.
    return a != b ? a < b : left.row() > right.row();
}

} // namespace kestrava
