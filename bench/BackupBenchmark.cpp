// A journal of 10,000 saved readings: a backup with its read-back check, and
// a dry-run restore of that archive (read, checked, compared with every file
// on disk), against merely reading the same files ("ratio" = the operation /
// the bare read). Then restores of 1,000, 4,000 and 10,000 new readings into
// an empty journal, each beside `bsdtar -xf` of the same archive in the same
// run ("x bsdtar" = the restore / the extraction).

#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "core/srml/ReadingDocument.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <unistd.h>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

constexpr int kReadings = 10000;

class Journal
{
public:
    explicit Journal(int readings = kReadings)
        : m_folder(fs::temp_directory_path() /
                   ("kestrava-backup-bench-" + std::to_string(::getpid()) + "-" +
                    std::to_string(readings)))
    {
        fs::remove_all(m_folder.root());
        fs::create_directories(m_folder.diary());
        fs::create_directories(m_folder.database());
        std::mt19937 chance(5);
        for (int i = 0; i < readings; ++i) {
            DiaryEntry entry;
            entry.spreadName = "Celtic Cross";
            entry.person = "Anna";
            entry.dateTime = "2024-10-" + std::to_string(10 + i % 18) + ", 14-07";
            entry.question = {"Will it rain tomorrow? Reading " + std::to_string(i)};
            entry.cards = "10";
            entry.description = {"A spread of ten cards.<br />", "Laid as a cross.<br />"};
            for (int j = 0; j < 10; ++j) {
                entry.meanings.push_back("What position " + std::to_string(j + 1) + " means");
                entry.positions.push_back(std::to_string(5 + 40 * j) + ",5");
                entry.fortune.push_back(std::to_string(chance() % 79));
                entry.mirrors.emplace_back(chance() % 2 ? "normal" : "reversed");
            }
            const fs::path store = i % 2 ? m_folder.diary() : m_folder.database();
            const std::string name = "Anna " + std::to_string(i) + ", Celtic Cross.srml";
            m_names.push_back(store / name);
            // Plain writes: the save path would sync every file.
            std::ofstream(store / name, std::ios::binary) << joinLines(composeDiary(entry));
        }
        m_archive = m_folder.root() / "backup.zip";
        writeBackup(m_folder, m_archive, false, m_clock);
    }
    ~Journal()
    {
        std::error_code ec;
        fs::remove_all(m_folder.root(), ec);
    }

    const ProgramFolder& folder() const { return m_folder; }
    const fs::path& archive() const { return m_archive; }
    const std::vector<fs::path>& files() const { return m_names; }
    const Clock& clock() const { return m_clock; }

private:
    ProgramFolder m_folder;
    std::vector<fs::path> m_names;
    fs::path m_archive;
    FixedClock m_clock{{2026, 12, 13, 4, 30, 0}, 1};
};

const Journal& journal()
{
    static const Journal made;
    return made;
}

const Journal& journalOf(int readings)
{
    static std::map<int, std::unique_ptr<Journal>> made;
    auto& one = made[readings];
    if (!one)
        one = std::make_unique<Journal>(readings);
    return *one;
}

void BM_ReadTheFiles(benchmark::State& state)
{
    const Journal& j = journal();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const fs::path& file : j.files())
            bytes += readFile(file).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadTheFiles)->Unit(benchmark::kMillisecond);

void BM_BackUpAndVerify(benchmark::State& state)
{
    const Journal& j = journal();
    const fs::path target = j.folder().root() / "again.zip";
    BackupSummary summary;
    for (auto _ : state)
        benchmark::DoNotOptimize(summary = writeBackup(j.folder(), target, false, j.clock()));
    state.counters["files MB"] = static_cast<double>(summary.bytes) / 1e6;
    state.counters["archive MB"] = static_cast<double>(fs::file_size(target)) / 1e6;
}
BENCHMARK(BM_BackUpAndVerify)->Unit(benchmark::kMillisecond);

void BM_DryRunRestore(benchmark::State& state)
{
    const Journal& j = journal();
    for (auto _ : state)
        benchmark::DoNotOptimize(planRestore(j.folder(), j.archive()).files.size());
}
BENCHMARK(BM_DryRunRestore)->Unit(benchmark::kMillisecond);

// A restore of every reading into an empty journal (a safety backup of the
// nothing there, then each file through the save path), and bsdtar's
// extraction of the same archive between the timed runs.
void BM_RestoreIntoAnEmptyJournal(benchmark::State& state)
{
    const Journal& j = journalOf(static_cast<int>(state.range(0)));
    const fs::path target = j.folder().root().string() + "-restored";
    const fs::path extracted = j.folder().root().string() + "-bsdtar";
    double bsdtarSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        fs::remove_all(extracted);
        fs::create_directories(extracted);
        const auto start = std::chrono::steady_clock::now();
        const std::string command =
            "bsdtar -xf '" + j.archive().string() + "' -C '" + extracted.string() + "'";
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("bsdtar failed");
        bsdtarSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const ProgramFolder into(target);
        state.ResumeTiming();
        const RestorePlan plan = planRestore(into, j.archive());
        benchmark::DoNotOptimize(
            restoreBackup(into, plan, RestoreMode::AddMissing, j.clock()).written);
    }
    fs::remove_all(target);
    fs::remove_all(extracted);
    state.counters["bsdtar ms"] =
        benchmark::Counter(bsdtarSeconds * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RestoreIntoAnEmptyJournal)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrava

BENCHMARK_MAIN();
