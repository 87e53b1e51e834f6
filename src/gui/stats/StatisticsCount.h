#pragma once

#include "core/diary/StoreIndex.h"
#include "core/stats/CardStatistics.h"
#include "core/stats/EmptyAnswers.h"
#include "core/stats/Patterns.h"

#include <QObject>
#include <cstdint>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrava {

// The countable readings of the stores at one moment, each an unchanging
// copy of what the index held, and the files that cannot be counted.
struct ReadingSnapshot
{
    std::vector<std::shared_ptr<const CountedReading>> readings;
    std::vector<MalformedReading> malformed;

    // The readings as the statistics count them.
    ReadingCollection collection() const;
};

// Takes snapshots of the store indexes on their thread. The index never
// changes a reading it counted (a changed file gets a new one), so a snapshot
// shares every reading with the index: a snapshot of a hundred thousand
// readings is a list of as many pointers.
class ReadingSnapshots
{
public:
    // The countable readings and the malformed files of the indexes in their
    // order; a conflict copy is counted with its reading, not again.
    std::shared_ptr<const ReadingSnapshot> take(const std::vector<const StoreIndex*>& indexes);
};

// What Statistics asks to be counted: the readings as they were gathered from
// the store indexes (a copy of its own, never the indexes themselves), the
// page's choices, and what the panels show besides the figures.
struct CountRequest
{
    std::shared_ptr<const ReadingSnapshot> readings;
    // The same readings as a collection, when a count before made one.
    std::shared_ptr<const ReadingCollection> collection;
    // The stores, period and person chosen.
    StatsFilter filter;
    int deckSize = 78;
    // The options of "Together".
    PairOptions pairs;
    // The spread whose positions "Cards" shows (the first one when it is
    // gone), and the card whose readings it lists.
    std::string spread;
    std::optional<int> card;
    // Today, days since 1970: what "dated after today" is after.
    int today = 0;
};

// Every figure the page and its panels show, counted from one request.
struct CountedFigures
{
    std::shared_ptr<const ReadingSnapshot> readings;
    std::shared_ptr<const ReadingCollection> collection;
    // The request's filter; its person dropped when no reading of the chosen
    // stores has that person any more.
    StatsFilter filter;
    int deckSize = 78;
    // The persons of the chosen stores.
    std::vector<std::string> persons;
    CardStatistics stats;
    // Why no reading counts, when none does.
    std::optional<NoReadings> noReadings;
    // The readings counted that are dated after today.
    int afterToday = 0;
    std::vector<std::string> spreads;
    // The spread counted per position (empty without spreads), and its positions.
    std::string spread;
    std::vector<PositionStatistics> positions;
    std::optional<int> card;
    std::vector<CardOccurrence> occurrences;
    StalkerReport stalkers;
    PairOptions pairOptions;
    PairReport pairs;
    std::vector<MonthFigures> months;
    // Set when the count failed: what it failed with.
    std::exception_ptr failure;
};

// Counts every figure of a request. Touches nothing but the request.
CountedFigures countFigures(const CountRequest& request);

// Counts the figures of Statistics on a worker thread, one count at a time,
// so the window goes on while ten thousand readings are counted. The figures
// are heard on this object's thread. A request made while a count runs
// waits for it and replaces any request waiting before it; the figures of
// the count it outdates are never heard.
class StatisticsCount : public QObject
{
    Q_OBJECT

public:
    explicit StatisticsCount(QObject* parent);
    ~StatisticsCount() override;

    void start(CountRequest request);
    // Whether a count runs or waits: the figures shown are not yet the latest.
    bool isCounting() const { return m_running.valid() || m_next.has_value(); }

signals:
    void counted(std::shared_ptr<const CountedFigures> figures);

private:
    void begin(CountRequest request);
    // Takes the figures of the count that ended.
    void take();

    // Which request is the latest.
    std::uint64_t m_generation = 0;
    std::uint64_t m_runningGeneration = 0;
    std::future<std::shared_ptr<const CountedFigures>> m_running;
    std::optional<CountRequest> m_next;
    // The figures of the last count that ended, whose collection a count of
    // the same readings takes again.
    std::shared_ptr<const CountedFigures> m_counted;
};

} // namespace kestrava
