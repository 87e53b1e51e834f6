/*
 * Plans and carries out the restore of a journal archive into the program folder. planRestore
 * reads the archive once through scanArchive and marks each file as new, identical or different
 * against the folder. It refuses names the target folders cannot hold and chooses "(restored)"
 * names for differing readings and spreads. restoreBackup takes that plan, writes a safety backup
 * of the journal as it is, reads the archive a second time and saves the chosen files in batches,
 * recording what it wrote for an undo. Safety backups live in backups/ and are rotated after each
 * restore that wrote something.
 */
#include "core/backup/JournalRestore.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/FileState.h"
#include "core/backup/Sha256.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSafetyPrefix = "Kestrava safety backup ";
// Safety backups kept in backups/: the newest ones, never the one the last
// restore's record needs for its undo.
constexpr std::size_t kSafetyKept = 10;
// Files saved with one flush of the disk.
constexpr std::size_t kBatchFiles = 512;

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Names a safety backup by the second, with hyphens in the time, "… YYYY-MM-DD HH-MM-SS.zip". When
// that file exists, " (2)", " (3)" and so on are tried until a free name is found.
fs::path safetyBackupPath(const ProgramFolder& folder, const DateTime& t)
{
    const std::string stem = std::string(kSafetyPrefix) + std::to_string(t.year) + "-" +
                             twoDigits(t.month) + "-" + twoDigits(t.day) + " " + twoDigits(t.hour) +
                             "-" + twoDigits(t.minute) + "-" + twoDigits(t.second);
    const fs::path backups = backupsFolder(folder);
    fs::path path = backups / (stem + ".zip");
    for (int n = 2; pathExists(path); ++n)
        path = backups / (stem + " (" + std::to_string(n) + ").zip");
    return path;
}

// A parent folder that exists returns at once; one that cannot be made throws with the system's
// reason.
void makeFolderFor(const fs::path& file)
{
    std::error_code ec;
    if (fs::is_directory(file.parent_path(), ec))
        return;
    fs::create_directories(file.parent_path(), ec);
    if (ec)
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\". %2."),
                    file.parent_path().string(), ec.message());
}

// The oldest safety backups go, beyond the newest few; the one the record of
// the last restore names stays.
void rotateSafetyBackups(const ProgramFolder& folder)
{
    const fs::path backups = backupsFolder(folder);
    // Read first, so the backup the last restore's undo needs is passed over and may stay beyond
    // the ten.
    const auto record = lastRestore(folder);
    std::vector<std::string> safety;
    for (const std::string& name : listFiles(backups))
        if (name.starts_with(kSafetyPrefix) && name.ends_with(".zip"))
            safety.push_back(name);
    // The names sort by their timestamps, oldest first. `left` counts what remains, e.g. twelve
    // files with the record's the oldest: that one is skipped, the next two are removed, and ten
    // stay besides it.
    std::sort(safety.begin(), safety.end());
    std::size_t left = safety.size();
    std::error_code ignored;
    for (const std::string& name : safety) {
        if (left <= kSafetyKept)
            break;
        if (record && record->safetyBackup.filename() == name)
            continue;
        fs::remove(backups / name, ignored);
        --left;
    }
}

// Climbs to the nearest folder that exists, since a restored file's folder may not be made yet,
// and asks that folder's file system. 255 when pathconf gives no limit.
std::size_t longestName(const fs::path& folder)
{
    fs::path probe = folder;
    std::error_code ec;
    while (!fs::is_directory(probe, ec) && probe.has_relative_path())
        probe = probe.parent_path();
    const long limit = ::pathconf(probe.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// Swaps ASCII letters only; bytes of other UTF-8 characters stay as they are.
std::string caseTurned(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

// Whether `name` in `folder` is the same file under its case turned.
std::optional<bool> sameUnderTurnedCase(const fs::path& folder, const std::string& name)
{
    // Nothing is known when the name has no ASCII letter or the entry cannot be found.
    const std::string turned = caseTurned(name);
    if (turned == name)
        return std::nullopt;
    struct stat a = {};
    struct stat b = {};
    if (::lstat((folder / name).c_str(), &a) != 0)
        return std::nullopt;
    // lstat on both, so links are compared as themselves. True only when the turned name reaches
    // the very same inode on the same device; a missing or different file gives false.
    return ::lstat((folder / turned).c_str(), &b) == 0 && a.st_ino == b.st_ino &&
           a.st_dev == b.st_dev;
}

} // namespace

// False when no folder that exists is found up the path.
bool foldsLetterCase(const fs::path& target)
{
    // Found by looking, not by the platform: an entry of the folder with a
    // letter is looked up with its case turned; a folder with none is judged
    // by its own name in its parent.
    fs::path folder = target;
    std::error_code ec;
    while (!fs::is_directory(folder, ec)) {
        if (!folder.has_relative_path())
            return false;
        folder = folder.parent_path();
    }
    // The first entry with a letter decides. Entries without letters, or that vanish, give nothing
    // and the next one is tried.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (const auto same = sameUnderTurnedCase(folder, it->path().filename().string()))
            return *same;
    // Then each folder up the path is looked up under its turned case in its parent, until one
    // decides or the root is reached.
    for (fs::path inside = folder; inside.has_relative_path() && inside.has_parent_path();
         inside = inside.parent_path()) {
        if (const auto same = sameUnderTurnedCase(inside.parent_path(), inside.filename().string()))
            return *same;
        if (inside.parent_path() == inside)
            break;
    }
    return false;
}

// Marks a name as restored: "diary/Anna.srml" with n 1 gives "diary/Anna (restored).srml", with n
// 3 "diary/Anna (restored 3).srml". A dot before the last slash, or a leading dot, is no
// extension.
std::string restoredName(std::string_view name, int n, std::size_t maxBytes)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = name.rfind('.');
    const std::size_t cut = dot != std::string_view::npos && dot > begin ? dot : name.size();
    const std::string mark = n == 1 ? " (restored)" : " (restored " + std::to_string(n) + ")";
    std::string_view stem = name.substr(begin, cut - begin);
    const std::string_view extension = name.substr(cut);
    // With maxBytes 255, " (restored)" (11 bytes) and ".srml" (5), the stem keeps at most 239
    // bytes. When mark and extension fill the limit, room stays 1.
    const std::size_t room =
        maxBytes > mark.size() + extension.size() ? maxBytes - mark.size() - extension.size() : 1;
    if (stem.size() > room) {
        std::size_t keep = room;
        // Never into the middle of a character.
        while (keep > 0 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80)
            --keep;
        stem = stem.substr(0, keep);
    }
    return std::string(name.substr(0, begin)) + std::string(stem) + mark + std::string(extension);
}

// One entry per top folder, in the order the folders first appear, counting new, identical and
// different files.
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

// Identical files give no line. A different one reads as replaced, restored beside or kept, by the
// mode and whether a beside name was chosen.
std::vector<std::string> RestorePlan::outcome(RestoreMode mode) const
{
    std::vector<std::string> lines;
    for (const PlannedFile& planned : files) {
        const std::string& name = planned.file.name;
        if (planned.fate == FileFate::New)
            lines.push_back("added: " + name);
        else if (planned.fate == FileFate::Identical)
            continue;
        else if (mode == RestoreMode::Replace)
            lines.push_back("replaced: " + name);
        else if (!planned.besideName.empty())
            lines.push_back("restored beside: " + name + " -> " + planned.besideName);
        else
            lines.push_back("kept as it is (differs from the backup): " + name);
    }
    return lines;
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
                const fs::path target = folder.fileOf(file.name);
                // A file is New when nothing lies at its path and Identical when the file there
                // holds the same bytes; anything else is Different.
                const FileFate fate = !pathExists(target)    ? FileFate::New
                                      : holds(target, bytes) ? FileFate::Identical
                                                             : FileFate::Different;
                plan.files.push_back({file, *journalKindOf(file.name), fate, {}});
            },
            limits);
        plan.hasManifest = scanned.hasManifest;
        if (scanned.hasManifest)
            plan.madeBy = "Kestrava " + scanned.manifest.version + ", " + scanned.manifest.madeAt;

        // Builds the error; the caller throws it.
        const auto refuse = [&](const std::string& entry, const std::string& why) {
            return Error(
                QT_TRANSLATE_NOOP("Core", "The archive \"%1\" is refused: its entry \"%2\" %3"),
                archive.string(), entry, why);
        };
        // Names the folders cannot hold stop the restore before it starts,
        // never part way.
        std::unordered_map<std::string, std::size_t> limitOf;
        std::unordered_map<std::string, bool> foldsOf;
        std::unordered_map<std::string, std::string> folded;
        std::unordered_set<std::string> taken;
        // Seeded with every archive name, so a beside name never falls on another entry of the
        // same archive.
        for (const PlannedFile& planned : plan.files)
            taken.insert(planned.file.name);
        for (PlannedFile& planned : plan.files) {
            const std::string& name = planned.file.name;
            const std::size_t slash = name.rfind('/');
            const std::string parent = name.substr(0, slash);
            const std::string leaf = name.substr(slash + 1);
            // The limit and the folding of letter case are asked once per parent folder and
            // cached.
            auto limit = limitOf.find(parent);
            if (limit == limitOf.end())
                limit = limitOf.emplace(parent, longestName(folder.fileOf(parent))).first;
            if (leaf.size() > limit->second)
                throw refuse(name, "has a name of " + std::to_string(leaf.size()) +
                                       " bytes, longer than the folder allows (" +
                                       std::to_string(limit->second) + ").");
            auto folds = foldsOf.find(parent);
            if (folds == foldsOf.end())
                folds = foldsOf.emplace(parent, foldsLetterCase(folder.fileOf(parent))).first;
            // In a folder that folds case, names are keyed by foldCase; the first name of a key is
            // kept and a second one with the same key is refused.
            if (folds->second) {
                std::string key = name;
                for (char& c : key)
                    c = foldCase(c);
                const auto [other, fresh] = folded.emplace(key, name);
                if (!fresh)
                    throw refuse(name, "differs only in letter case from \"" + other->second +
                                           "\", and the folder \"" + parent +
                                           "\" does not tell letter case apart.");
            }
            // Only different readings and spreads get a beside name; settings and decks never do.
            if (planned.fate != FileFate::Different ||
                (planned.kind != JournalKind::Reading && planned.kind != JournalKind::Spread))
                continue;
            // Tries n 1, 2, … until a name is free among the archive and the chosen beside names,
            // and either nothing lies there or a file with the backup's own SHA-256.
            for (int n = 1;; ++n) {
                std::string beside = restoredName(name, n, limit->second);
                const fs::path path = folder.fileOf(beside);
                // A copy restored beside before, still the same, is used again.
                if (!taken.count(beside) &&
                    (!pathExists(path) || sumOf(path) == planned.file.sha256)) {
                    planned.besideName = std::move(beside);
                    break;
                }
            }
            // Taken at once, so two entries never get the same beside name.
            taken.insert(planned.besideName);
        }
    } catch (const Error& error) {
        // Planning writes nothing, so every refusal is told as such.
        throw Error(QT_TRANSLATE_NOOP("Core", "%1 Nothing was written."), Error::of(error));
    }
    return plan;
}

RestoreReport restoreBackup(const ProgramFolder& folder, const RestorePlan& plan, RestoreMode mode,
                            const Clock& clock, const BackupProgress& progress)
{
    // Without a manifest an archive may only add what is missing.
    if (mode == RestoreMode::Replace && !plan.hasManifest)
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "The archive \"%1\" holds no manifest of a Kestrava backup, "
                                      "so it can only add what is missing. Nothing was written."),
                    plan.archive.string());
    RestoreReport report;
    std::unordered_map<std::string, const PlannedFile*> toWrite;
    bool touchesDecks = false;
    for (const PlannedFile& planned : plan.files) {
        if (planned.fate == FileFate::Identical)
            continue;
        // In AddMissing, differing settings and decks stay as they are. Differing readings and
        // spreads still go into toWrite and are written beside.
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
    // Nothing to write: no safety backup is made and the report is empty.
    if (toWrite.empty())
        return report;

    // Before the first file is touched, so that the restore can be undone.
    report.safetyBackup = safetyBackupPath(folder, clock.now());
    makeFolderFor(report.safetyBackup);
    // The safety backup holds the decks only when the restore touches one.
    writeBackup(folder, report.safetyBackup, touchesDecks, clock);

    RestoreRecord record;
    record.safetyBackup = report.safetyBackup;
    record.archive = plan.archive.string();
    const std::string safety =
        "The safety backup of the files as they were is \"" + report.safetyBackup.string() + "\".";
    // Files are saved in batches: one flush of the disk for many files
    // rather than one per file.
    struct Pending
    {
        std::string name;
        std::string sha256;
        bool replacing = false;
        bool settings = false;
    };
    SaveBatch batch;
    std::vector<Pending> pending;
    // The pending files are counted and recorded only after batch.commit succeeds, so the report
    // and the record list only files in place.
    const auto commit = [&] {
        batch.commit();
        for (const Pending& file : pending) {
            ++report.written;
            (file.replacing ? report.replaced : report.added).push_back(file.name);
            (file.replacing ? record.replaced : record.added).emplace_back(file.name, file.sha256);
            report.settingsWritten = report.settingsWritten || file.settings;
        }
        pending.clear();
    };
    std::size_t done = 0;
    std::string current;
    // With files written, the record for the undo is written and the safety backups rotated; with
    // none, the safety backup is removed.
    const auto settle = [&] {
        std::error_code ignored;
        if (report.written == 0) {
            // Nothing changed: no safety backup is left for each failed try.
            fs::remove(report.safetyBackup, ignored);
            report.safetyBackup.clear();
            return;
        }
        try {
            writeRestoreRecord(folder, record);
        } catch (const Error&) {
            // The safety backup is there all the same.
        }
        rotateSafetyBackups(folder);
    };
    try {
        try {
            // The second reading; entries not chosen in the plan are passed over.
            scanArchive(plan.archive, [&](const ArchiveFile& file, const std::string& bytes) {
                const auto it = toWrite.find(file.name);
                if (it == toWrite.end())
                    return;
                current = file.name;
                // A file whose sum differs from the plan's means the archive changed between the
                // two readings.
                if (file.sha256 != it->second->file.sha256)
                    throw Error(
                        QT_TRANSLATE_NOOP("Core", "The archive changed since it was read."));
                std::string name = file.name;
                const bool exists = pathExists(folder.fileOf(name));
                if (mode == RestoreMode::AddMissing && exists) {
                    // Never replaced: a reading or spread goes beside it.
                    if (holds(folder.fileOf(name), bytes))
                        return;
                    if (it->second->besideName.empty()) {
                        report.kept.push_back(name);
                        return;
                    }
                    name = it->second->besideName;
                    // Should the beside name now hold other bytes, n from 2 onward is tried, by
                    // the same rules as restoredName.
                    for (int n = 2;
                         pathExists(folder.fileOf(name)) && !holds(folder.fileOf(name), bytes); ++n)
                        name = restoredName(file.name, n, longestName(folder.fileOf(name)));
                    // Listed before the check below, so a copy restored beside earlier and still
                    // the same counts as restored beside though nothing is written.
                    report.restoredBeside.push_back(name);
                    if (holds(folder.fileOf(name), bytes))
                        return;
                }
                const fs::path target = folder.fileOf(name);
                makeFolderFor(target);
                // Queued before the add and taken out again if the add throws, so a commit never
                // counts a file that was not saved.
                pending.push_back({name, file.sha256, pathExists(target),
                                   it->second->kind == JournalKind::Settings});
                try {
                    batch.add(target, bytes);
                } catch (...) {
                    pending.pop_back();
                    throw;
                }
                // Every kBatchFiles files, e.g. 512, go into place with one flush.
                if (batch.size() >= kBatchFiles)
                    commit();
                // A progress callback that throws OperationCancelled stops the reading between two
                // files.
                if (progress)
                    progress(++done, toWrite.size());
            });
            // Puts the last, partial batch into place.
            commit();
        } catch (const OperationCancelled&) {
            // Stopped between two files: what is saved so far goes into place whole.
            commit();
            report.cancelled = true;
        }
    } catch (const std::exception& error) {
        // The files saved before the one that failed go into place whole.
        try {
            // If even this commit fails, the batch is dropped and its files stay as they were.
            commit();
        } catch (const std::exception&) {
            batch.discard();
            pending.clear();
        }
        settle();
        // The message tells whether any file was written, and where the safety backup is when some
        // were.
        if (report.written == 0)
            throw Error(
                QT_TRANSLATE_NOOP("Core", "The restore stopped at \"%1\". %2 Nothing was written."),
                current, Error::of(error));
        throw Error(QT_TRANSLATE_NOOP("Core",
                                      "The restore stopped at \"%1\". %2 Every file written before "
                                      "it is restored; the others are as they were. %3"),
                    current, Error::of(error), safety);
    }
    settle();
    return report;
}

namespace {

Message fileCount(std::size_t count)
{
    return Message::counted(static_cast<long long>(count), "%n file",
                            QT_TRANSLATE_N_NOOP("Core", "%n files"));
}

} // namespace

Message restoreSummary(const RestoreReport& report)
{
    // A cancelled restore says how many files it wrote; a finished one reports success with that
    // count.
    Message text =
        report.cancelled
            ? Message(QT_TRANSLATE_NOOP("Core", "The restore was cancelled after %1. Every file is "
                                                "whole: as it was, or as in the backup."),
                      fileCount(report.written))
            : Message(QT_TRANSLATE_NOOP("Core", "%1\n\n%2 restored."), Message(kBackupSuccess),
                      fileCount(report.written));
    // A copy restored beside is a file added too; it is counted once, as beside.
    const std::unordered_set<std::string> beside(report.restoredBeside.begin(),
                                                 report.restoredBeside.end());
    // Copies restored beside were new paths and so are in `added` too; they are taken out of the
    // added count, e.g. 5 added of which 2 beside reads "3 added, … 2 restored beside".
    const auto besideAdded = static_cast<std::size_t>(
        std::count_if(report.added.begin(), report.added.end(),
                      [&](const std::string& name) { return beside.count(name) > 0; }));
    text = Message(
        "%1\n%2", text,
        Message(QT_TRANSLATE_NOOP(
                    "Core", "%1 added, %2 replaced, %3 restored beside, %4 kept as they are."),
                report.added.size() - besideAdded, report.replaced.size(),
                report.restoredBeside.size(), report.kept.size()));
    // Empty when nothing was written, since settle then removed the safety backup.
    if (!report.safetyBackup.empty())
        text = Message("%1\n%2", text,
                       Message(QT_TRANSLATE_NOOP("Core", "The files as they were: \"%1\"."),
                               report.safetyBackup.string()));
    return text;
}

// One line per file: added (without the copies restored beside), replaced, restored beside, then
// kept.
std::vector<Message> restoreDetails(const RestoreReport& report)
{
    std::vector<Message> lines;
    const std::unordered_set<std::string> beside(report.restoredBeside.begin(),
                                                 report.restoredBeside.end());
    for (const std::string& name : report.added)
        if (!beside.count(name))
            lines.emplace_back(QT_TRANSLATE_NOOP("Core", "Added: %1"), name);
    for (const std::string& name : report.replaced)
        lines.emplace_back(QT_TRANSLATE_NOOP("Core", "Replaced: %1"), name);
    for (const std::string& name : report.restoredBeside)
        lines.emplace_back(QT_TRANSLATE_NOOP("Core", "Restored beside: %1"), name);
    for (const std::string& name : report.kept)
        lines.emplace_back(QT_TRANSLATE_NOOP("Core", "Kept as it is (differs from the backup): %1"),
                           name);
    return lines;
}

} // namespace kestrava
