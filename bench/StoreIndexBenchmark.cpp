// The store index over 10,000 saved readings dated across eight years: the
// first read (the calendar opened on a store not read yet), a refresh that
// finds nothing changed (a page shown again, a store switched back), a month
// of the calendar, a day chosen, "on this day", a filter key and the
// statistics of both stores counted from the index.

#include "SampleReadings.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/diary/StoreIndex.h"
#include "core/srml/ReadingDocument.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <unistd.h>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

constexpr int kReadings = 10000;

class DatedStore
{
public:
    DatedStore()
        : m_folder(fs::temp_directory_path() /
                   ("kestrava-index-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_folder.root());
        fs::create_directories(m_folder.diary());
        fs::create_directories(m_folder.database());
        const char* patterns[] = {"yyyy-mm-dd, hh-nn", "yyyy-mm-dd", "dd-mm-yyyy"};
        std::mt19937 chance(11);
        const int first = dayNumber(2019, 1, 1);
        for (int i = 0; i < kReadings; ++i) {
            DateTime moment = dateOfDay(first + static_cast<int>(chance() % 2900));
            moment.hour = static_cast<int>(chance() % 24);
            moment.minute = static_cast<int>(chance() % 60);
            // One in fifty has a date no pattern reads.
            const DiaryEntry entry = bench::sampleReading(
                i, i % 50 == 0 ? "some day" : formatDateTime(patterns[i % 3], moment), chance);
            bench::writeSampleReading(m_folder.diary(), bench::sampleName(i, entry, false), entry);
        }
    }
    ~DatedStore()
    {
        std::error_code ec;
        fs::remove_all(m_folder.root(), ec);
    }

    const ProgramFolder& folder() const { return m_folder; }

private:
    ProgramFolder m_folder;
};

const DatedStore& datedStore()
{
    static const DatedStore store;
    return store;
}

const StoreIndex& readIndex()
{
    static const StoreIndex index = [] {
        StoreIndex fresh(datedStore().folder(), Store::Diary);
        fresh.refresh();
        return fresh;
    }();
    return index;
}

// The calendar opened on a store not read yet: every entry read, one month counted.
void BM_IndexFirstRead(benchmark::State& state)
{
    datedStore();
    std::size_t size = 0;
    for (auto _ : state) {
        StoreIndex index(datedStore().folder(), Store::Diary);
        index.refresh();
        benchmark::DoNotOptimize(index.monthCounts(2024, 3));
        size = index.size();
    }
    state.counters["entries"] = static_cast<double>(size);
}

// A page shown again or a store switched back: the folder listed, each file's
// time and size looked at, nothing read.
void BM_IndexRefreshUnchanged(benchmark::State& state)
{
    StoreIndex index(datedStore().folder(), Store::Diary);
    index.refresh();
    for (auto _ : state)
        benchmark::DoNotOptimize(index.refresh());
}

// One saved reading more: the folder listed, one file read.
void BM_IndexRefreshOneNew(benchmark::State& state)
{
    StoreIndex index(datedStore().folder(), Store::Diary);
    index.refresh();
    const fs::path extra = datedStore().folder().diary() / "zz extra.srml";
    DiaryEntry entry;
    entry.spreadName = "Star";
    entry.cards = "0";
    entry.dateTime = "2024-03-05";
    const std::string bytes = joinLines(composeDiary(entry));
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::ofstream out(extra, std::ios::binary);
            out << bytes;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(index.refresh());
        state.PauseTiming();
        fs::remove(extra);
        index.refresh();
        state.ResumeTiming();
    }
}

void BM_MonthSwitch(benchmark::State& state)
{
    const StoreIndex& index = readIndex();
    int month = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.monthCounts(2019 + month / 12 % 8, month % 12 + 1));
        ++month;
    }
}

void BM_ChooseDay(benchmark::State& state)
{
    const StoreIndex& index = readIndex();
    int day = dayNumber(2022, 6, 1);
    std::size_t found = 0;
    for (auto _ : state) {
        found = index.entriesOfDay(day++).size();
        benchmark::DoNotOptimize(found);
    }
}

void BM_OnThisDay(benchmark::State& state)
{
    const StoreIndex& index = readIndex();
    std::size_t found = 0;
    for (auto _ : state)
        found = index.onThisDay(3, 5, 2027).size();
    state.counters["found"] = static_cast<double>(found);
}

// A key in "Filter:": every entry matched from memory, no file read.
void BM_FilterKeyFromIndex(benchmark::State& state)
{
    const StoreIndex& index = readIndex();
    std::size_t matches = 0;
    for (auto _ : state) {
        const FilterText filter("sea");
        matches = 0;
        for (const IndexedReading& entry : index.entries())
            matches += filter.matches(entry) ? 1 : 0;
    }
    state.counters["matches"] = static_cast<double>(matches);
}

// The statistics page shown: the collection gathered from the index and counted.
void BM_StatisticsFromIndex(benchmark::State& state)
{
    const StoreIndex& index = readIndex();
    int readings = 0;
    for (auto _ : state) {
        ReadingCollection collection;
        index.collectInto(collection);
        readings = computeStatistics(collection, StatsFilter{}).readings;
    }
    state.counters["readings"] = readings;
}

BENCHMARK(BM_IndexFirstRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IndexRefreshUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRefreshOneNew)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MonthSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnThisDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeyFromIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsFromIndex)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrava

BENCHMARK_MAIN();
