// A journal of 10,000 saved readings: a backup with its read-back check, and
// a dry-run restore of that archive (read, checked, compared with every file
// on disk), against merely reading the same files ("ratio" = the operation /
// the bare read).

#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/JournalRestore.h"
#include "core/srml/ReadingDocument.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <random>
#include <unistd.h>

namespace kestrava {
namespace {

namespace fs = std::filesystem;

constexpr int kReadings = 10000;

class Journal
{
public:
    Journal()
        : m_folder(fs::temp_directory_path() /
                   ("kestrava-backup-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_folder.root());
        fs::create_directories(m_folder.diary());
        fs::create_directories(m_folder.database());
        std::mt19937 chance(5);
        for (int i = 0; i < kReadings; ++i) {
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

} // namespace
} // namespace kestrava

BENCHMARK_MAIN();
