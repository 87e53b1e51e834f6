/*
 * Counts the Statistics figures away from the window's thread. ReadingSnapshots::take copies the
 * store indexes' shared reading pointers into a snapshot. countFigures turns a request holding
 * such a snapshot into every figure the panels show. StatisticsCount runs countFigures through
 * std::async, one count at a time, and keeps at most one request waiting. Generation numbers
 * decide whether finished figures are emitted. The last figures that did not fail are kept, so a
 * later count of the same snapshot reuses their collection.
 */
#include "gui/stats/StatisticsCount.h"

#include <algorithm>
#include <utility>

namespace kestrava {

ReadingCollection ReadingSnapshot::collection() const
{
    ReadingCollection collection;
    collection.readings.reserve(readings.size());
    // Each shared reading is copied by value into the collection, so building one costs a full
    // copy. begin avoids that cost when it can reuse an earlier collection.
    for (const auto& reading : readings)
        collection.readings.push_back(*reading);
    collection.malformed = malformed;
    return collection;
}

std::shared_ptr<const ReadingSnapshot>
ReadingSnapshots::take(const std::vector<const StoreIndex*>& indexes)
{
    auto snapshot = std::make_shared<ReadingSnapshot>();
    std::size_t entries = 0;
    // The summed index sizes are an upper bound, because conflict copies and uncountable entries
    // are skipped below.
    for (const StoreIndex* index : indexes)
        entries += index->size();
    snapshot->readings.reserve(entries);
    for (const StoreIndex* index : indexes) {
        for (const IndexedReading& entry : index->entries()) {
            if (entry.isConflictCopy())
                continue;
            // An entry with no counted reading is recorded as malformed, with its store and name,
            // instead of being counted.
            if (!entry.counted) {
                snapshot->malformed.push_back({index->store(), entry.name, entry.malformed});
                continue;
            }
            snapshot->readings.push_back(entry.counted);
        }
    }
    return snapshot;
}

CountedFigures countFigures(const CountRequest& request)
{
    CountedFigures figures;
    figures.readings = request.readings;
    // A collection already built for the same snapshot is reused; otherwise one is built from the
    // snapshot here.
    figures.collection =
        request.collection
            ? request.collection
            : std::make_shared<const ReadingCollection>(request.readings->collection());
    figures.filter = request.filter;
    figures.deckSize = request.deckSize;
    const ReadingCollection& collection = *figures.collection;

    // The persons are listed from the chosen stores alone, without the period or the person. The
    // person list therefore does not shrink to the person chosen.
    StatsFilter stores;
    stores.database = request.filter.database;
    stores.diary = request.filter.diary;
    figures.persons = personNames(collection, stores);
    // A chosen person that no listed person matches is dropped from the filter, so the count then
    // covers everyone.
    if (request.filter.person && !request.filter.person->empty() &&
        std::none_of(figures.persons.begin(), figures.persons.end(), [&](const std::string& name) {
            return samePerson(name, *request.filter.person);
        }))
        figures.filter.person.reset();
    const StatsFilter& filter = figures.filter;

    figures.stats = computeStatistics(collection, filter);
    // The reason for no readings is worked out only when nothing counts.
    if (figures.stats.readings == 0)
        figures.noReadings = whyNoReadings(collection, filter);
    figures.afterToday = readingsAfterToday(collection, filter, request.today);
    figures.spreads = spreadNames(collection, filter);
    // The requested spread is kept if it is still present, otherwise the first spread is taken.
    // With no spreads, spread stays empty and no positions are counted.
    if (std::find(figures.spreads.begin(), figures.spreads.end(), request.spread) !=
        figures.spreads.end())
        figures.spread = request.spread;
    else if (!figures.spreads.empty())
        figures.spread = figures.spreads.front();
    if (!figures.spreads.empty())
        figures.positions = spreadPositions(collection, filter, figures.spread);
    figures.card = request.card;
    if (request.card)
        figures.occurrences = occurrencesOf(collection, filter, *request.card);
    figures.stalkers = stalkerCards(collection, filter, request.deckSize);
    figures.pairOptions = request.pairs;
    figures.pairs = cardPairs(collection, filter, request.deckSize, request.pairs);
    figures.months = withEmptyMonths(monthFigures(collection, filter));
    return figures;
}

StatisticsCount::StatisticsCount(QObject* parent) : QObject(parent) {}

StatisticsCount::~StatisticsCount()
{
    // The worker holds only its request; its figures are let go unheard.
    if (m_running.valid())
        m_running.wait();
}

void StatisticsCount::start(CountRequest request)
{
    // Every start raises the generation, even one that only waits. That is how the running count
    // becomes outdated.
    ++m_generation;
    if (m_running.valid()) {
        // A request waiting from before is replaced, so only the newest one waits.
        m_next = std::move(request);
        return;
    }
    begin(std::move(request));
}

void StatisticsCount::begin(CountRequest request)
{
    m_runningGeneration = m_generation;
    // The same snapshot pointer means the same readings, so the earlier collection is taken
    // instead of copying every reading again.
    if (m_counted && m_counted->readings == request.readings)
        request.collection = m_counted->collection;
    m_running = std::async(std::launch::async, [this, request = std::move(request)] {
        auto figures = std::make_shared<CountedFigures>();
        try {
            *figures = countFigures(request);
        } catch (...) {
            // A failure is kept inside the figures rather than thrown from the future, so take
            // still gets figures and can start the next request.
            figures->failure = std::current_exception();
        }
        // Queued to this object's thread; dropped if the object is gone. It
        // may run before this function has returned: taking the figures then
        // waits for the return, no longer.
        QMetaObject::invokeMethod(
            this, [this] { take(); }, Qt::QueuedConnection);
        return std::shared_ptr<const CountedFigures>(std::move(figures));
    });
}

void StatisticsCount::take()
{
    // With no count running there is nothing to take, so a second queued call does nothing.
    if (!m_running.valid())
        return;
    // get waits only if the queued call arrived before the task had returned.
    const std::shared_ptr<const CountedFigures> figures = m_running.get();
    // Failed figures are not kept, so the next count of this snapshot does not try to reuse their
    // empty collection.
    if (!figures->failure)
        m_counted = figures;
    // The generation is checked before begin, which would set m_runningGeneration to the newer
    // request's generation.
    const bool latest = m_runningGeneration == m_generation;
    // A waiting request always means a newer start, so in that case these figures are never
    // emitted. The next count starts before any emit, so isCounting stays true in the meantime.
    if (m_next) {
        CountRequest next = std::move(*m_next);
        m_next.reset();
        begin(std::move(next));
    }
    // The figures emitted may carry a failure, and listeners have to check it.
    if (latest)
        emit counted(figures);
}

} // namespace kestrava
