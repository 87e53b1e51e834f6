#pragma once

#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/backup/JournalArchive.h"
#include "core/backup/JournalBackup.h"
#include "core/backup/RestoreRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrava {

enum class RestoreMode {
    // New files are written, nothing that exists is replaced; a reading or a
    // spread that differs is restored beside it as "NAME (restored).srml".
    AddMissing,
    // Every file of the archive replaces its counterpart.
    Replace,
};

enum class FileFate { New, Identical, Different };

struct PlannedFile
{
    ArchiveFile file;
    JournalKind kind = JournalKind::Reading;
    FileFate fate = FileFate::New;
    // For a reading or spread that differs: the name "Add what is missing"
    // restores it under beside the file that stays ("diary/Anna (restored).srml"),
    // shortened where needed so that it fits the file system.
    std::string besideName;
};

struct FolderCounts
{
    std::string folder;
    std::size_t added = 0;
    std::size_t identical = 0;
    std::size_t different = 0;
};

// What a restore of an archive would do, worked out before anything is written.
struct RestorePlan
{
    std::filesystem::path archive;
    // An archive another tool made holds no manifest; it restores only by
    // adding what is missing.
    bool hasManifest = false;
    std::string madeBy; // "Kestrava 9.1.21, 2026-12-13 04:30:00" from the manifest
    std::vector<PlannedFile> files;

    // Per folder, in the order the folders first appear.
    std::vector<FolderCounts> counts() const;
    // What each mode would write: the files added, replaced, restored beside
    // and kept as they are, by name.
    std::vector<std::string> outcome(RestoreMode mode) const;
};

// Reads and checks the archive (every rule for untrusted archives, and the
// manifest) and compares each file with its counterpart. Writes nothing.
RestorePlan planRestore(const ProgramFolder& folder, const std::filesystem::path& archive,
                        const ArchiveLimits& limits = {});

struct RestoreReport
{
    // The user stopped it between two files: every file is whole, as it was
    // or as in the archive, and the restore can be undone.
    bool cancelled = false;
    // Files the restore made that were not there, and files it replaced.
    std::vector<std::string> added;
    std::vector<std::string> replaced;
    // The backup of the state before the restore, in backups/; empty when
    // there was nothing to write.
    std::filesystem::path safetyBackup;
    std::size_t written = 0;
    // Whether a settings file, the custom titles or descriptions were among them.
    bool settingsWritten = false;
    // "diary/Anna (restored).srml": a differing reading or spread restored beside.
    std::vector<std::string> restoredBeside;
    // Settings, titles, descriptions and deck files that differ, kept as they are.
    std::vector<std::string> kept;
};

// Makes a safety backup of the current state into backups/, then writes every
// file the plan calls for through the save path, and keeps a record of what
// it added and replaced so that it can be undone. A failure stops it with the
// file it stopped at; every file is then as it was or as in the archive.
// `progress` may throw OperationCancelled to stop between two files.
RestoreReport restoreBackup(const ProgramFolder& folder, const RestorePlan& plan, RestoreMode mode,
                            const Clock& clock, const BackupProgress& progress = {});

// What a restore did, in a few lines the user reads at once ("Success!", the
// counts, the safety backup), and every file by name for a details area.
Message restoreSummary(const RestoreReport& report);
// A line per file the restore touched.
std::vector<Message> restoreDetails(const RestoreReport& report);
// Whether a folder (or, when it does not exist yet, the nearest folder above
// it) takes names that differ only in letter case for the same file; found by
// looking into the file system.
bool foldsLetterCase(const std::filesystem::path& folder);

// The name beside an existing file: "Anna.srml" -> "Anna (restored).srml",
// "Anna (restored 2).srml" for n = 2. The stem is shortened, at a whole
// character, so that the last component keeps within `maxBytes`.
std::string restoredName(std::string_view name, int n, std::size_t maxBytes = 255);

} // namespace kestrava
