/*
 * Keeps a plain-text record in backups/ of the last restore and uses it to take that restore back.
 * The record holds the safety backup's file name, the archive, and each file added or replaced
 * with the sum of what was written. writeRestoreRecord writes these lines and lastRestore parses
 * them, rejecting the whole record on any malformed line. undoLastRestore reads the record, puts
 * back replaced files from the safety backup, removes added files where each still has its
 * recorded sum, and deletes the record at the end. undoSummary turns the UndoReport into the
 * message the user reads.
 */
#include "core/backup/RestoreRecord.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/FileState.h"
#include "core/backup/JournalArchive.h"

#include <set>
#include <unordered_map>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordName = "last-restore.txt";
constexpr std::string_view kRecordHeading = "Kestrava restore";

fs::path recordPath(const ProgramFolder& folder)
{
    return backupsFolder(folder) / kRecordName;
}

} // namespace

// The heading, safety and archive lines come first because lastRestore reads them by position.
// Each file line is "added " or "replaced ", the sum, a space and the escaped name, so a name with
// spaces still parses after the fixed-length sum.
void writeRestoreRecord(const ProgramFolder& folder, const RestoreRecord& record)
{
    Lines lines = {std::string(kRecordHeading),
                   "safety " + escapeName(record.safetyBackup.filename().string()),
                   "archive " + escapeName(record.archive)};
    for (const auto& [name, sum] : record.added)
        lines.push_back("added " + sum + " " + escapeName(name));
    for (const auto& [name, sum] : record.replaced)
        lines.push_back("replaced " + sum + " " + escapeName(name));
    writeLines(recordPath(folder), lines);
}

std::optional<RestoreRecord> lastRestore(const ProgramFolder& folder)
{
    const fs::path path = recordPath(folder);
    if (!pathExists(path))
        return std::nullopt;
    Lines lines;
    try {
        lines = readLines(path);
    } catch (const Error&) {
        return std::nullopt;
    }
    // Any other layout makes the record count as absent, so undo reports that there is nothing to
    // undo rather than acting on a partial list.
    if (lines.size() < 3 || lines[0] != kRecordHeading || !lines[1].starts_with("safety ") ||
        !lines[2].starts_with("archive "))
        return std::nullopt;
    RestoreRecord record;
    const auto safety = unescapeName(std::string_view(lines[1]).substr(7));
    const auto archive = unescapeName(std::string_view(lines[2]).substr(8));
    // The safety name must be a bare file name so that joining it to backups/ keeps it inside that
    // folder.
    if (!safety || !archive || safety->find('/') != std::string::npos)
        return std::nullopt;
    record.safetyBackup = backupsFolder(folder) / *safety;
    record.archive = *archive;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool added = line.starts_with("added ");
        if (!added && !line.starts_with("replaced "))
            return std::nullopt;
        const std::string_view rest = std::string_view(line).substr(added ? 6 : 9);
        // After "added ", rest[0..63] is the sum, rest[64] the space, and the name starts at 65,
        // so at least 66 characters are needed. Only names journalKindOf recognises are accepted.
        if (rest.size() < 66 || rest[64] != ' ')
            return std::nullopt;
        const auto name = unescapeName(rest.substr(65));
        if (!name || !journalKindOf(*name))
            return std::nullopt;
        (added ? record.added : record.replaced)
            .emplace_back(*name, std::string(rest.substr(0, 64)));
    }
    return record;
}

UndoReport undoLastRestore(const ProgramFolder& folder, const BackupProgress& progress)
{
    const auto record = lastRestore(folder);
    if (!record)
        throw Error(QT_TRANSLATE_NOOP("Core", "There is no restore to undo: the record of the last "
                                              "restore (\"%1\") is missing or unreadable."),
                    recordPath(folder).string());
    // Name to recorded sum; a name listed twice keeps its first sum. Entries are erased as the
    // safety backup supplies them.
    std::unordered_map<std::string, std::string> replaced(record->replaced.begin(),
                                                          record->replaced.end());
    UndoReport report;
    const std::size_t total = record->added.size() + record->replaced.size();
    std::size_t done = 0;
    std::set<fs::path> swept;
    SaveOptions options;
    options.swept = &swept;
    // The earlier content of what was replaced, from the safety backup.
    if (!replaced.empty()) {
        try {
            scanArchive(record->safetyBackup,
                        [&](const ArchiveFile& file, const std::string& bytes) {
                            const auto it = replaced.find(file.name);
                            if (it == replaced.end())
                                return;
                            const fs::path target = folder.fileOf(file.name);
                            // Content goes back only if the file still has the sum the restore
                            // wrote. A file edited or deleted since then has a different or no
                            // sum, so it is listed in keptChanged and left as it is.
                            if (sumOf(target) != it->second) {
                                report.keptChanged.push_back(file.name);
                            } else {
                                writeFileAtomically(target, bytes, options);
                                ++report.restored;
                            }
                            replaced.erase(it);
                            if (progress)
                                progress(++done, total);
                        });
        } catch (const Error& error) {
            // The record is removed only at the end, so after this failure it remains; files
            // already written stay written.
            throw Error(QT_TRANSLATE_NOOP("Core", "The restore cannot be undone. %1"),
                        Error::of(error));
        }
    }
    for (const auto& [name, sum] : record->added) {
        const fs::path target = folder.fileOf(name);
        const auto now = sumOf(target);
        // A missing added file counts neither as removed nor as changed, but it still advances the
        // progress count.
        if (now && *now != sum) {
            report.keptChanged.push_back(name);
        } else if (now) {
            std::error_code ec;
            fs::remove(target, ec);
            // A removal failure stops the undo with the file's name, and the record is kept.
            if (ec)
                throw Error(QT_TRANSLATE_NOOP("Core", "Cannot remove \"%1\". %2."), target.string(),
                            ec.message());
            ++report.removed;
        }
        if (progress)
            progress(++done, total);
    }
    std::error_code ignored;
    // Removing the record last means a later undo finds no restore; a failure to remove it is
    // ignored.
    fs::remove(recordPath(folder), ignored);
    return report;
}

Message undoSummary(const UndoReport& report)
{
    const auto files = [](auto count) {
        return Message::counted(static_cast<long long>(count), "%n file",
                                QT_TRANSLATE_N_NOOP("Core", "%n files"));
    };
    Message text(QT_TRANSLATE_NOOP("Core", "%1\n\nThe last restore is undone: %2 it added removed, "
                                           "%3 it replaced as before."),
                 Message(kBackupSuccess), files(report.removed), files(report.restored));
    // The changed names follow the main text, one per line, after their own heading.
    if (!report.keptChanged.empty()) {
        std::string names;
        for (const std::string& name : report.keptChanged)
            names += "\n" + name;
        text = Message(
            "%1\n%2%3", text,
            Message(QT_TRANSLATE_NOOP("Core", "Changed since the restore, so left as they are:")),
            names);
    }
    return text;
}

} // namespace kestrava
