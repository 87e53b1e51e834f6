/*
 * Shows, in a list, the readings of a collection at the indexes given, oldest first. Each row also
 * stores the reading's store and entry under two item data roles. markReading writes those roles
 * and loadMarkedReading reads them back, so the two must agree on the roles and on how the store
 * is encoded. Activating a row, by Enter or a double click, hands that row to loadMarkedReading.
 * That function loads the entry into the session of the AppState held by reference.
 */
#include "gui/stats/PatternReadings.h"

#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"

#include <QHeaderView>
#include <algorithm>
#include <limits>

namespace kestrava {

namespace {

// These roles sit past Qt::UserRole, so the store and entry never clash with the shown text.
// markReading and loadMarkedReading both depend on these exact values.
constexpr int kStoreRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;

} // namespace

PatternReadings::PatternReadings(AppState& state, QWidget* parent)
    : QTreeWidget(parent), m_state(state)
{
    setColumnCount(3);
    setHeaderLabels({tr("Reading"), tr("Store"), tr("Date and Time")});
    setRootIsDecorated(false);
    // Wide enough for what the columns hold and for their headers, in either
    // language and at any text size.
    const QFontMetrics metrics = fontMetrics();
    // Each width is the sample text measured plus one line height of padding. The header's own
    // size hint wins when it is wider, so a translated header is never cut.
    setColumnWidth(0, std::max(metrics.horizontalAdvance(QStringLiteral("Anna, Three Cards")) +
                                   metrics.height(),
                               header()->sectionSizeHint(0)));
    setColumnWidth(1, std::max(metrics.horizontalAdvance(tr("Database")) + metrics.height(),
                               header()->sectionSizeHint(1)));
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { loadMarkedReading(m_state, item); });
}

void PatternReadings::showReadings(const ReadingCollection& collection,
                                   const std::vector<std::size_t>& which, const QString& whose)
{
    clear();
    setAccessibleName(whose);
    // Oldest first by their own dates; readings without one last.
    std::vector<std::size_t> ordered;
    // Indexes past the end of the readings are dropped here, so an index list that no longer fits
    // the collection cannot read out of range.
    for (std::size_t at : which) {
        if (at < collection.readings.size())
            ordered.push_back(at);
    }
    // A reading without a day sorts as INT_MAX, which puts it after every dated reading. For
    // example, days 5, none and 3 come out as 3, 5, none.
    const auto dayOf = [&](std::size_t at) {
        return collection.readings[at].day.value_or(std::numeric_limits<int>::max());
    };
    // stable_sort keeps readings with equal days, and all undated ones, in the order `which` gave
    // them.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](std::size_t a, std::size_t b) { return dayOf(a) < dayOf(b); });
    for (std::size_t at : ordered) {
        const CountedReading& reading = collection.readings[at];
        auto* item =
            new QTreeWidgetItem(this, {toQt(reading.entry),
                                       reading.store == Store::Diary ? tr("Diary") : tr("Database"),
                                       toQt(reading.dateTime)});
        markReading(item, reading.store, reading.entry);
    }
    // Making the first row current gives Enter a row to act on as soon as the list has focus.
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

void PatternReadings::showNothing(const QString& whose)
{
    clear();
    setAccessibleName(whose);
}

void markReading(QTreeWidgetItem* item, Store store, const std::string& entry)
{
    // Diary is stored as 2 and every other store as 1. storeOfSetting must map these same numbers
    // back to a Store.
    item->setData(0, kStoreRole, store == Store::Diary ? 2 : 1);
    // The entry is kept as raw bytes, so the std::string comes back byte for byte with no text
    // conversion.
    item->setData(0, kEntryRole, QByteArray::fromStdString(entry));
}

void loadMarkedReading(AppState& state, const QTreeWidgetItem* item)
{
    // A null item is ignored rather than dereferenced.
    if (!item)
        return;
    const Store store = storeOfSetting(item->data(0, kStoreRole).toInt());
    const std::string entry = item->data(0, kEntryRole).toByteArray().toStdString();
    // A ReadingStore for the state's folder and the marked store is built on each activation. The
    // load runs through guarded with the state's prompter.
    guarded(state.prompter(),
            [&] { state.session().loadEntry(ReadingStore(state.folder(), store), entry); });
}

} // namespace kestrava
