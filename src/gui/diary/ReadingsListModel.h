#pragma once

#include "core/diary/StoreIndex.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace kestrava {

class StoreIndexModel;

// The entry names of one store's index, in list order, one row each.
class ReadingsListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ReadingsListModel(QObject* parent);

    // Shows the entries of this index; the rows follow its changes.
    void setSource(StoreIndexModel* source);
    const IndexedReading& entry(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The rows that are readings of their own: conflict copies are versions.
    int readingCount() const;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Per reading, how many conflict copies a sync tool made of it.
    void countCopies();

    QPointer<StoreIndexModel> m_source;
    std::unordered_map<std::string, int> m_copies;
    QMetaObject::Connection m_changed;
};

// What the readings list shows: the entries that pass "Filter:" and, when
// chosen, those of one day or those of this day in earlier years (newest first).
class ReadingsFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ReadingsFilterProxy(ReadingsListModel* source, QObject* parent);

    void setFilterText(const QString& text);
    // A search that decides in place of the filter text's own look at the
    // entries (none: the text decides).
    void setSearch(std::function<bool(const IndexedReading&)> search);
    // What the filter text or the search keeps, whatever the day: a copy that
    // stays as it is when the filter changes afterwards.
    EntryFilter filter() const;
    // A day as days since 1970, or every day; either ends "on this day".
    void setDay(std::optional<int> day);
    std::optional<int> day() const { return m_day; }
    // This day of `today` in the years before it, or no such narrowing.
    void setOnThisDay(std::optional<DateTime> today);
    bool onThisDay() const { return m_today.has_value(); }
    // The date whose day On This Day lists.
    const std::optional<DateTime>& onThisDayDate() const { return m_today; }

    const IndexedReading& entry(int row) const;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void applyOrder();

    ReadingsListModel* m_list;
    FilterText m_text{""};
    std::function<bool(const IndexedReading&)> m_search;
    std::optional<int> m_day;
    std::optional<DateTime> m_today;
};

} // namespace kestrava
