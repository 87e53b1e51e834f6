// Patterns over 10,000 saved readings of ten cards each, six persons, dated
// over three years: each figure the Statistics page and My Readings compute
// on a change of period, person or search, from what the store index holds
// (no file read), and `stats --pairs` as the command line runs it, reading
// every file first.

#include "SampleReadings.h"
#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/diary/StoreFilter.h"
#include "core/stats/JournalExport.h"
#include "core/stats/Patterns.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// Ten thousand readings with three to a day reach back 3,333 days from 2024-12-31 (index 9,999
// divided by 3).
constexpr int kReadings = 10000;
// Falls on the same day dateOf counts back from, so the last-90-days filter in filterOf covers the
// newest readings.
constexpr DateTime kNow{2024, 12, 31, 20, 0, 0};

// Three consecutive indices share a day: i = 0, 1 and 2 give 2024-12-31, i = 3 gives 2024-12-30,
// and i = 9,999 lands 3,333 days back.
std::string dateOf(int i)
{
    // Three readings a day or so, back from today.
    const DateTime day = dateOfDay(dayNumber(2024, 12, 31) - i / 3);
    return formatDateTime("yyyy-mm-dd, 14-07", day);
}

const ReadingCollection& journal()
{
    // Built once, on the first call. Every benchmark calls journal() inside its timed loop, so the
    // first timed pass of whichever runs first also pays for counting all 10,000 readings.
    static const ReadingCollection collection = [] {
        ReadingCollection readings;
        // Same seed and the same order of sampleReading calls as PatternsFolder uses, so the
        // in-memory collection and the files on disk are the same readings with the same draws.
        std::mt19937 chance(29);
        for (int i = 0; i < kReadings; ++i) {
            const DiaryEntry entry = bench::sampleReading(i, dateOf(i), chance);
            // Odd indices go to the diary and even ones to the database, the same split
            // PatternsFolder writes to disk.
            readings.readings.push_back(countReading(composeDiary(entry),
                                                     i % 2 ? Store::Diary : Store::Database,
                                                     bench::sampleName(i, entry, false)));
        }
        return readings;
    }();
    return collection;
}

// The same journal as files, for the command line's whole run.
class PatternsFolder
{
public:
    // The process id in the folder name keeps two runs at once from sharing a folder.
    PatternsFolder()
        : m_folder(fs::temp_directory_path() /
                   ("kestrava-patterns-bench-" + std::to_string(::getpid())))
    {
        // Clears what an earlier run with the same process id may have left, so the folder holds
        // exactly kReadings files.
        fs::remove_all(m_folder.root());
        fs::create_directories(m_folder.database());
        fs::create_directories(m_folder.diary());
        std::mt19937 chance(29);
        for (int i = 0; i < kReadings; ++i) {
            const DiaryEntry entry = bench::sampleReading(i, dateOf(i), chance);
            bench::writeSampleReading(i % 2 ? m_folder.diary() : m_folder.database(),
                                      bench::sampleName(i, entry, false), entry);
        }
    }
    ~PatternsFolder()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(m_folder.root(), ec);
    }
    const ProgramFolder& folder() const { return m_folder; }

private:
    ProgramFolder m_folder;
};

// 0 and any value other than 1 or 2 give the default filter. 2 names the person with surrounding
// spaces and in lower case, unlike the stored "Carla".
StatsFilter filterOf(int which)
{
    StatsFilter filter;
    if (which == 1)
        applyPeriod(filter, Period::Last90Days, kNow);
    if (which == 2)
        filter.person = " carla ";
    return filter;
}

// 0: every reading; 1: the last 90 days; 2: one person.
void filters(benchmark::internal::Benchmark* b)
{
    // Runs each benchmark it is applied to three times, with arguments 0, 1 and 2.
    b->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

void BM_StalkerCards(benchmark::State& state)
{
    // Built before the loop, so only the counting is timed.
    const StatsFilter filter = filterOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(stalkerCards(journal(), filter, 78));
}
BENCHMARK(BM_StalkerCards)->Apply(filters);

void BM_CardPairs(benchmark::State& state)
{
    const StatsFilter filter = filterOf(static_cast<int>(state.range(0)));
    PairOptions options;
    options.significantOnly = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(cardPairs(journal(), filter, 78, options));
}
BENCHMARK(BM_CardPairs)->Apply(filters);

void BM_MonthFigures(benchmark::State& state)
{
    const StatsFilter filter = filterOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(withEmptyMonths(monthFigures(journal(), filter)));
}
BENCHMARK(BM_MonthFigures)->Apply(filters);

void BM_Streaks(benchmark::State& state)
{
    const StatsFilter filter = filterOf(static_cast<int>(state.range(0)));
    // Streaks are measured up to the same day dateOf counts back from.
    for (auto _ : state)
        benchmark::DoNotOptimize(streaksOf(journal(), filter, dayNumber(2024, 12, 31)));
}
BENCHMARK(BM_Streaks)->Apply(filters);

void BM_CardStatistics(benchmark::State& state)
{
    const StatsFilter filter = filterOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(journal(), filter));
}
BENCHMARK(BM_CardStatistics)->Apply(filters);

void BM_PersonNames(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(personNames(journal(), {}));
    state.SetLabel("every reading");
}
BENCHMARK(BM_PersonNames)->Unit(benchmark::kMillisecond);

void BM_SearchByCard(benchmark::State& state)
{
    const CardQuery query{16, true, std::nullopt};
    for (auto _ : state) {
        // Reset on every pass, so each pass counts all 10,000 readings afresh.
        int found = 0;
        for (const CountedReading& reading : journal().readings)
            found += matchesCard(reading, query) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SearchByCard)->Unit(benchmark::kMillisecond);

void BM_SearchByWords(benchmark::State& state)
{
    // Built once, outside the loop. "move" and "sea" occur in one of the sample questions, and
    // "carla" is the sample person Carla in lower case.
    const WordQuery query("move sea carla");
    for (auto _ : state) {
        int found = 0;
        for (const CountedReading& reading : journal().readings)
            found += query.matches(reading) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SearchByWords)->Unit(benchmark::kMillisecond);

void BM_ExportLines(benchmark::State& state)
{
    // Every title is the same string, so the export's cost does not depend on which cards were
    // drawn.
    const std::vector<std::string> titles(79, "The Tower");
    for (auto _ : state) {
        // Argument 0 times the CSV export and any other value the JSON export, both with an empty
        // filter.
        benchmark::DoNotOptimize(state.range(0) == 0 ? journalCsv(journal(), {}, titles)
                                                     : journalJson(journal(), {}, titles));
    }
    state.SetLabel(state.range(0) == 0 ? "csv" : "json");
}
BENCHMARK(BM_ExportLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What `kestrava-cli stats --pairs` does: read both stores, then the pairs.
void BM_PairsFromFiles(benchmark::State& state)
{
    // Written once, on the first run of this benchmark and before its timed loop. It is removed
    // when the program ends.
    static const PatternsFolder folder;
    for (auto _ : state) {
        // Every pass reads both stores' files again, unlike the other benchmarks here, which reuse
        // journal().
        const ReadingCollection collection =
            collectReadings(folder.folder(), {Store::Database, Store::Diary});
        benchmark::DoNotOptimize(cardPairs(collection, {}, 78));
    }
}
BENCHMARK(BM_PairsFromFiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrava

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
