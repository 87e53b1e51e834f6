// A store of 10,000 saved readings: listing it, reading one entry's details
// and filtering all of them by a word of the question, against a bare read
// of the folder's names ("ratio" of listing = list / bare read).

#include "SampleReadings.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/diary/ReadingStore.h"
#include "core/diary/StoreFilter.h"
#include "core/srml/ReadingDocument.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <random>
#include <unistd.h>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// someName takes index 5,000, the middle of this range.
constexpr int kReadings = 10000;

// All readings go to the diary store only. Their file names carry the date, unlike those the other
// store benchmarks write.
class StoreFolder
{
public:
    StoreFolder()
        : m_folder(fs::temp_directory_path() /
                   ("kestrava-store-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_folder.root());
        fs::create_directories(m_folder.diary());
        // Month is 10 + i % 3 and day is 10 + i % 18. For example, i = 20 gives "2024-12-12,
        // 14-07".
        std::mt19937 chance(11);
        for (int i = 0; i < kReadings; ++i) {
            const DiaryEntry entry =
                bench::sampleReading(i,
                                     "2024-" + std::to_string(10 + i % 3) + "-" +
                                         std::to_string(10 + i % 18) + ", 14-07",
                                     chance);
            // For i = 20 this is "Carla 20, Celtic Cross, 2024-12-12, 14-07". It is kept without
            // ".srml", which writeSampleReading appends.
            const std::string name = bench::sampleName(i, entry, true);
            m_names.push_back(name);
            bench::writeSampleReading(m_folder.diary(), name, entry);
        }
    }
    ~StoreFolder()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(m_folder.root(), ec);
    }

    const ProgramFolder& folder() const { return m_folder; }
    // Returns the middle entry's name, without the extension, as passed to details().
    const std::string& someName() const { return m_names[kReadings / 2]; }

private:
    ProgramFolder m_folder;
    std::vector<std::string> m_names;
};

// Writes the folder on first use; the destructor removes it when the program ends.
const StoreFolder& storeFolder()
{
    static const StoreFolder folder;
    return folder;
}

void BM_BareDirectoryRead(benchmark::State& state)
{
    const std::string path = storeFolder().folder().diary().string();
    for (auto _ : state) {
        // The baseline for the listing ratio: names read in directory order, with no sorting and
        // no file opened.
        DIR* dir = ::opendir(path.c_str());
        std::size_t count = 0;
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.';
        ::closedir(dir);
        benchmark::DoNotOptimize(count);
    }
}

void BM_ListAndSort(benchmark::State& state)
{
    const ReadingStore store(storeFolder().folder(), Store::Diary);
    std::size_t count = 0;
    for (auto _ : state) {
        // Lists the folder again on every pass, so each pass measures a full listing.
        const auto names = store.list();
        count = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    // The count from the last pass, shown beside the time.
    state.counters["entries"] = static_cast<double>(count);
}

void BM_DetailsOfOne(benchmark::State& state)
{
    const ReadingStore store(storeFolder().folder(), Store::Diary);
    const std::string name = storeFolder().someName();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.details(name));
}

// The first filter after a refresh: every entry's details read once, then matched.
void BM_FilterFirstKey(benchmark::State& state)
{
    const ReadingStore store(storeFolder().folder(), Store::Diary);
    // Listed once before the loop. indexEntries inside the loop reads every entry's details on
    // every pass.
    const auto names = store.list();
    std::size_t matches = 0;
    for (auto _ : state) {
        const auto index = indexEntries(store, names);
        // Upper case here and lower case in BM_FilterFurtherKeys; the two "matches" counters show
        // whether both spellings find the same entries.
        matches = filterEntries(index, "SEA").size();
    }
    state.counters["matches"] = static_cast<double>(matches);
}

// Every further key: the details are in memory.
void BM_FilterFurtherKeys(benchmark::State& state)
{
    const ReadingStore store(storeFolder().folder(), Store::Diary);
    // Details are read once, before the loop, so only the matching is timed.
    const auto index = indexEntries(store, store.list());
    std::size_t matches = 0;
    for (auto _ : state)
        matches = filterEntries(index, "sea").size();
    state.counters["matches"] = static_cast<double>(matches);
}

BENCHMARK(BM_BareDirectoryRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndSort)->Unit(benchmark::kMillisecond);
// Microseconds, because this reads a single entry.
BENCHMARK(BM_DetailsOfOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterFirstKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterFurtherKeys)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrava

BENCHMARK_MAIN();
