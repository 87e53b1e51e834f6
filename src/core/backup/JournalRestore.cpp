#include "core/backup/JournalRestore.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/Sha256.h"

#include <algorithm>
#include <sys/stat.h>
#include <unordered_map>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

bool pathExists(const fs::path& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Whether the file on disk holds these bytes; a file that cannot be read differs.
bool holds(const fs::path& path, const std::string& bytes)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) != bytes.size())
        return false;
    try {
        return readFile(path) == bytes;
    } catch (const Error&) {
        return false;
    }
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

fs::path safetyBackupPath(const ProgramFolder& folder, const DateTime& t)
{
    const std::string stem = "Kestrava safety backup " + std::to_string(t.year) + "-" +
                             twoDigits(t.month) + "-" + twoDigits(t.day) + " " + twoDigits(t.hour) +
                             "-" + twoDigits(t.minute) + "-" + twoDigits(t.second);
    const fs::path backups = backupsFolder(folder);
    fs::path path = backups / (stem + ".zip");
    for (int n = 2; pathExists(path); ++n)
        path = backups / (stem + " (" + std::to_string(n) + ").zip");
    return path;
}

void makeFolderFor(const fs::path& file)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec)
        throw Error("Cannot make the folder \"" + file.parent_path().string() + "\". " +
                    ec.message() + ".");
}

} // namespace

std::string restoredName(std::string_view name, int n)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    const std::size_t cut =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1)
            ? dot
            : name.size();
    const std::string mark = n == 1 ? " (restored)" : " (restored " + std::to_string(n) + ")";
    return std::string(name.substr(0, cut)) + mark + std::string(name.substr(cut));
}

std::vector<FolderCounts> RestorePlan::counts() const
{
    std::vector<FolderCounts> all;
    for (const PlannedFile& planned : files) {
        const std::string_view folder = topFolderOf(planned.file.name);
        auto it = std::find_if(all.begin(), all.end(),
                               [&](const FolderCounts& c) { return c.folder == folder; });
        if (it == all.end()) {
            all.push_back({std::string(folder)});
            it = all.end() - 1;
        }
        (planned.fate == FileFate::New         ? it->added
         : planned.fate == FileFate::Identical ? it->identical
                                               : it->different)++;
    }
    return all;
}

RestorePlan planRestore(const ProgramFolder& folder, const fs::path& archive,
                        const ArchiveLimits& limits)
{
    RestorePlan plan;
    plan.archive = archive;
    try {
        const ScannedArchive scanned = scanArchive(
            archive,
            [&](const ArchiveFile& file, const std::string& bytes) {
                const fs::path target = folder.root() / file.name;
                const FileFate fate = !pathExists(target)    ? FileFate::New
                                      : holds(target, bytes) ? FileFate::Identical
                                                             : FileFate::Different;
                plan.files.push_back({file, *journalKindOf(file.name), fate});
            },
            limits);
        plan.hasManifest = scanned.hasManifest;
        if (scanned.hasManifest)
            plan.madeBy = "Kestrava " + scanned.manifest.version + ", " + scanned.manifest.madeAt;
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + " Nothing was written.");
    }
    return plan;
}

RestoreReport restoreBackup(const ProgramFolder& folder, const RestorePlan& plan, RestoreMode mode,
                            const Clock& clock, const BackupProgress& progress)
{
    if (mode == RestoreMode::Replace && !plan.hasManifest)
        throw Error("The archive \"" + plan.archive.string() +
                    "\" holds no manifest of a Kestrava backup, so it can only add what is "
                    "missing. Nothing was written.");
    RestoreReport report;
    std::unordered_map<std::string, const PlannedFile*> toWrite;
    bool touchesDecks = false;
    for (const PlannedFile& planned : plan.files) {
        if (planned.fate == FileFate::Identical)
            continue;
        const bool keep =
            mode == RestoreMode::AddMissing && planned.fate == FileFate::Different &&
            (planned.kind == JournalKind::Settings || planned.kind == JournalKind::Deck);
        if (keep) {
            report.kept.push_back(planned.file.name);
            continue;
        }
        toWrite.emplace(planned.file.name, &planned);
        touchesDecks = touchesDecks || planned.kind == JournalKind::Deck;
    }
    if (toWrite.empty())
        return report;

    // Before the first file is touched, so that the restore can be undone.
    report.safetyBackup = safetyBackupPath(folder, clock.now());
    makeFolderFor(report.safetyBackup);
    writeBackup(folder, report.safetyBackup, touchesDecks, clock);

    const std::string safety =
        "The safety backup of the files as they were is \"" + report.safetyBackup.string() + "\".";
    std::size_t done = 0;
    std::string current;
    try {
        scanArchive(plan.archive, [&](const ArchiveFile& file, const std::string& bytes) {
            const auto it = toWrite.find(file.name);
            if (it == toWrite.end())
                return;
            current = file.name;
            if (file.sha256 != it->second->file.sha256)
                throw Error("The archive changed since it was read.");
            fs::path target = folder.root() / file.name;
            if (mode == RestoreMode::AddMissing && pathExists(target)) {
                // Never replaced: a reading or spread goes beside it.
                if (holds(target, bytes))
                    return;
                if (it->second->kind != JournalKind::Reading &&
                    it->second->kind != JournalKind::Spread) {
                    report.kept.push_back(file.name);
                    return;
                }
                for (int n = 1;; ++n) {
                    const std::string name = restoredName(file.name, n);
                    target = folder.root() / name;
                    if (!pathExists(target) || holds(target, bytes)) {
                        report.restoredBeside.push_back(name);
                        break;
                    }
                }
                if (holds(target, bytes))
                    return;
            }
            makeFolderFor(target);
            writeFileAtomically(target, bytes);
            ++report.written;
            report.settingsWritten =
                report.settingsWritten || it->second->kind == JournalKind::Settings;
            if (progress)
                progress(++done, toWrite.size());
        });
    } catch (const std::exception& error) {
        throw Error("The restore stopped at \"" + current + "\". " + error.what() +
                    " Every file written before it is restored; the others are as they were. " +
                    safety);
    }
    return report;
}

} // namespace kestrava
